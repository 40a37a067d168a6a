// The window backend under a player's hands, with the game's own screens: a press that comes with
// its motion, a tap whose release comes in the same batch, the first press after the focus comes back,
// the pointer freed the moment a popup closes, the window's smallest size, the fullscreen toggle, and
// a pointer the window system draws.
// Runs under SDL's dummy driver, and under Xvfb with and without a window manager (CMakeLists.txt).
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "game_fixture.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "layout.h"
#include "format/datafile.h"
#include "shell/shell.h"
#include "window_fixture.h"

namespace {
// The game screen in a window, the pointer watcher running and its probe answering each press.
struct WindowGame : WindowGameScreen {
    OwnWindowIni ini{"window-game"};
    WindowGame() { on_press = mouse_press; }
    void TearDown() override
    {
        set_poll_observer(nullptr);
        WindowGameScreen::TearDown();
    }
};

std::string pointer_seen()
{
    return "the pointer at " + std::to_string(mouse_x) + "," + std::to_string(mouse_y) + ", buttons " +
           std::to_string(mouse_b) + ", clickable " + std::to_string(mouse_is_click);
}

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
        push_motion(600, 300);  // over no button, until the watcher says so
        ASSERT_TRUE(wait_for(
            "the pointer away from every button",
            [] { return mouse_x == 600 && mouse_y == 300 && mouse_b == 0 && mouse_is_click == 0; }, pointer_seen));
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
    }
}

// Each poll of a screen that waits for a press, counted: the first sends a tap, and the game should
// take it at the next. A third poll means the tap was lost: the window is then closed, and the
// screen's wait ends with a QuitRequest instead of the tap.
int polls_seen = 0;
void (*tap_now)() = nullptr;
void tap_then_quit()
{
    if (++polls_seen == 1) {
        tap_now();
    } else if (polls_seen == 3) {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
}

// Only the information screen's own loop polls; its fades take whatever time the machine needs.
TEST_F(WindowGame, ATapInOneBatchClosesTheInformationScreen)
{
    polls_seen = 0;
    tap_now = [] { push_tap(320, 240); };
    set_poll_observer(tap_then_quit);
    EXPECT_NO_THROW(view_info()) << "the tap was lost";
    set_poll_observer(nullptr);
    EXPECT_EQ(polls_seen, 2);
}

TEST_F(WindowGame, ThePointerIsFreeTheMomentAPopupReturns)
{
    polls_seen = 0;
    tap_now = [] {
        int x, y;
        const OtevrenaVolba& v = otevrena_volba();
        if (!v.rows.empty() && clickable_in(v.x0, v.prvni_y, v.x0 + v.w - 1, v.prvni_y + v.rozestup - 1, x, y))
            push_tap(x, y);
    };
    set_poll_observer(tap_then_quit);
    int row = -1;
    EXPECT_NO_THROW(row = vyber_fce("Jdi", {pozice[1].nazev, pozice[3].nazev}, Forma::mista)) << "the tap was lost";
    set_poll_observer(nullptr);
    EXPECT_EQ(row, 0);
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, SCREEN_W - 1, SCREEN_H - 1}));
    EXPECT_EQ(SDL_GetWindowMouseRect(platform_detail::window::the_window()), nullptr) << "the system still holds it";
    if (on_x())
        x_pointer_to(x_geometry(), 600, 450);  // far outside the popup, moved as the player moves it
    else
        push_motion(600, 450);
    EXPECT_TRUE(wait_for("the pointer outside the popup", [] { return mouse_x == 600 && mouse_y == 450; }, pointer_seen));
    unscare_mouse();
}

namespace {
std::vector<std::pair<int, int>> presses_seen;  // where each press went down
void count_press()
{
    presses_seen.emplace_back(mouse_x, mouse_y);
    mouse_press();
}

// Lets the window run until the condition holds (see wait_for).
::testing::AssertionResult run_until(const std::function<bool()>& condition)
{
    return wait_for("the window to get there", condition, pointer_seen);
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
    pump();

    if (!on_x() || !framed()) return;  // switching windows needs a window manager
    OtherWindow other;
    auto away = [&] { EXPECT_TRUE(other.activate()); };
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
}

TEST_F(WindowGame, TheWindowIsNeverSmallerThan640x480)
{
    SDL_Window* w = platform_detail::window::the_window();
    int mw = 0, mh = 0;
    SDL_GetWindowMinimumSize(w, &mw, &mh);
    EXPECT_EQ(mw, SCREEN_W) << "the least the window system is told to allow";
    EXPECT_EQ(mh, SCREEN_H);
    SDL_SetWindowSize(w, 300, 200);
    if (on_x()) std::system("xdotool search --name '^KRALOVANKA$' windowsize 320 240");  // as another program may
    int ww = 0, wh = 0;
    XGeometry g;
    EXPECT_TRUE(wait_for(
        "the window at 640x480 at least",
        [&] {
            SDL_GetWindowSize(w, &ww, &wh);
            if (on_x()) g = x_geometry();
            return ww >= SCREEN_W && wh >= SCREEN_H && (!on_x() || (g.w >= SCREEN_W && g.h >= SCREEN_H));
        },
        [&] { return "SDL's " + std::to_string(ww) + "x" + std::to_string(wh) + ", X's " + geometry_text(g); }));
    // The whole picture at 1x: its two far corners are where they belong.
    show_mouse(nullptr);
    clear_to_color(screen, 0);
    putpixel(screen, 0, 0, 10);
    putpixel(screen, 639, 479, 10);
    ASSERT_TRUE(wait_for_a_frame());
    const uint32_t want = argb(get_palette()[10]);
    std::vector<uint32_t> px;
    int fw = 0, fh = 0;
    uint32_t first = 0, last = 0;
    EXPECT_TRUE(wait_for(
        "a frame with both corners",
        [&] {
            if (!platform_detail::window::read_frame(px, fw, fh) || fw < SCREEN_W || fh < SCREEN_H) return false;
            const int ox = (fw - SCREEN_W) / 2, oy = (fh - SCREEN_H) / 2;
            first = px[static_cast<size_t>(oy) * fw + ox];
            last = px[static_cast<size_t>(oy + 479) * fw + ox + 639];
            return first == want && last == want;
        },
        [&] {
            std::ostringstream o;
            o << fw << "x" << fh << " with " << std::hex << first << " and " << last << " for " << want;
            return o.str();
        }));
}

// F11 makes the window fill its display, and the settings' row takes it back.
TEST_F(WindowGame, FullscreenAndBackKeepClicksOnTheirButtons)
{
    int bx, by;
    const Obdelnik& load = tlacitko(Stisk::nahrat).oblast;
    ASSERT_TRUE(clickable_in(load.x1, load.y1, load.x2, load.y2, bx, by));
    SDL_Renderer* r = SDL_GetRenderer(platform_detail::window::the_window());
    ASSERT_NE(r, nullptr);
    SDL_DisplayMode d{};
    SDL_GetDesktopDisplayMode(0, &d);
    for (const bool fullscreen : {true, false}) {
        SCOPED_TRACE(fullscreen ? "fullscreen by F11" : "windowed again by the settings");
        if (fullscreen) {
            SDL_Event e{};
            e.type = SDL_KEYDOWN;
            e.key.keysym.sym = SDLK_F11;
            SDL_PushEvent(&e);
        } else {
            set_fullscreen(false);
        }
        pump();
        EXPECT_EQ(is_fullscreen(), fullscreen);
        if (!on_x()) continue;
        // The window system answers when it will; then the game lays itself out for the window it
        // really has: the renderer's size is the X window's, and the button's pixel maps where X shows it.
        XGeometry g;
        int ow = 0, oh = 0, gx = 0, gy = 0, wx = 0, wy = 0;
        ASSERT_TRUE(wait_for(
            fullscreen ? "the window as large as the display" : "the window smaller than the display",
            [&] {
                g = x_geometry();
                SDL_GetRendererOutputSize(r, &ow, &oh);
                x_point(g, bx, by, wx, wy);
                platform_detail::window::window_point(bx, by, gx, gy);
                return (fullscreen ? g.w == d.w && g.h == d.h : g.w < d.w) && ow == g.w && oh == g.h && gx == wx &&
                       gy == wy;
            },
            [&] {
                return "X's " + geometry_text(g) + ", the renderer's " + std::to_string(ow) + "x" + std::to_string(oh) +
                       ", the button's pixel at " + std::to_string(gx) + "," + std::to_string(gy) + " for " +
                       std::to_string(wx) + "," + std::to_string(wy);
            }));
        x_pointer_to(g, bx, by);
        EXPECT_TRUE(wait_for(
            "the pointer on the Load button",
            [&] { return mouse_x == bx && mouse_y == by && mouse_is_click == -1; }, pointer_seen));
        EXPECT_EQ(stisk_pod(Cekani::hra, mouse_x, mouse_y), Stisk::nahrat);
    }
}

TEST_F(WindowGame, TheSystemDrawsThePointerAndMovingItPresentsNothing)
{
    if (!on_x()) GTEST_SKIP() << "the dummy driver has no system cursor";
    std::vector<uint32_t> image, px;
    int w = 0, h = 0, hot = 0, fw = 0, fh = 0, s = 1;
    // The cursor is made at the scale the picture is shown at.
    ASSERT_TRUE(wait_for(
        "the cursor at the picture's scale",
        [&] {
            if (!platform_detail::window::read_frame(px, fw, fh)) return false;
            s = std::min(fw / SCREEN_W, fh / SCREEN_H);
            return platform_detail::cursor::image(image, w, h, hot) && w == 16 * s;
        },
        [&] { return std::to_string(w) + "x" + std::to_string(h) + " at scale " + std::to_string(s); }));
    EXPECT_EQ(h, 16 * s);
    EXPECT_EQ(hot, s) << "the sprite's pixel (1, 1)";
    const PALETTE& pal = get_palette();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = mouse_sprite()->line(y / s)[x / s];
            const uint32_t want = c == 0 ? 0u : argb(pal[c]);
            ASSERT_EQ(image[static_cast<size_t>(y) * w + x], want) << x << "," << y;
        }

    // Over the game screen and onto a button and off again: the cursor changes as soon as the watcher
    // has looked, and no frame is presented.
    int bx, by;
    ASSERT_TRUE(clickable_in(tlacitko(Stisk::jdi).oblast.x1, 20, tlacitko(Stisk::jdi).oblast.x2, 50, bx, by));
    const uint64_t frames = platform_detail::window::frames_presented();
    const std::vector<uint32_t> plain = image;
    for (int i = 0; i < 5; ++i) {
        for (int k = 0; k < 8; ++k) push_motion(560 + 5 * k, 290 + i + k);  // across the scene, no button near
        push_motion(600, 300 + i);
        ASSERT_TRUE(wait_for(
            "the plain cursor away from the buttons",
            [&] { return mouse_is_click == 0 && platform_detail::cursor::image(image, w, h, hot) && image == plain; },
            pointer_seen));
        push_motion(bx, by);
        ASSERT_TRUE(wait_for(
            "the button's cursor on a button",
            [&] { return mouse_is_click == -1 && platform_detail::cursor::image(image, w, h, hot) && image != plain; },
            pointer_seen));
    }
    EXPECT_EQ(platform_detail::window::frames_presented(), frames);

    // Hiding to draw beneath the pointer leaves it shown; hiding it does not.
    scare_mouse();
    pump();
    EXPECT_TRUE(platform_detail::cursor::image(image, w, h, hot));
    unscare_mouse();
    show_mouse(nullptr);
    pump();
    EXPECT_FALSE(platform_detail::cursor::image(image, w, h, hot));
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
}
