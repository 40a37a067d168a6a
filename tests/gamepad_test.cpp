// A gamepad in the window: SDL's virtual controller, plugged in before or during the game, its
// buttons arriving in the window's queue as their keys, held directions repeating, the right stick
// moving the pointer; and the right stick's speed, which the player feels on any screen.
// The window tests run under SDL's dummy driver, and under Xvfb (CMakeLists.txt).
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/gamepad.h"
#include "platform/internal.h"
#include "platform/pad_keys.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "shell/focus.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "window_fixture.h"

namespace {
namespace gamepad = platform_detail::gamepad;

// How long the right stick held at (x, y) takes to carry the pointer across the picture's width, the
// window's loop passing every ms: the time (ms), and the distance across and down on the way.
struct Crossing {
    uint64_t ms = 0;
    double dx = 0, dy = 0;
};
Crossing cross_the_picture(int x, int y, uint64_t ms)
{
    Crossing c;
    while (std::hypot(c.dx, c.dy) < SCREEN_W && c.ms < 60'000) {
        const gamepad::Step s = gamepad::pointer_step(x, y, c.ms, ms);
        c.dx += s.dx;
        c.dy += s.dy;
        c.ms += ms;
    }
    return c;
}

TEST(GamepadPointer, FullTiltCrossesThePictureInAboutASecondAtAnyRateOfPolls)
{
    struct Case {
        int x, y;
        uint64_t every_ms;
    };
    for (const Case c : {Case{32767, 0, 16}, Case{32767, 0, 33}, Case{32767, 0, 5}, Case{-32768, 0, 16},
                         Case{0, 32767, 16}, Case{32767, 32767, 16}, Case{-23170, -23170, 16}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " every " + std::to_string(c.every_ms) + " ms");
        const Crossing r = cross_the_picture(c.x, c.y, c.every_ms);
        EXPECT_GE(r.ms, 1000u);
        EXPECT_LE(r.ms, 1500u);
        // The pointer goes where the stick points.
        EXPECT_NEAR(std::atan2(r.dy, r.dx), std::atan2(c.y, c.x), 1e-6);
    }
}

TEST(GamepadPointer, AStickAtRestMovesNothingAndAHalfTiltAimsSlowly)
{
    for (const auto& [x, y] : {std::pair{0, 0}, {7900, 0}, {0, -7900}, {5500, 5500}, {-300, 200}}) {
        const gamepad::Step s = gamepad::pointer_step(x, y, 1000, 16);
        EXPECT_EQ(s.dx, 0) << x << "," << y;
        EXPECT_EQ(s.dy, 0) << x << "," << y;
    }
    const Crossing full = cross_the_picture(32767, 0, 16), half = cross_the_picture(16384, 0, 16);
    EXPECT_GT(half.ms, 2 * full.ms);
    // A short push at full tilt, as for the next button along, moves a few pixels, not a leap.
    double first_100ms = 0;
    for (uint64_t t = 0; t < 100; t += 16) first_100ms += gamepad::pointer_step(32767, 0, t, 16).dx;
    EXPECT_GT(first_100ms, 15);
    EXPECT_LT(first_100ms, 40);
}

// The keys the window's queue carries, as the window's own handler sees them.
struct SeenKey {
    bool down;
    SDL_Keycode sym;
    bool repeat;
    KeyPress press;  // what the game makes of it
};
std::vector<SeenKey> seen_keys;
int SDLCALL watch_keys(void*, SDL_Event* e)
{
    if (e->type == SDL_KEYDOWN || e->type == SDL_KEYUP) {
        SeenKey k{e->type == SDL_KEYDOWN, e->key.keysym.sym, e->key.repeat != 0, {}};
        platform_detail::translate_key(k.sym, e->key.keysym.scancode, e->key.keysym.mod, k.press);
        seen_keys.push_back(k);
    }
    return 0;
}

std::string keys_text()
{
    std::string s;
    for (const SeenKey& k : seen_keys)
        s += std::string(k.down ? "+" : "-") + SDL_GetKeyName(k.sym) + (k.repeat ? "(repeat) " : " ");
    return s.empty() ? "no keys" : s;
}

SDL_Keycode key(std::string_view name) { return SDL_GetKeyFromName(std::string(name).c_str()); }

// The game's key by its name, as the replay's `key NAME` reads it.
KeyPress game_key(std::string_view name)
{
    KeyPress k;
    EXPECT_TRUE(key_named(name, k)) << name;
    return k;
}

// A virtual controller with every button and axis of SDL's own layout, which SDL maps as a game controller.
int attach_pad()
{
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    d.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    d.name = "KRALOVANKA test pad";
    return SDL_JoystickAttachVirtualEx(&d);
}

// The game screen in a window, the pointer watcher running, the keys in the window's queue watched.
struct WindowPad : WindowGameScreen {
    OwnWindowIni ini{"window-pad"};
    // The test's own handles of the virtual pad: one to set its state, one to read what SDL has taken.
    SDL_Joystick* pad = nullptr;
    SDL_GameController* view = nullptr;
    int pad_index = -1;

    void SetUp() override
    {
        WindowGameScreen::SetUp();
        if (HasFatalFailure()) return;
        drop_presses();  // and the keys an earlier test's window left unread
        // SDL hears a pad only while the window has the focus, which the dummy driver never gives.
        if (!on_x()) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        seen_keys.clear();
        SDL_AddEventWatch(watch_keys, nullptr);
    }
    void TearDown() override
    {
        SDL_DelEventWatch(watch_keys, nullptr);
        let_go();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
        WindowGameScreen::TearDown();
    }

    void plug_in()
    {
        const int before = gamepad::connected();
        pad_index = attach_pad();
        ASSERT_GE(pad_index, 0) << SDL_GetError();
        ASSERT_NO_FATAL_FAILURE(take_hold(pad_index));
        ASSERT_TRUE(wait_for(
            "the pad opened by the game", [&] { return gamepad::connected() == before + 1; },
            [&] { return std::to_string(gamepad::connected()) + " pads"; }));
    }
    void take_hold(int index)
    {
        pad = SDL_JoystickOpen(index);
        ASSERT_TRUE(pad) << SDL_GetError();
        view = SDL_GameControllerOpen(index);
        ASSERT_TRUE(view) << SDL_GetError();
    }
    void let_go()
    {
        if (view) SDL_GameControllerClose(view);
        if (pad) SDL_JoystickClose(pad);
        view = nullptr;
        pad = nullptr;
    }
    // The virtual pad holds its state until SDL reads it: each change waits until SDL has taken it,
    // so that a press and its release are two changes and not none.
    void set_button(std::string_view name, bool down)
    {
        const auto b = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
        SDL_JoystickSetVirtualButton(pad, b, down);
        EXPECT_TRUE(wait_for(
            std::string(name) + (down ? " down" : " up"), [&] { return SDL_GameControllerGetButton(view, b) == down; },
            [] { return std::string("the old state"); }));
    }
    void set_axis(SDL_GameControllerAxis axis, int value)
    {
        SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(value));
        EXPECT_TRUE(wait_for(
            "the axis at " + std::to_string(value), [&] { return SDL_GameControllerGetAxis(view, axis) == value; },
            [&] { return std::to_string(SDL_GameControllerGetAxis(view, axis)); }));
    }

    // Waits until the queue has carried n keys.
    ::testing::AssertionResult wait_for_keys(size_t n)
    {
        return wait_for(
            std::to_string(n) + " keys", [&] { return seen_keys.size() >= n; }, keys_text);
    }
};

TEST_F(WindowPad, EachButtonArrivesAsItsKeyAndTheOthersAsNothing)
{
    ASSERT_NO_FATAL_FAILURE(plug_in());
    for (const PadKey& k : pad_keys) {
        SCOPED_TRACE(std::string(k.button));
        seen_keys.clear();
        // A button that means nothing to the game goes first: had it made a key, that key would come first.
        set_button("x", true);
        set_button("x", false);
        set_button(k.button, true);
        ASSERT_TRUE(wait_for_keys(1));
        set_button(k.button, false);
        ASSERT_TRUE(wait_for_keys(2));
        EXPECT_TRUE(seen_keys[0].down && !seen_keys[0].repeat && seen_keys[0].sym == key(k.key)) << keys_text();
        EXPECT_EQ(seen_keys[0].press, game_key(k.key)) << keys_text();
        EXPECT_TRUE(!seen_keys[1].down && seen_keys[1].sym == key(k.key)) << keys_text();
    }
}

TEST_F(WindowPad, HeldDirectionsRepeatAsAHeldArrowDoesAndTheLeftStickIsTheArrows)
{
    ASSERT_NO_FATAL_FAILURE(plug_in());
    struct Held {
        const char* what;
        std::function<void(WindowPad&, bool)> hold;
        const char* key;
    };
    const std::vector<Held> cases = {
        {"d-pad down", [](WindowPad& t, bool on) { t.set_button("dpdown", on); }, "Down"},
        {"d-pad left", [](WindowPad& t, bool on) { t.set_button("dpleft", on); }, "Left"},
        {"left stick up", [](WindowPad& t, bool on) { t.set_axis(SDL_CONTROLLER_AXIS_LEFTY, on ? -32768 : 0); }, "Up"},
        // Mostly right and a little down: the axis tilted further is the arrow.
        {"left stick right", [](WindowPad& t, bool on) {
             t.set_axis(SDL_CONTROLLER_AXIS_LEFTX, on ? 20000 : 0);
             t.set_axis(SDL_CONTROLLER_AXIS_LEFTY, on ? 9000 : 0);
         }, "Right"},
    };
    for (const Held& c : cases) {
        SCOPED_TRACE(c.what);
        seen_keys.clear();
        c.hold(*this, true);
        ASSERT_TRUE(wait_for_keys(3));
        c.hold(*this, false);
        ASSERT_TRUE(wait_for("the key up", [] { return !seen_keys.back().down; }, keys_text));
        EXPECT_TRUE(seen_keys.front().down && !seen_keys.front().repeat) << keys_text();
        for (size_t i = 1; i + 1 < seen_keys.size(); ++i)
            EXPECT_TRUE(seen_keys[i].down && seen_keys[i].repeat) << keys_text();
        for (const SeenKey& k : seen_keys) EXPECT_EQ(k.sym, key(c.key)) << keys_text();
    }
}

TEST_F(WindowPad, TheLeftStickHasADeadZoneAndLetsGoOnlyWellBelowIt)
{
    ASSERT_NO_FATAL_FAILURE(plug_in());
    // Below the threshold the stick says nothing: the button pressed after it is the first key.
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, gamepad::stick_press - 1000);
    set_axis(SDL_CONTROLLER_AXIS_LEFTY, -(gamepad::stick_press - 1000));
    set_button("a", true);
    ASSERT_TRUE(wait_for_keys(1));
    EXPECT_EQ(seen_keys[0].sym, key("Return")) << keys_text();
    set_button("a", false);
    ASSERT_TRUE(wait_for_keys(2));
    // Beyond it, Right; back a little, between the two thresholds, Right is still held (no key up
    // before the button's), and Right lets go only at the release threshold.
    seen_keys.clear();
    set_axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, gamepad::stick_press + 1000);
    ASSERT_TRUE(wait_for_keys(1));
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, gamepad::stick_release + 1000);
    set_button("b", true);
    ASSERT_TRUE(wait_for("Escape", [] { return seen_keys.back().sym == key("Escape"); }, keys_text));
    for (const SeenKey& k : seen_keys) EXPECT_TRUE(k.down) << keys_text();
    set_button("b", false);
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, gamepad::stick_release - 1000);
    ASSERT_TRUE(wait_for(
        "Right let go", [] { return !seen_keys.back().down && seen_keys.back().sym == key("Right"); }, keys_text));
}

TEST_F(WindowPad, APadPluggedInBeforeOrDuringTheGameIsOpenedAndOnePulledOutLetsGo)
{
    ASSERT_NO_FATAL_FAILURE(plug_in());
    // A second pad during the game; the first one pulled out while it holds the d-pad.
    const int second = attach_pad();
    ASSERT_GE(second, 0) << SDL_GetError();
    ASSERT_TRUE(wait_for("two pads", [] { return gamepad::connected() == 2; },
                         [] { return std::to_string(gamepad::connected()) + " pads"; }));
    set_button("dpup", true);
    ASSERT_TRUE(wait_for_keys(1));
    let_go();
    ASSERT_EQ(SDL_JoystickDetachVirtual(pad_index), 0) << SDL_GetError();
    ASSERT_TRUE(wait_for("one pad", [] { return gamepad::connected() == 1; },
                         [] { return std::to_string(gamepad::connected()) + " pads"; }));
    ASSERT_TRUE(wait_for_keys(2));
    EXPECT_TRUE(!seen_keys[1].down && seen_keys[1].sym == key("Up")) << keys_text();
    // The second pad still plays: it is the one at the index the first one left.
    pad_index = SDL_NumJoysticks() - 1;
    ASSERT_NO_FATAL_FAILURE(take_hold(pad_index));
    set_button("back", true);
    ASSERT_TRUE(wait_for("F1", [] { return seen_keys.back().sym == key("F1"); }, keys_text));
}

TEST(WindowPadAtStart, APadPluggedInBeforeTheWindowOpensIsOpenedWithIt)
{
    OwnWindowIni ini{"window-pad-start"};
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    ASSERT_GE(attach_pad(), 0) << SDL_GetError();
    select_backend(Backend::window);
    ASSERT_EQ(allegro_init(), 0);
    ASSERT_EQ(set_gfx_mode_640x480(), 0);
    EXPECT_TRUE(wait_for("the pad opened", [] { return gamepad::connected() == 1; },
                         [] { return std::to_string(gamepad::connected()) + " pads"; }));
    allegro_exit();
    EXPECT_EQ(gamepad::connected(), 0);
}

TEST_F(WindowPad, TheRightStickMovesThePointerAndStopsWithIt)
{
    ASSERT_NO_FATAL_FAILURE(plug_in());
    position_mouse(300, 200);
    ASSERT_TRUE(window_settled());
    const int x0 = mouse_x, y0 = mouse_y;
    set_axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    ASSERT_TRUE(wait_for("the pointer moved right", [&] { return mouse_x >= x0 + 120; },
                         [] { return std::to_string(mouse_x) + "," + std::to_string(mouse_y); }));
    EXPECT_EQ(mouse_y, y0);
    set_axis(SDL_CONTROLLER_AXIS_RIGHTX, -20000);
    set_axis(SDL_CONTROLLER_AXIS_RIGHTY, -20000);
    const int x1 = mouse_x;
    ASSERT_TRUE(wait_for("the pointer moved up and left", [&] { return mouse_y <= y0 - 60; },
                         [] { return std::to_string(mouse_x) + "," + std::to_string(mouse_y); }));
    EXPECT_LT(mouse_x, x1);
    // Let go: the X pointer stands where the game's does, and the loop's next passes leave it there.
    set_axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    set_axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    ASSERT_TRUE(wait_for("the stick at rest", [] { return gamepad::next_due() == UINT64_MAX; },
                         [] { return std::to_string(gamepad::next_due()); }));
    ASSERT_TRUE(window_settled());
    const int x2 = mouse_x, y2 = mouse_y;
    for (int pass = 0; pass < 10; ++pass) {
        poll_mouse();
        ASSERT_EQ(mouse_x, x2) << "pass " << pass;
        ASSERT_EQ(mouse_y, y2) << "pass " << pass;
    }
    // Into a corner: held inside the pointer's range, which a popup may narrow.
    set_mouse_range(100, 100, 400, 300);
    set_axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    set_axis(SDL_CONTROLLER_AXIS_RIGHTY, 32767);
    ASSERT_TRUE(wait_for("the pointer in the range's corner", [] { return mouse_x == 400 && mouse_y == 300; },
                         [] { return std::to_string(mouse_x) + "," + std::to_string(mouse_y); }));
    set_axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    set_axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}
}  // namespace

namespace {
std::string focus_seen()
{
    return "the focus on " + std::string(tlacitko(zamereno().stisk).slovo) + ", the pointer at " +
           std::to_string(mouse_x) + "," + std::to_string(mouse_y);
}

// The game screen's input at its polls, as the game's loop asks it: true once the focus is on want
// with no press made on the way.
::testing::AssertionResult focus_moves_to(Stisk want)
{
    Stisk made = Stisk::zadne;
    auto r = wait_for(
        "the focus on " + std::string(tlacitko(want).slovo),
        [&] {
            made = stisk(Cekani::hra);
            return made != Stisk::zadne || zamereno().stisk == want;
        },
        focus_seen);
    if (r && made != Stisk::zadne) return ::testing::AssertionFailure() << "pressed " << tlacitko(made).slovo;
    return r;
}

// The game screen's input at its polls until it makes a press.
Stisk next_press()
{
    Stisk made = Stisk::zadne;
    EXPECT_TRUE(wait_for("a press", [&] { return (made = stisk(Cekani::hra)) != Stisk::zadne; }, focus_seen));
    return made;
}
}  // namespace

TEST_F(WindowPad, TheDPadAndTheLeftStickMoveTheFocusAPressesItAndTheRightStickTakesIt)
{
    ASSERT_NO_FATAL_FAILURE(plug_in());
    ASSERT_TRUE(focus_moves_to(Stisk::jdi)) << "where the game screen's focus starts";
    set_button("dpright", true);
    set_button("dpright", false);
    ASSERT_TRUE(focus_moves_to(Stisk::vezmi));
    // The left stick pushed and let go: one step along, or more if a busy machine let it repeat.
    seen_keys.clear();
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    ASSERT_TRUE(wait_for_keys(1));
    set_axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    ASSERT_TRUE(wait_for("the stick let go", [] { return !seen_keys.back().down; }, keys_text));
    const std::vector<Stisk> order = poradi(Cekani::hra);
    const size_t steps = seen_keys.size() - 1;
    const size_t at = static_cast<size_t>(std::find(order.begin(), order.end(), Stisk::vezmi) - order.begin());
    ASSERT_TRUE(focus_moves_to(order[(at + steps) % order.size()])) << keys_text();
    set_button("dpleft", true);
    set_button("dpleft", false);
    const Stisk back_one = order[(at + steps - 1) % order.size()];
    ASSERT_TRUE(focus_moves_to(back_one));
    set_button("a", true);
    set_button("a", false);
    EXPECT_EQ(next_press(), back_one);
    EXPECT_EQ(stisk_pod(Cekani::hra, mouse_x, mouse_y), back_one) << "pressed where the button is";

    // The thumb aims the right stick at Examine, slower as it comes nearer, as a player's does;
    // the pointer takes the focus there as the mouse would.
    int tx = 0, ty = 0;
    ASSERT_TRUE(kam_stisknout(Stisk::prozkoumej, 0, tx, ty));
    auto aim = [](int d) { return d == 0 ? 0 : (d < 0 ? -1 : 1) * std::min(32767, 9000 + 1500 * std::abs(d)); };
    Stisk made = Stisk::zadne;
    ASSERT_TRUE(wait_for(
        "the focus on examine",
        [&] {
            set_axis(SDL_CONTROLLER_AXIS_RIGHTX, aim(tx - mouse_x));
            set_axis(SDL_CONTROLLER_AXIS_RIGHTY, aim(ty - mouse_y));
            made = stisk(Cekani::hra);
            return made != Stisk::zadne || zamereno().stisk == Stisk::prozkoumej;
        },
        focus_seen));
    set_axis(SDL_CONTROLLER_AXIS_RIGHTX, 0);
    set_axis(SDL_CONTROLLER_AXIS_RIGHTY, 0);
    ASSERT_EQ(made, Stisk::zadne);
    set_button("a", true);
    set_button("a", false);
    EXPECT_EQ(next_press(), Stisk::prozkoumej);
    // Start asks to quit.
    set_button("start", true);
    set_button("start", false);
    EXPECT_EQ(next_press(), Stisk::konec);
}
