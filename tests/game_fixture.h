// A game screen without the title around it: the real data.dat loaded, the full-screen bitmaps made,
// a new game's world, on the headless backend (or in a window, for the window's tests).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "actions/choice_popup.h"
#include "layout.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "format/datafile.h"

#include <unistd.h>

// The program-wide bitmaps the shell makes at start-up, made for one test and let go after it.
struct ShellBitmaps {
    BitmapPtr memory = create_bitmap(SCREEN_W, SCREEN_H), bitm1 = create_bitmap(16, 16), bitm2 = create_bitmap(16, 16);
    ShellBitmaps()
    {
        memory_bitmap = memory.get();
        mouse_bitm1 = bitm1.get();
        mouse_bitm2 = bitm2.get();
    }
    ~ShellBitmaps() { memory_bitmap = mouse_bitm1 = mouse_bitm2 = nullptr; }
    ShellBitmaps(const ShellBitmaps&) = delete;
    ShellBitmaps& operator=(const ShellBitmaps&) = delete;
};

struct GameScreen : ::testing::Test {
    DatafilePtr df;
    std::optional<ShellBitmaps> bitmaps;
    Backend backend = Backend::headless;

    void SetUp() override
    {
        select_backend(backend);
        ASSERT_EQ(allegro_init(), 0);
        if (backend == Backend::window) {
            ASSERT_EQ(set_gfx_mode_640x480(), 0);
        }
        df = load_datafile(GAME_DIR "/data.dat");
        ASSERT_TRUE(df) << datafile_error();
        data = df.get();
        bitmaps.emplace();
        is_soundcard = 0;
        mouse_is_click = 0;
        is_konec = 0;  // as the game screen's start sets it: a test that quit or ended leaves -1
        drop_presses();  // the keys an earlier test's window left unread are not this test's
        data_init();
        blit(data->bitmap(obj_hra), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    }
    void TearDown() override
    {
        headless::set_poll_hook(nullptr);
        remove_int(mouse_click);
        data = nullptr;
        bitmaps.reset();
        allegro_exit();
    }

    // Holds the left button at (x, y) whenever the watcher reports a clickable pixel there.
    static void press_at(int x, int y)
    {
        headless::set_mouse(x, y, mouse_is_click ? 1 : 0);
    }
};

// The topmost pixel of row k's text in the open choice popup: a pointer placed there touches it.
// False when the row has no clickable text (or no popup is open).
inline bool ink_of_row(int k, int& x, int& y)
{
    const OtevrenaVolba& v = otevrena_volba();
    const int top = v.prvni_y + v.rozestup * k;
    for (int py = top; py < top + v.rozestup; ++py)
        for (int px = v.x0; px < v.x0 + v.w; ++px)
            if (getpixel(screen, px, py) == barva_klik) {
                x = px;
                y = py;
                return true;
            }
    return false;
}

// Holds the button on row k's text of the open popup (see GameScreen::press_at); false when it has none.
inline bool press_row(int k)
{
    int x, y;
    if (!ink_of_row(k, x, y)) return false;
    GameScreen::press_at(x, y);
    return true;
}

// How long the text window takes to write t: 200 ms, then 30 ms a character; the spaces where the
// lines break are not written.
inline uint64_t typing_ms(Text t)
{
    uint64_t ms = 200;
    for (const std::string& line : rozdel_radky(font2(), t, 480)) ms += 30 * line.size();
    return ms;
}

// The game screen with the pointer watcher running, the pointer shown, and the trace kept.
struct WatchedGameScreen : GameScreen {
    std::vector<std::string> traced;
    void SetUp() override
    {
        GameScreen::SetUp();
        install_int(mouse_click, 100);
        show_mouse(screen);
        set_trace_sink([this](const std::string& l) { traced.push_back(l); });
    }
    void TearDown() override
    {
        set_trace_sink(nullptr);
        GameScreen::TearDown();
    }

    OtevrenaVolba seen;  // the verb's popup as it stood when it first waited

    // Runs the verb at location z, holding the button on row k of its popup.
    void run_at(void (*verb)(), int z, int k)
    {
        act_pos = old_pos = z;
        seen = {};
        int poll = 0;
        headless::set_poll_hook([&] {
            if (poll++ == 0) seen = otevrena_volba();
            if (poll > 100000) throw QuitRequest{};  // fail rather than hang
            press_row(k);
        });
        EXPECT_NO_THROW(verb()) << "the popup never closed";
        headless::set_poll_hook(nullptr);
    }
};

// A trace line and the virtual time it came at.
struct Udalost {
    uint64_t cas;
    std::string radek;
};

// The game screen for the verbs: the watcher running, the pointer shown, the trace kept with its
// times, and a way to run a verb that holds the button on one row of any popup it opens.
struct VerbScreen : GameScreen {
    std::vector<Udalost> traced;
    std::vector<std::vector<std::string>> popups;  // the rows of every popup that opened

    void SetUp() override
    {
        GameScreen::SetUp();
        install_int(mouse_click, 100);
        show_mouse(screen);
        // What is typed and drawn, with its time; where the focus goes is for the focus's own tests.
        set_trace_sink([this](const std::string& l) {
            if (!l.starts_with("focus ")) traced.push_back({clock_ms(), l});
        });
    }
    void TearDown() override
    {
        set_trace_sink(nullptr);
        GameScreen::TearDown();
    }

    // Runs the verb; whenever its popup is open the button is held on the text of row k. With
    // press_after the button also goes down every other poll while no popup is open (the victory
    // screen waits for it).
    void run(void (*verb)(), int k = 0, bool press_after = false)
    {
        int polls = 0;
        bool open = false;
        headless::set_poll_hook([&, k, press_after] {
            if (++polls > 100000) throw QuitRequest{};
            const OtevrenaVolba& v = otevrena_volba();
            if (v.rows.empty()) {
                open = false;
                return headless::set_mouse(mouse_x, mouse_y, press_after ? polls % 2 : 0);
            }
            if (!open) popups.push_back(v.rows);
            open = true;
            if (press_row(k)) return;
            ADD_FAILURE() << "row " << k << " has no clickable text";
            throw QuitRequest{};
        });
        ASSERT_NO_THROW(verb());
        headless::set_poll_hook(nullptr);
    }

    void expect_pointer_free()
    {
        int x1, y1, x2, y2;
        get_mouse_range(x1, y1, x2, y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 639, 479}));
        EXPECT_TRUE(mouse_visible());
    }
};

// A folder of the test's own as the working folder, optionally holding (links to) the game's files,
// removed again afterwards. The settings live in it too (config/kralovanka/settings.ini): the settings
// popup of one test's script must not reach the tests running beside it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name, bool game_files = true)
        : old_(std::filesystem::current_path()),
          dir_(std::filesystem::temp_directory_path() / ("kralovanka-" + name + "-" + std::to_string(::getpid())))
    {
        if (const char* c = std::getenv("XDG_CONFIG_HOME")) old_config_ = c;
        setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        std::filesystem::create_directories(dir_);
        if (game_files)
            for (const char* f : {"data.dat", "intro.mod", "music1.mod", "music2.mod", "music3.mod", "music4.mod"})
                std::filesystem::create_symlink(std::filesystem::path(GAME_DIR) / f, dir_ / f);
        std::filesystem::current_path(dir_);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
        old_config_ ? setenv("XDG_CONFIG_HOME", old_config_->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path old_, dir_;
    std::optional<std::string> old_config_;
};
