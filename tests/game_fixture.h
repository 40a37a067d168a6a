// A game screen without the title around it: the real data.dat loaded, the full-screen bitmaps made,
// a new game's world, on the headless backend.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "shell/datafile.h"

struct GameScreen : ::testing::Test {
    DatafilePtr df;
    BitmapPtr win, memory, bitm1, bitm2;

    void SetUp() override
    {
        select_backend(Backend::headless);
        ASSERT_EQ(allegro_init(), 0);
        df = load_datafile(GAME_DIR "/data.dat");
        ASSERT_TRUE(df) << datafile_error();
        data = df.get();
        win = create_bitmap(SCREEN_W, SCREEN_H);
        memory = create_bitmap(SCREEN_W, SCREEN_H);
        bitm1 = create_bitmap(16, 16);
        bitm2 = create_bitmap(16, 16);
        win_bitmap = win.get();
        memory_bitmap = memory.get();
        mouse_bitm1 = bitm1.get();
        mouse_bitm2 = bitm2.get();
        is_soundcard = 0;
        mouse_is_click = 0;
        data_init();
        blit(data->bitmap(obj_hra), win_bitmap, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
        blit(data->bitmap(obj_hra), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    }
    void TearDown() override
    {
        headless::set_poll_hook(nullptr);
        remove_int(mouse_click);
        data = nullptr;
        win_bitmap = memory_bitmap = mouse_bitm1 = mouse_bitm2 = nullptr;
        allegro_exit();
    }

    // Holds the left button at (x, y) whenever the watcher reports a clickable pixel there.
    static void press_at(int x, int y)
    {
        headless::set_mouse(x, y, mouse_is_click ? 1 : 0);
    }
};
