// The window backend under a player's hands, with the game's own screens: a press that comes with
// its motion, a tap whose release comes in the same batch, the first press after the focus comes back,
// the pointer freed the moment a popup closes, the window's smallest size, the fullscreen toggle, and
// a pointer the window system draws.
// Runs under SDL's dummy driver, and under Xvfb with and without a window manager (CMakeLists.txt).
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <spawn.h>
#include <sys/wait.h>

#include "game_fixture.h"
#include "x_geometry.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "layout.h"
#include "format/datafile.h"
#include "shell/shell.h"

namespace {
bool on_x() { return std::string(SDL_GetCurrentVideoDriver()) == "x11"; }

// The game screen in a window, the pointer watcher running and its probe answering each press.
struct WindowGame : GameScreen {
    // A window.ini of its own, new each time: one left by an earlier run would open the window
    // where that run left it.
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("kralovanka-window-game-" + std::to_string(::getpid()));
    void SetUp() override
    {
        std::filesystem::remove_all(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 0);  // keeps a driver given from outside
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        backend = Backend::window;
        GameScreen::SetUp();
        nacti_sipky();
        set_palette(*data->palette(obj_pal_hra));
        set_mouse_sprite(mouse_bitm1);
        install_int(mouse_click, 100);
        set_press_callback(mouse_press);
        show_mouse(screen);
    }
    void TearDown() override
    {
        set_press_callback(nullptr);
        GameScreen::TearDown();
        std::filesystem::remove_all(config);
    }
};

void push_motion(int gx, int gy)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    platform_detail::window::window_point(gx, gy, e.motion.x, e.motion.y);
    SDL_PushEvent(&e);
}

void push_button(bool down, int gx, int gy)
{
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    platform_detail::window::window_point(gx, gy, e.button.x, e.button.y);
    SDL_PushEvent(&e);
}

// A tap as a quick touchpad or `xdotool click` makes it: the pointer arrives, the button goes down and
// up, all before the game looks.
void push_tap(int gx, int gy)
{
    SDL_Event e[3]{};
    e[0].type = SDL_MOUSEMOTION;
    platform_detail::window::window_point(gx, gy, e[0].motion.x, e[0].motion.y);
    for (int i = 1; i < 3; ++i) {
        e[i].type = i == 1 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e[i].button.button = SDL_BUTTON_LEFT;
        e[i].button.x = e[0].motion.x;
        e[i].button.y = e[0].motion.y;
    }
    for (auto& ev : e) SDL_PushEvent(&ev);
}

// A pointer position inside the button's hit area whose probe finds its clickable pixels.
bool clickable_in(int x1, int y1, int x2, int y2, int& x, int& y)
{
    for (y = y1; y <= y2; ++y)
        for (x = x1; x <= x2; ++x)
            if (getpixel(screen, x, y) == barva_klik) return true;
    return false;
}

// Moves the X pointer to where game pixel (gx, gy) is shown, by the X server's geometry of the window.
void x_pointer_to(const XGeometry& g, int gx, int gy)
{
    const int s = std::max(1, std::min(g.w / SCREEN_W, g.h / SCREEN_H));
    const int ox = (g.w - SCREEN_W * s) / 2, oy = (g.h - SCREEN_H * s) / 2;
    const std::string cmd = "xdotool mousemove " + std::to_string(g.x + ox + gx * s + s / 2) + " " +
                            std::to_string(g.y + oy + gy * s + s / 2);
    ASSERT_EQ(std::system(cmd.c_str()), 0);
}
}  // namespace

TEST_F(WindowGame, APressThatComesWithItsMotionCountsOnTheButton)
{
    int bx, by;
    ASSERT_TRUE(clickable_in(tlacitko(Stisk::jdi).oblast.x1, 20, tlacitko(Stisk::jdi).oblast.x2, 50, bx, by));  // Jdi
    struct Case {
        const char* what;
        bool release;
        int polls_down;  // polls that see the button down
    };
    for (Case c : {Case{"motion, press and release in one batch", true, 1}, Case{"motion and a held press", false, 5}}) {
        SCOPED_TRACE(c.what);
        push_motion(600, 300);  // over no button, long enough for the watcher to say so
        rest(250);
        ASSERT_EQ(mouse_is_click, 0);
        ASSERT_EQ(mouse_b, 0);
        push_motion(bx, by);
        push_button(true, bx, by);
        if (c.release) push_button(false, bx, by);
        int down = 0;
        for (int i = 0; i < 5; ++i) {
            poll_mouse();
            if (i == 0) {
                EXPECT_TRUE(mouse_is_click) << "probed at the press, not 100 ms later";
                EXPECT_EQ(mouse_sprite(), mouse_bitm2);
                EXPECT_EQ(stisk_pod(Cekani::hra, mouse_x, mouse_y), Stisk::jdi);
            }
            if (mouse_b & 1) ++down;
        }
        EXPECT_EQ(down, c.polls_down);
        if (!c.release) push_button(false, bx, by);
        rest(20);
    }
}

// The tap comes while the screen waits; if it were lost, the next call closes the window instead.
int tap_calls = 0;
void tap_then_quit()
{
    if (++tap_calls == 1) {
        push_tap(320, 240);
        return;
    }
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

TEST_F(WindowGame, ATapInOneBatchClosesTheInformationScreen)
{
    tap_calls = 0;
    install_int(tap_then_quit, 2000);
    EXPECT_NO_THROW(view_info()) << "the tap was lost";
    remove_int(tap_then_quit);
    EXPECT_EQ(tap_calls, 1);
}

void tap_row_0()
{
    int x, y;
    const OtevrenaVolba& v = otevrena_volba();
    if (!v.rows.empty() && clickable_in(v.x0, v.prvni_y, v.x0 + v.w - 1, v.prvni_y + v.rozestup - 1, x, y)) push_tap(x, y);
}

TEST_F(WindowGame, ThePointerIsFreeTheMomentAPopupReturns)
{
    install_int(tap_row_0, 300);
    const int row = vyber_fce("Jdi", {pozice[1].nazev, pozice[3].nazev}, Forma::mista);
    remove_int(tap_row_0);
    EXPECT_EQ(row, 0);
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, SCREEN_W - 1, SCREEN_H - 1}));
    EXPECT_EQ(SDL_GetWindowMouseRect(platform_detail::window::the_window()), nullptr) << "the system still holds it";
    if (on_x()) {
        x_pointer_to(x_geometry(), 600, 450);  // far outside the popup, moved as the player moves it
        rest(200);
    } else {
        push_motion(600, 450);
        rest(20);
    }
    EXPECT_EQ(mouse_x, 600);
    EXPECT_EQ(mouse_y, 450);
    unscare_mouse();
}

namespace {
std::vector<std::pair<int, int>> presses_seen;  // where each press went down
void count_press()
{
    presses_seen.emplace_back(mouse_x, mouse_y);
    mouse_press();
}

// Lets the window run until the condition holds; false if it never does (only a broken game waits that long).
bool run_until(const std::function<bool()>& condition)
{
    const uint64_t give_up = clock_ms() + 10000;
    while (!condition() && clock_ms() < give_up) rest(10);
    return condition();
}

bool has_focus() { return SDL_GetWindowFlags(platform_detail::window::the_window()) & SDL_WINDOW_INPUT_FOCUS; }

bool framed()
{
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(platform_detail::window::the_window(), &top, &left, &bottom, &right) == 0 && top > 0;
}
}  // namespace

TEST_F(WindowGame, OnlyThePressThatGaveTheFocusIsIgnored)
{
    int jx, jy, vx, vy;
    ASSERT_TRUE(clickable_in(tlacitko(Stisk::jdi).oblast.x1, 20, tlacitko(Stisk::jdi).oblast.x2, 50, jx, jy));  // Jdi
    ASSERT_TRUE(clickable_in(tlacitko(Stisk::vezmi).oblast.x1, 20, tlacitko(Stisk::vezmi).oblast.x2, 50, vx, vy));  // Vezmi
    using Presses = std::vector<std::pair<int, int>>;
    presses_seen.clear();
    set_press_callback(count_press);

    // The focus comes back by the keyboard or from the window manager, and the player clicks at once.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    focus.window.windowID = SDL_GetWindowID(platform_detail::window::the_window());
    SDL_PushEvent(&focus);
    push_tap(jx, jy);
    poll_mouse();
    EXPECT_TRUE(mouse_b & 1) << "the first press after the focus came back";
    EXPECT_EQ(presses_seen, (Presses{{jx, jy}}));
    rest(20);

    if (!on_x() || !framed()) return;  // switching windows needs a window manager
    const char* argv[] = {"xlogo", "-geometry", "200x150+0+0", nullptr};
    pid_t other = 0;
    ASSERT_EQ(posix_spawnp(&other, "xlogo", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    auto away = [] {
        EXPECT_EQ(std::system("xdotool search --sync --name '^xlogo$' windowactivate --sync >/dev/null"), 0);
        EXPECT_TRUE(run_until([] { return !has_focus(); }));
    };
    auto pointer_to = [](int x, int y) {
        x_pointer_to(x_geometry(), x, y);
        EXPECT_TRUE(run_until([&] { return mouse_x == x && mouse_y == y; }));
    };
    // Back by the window manager, and a click on Jdi as soon as a hand can: it is Jdi. (In the
    // background, so that the game sees the focus come as it comes.)
    away();
    pointer_to(jx, jy);
    presses_seen.clear();
    EXPECT_EQ(std::system("xdotool search --name '^KRALOVANKA$' windowactivate --sync sleep 0.05 click 1 &"), 0);
    EXPECT_TRUE(run_until([] { return !presses_seen.empty(); }));
    EXPECT_EQ(presses_seen, (Presses{{jx, jy}}));
    // Back by a click on Jdi, which only brings the window to the front; the next click, on Vezmi, counts.
    away();
    presses_seen.clear();
    EXPECT_EQ(std::system("xdotool click 1"), 0);
    EXPECT_TRUE(run_until(has_focus));
    pointer_to(vx, vy);
    EXPECT_EQ(std::system("xdotool click 1"), 0);
    EXPECT_TRUE(run_until([] { return !presses_seen.empty(); }));
    EXPECT_EQ(presses_seen, (Presses{{vx, vy}})) << "the press that gave the focus is not a game click";
    ::kill(other, SIGTERM);
    ::waitpid(other, nullptr, 0);
}

TEST_F(WindowGame, TheWindowIsNeverSmallerThan640x480)
{
    SDL_Window* w = platform_detail::window::the_window();
    SDL_SetWindowSize(w, 300, 200);
    if (on_x()) std::system("xdotool search --name '^KRALOVANKA$' windowsize 320 240");  // as another program may
    rest(300);
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    EXPECT_GE(ww, SCREEN_W);
    EXPECT_GE(wh, SCREEN_H);
    if (on_x()) {
        const XGeometry g = x_geometry();
        EXPECT_GE(g.w, SCREEN_W) << "the X window";
        EXPECT_GE(g.h, SCREEN_H) << "the X window";
    }
    // The whole picture at 1x: its two far corners are where they belong.
    show_mouse(nullptr);
    clear_to_color(screen, 0);
    putpixel(screen, 0, 0, 10);
    putpixel(screen, 639, 479, 10);
    rest(40);
    std::vector<uint32_t> px;
    int fw = 0, fh = 0;
    ASSERT_TRUE(platform_detail::window::read_frame(px, fw, fh));
    ASSERT_GE(fw, SCREEN_W);
    ASSERT_GE(fh, SCREEN_H);
    const int ox = (fw - SCREEN_W) / 2, oy = (fh - SCREEN_H) / 2;
    const RGB c = get_palette()[10];
    const uint32_t want = 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
    EXPECT_EQ(px[static_cast<size_t>(oy) * fw + ox], want);
    EXPECT_EQ(px[static_cast<size_t>(oy + 479) * fw + ox + 639], want);
}

TEST_F(WindowGame, FullscreenAndBackKeepClicksOnTheirButtons)
{
    int bx, by;
    const Obdelnik& load = tlacitko(Stisk::nahrat).oblast;
    ASSERT_TRUE(clickable_in(load.x1, load.y1, load.x2, load.y2, bx, by));
    for (const char* stage : {"fullscreen", "windowed again"}) {
        SCOPED_TRACE(stage);
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_F11;
        SDL_PushEvent(&e);
        rest(700);  // the window system has answered
        int ow = 0, oh = 0;
        SDL_Renderer* r = SDL_GetRenderer(platform_detail::window::the_window());
        ASSERT_NE(r, nullptr);
        SDL_GetRendererOutputSize(r, &ow, &oh);
        if (!on_x()) continue;
        const XGeometry g = x_geometry();
        SDL_DisplayMode d{};
        SDL_GetDesktopDisplayMode(0, &d);
        if (std::string(stage) == "fullscreen") {
            EXPECT_EQ(g.w, d.w);
            EXPECT_EQ(g.h, d.h);
        } else {
            EXPECT_LT(g.w, d.w);
        }
        EXPECT_EQ(ow, g.w) << "the game lays itself out for the window it really has";
        EXPECT_EQ(oh, g.h);
        x_pointer_to(g, bx, by);
        rest(250);
        EXPECT_EQ(mouse_x, bx);
        EXPECT_EQ(mouse_y, by);
        EXPECT_EQ(mouse_is_click, -1) << "the pointer is on the Load button";
        EXPECT_EQ(stisk_pod(Cekani::hra, mouse_x, mouse_y), Stisk::nahrat);
    }
}

TEST_F(WindowGame, TheSystemDrawsThePointerAndMovingItPresentsNothing)
{
    rest(300);
    std::vector<uint32_t> image;
    int w = 0, h = 0, hot = 0;
    if (!on_x()) GTEST_SKIP() << "the dummy driver has no system cursor";
    ASSERT_TRUE(platform_detail::cursor::image(image, w, h, hot));
    std::vector<uint32_t> px;
    int fw = 0, fh = 0;
    ASSERT_TRUE(platform_detail::window::read_frame(px, fw, fh));
    const int s = std::min(fw / SCREEN_W, fh / SCREEN_H);
    EXPECT_EQ(w, 16 * s);
    EXPECT_EQ(h, 16 * s);
    EXPECT_EQ(hot, s) << "the sprite's pixel (1, 1)";
    const PALETTE& pal = get_palette();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = mouse_sprite()->line(y / s)[x / s];
            const uint32_t want = c == 0 ? 0u : 0xFF000000u | (uint32_t{pal[c].r} << 16) | (uint32_t{pal[c].g} << 8) | pal[c].b;
            ASSERT_EQ(image[static_cast<size_t>(y) * w + x], want) << x << "," << y;
        }

    // Over the game screen and onto a button and off again: the cursor changes, no frame is presented.
    int bx, by;
    ASSERT_TRUE(clickable_in(tlacitko(Stisk::jdi).oblast.x1, 20, tlacitko(Stisk::jdi).oblast.x2, 50, bx, by));
    const uint64_t frames = platform_detail::window::frames_presented();
    const std::vector<uint32_t> plain = image;
    bool switched = false;
    for (int i = 0; i < 40; ++i) {
        push_motion(i % 2 ? bx : 15 * i, i % 2 ? by : 8 * i);
        rest(110);
        if (i % 2 && platform_detail::cursor::image(image, w, h, hot)) switched |= image != plain;
    }
    EXPECT_TRUE(switched) << "the cursor shows the sprite for a button";
    EXPECT_EQ(platform_detail::window::frames_presented(), frames);

    // Hiding to draw beneath the pointer leaves it shown; hiding it does not.
    scare_mouse();
    rest(40);
    EXPECT_TRUE(platform_detail::cursor::image(image, w, h, hot));
    unscare_mouse();
    show_mouse(nullptr);
    rest(40);
    EXPECT_FALSE(platform_detail::cursor::image(image, w, h, hot));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}
