// The window opens as it was left: window.ini is read back, the same place start after start, and a
// damaged, foreign or off-screen one gives the default window, as large as the display has room for.
// Runs under SDL's dummy driver, and under Xvfb with the X11 driver, with and without a window manager.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/window_settings.h"
#include "window_fixture.h"
#include "text_file.h"

namespace fs = std::filesystem;
using platform_detail::window::Area;
using platform_detail::window::Place;

namespace {
std::string text(const Place& p)
{
    return std::to_string(p.w) + "x" + std::to_string(p.h) + " at " + std::to_string(p.x) + "," + std::to_string(p.y) +
           (p.fullscreen ? " fullscreen" : "");
}

struct Settings : ::testing::Test {
    OwnWindowIni ini{"settings"};
    const fs::path file = ini.config / "kralovanka" / "window.ini";
    void SetUp() override { select_backend(Backend::window); }
    void TearDown() override { allegro_exit(); }
    void open_window()
    {
        ASSERT_EQ(allegro_init(), 0);
        ASSERT_EQ(set_gfx_mode_640x480(), 0) << SDL_GetError();
    }
    // Until the window stands as want says (a remembered fullscreen is made once the window has
    // settled, and the window system answers a size or a place when it will).
    ::testing::AssertionResult window_is(const Place& want)
    {
        return wait_for("a window " + text(want), [&] { return now() == want; }, [&] { return text(now()); });
    }
    void write(const std::string& text) { write_text(file, text); }
    std::string read() { return read_text(file); }
    static Place now()
    {
        Place p;
        SDL_Window* w = platform_detail::window::the_window();
        SDL_GetWindowPosition(w, &p.x, &p.y);
        SDL_GetWindowSize(w, &p.w, &p.h);
        // Where no window manager runs, the window is made borderless and as large as the display.
        p.fullscreen = SDL_GetWindowFlags(w) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_BORDERLESS);
        return p;
    }
};
}  // namespace

TEST(WindowIni, ReadsBackWhatItWritesAndRefusesAnythingElse)
{
    const Place p{-40, 1200, 1000, 750, true};
    EXPECT_EQ(platform_detail::window::parse_settings(platform_detail::window::format_settings(p)), p);
    EXPECT_EQ(platform_detail::window::parse_settings("; edited on Windows\r\n[window]\r\nfullscreen=0\r\n"
                                                      "height=480\r\nwidth=640\r\ny=5\r\nx=7\r\n"),
              (Place{7, 5, 640, 480, false}));

    const std::string good = "[window]\nx=10\ny=20\nwidth=800\nheight=600\nfullscreen=0\n";
    for (const char* bad : {"", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR", "[window]\nx=10\ny=20\nwidth=800\n",
                            "[window]\nx=10\ny=20\nwidth=800\nheight=600\nfullscreen=0\nwidth=900\n",
                            "[window]\nx=10\ny=20\nwidth=800\nheight=600\nfullscreen=0\nvolume=3\n",
                            "[General]\ngeometry=@ByteArray(1)\n", "x=10\ny=20\nwidth=800\nheight=600\nfullscreen=0\n",
                            "[window]\nx=10\ny=20\nwidth=800px\nheight=600\nfullscreen=0\n",
                            "[window]\nx=10\ny=20\nwidth=0\nheight=600\nfullscreen=0\n",
                            "[window]\nx=10\ny=20\nwidth=800\nheight=99999999999\nfullscreen=0\n",
                            "[window]\nx=10\ny=20\nwidth=800\nheight=600\nfullscreen=2\n",
                            "[window]\nx=10\ny=20\nwidth=800\nheight=600\nfullscreen=0\n[window]\n",
                            "[window]\nx = 10\ny=20\nwidth=800\nheight=600\nfullscreen=0\n"})
        EXPECT_EQ(platform_detail::window::parse_settings(bad), std::nullopt) << bad;
    EXPECT_NE(platform_detail::window::parse_settings(good), std::nullopt);
}

TEST(WindowIni, APlaceMustLieOnADisplayToBeKept)
{
    const std::vector<Area> two{{0, 0, 1920, 1080}, {1920, -200, 1280, 1024}};
    struct Case { Place p; bool kept; const char* what; };
    for (Case c : {Case{{100, 100, 1280, 960}, true, "inside the first"},
                   Case{{2100, 0, 800, 600}, true, "on the second, above the first's top"},
                   Case{{1900, 900, 1280, 960}, false, "only a 20-pixel corner in sight"},
                   Case{{1856, 1048, 1280, 960}, true, "64 by 32 in sight"},
                   Case{{-1280, 100, 1280, 960}, false, "just left of every display"},
                   Case{{5000, 5000, 640, 480}, false, "far away"},
                   Case{{100, -5000, 640, 480}, false, "above every display"}})
        EXPECT_EQ(platform_detail::window::on_a_display(c.p, two), c.kept) << c.what;
    EXPECT_FALSE(platform_detail::window::on_a_display({0, 0, 640, 480}, {})) << "no display known";
}

TEST(WindowIni, APlaceIsFittedToItsDisplay)
{
    const std::vector<Area> two{{0, 0, 1920, 1080}, {1920, -200, 1280, 1024}};
    struct Case { Place p, fitted; const char* what; };
    for (Case c : {Case{{100, 100, 1280, 960}, {100, 100, 1280, 960}, "inside the first: as it is"},
                   Case{{10, 10, 16384, 16384}, {0, 0, 1920, 1080}, "larger than any display"},
                   Case{{1900, 900, 1280, 960}, {640, 120, 1280, 960}, "sticking out: moved in"},
                   Case{{2000, 0, 1600, 1200}, {1920, -200, 1280, 1024}, "on the second, larger than it"},
                   Case{{-50000, 0, 700, 500}, {0, 0, 700, 500}, "off every display: on the first"}})
        EXPECT_EQ(platform_detail::window::fit_to_display(c.p, two), c.fitted) << c.what;
    EXPECT_EQ(platform_detail::window::fit_to_display({0, 0, 900, 700}, {{0, 0, 600, 400}}), (Place{0, 0, 640, 480}))
        << "never below the game's own size";
}

TEST(WindowIni, ANewWindowTakesTheLargestWholeScaleThatLeavesRoomForTheDesktop)
{
    struct Case { Area usable; int scale; const char* what; };
    for (Case c : {Case{{0, 0, 1024, 768}, 1, "a small screen"},
                   Case{{0, 0, 1366, 768}, 1, "a laptop's"},
                   Case{{0, 0, 1920, 1080}, 2, "full HD with no panel"},
                   Case{{0, 32, 1920, 1048}, 2, "full HD below a panel"},
                   Case{{0, 0, 2560, 1440}, 2, "1440 lines: 3x would fill them"},
                   Case{{0, 0, 2560, 1600}, 3, "1600 lines"},
                   Case{{0, 0, 1600, 2160}, 2, "a tall, narrow one"},
                   Case{{0, 0, 3840, 2160}, 4, "4K"},
                   Case{{0, 0, 3840, 2112}, 4, "4K with a panel"},
                   Case{{0, 0, 600, 400}, 1, "smaller than the game"}})
        EXPECT_EQ(platform_detail::window::opening_scale(c.usable), c.scale) << c.what;
}

// Where nothing is remembered the window opens at the scale its display has room for.
TEST_F(Settings, ANewWindowOpensAsLargeAsItsDisplayHasRoomFor)
{
    open_window();
    SDL_Rect d{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &d), 0);
    struct Case { int display_h, w, h; };
    const Case cases[] = {{768, 640, 480}, {1080, 1280, 960}, {2160, 2560, 1920}};
    const Case* c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& c) { return c.display_h == d.h; });
    if (c == std::end(cases)) GTEST_SKIP() << "a display of " << d.h << " lines";
    EXPECT_EQ(now().w, c->w);
    EXPECT_EQ(now().h, c->h);
}

TEST_F(Settings, SizePlaceAndFullscreenAreKeptAcrossARestart)
{
    open_window();
    const Place first = now();
    platform_detail::window::resize(900, 700);
    ASSERT_TRUE(window_is({first.x, first.y, 900, 700, false}));
    allegro_exit();
    ASSERT_EQ(platform_detail::window::parse_settings(read()), (Place{first.x, first.y, 900, 700, false})) << read();
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1)
        << "nothing but window.ini is left in its folder";

    // A place of the player's own choosing (on the dummy driver's 1024x768 display too), a size he
    // gives it then, and fullscreen: the windowed size and place stay remembered.
    write("[window]\nx=30\ny=40\nwidth=960\nheight=600\nfullscreen=0\n");
    open_window();
    EXPECT_TRUE(window_is({30, 40, 960, 600, false}));
    platform_detail::window::resize(990, 600);
    ASSERT_TRUE(window_is({30, 40, 990, 600, false}));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    ASSERT_TRUE(wait_for("fullscreen", [&] { return now().fullscreen; }, [&] { return text(now()); }));
    allegro_exit();
    EXPECT_EQ(platform_detail::window::parse_settings(read()), (Place{30, 40, 990, 600, true})) << read();

    open_window();
    EXPECT_TRUE(wait_for("the remembered fullscreen", [&] { return now().fullscreen; }, [&] { return text(now()); }));
    SDL_PushEvent(&key);
    EXPECT_TRUE(window_is({30, 40, 990, 600, false})) << "back from fullscreen to the remembered window";
}

// A file from a larger screen (or written by hand) opens a window the display can show, and what is
// written back fits too.
TEST_F(Settings, AFileLargerThanTheDisplayOpensAWindowThatFitsIt)
{
    write("[window]\nx=0\ny=0\nwidth=4000\nheight=3000\nfullscreen=0\n");
    open_window();
    SDL_Rect d;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &d), 0);
    EXPECT_TRUE(wait_for(
        "a window inside the display",
        [&] {
            const Place p = now();
            return p.w <= d.w && p.h <= d.h && p.x >= d.x && p.y >= d.y;
        },
        [&] { return text(now()); }));
    allegro_exit();
    const auto written = platform_detail::window::parse_settings(read());
    ASSERT_NE(written, std::nullopt) << read();
    EXPECT_LE(written->w, d.w);
    EXPECT_LE(written->h, d.h);
}

// Under a window manager the place written is the one the next start opens at, frame and all, so the
// window does not creep a frame's width at every start.
TEST_F(Settings, ThePlaceStaysPutOverRestarts)
{
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool x = driver && std::string(driver) == "x11";
    const bool managed = x && std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0;
    write("[window]\nx=200\ny=150\nwidth=800\nheight=600\nfullscreen=0\n");
    std::vector<Place> places;
    for (int start = 0; start < 4; ++start) {
        open_window();
        // The window manager has framed it and SDL knows where the X server has put its inside.
        auto placed = [&] {
            int top = 0;
            SDL_GetWindowBordersSize(platform_detail::window::the_window(), &top, nullptr, nullptr, nullptr);
            const XGeometry g = x_geometry();
            return !x || ((!managed || top > 0) && g.x == now().x && g.y == now().y);
        };
        ASSERT_TRUE(wait_for("the window framed and placed", placed, [&] { return text(now()); })) << "start " << start;
        places.push_back(now());
        allegro_exit();
        EXPECT_EQ(places.back(), places.front()) << "start " << start << ": " << read();
    }
}

TEST_F(Settings, ADamagedOrOffScreenFileOpensTheDefaultWindowAndIsWrittenAnew)
{
    open_window();
    const Place fresh = now();
    allegro_exit();

    for (const std::string& bad : {std::string("[window]\nx=10\ny=\xff\xfe\0\0", 16),
                                   std::string("[window]\nx=60000\ny=60000\nwidth=700\nheight=500\nfullscreen=0\n")}) {
        write(bad);
        open_window();
        if (bad.find("60000") != std::string::npos) {
            SDL_Rect d;
            ASSERT_EQ(SDL_GetDisplayBounds(0, &d), 0);
            EXPECT_TRUE(window_is({d.x + (d.w - 700) / 2, d.y + (d.h - 500) / 2, 700, 500, false})) << "centred";
        } else {
            EXPECT_TRUE(window_is(fresh)) << "the default window";
        }
        allegro_exit();
        EXPECT_NE(platform_detail::window::parse_settings(read()), std::nullopt) << "written whole again: " << read();
    }
}
