// The window backend presents what it was given: colours through the palette, whole-number scaling,
// letterbox bars, the pointer drawn over the picture, and pointer positions mapped back from the window.
// Runs under SDL's dummy video driver, and under Xvfb with the X11 driver (see CMakeLists.txt).
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "window_fixture.h"

namespace {
struct Window : ::testing::Test {
    OwnWindowIni ini{"window"};
    void SetUp() override
    {
        select_backend(Backend::window);
        ASSERT_EQ(allegro_init(), 0);
        ASSERT_EQ(set_gfx_mode_640x480(), 0) << SDL_GetError();
        ASSERT_TRUE(window_settled());
    }
    void TearDown() override { allegro_exit(); }
};

uint32_t rgb(const RGB& c) { return argb(c); }

// A motion to window pixel (wx, wy) puts the game's pointer on game pixel (gx, gy).
struct Motion {
    int wx, wy, gx, gy;
};
void expect_motions_land(std::initializer_list<Motion> motions)
{
    for (const Motion& c : motions) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = c.wx;
        e.motion.y = c.wy;
        SDL_PushEvent(&e);
        pump();
        EXPECT_EQ(mouse_x, c.gx) << "window " << c.wx << "," << c.wy;
        EXPECT_EQ(mouse_y, c.gy) << "window " << c.wx << "," << c.wy;
    }
}
}  // namespace

// Where no colour cursor can be made, the pointer is drawn into the picture.
TEST_F(Window, PresentsThePictureThroughThePaletteAtAWholeScale)
{
    platform_detail::cursor::refuse();
    PALETTE p{};
    for (int i = 0; i < 256; ++i) p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 7), static_cast<uint8_t>(255 - i)};
    set_palette(p);
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) putpixel(screen, x, y, (x / 8 + y / 8 * 3) & 0xFF);
    auto sprite = create_bitmap(16, 16);
    rectfill(sprite.get(), 1, 1, 4, 4, 250);
    set_mouse_sprite(sprite.get());
    position_mouse(320, 240);
    show_mouse(screen);
    ASSERT_TRUE(wait_for_a_frame());

    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform_detail::window::read_frame(px, w, h)) << SDL_GetError();
    int s = std::min(w / SCREEN_W, h / SCREEN_H);
    ASSERT_GE(s, 1);
    int ox = (w - SCREEN_W * s) / 2, oy = (h - SCREEN_H * s) / 2;
    auto at = [&](int gx, int gy) { return px[static_cast<size_t>(oy + gy * s + s / 2) * w + ox + gx * s + s / 2]; };
    for (auto [x, y] : {std::pair{0, 0}, {639, 479}, {17, 300}, {600, 9}, {100, 100}})
        EXPECT_EQ(at(x, y), rgb(p[(x / 8 + y / 8 * 3) & 0xFF])) << "game pixel " << x << "," << y << " at scale " << s;
    // The sprite's pixel (1, 1) is the hot spot.
    EXPECT_EQ(at(320, 240), rgb(p[250]));
    EXPECT_EQ(at(323, 243), rgb(p[250]));
    EXPECT_EQ(at(324, 244), rgb(p[(324 / 8 + 244 / 8 * 3) & 0xFF]));
    EXPECT_EQ(getpixel(screen, 320, 240), (320 / 8 + 240 / 8 * 3) & 0xFF) << "the pointer stays out of the screen";
}

TEST_F(Window, LetterboxesAndMapsThePointerBack)
{
    PALETTE p{};
    p[9] = {10, 200, 30};
    set_palette(p);
    clear_to_color(screen, 9);
    platform_detail::window::resize(1000, 600);  // too small for 2x: 1x, centred, black bars
    std::vector<uint32_t> px;
    int w = 0, h = 0;
    // The window system answers a new size when it will; the frames follow it.
    ASSERT_TRUE(wait_for(
        "a frame of 1000x600", [&] { return platform_detail::window::read_frame(px, w, h) && w == 1000 && h == 600; },
        [&] { return std::to_string(w) + "x" + std::to_string(h); }));
    ASSERT_TRUE(wait_for_a_frame());
    ASSERT_TRUE(platform_detail::window::read_frame(px, w, h));
    EXPECT_EQ(px[static_cast<size_t>(300) * w + 100], 0xFF000000u) << "left bar";
    EXPECT_EQ(px[static_cast<size_t>(30) * w + 500], 0xFF000000u) << "top bar";
    EXPECT_EQ(px[static_cast<size_t>(60) * w + 180], rgb(p[9])) << "the picture's corner";
    EXPECT_EQ(px[static_cast<size_t>(539) * w + 819], rgb(p[9])) << "the opposite corner";

    expect_motions_land({{180, 60, 0, 0}, {500, 300, 320, 240}, {10, 10, 0, 0}, {999, 599, 639, 479}, {819, 539, 639, 479}});
}

TEST_F(Window, CloseRequestUnwindsAsQuit)
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_THROW(poll_mouse(), QuitRequest);
}

// Where the window system has the pointer (X and SDL both): the same game pixel, so the next motion
// keeps it there. (The dummy driver has no desktop pointer; the test runs under Xvfb for that.)
TEST_F(Window, PointerMovedInsideAConfinedRangeGoesThereOnTheDesktopToo)
{
    const XGeometry g = on_x() ? x_geometry() : XGeometry{};
    // Until the X pointer stands on game pixel (gx, gy) and the game has heard so.
    auto pointer_at = [&](int gx, int gy) {
        int px = 0, py = 0, sx = 0, sy = 0, wx, wy;
        return wait_for(
            "the pointer at " + std::to_string(gx) + "," + std::to_string(gy),
            [&] {
                if (!on_x()) return mouse_x == gx && mouse_y == gy;
                x_point(g, gx, gy, wx, wy);
                SDL_GetMouseState(&sx, &sy);
                return x_pointer(px, py) && px == g.x + wx && py == g.y + wy && sx == wx && sy == wy &&
                       mouse_x == gx && mouse_y == gy;
            },
            [&] {
                return "the game's " + std::to_string(mouse_x) + "," + std::to_string(mouse_y) + ", SDL's " +
                       std::to_string(sx) + "," + std::to_string(sy) + ", X's " + std::to_string(px) + "," +
                       std::to_string(py) + " in a window " + geometry_text(g);
            });
    };
    position_mouse(20, 20);
    ASSERT_TRUE(pointer_at(20, 20));
    set_mouse_range(183, 253, 319, 277);  // the quit confirmation's buttons
    position_mouse(204, 270);
    EXPECT_TRUE(pointer_at(204, 270));
    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}

// Ctrl+M silences the music and brings it back; the window in the background silences it only
// where the settings say so, and the focus coming back brings it back.
TEST_F(Window, CtrlMAndTheBackgroundMuteTheMusic)
{
    // The fixture has waited for the window's own focus; each pushed event is handled by one pass.
    auto push = [](const SDL_Event& e) {
        SDL_Event copy = e;
        SDL_PushEvent(&copy);
        pump();
    };
    SDL_Event ctrl_m{};
    ctrl_m.type = SDL_KEYDOWN;
    ctrl_m.key.keysym.sym = SDLK_m;
    ctrl_m.key.keysym.mod = KMOD_LCTRL;
    SDL_Event plain_m = ctrl_m;
    plain_m.key.keysym.mod = KMOD_NONE;
    SDL_Event lost{}, gained{};
    lost.type = gained.type = SDL_WINDOWEVENT;
    lost.window.windowID = gained.window.windowID = SDL_GetWindowID(platform_detail::window::the_window());
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;

    ASSERT_TRUE(set_setting("sound.music", "60"));
    EXPECT_EQ(platform_detail::sound::gain(), 60);
    push(plain_m);
    EXPECT_EQ(platform_detail::sound::gain(), 60) << "M alone is no mute key";
    push(ctrl_m);
    EXPECT_EQ(platform_detail::sound::gain(), 0);
    push(ctrl_m);
    EXPECT_EQ(platform_detail::sound::gain(), 60);

    push(lost);
    EXPECT_EQ(platform_detail::sound::gain(), 60) << "off by default";
    push(gained);
    ASSERT_TRUE(set_setting("sound.mute_unfocused", "1"));
    push(lost);
    EXPECT_EQ(platform_detail::sound::gain(), 0);
    push(ctrl_m);
    push(ctrl_m);
    EXPECT_EQ(platform_detail::sound::gain(), 0) << "muting and unmuting in the background leaves it silent";
    push(gained);
    EXPECT_EQ(platform_detail::sound::gain(), 60);
    set_setting("sound.mute_unfocused", "0");
    set_setting("sound.music", "100");
}

// The same with the player's own keys and a real change of the focus, through the X server: M alone
// mutes nothing (F2 after it shows it has been heard), Ctrl+M mutes and unmutes, and where the
// settings say so another window taking the focus mutes until it comes back (with a window manager).
TEST_F(Window, RealKeysAndARealFocusChangeMuteTheMusic)
{
    if (!on_x()) GTEST_SKIP() << "needs an X server to send keys";
    auto key = [](const char* keys) { ASSERT_EQ(std::system((std::string("xdotool key ") + keys).c_str()), 0); };
    auto gain_is = [](int want) {
        return wait_for("the music at " + std::to_string(want) + " %", [=] { return platform_detail::sound::gain() == want; },
                        [] { return std::to_string(platform_detail::sound::gain()) + " %"; });
    };
    ASSERT_TRUE(set_setting("sound.music", "60"));
    key("m F2");
    KeyPress k;
    std::string seen;
    EXPECT_TRUE(wait_for(
        "M and F2 for the game",
        [&] {
            while (next_key(k)) seen += k.key == Key::letter ? std::string(1, static_cast<char>(k.value)) : k.key == Key::f2 ? "F2" : "?";
            return seen.ends_with("F2");
        },
        [&] { return "keys " + seen; }));
    EXPECT_EQ(seen, "mF2");
    EXPECT_EQ(platform_detail::sound::gain(), 60) << "M alone is no mute key";
    key("ctrl+m");
    EXPECT_TRUE(gain_is(0));
    EXPECT_FALSE(next_key(k)) << "Ctrl+M is the window's own key, not the game's";
    key("ctrl+m");
    EXPECT_TRUE(gain_is(60));

    if (framed()) {  // switching windows needs a window manager
        OtherWindow other;
        ASSERT_TRUE(other.activate());
        EXPECT_EQ(platform_detail::sound::gain(), 60) << "off by default";
        ASSERT_TRUE(set_setting("sound.mute_unfocused", "1"));
        EXPECT_EQ(platform_detail::sound::gain(), 0) << "turned on in the background: silent at once";
        ASSERT_EQ(std::system("xdotool search --name '^KRALOVANKA$' windowactivate --sync >/dev/null"), 0);
        EXPECT_TRUE(gain_is(60));
        ASSERT_TRUE(other.activate());
        EXPECT_TRUE(gain_is(0));
    }
    set_setting("sound.mute_unfocused", "0");
    set_setting("sound.music", "100");
}

// A 1280x800 window filled: the picture 1066x800 (1.67x) in the middle, its corners where they
// belong and each corner's colour whole there, the bars black, and the pointer mapped back.
TEST_F(Window, AFilledPictureFillsTheWindowWithItsAspectKept)
{
    PALETTE p{};
    p[9] = {10, 200, 30};
    p[1] = {250, 0, 0};
    p[2] = {0, 0, 250};
    p[3] = {250, 250, 0};
    p[4] = {0, 250, 250};
    set_palette(p);
    clear_to_color(screen, 9);
    rectfill(screen, 0, 0, 3, 3, 1);
    rectfill(screen, 636, 0, 639, 3, 2);
    rectfill(screen, 0, 476, 3, 479, 3);
    rectfill(screen, 636, 476, 639, 479, 4);
    platform_detail::window::resize(1280, 800);
    ASSERT_TRUE(wait_for_a_frame());
    // Chosen now, in a window that stays as it is: the next frame is filled.
    ASSERT_TRUE(set_setting("picture.scale", "fill"));
    ASSERT_TRUE(wait_for_a_frame());

    std::vector<uint32_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(platform_detail::window::read_frame(px, w, h));
    set_setting("picture.scale", "sharp");
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 800);
    auto at = [&](int x, int y) { return px[static_cast<size_t>(y) * w + x]; };
    const int width = 640 * 800 / 480;  // 1066: 1.67x
    const int left = (1280 - width) / 2, right = left + width - 1;
    EXPECT_EQ(at(left - 1, 400), 0xFF000000u) << "left bar";
    EXPECT_EQ(at(right + 1, 400), 0xFF000000u) << "right bar";
    EXPECT_EQ(at(left, 400), rgb(p[9])) << "the picture's left edge";
    EXPECT_EQ(at(right, 400), rgb(p[9])) << "the picture's right edge";
    struct Corner {
        int x, y, colour;
    };
    for (Corner c : {Corner{left, 0, 1}, Corner{right, 0, 2}, Corner{left, 799, 3}, Corner{right, 799, 4}})
        EXPECT_EQ(at(c.x, c.y), rgb(p[c.colour])) << "corner " << c.x << "," << c.y;
    // The corner squares are 4 game pixels, 6.7 window pixels: whole at 5, the picture's colour at 8.
    EXPECT_EQ(at(left + 5, 5), rgb(p[1]));
    EXPECT_EQ(at(left + 8, 8), rgb(p[9]));
    EXPECT_EQ(at(right - 5, 794), rgb(p[4]));
    EXPECT_EQ(at(right - 8, 791), rgb(p[9]));

    expect_motions_land({{left, 0, 0, 0}, {right, 799, 639, 479}, {640, 400, 320, 240}, {5, 400, 0, 240}});
}
