// What the window tests share: a window.ini of each test's own, SDL's dummy drivers unless a real
// X server was given from outside, and waiting for what a test needs to see (a frame, a size, the
// pointer somewhere) instead of for a time, since a busy machine may take any time to get there.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

#include "game_fixture.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "format/datafile.h"
#include "shell/shell.h"
#include "x_geometry.h"

// The folder of a test's own window.ini, new each time and removed afterwards: one left by an earlier
// run would open the window where that run left it, and the player's own is never touched.
struct OwnWindowIni {
    const std::filesystem::path config;
    explicit OwnWindowIni(const std::string& name)
        : config(std::filesystem::temp_directory_path() / ("kralovanka-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 0);  // keeps a driver given from outside
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    ~OwnWindowIni() { std::filesystem::remove_all(config); }
    OwnWindowIni(const OwnWindowIni&) = delete;
    OwnWindowIni& operator=(const OwnWindowIni&) = delete;
};

inline bool on_x() { return std::string(SDL_GetCurrentVideoDriver()) == "x11"; }

// One pass of the window's loop: the events already queued are handled, the cursor and the frame
// brought up to date.
inline void pump() { rest(0); }

// Runs the window's loop until done() holds; after the deadline (real time, long enough for any
// machine that still works) it fails and says what seen() saw last.
constexpr int wait_deadline_s = 30;
template <class Done, class Seen>
::testing::AssertionResult wait_for(const std::string& what, Done done, Seen seen)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(wait_deadline_s);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return ::testing::AssertionFailure()
                   << "waited " << wait_deadline_s << " s for " << what << "; seen last: " << seen();
        rest(10);
    }
    return ::testing::AssertionSuccess();
}

// A frame presented after the call: it shows whatever was drawn before it.
inline ::testing::AssertionResult wait_for_a_frame()
{
    const uint64_t before = platform_detail::window::frames_presented();
    return wait_for(
        "a frame", [&] { return platform_detail::window::frames_presented() > before; },
        [&] { return std::to_string(platform_detail::window::frames_presented() - before) + " frames"; });
}

inline uint32_t argb(const RGB& c) { return 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

inline std::string geometry_text(const XGeometry& g)
{
    return std::to_string(g.w) + "x" + std::to_string(g.h) + " at " + std::to_string(g.x) + "," + std::to_string(g.y);
}

// Where the game's picture lies in a window of g's size, and the point at the centre of game pixel
// (gx, gy) inside the window.
inline int x_scale(const XGeometry& g) { return std::max(1, std::min(g.w / SCREEN_W, g.h / SCREEN_H)); }
inline void x_point(const XGeometry& g, int gx, int gy, int& wx, int& wy)
{
    const int s = x_scale(g);
    wx = (g.w - SCREEN_W * s) / 2 + gx * s + s / 2;
    wy = (g.h - SCREEN_H * s) / 2 + gy * s + s / 2;
}

// Moves the X pointer to where game pixel (gx, gy) is shown, by the X server's geometry of the window.
inline void x_pointer_to(const XGeometry& g, int gx, int gy)
{
    int wx, wy;
    x_point(g, gx, gy, wx, wy);
    const std::string cmd = "xdotool mousemove " + std::to_string(g.x + wx) + " " + std::to_string(g.y + wy);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}

// The X pointer's place on the screen.
inline bool x_pointer(int& x, int& y)
{
    FILE* p = popen("xdotool getmouselocation --shell 2>/dev/null", "r");
    if (!p) return false;
    char line[80];
    int found = 0;
    while (fgets(line, sizeof line, p)) found += std::sscanf(line, "X=%d", &x) + std::sscanf(line, "Y=%d", &y);
    pclose(p);
    return found == 2;
}

// Under X: the window has the focus (which moving the pointer from the program needs) and the game
// has heard where the X pointer stands, so that no event the window system still owes the game comes
// after those a test sends. Elsewhere there is nothing to wait for.
inline ::testing::AssertionResult window_settled()
{
    if (!on_x()) return ::testing::AssertionSuccess();
    XGeometry g;
    int px = 0, py = 0;
    return wait_for(
        "the window focused and the pointer known",
        [&] {
            if (!(SDL_GetWindowFlags(platform_detail::window::the_window()) & SDL_WINDOW_INPUT_FOCUS)) return false;
            g = x_geometry();
            if (!x_pointer(px, py)) return false;
            const int s = x_scale(g), ox = g.x + (g.w - SCREEN_W * s) / 2, oy = g.y + (g.h - SCREEN_H * s) / 2;
            int x1, y1, x2, y2;
            get_mouse_range(x1, y1, x2, y2);
            return mouse_x == std::clamp((px - ox) / s, x1, x2) && mouse_y == std::clamp((py - oy) / s, y1, y2);
        },
        [&] {
            return std::string(SDL_GetWindowFlags(platform_detail::window::the_window()) & SDL_WINDOW_INPUT_FOCUS
                                   ? "focused"
                                   : "not focused") +
                   ", the game's pointer at " + std::to_string(mouse_x) + "," + std::to_string(mouse_y) + ", X's at " +
                   std::to_string(px) + "," + std::to_string(py) + " in a window " + geometry_text(g);
        });
}

inline bool has_focus() { return SDL_GetWindowFlags(platform_detail::window::the_window()) & SDL_WINDOW_INPUT_FOCUS; }

inline bool framed()
{
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(platform_detail::window::the_window(), &top, &left, &bottom, &right) == 0 && top > 0;
}

// Another program's window on the same X server, to give the focus to (a window manager switches it).
struct OtherWindow {
    pid_t pid = 0;
    OtherWindow()
    {
        const char* argv[] = {"xlogo", "-geometry", "200x150+0+0", nullptr};
        EXPECT_EQ(posix_spawnp(&pid, "xlogo", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    }
    ~OtherWindow()
    {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;
    // Gives it the focus, and lets the game's window run until it has heard that it lost it.
    ::testing::AssertionResult activate()
    {
        if (std::system("xdotool search --sync --name '^xlogo$' windowactivate --sync >/dev/null") != 0)
            return ::testing::AssertionFailure() << "xdotool could not activate xlogo";
        return wait_for("the focus gone to xlogo", [] { return !has_focus(); }, [] { return "focused"; });
    }
};

// The game screen in a window with its arrows and pointer, the pointer watcher running, shown and
// settled. on_press, where a test sets it before SetUp, answers each press as the game's probe does.
struct WindowGameScreen : GameScreen {
    void (*on_press)() = nullptr;
    void SetUp() override
    {
        backend = Backend::window;
        GameScreen::SetUp();
        nacti_sipky();
        set_palette(*data->palette(obj_pal_hra));
        set_mouse_sprite(mouse_bitm1);
        install_int(mouse_click, 100);
        set_press_callback(on_press);
        show_mouse(screen);
        ASSERT_TRUE(wait_for_a_frame()) << "the game screen shown";
        ASSERT_TRUE(window_settled());
    }
    void TearDown() override
    {
        set_press_callback(nullptr);
        GameScreen::TearDown();
    }
};
