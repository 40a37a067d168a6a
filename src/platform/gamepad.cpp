// Gamepads through SDL's game controller API. The pad has no path of its own into the game: its
// buttons are pushed into the window's queue as the keys of pad_keys.h, and the right stick moves
// the pointer as the mouse does, so every screen reads them as it reads keys and the mouse.
#include "platform/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal.h"
#include "platform/pad_keys.h"
#include "platform/platform.h"

namespace platform_detail::gamepad {
namespace {
// The right stick: a stick at rest reads up to about a quarter of its range (worn pads more than
// new ones); beyond that the speed grows with the square of the tilt, for fine aiming near the
// middle. At full tilt the pointer starts at about a third of its speed and reaches the whole of
// it in 350 ms, so that a short push moves it a few pixels and a long one crosses the picture:
// 560 game pixels a second crosses the 640 of the picture in about 1.25 s. Game pixels, not the
// screen's, so that a picture scaled to 1920x1080 and one on a 1280x800 handheld take the same time.
constexpr double dead_zone = 8000.0 / 32767.0;
constexpr double top_speed = 560.0;  // game pixels a second
constexpr double ramp_from = 0.35;   // of top_speed, the moment the stick leaves the dead zone
constexpr double ramp_ms = 350.0;
constexpr uint64_t step_ms = 16;      // the pointer is moved at the window's frame rate
constexpr uint64_t longest_step = 50; // a pass that comes late (a text being typed) does not leap

// The ramp's factor integrated over the first t ms of a push.
double ramp_integral(double t)
{
    if (t <= ramp_ms) return ramp_from * t + (1.0 - ramp_from) * t * t / (2.0 * ramp_ms);
    return ramp_from * ramp_ms + (1.0 - ramp_from) * ramp_ms / 2.0 + (t - ramp_ms);
}

struct CloseController {
    void operator()(SDL_GameController* c) const { SDL_GameControllerClose(c); }
};

enum Direction { up, down, left, right, none };
constexpr std::array<std::string_view, 4> direction_buttons{"dpup", "dpdown", "dpleft", "dpright"};

struct Pad {
    std::unique_ptr<SDL_GameController, CloseController> controller;
    SDL_JoystickID id = -1;
    std::array<bool, pad_keys.size()> held{};  // the table's buttons held down
    Direction stick = none;                    // the left stick's arrow held
    uint64_t pointer_since = 0;                // when the right stick left its dead zone, 0: in it
};

bool started = false;
std::vector<Pad> pads;
// The keys as the window's key events carry them: the code, and the place on a keyboard, which
// SDL knows by the name alone.
struct KeyEvent {
    SDL_Keycode sym = SDLK_UNKNOWN;
    SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
};
std::array<KeyEvent, pad_keys.size()> keys{};
// The one key that repeats, as on a keyboard the last arrow pressed: its row, and when it next repeats.
const PadKey* repeating = nullptr;
uint64_t repeat_at = 0;
uint64_t last_tick = 0;
bool pointer_moving = false;
double pointer_x = 0, pointer_y = 0;  // the pointer's place to the fraction of a pixel
int placed_x = -1, placed_y = -1;     // where the stick last put it

size_t row(const PadKey* k) { return static_cast<size_t>(k - pad_keys.data()); }

void push_key(const PadKey* k, bool down, bool repeat)
{
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    if (SDL_Window* w = window::the_window()) e.key.windowID = SDL_GetWindowID(w);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = keys[row(k)].sym;
    e.key.keysym.scancode = keys[row(k)].scancode;
    e.key.keysym.mod = KMOD_NONE;
    SDL_PushEvent(&e);
}

void key_down(const PadKey* k)
{
    push_key(k, true, false);
    if (!k->repeats) return;
    repeating = k;
    repeat_at = clock_ms() + repeat_delay_ms;
}

void key_up(const PadKey* k)
{
    push_key(k, false, false);
    if (repeating == k) repeating = nullptr;
}

Pad* pad_of(SDL_JoystickID id)
{
    auto it = std::find_if(pads.begin(), pads.end(), [&](const Pad& p) { return p.id == id; });
    return it == pads.end() ? nullptr : &*it;
}

void open(int device)
{
    if (!SDL_IsGameController(device) || pad_of(SDL_JoystickGetDeviceInstanceID(device))) return;
    Pad p;
    p.controller.reset(SDL_GameControllerOpen(device));
    if (!p.controller) return;  // gone again, or not for us to open: the game goes on without it
    p.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.controller.get()));
    pads.push_back(std::move(p));
}

// What a pad pulled out was holding comes up, as a keyboard's keys would.
void close(SDL_JoystickID id)
{
    Pad* p = pad_of(id);
    if (!p) return;
    for (size_t i = 0; i < pad_keys.size(); ++i)
        if (p->held[i]) key_up(&pad_keys[i]);
    if (p->stick != none) key_up(pad_key(direction_buttons[p->stick]));
    pads.erase(pads.begin() + (p - pads.data()));
}

void button(SDL_JoystickID id, uint8_t b, bool down)
{
    Pad* p = pad_of(id);
    const char* name = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
    const PadKey* k = name ? pad_key(name) : nullptr;
    if (!p || !k || p->held[row(k)] == down) return;
    p->held[row(k)] = down;
    if (down)
        key_down(k);
    else
        key_up(k);
}

// The left stick's arrow: the axis tilted further, once beyond the press threshold; held until it
// falls back below the release threshold.
Direction stick_direction(const Pad& p)
{
    const int x = SDL_GameControllerGetAxis(p.controller.get(), SDL_CONTROLLER_AXIS_LEFTX);
    const int y = SDL_GameControllerGetAxis(p.controller.get(), SDL_CONTROLLER_AXIS_LEFTY);
    const int threshold = p.stick == none ? stick_press : stick_release;
    if (std::max(std::abs(x), std::abs(y)) < threshold) return none;
    if (std::abs(x) > std::abs(y)) return x < 0 ? left : right;
    return y < 0 ? up : down;
}

void follow_left_stick(Pad& p)
{
    const Direction d = stick_direction(p);
    if (d == p.stick) return;
    if (p.stick != none) key_up(pad_key(direction_buttons[p.stick]));
    p.stick = d;
    if (d != none) key_down(pad_key(direction_buttons[d]));
}

void follow_right_stick(uint64_t now, uint64_t ms)
{
    if (mouse_x != placed_x || mouse_y != placed_y) {  // the mouse or the game has moved it since
        pointer_x = mouse_x + 0.5;
        pointer_y = mouse_y + 0.5;
    }
    pointer_moving = false;
    for (Pad& p : pads) {
        const int x = SDL_GameControllerGetAxis(p.controller.get(), SDL_CONTROLLER_AXIS_RIGHTX);
        const int y = SDL_GameControllerGetAxis(p.controller.get(), SDL_CONTROLLER_AXIS_RIGHTY);
        const Step s = pointer_step(x, y, p.pointer_since ? now - p.pointer_since : 0, ms);
        if (s.dx == 0 && s.dy == 0) {
            p.pointer_since = 0;
            continue;
        }
        if (!p.pointer_since) p.pointer_since = now;
        pointer_moving = true;
        pointer_x += s.dx;
        pointer_y += s.dy;
    }
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    pointer_x = std::clamp(pointer_x, double(x1), x2 + 0.999);
    pointer_y = std::clamp(pointer_y, double(y1), y2 + 0.999);
    const int x = static_cast<int>(pointer_x), y = static_cast<int>(pointer_y);
    if (pointer_moving && (x != mouse_x || y != mouse_y)) {
        move_pointer(x, y);  // the player's move: it takes the focus, as the mouse's does
        backend().pointer_moved_by_program();  // and the system's pointer, which shows it, follows
    }
    placed_x = mouse_x;
    placed_y = mouse_y;
}
}  // namespace

Step pointer_step(int x, int y, uint64_t held_ms, uint64_t ms)
{
    const double fx = x / 32767.0, fy = y / 32767.0;
    const double tilt = std::min(1.0, std::hypot(fx, fy));
    if (tilt <= dead_zone) return {};
    const double r = (tilt - dead_zone) / (1.0 - dead_zone);
    const double travel = top_speed * r * r *
                          (ramp_integral(static_cast<double>(held_ms + ms)) - ramp_integral(static_cast<double>(held_ms))) /
                          1000.0;
    const double length = std::hypot(fx, fy);
    return {travel * fx / length, travel * fy / length};
}

void start()
{
    if (started) return;
    // A system without a controller subsystem has no pads: that is no error.
    started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    for (size_t i = 0; i < pad_keys.size(); ++i) {
        const std::string name(pad_keys[i].key);
        keys[i] = {SDL_GetKeyFromName(name.c_str()), SDL_GetScancodeFromName(name.c_str())};
    }
    // The pads already plugged in come as SDL_CONTROLLERDEVICEADDED, as those plugged in later.
}

void stop()
{
    pads.clear();
    repeating = nullptr;
    pointer_moving = false;
    placed_x = placed_y = -1;
    last_tick = 0;
    if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    started = false;
}

bool handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        open(e.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(e.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        button(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        return true;
    case SDL_CONTROLLERAXISMOTION:
    case SDL_CONTROLLERDEVICEREMAPPED:
        return true;  // the sticks are read at each tick
    default:
        return false;
    }
}

void tick(uint64_t now)
{
    const uint64_t ms = last_tick ? std::min(now - last_tick, longest_step) : 0;
    last_tick = now;
    if (pads.empty()) {
        pointer_moving = false;
        return;
    }
    for (Pad& p : pads) follow_left_stick(p);
    if (repeating && now >= repeat_at) {
        push_key(repeating, true, true);
        repeat_at += repeat_every_ms;
        if (repeat_at <= now) repeat_at = now + repeat_every_ms;  // a late pass repeats once, not in a burst
    }
    follow_right_stick(now, ms);
}

uint64_t next_due()
{
    uint64_t due = UINT64_MAX;
    if (repeating) due = repeat_at;
    if (pointer_moving) due = std::min(due, last_tick + step_ms);
    return due;
}

int connected() { return static_cast<int>(pads.size()); }
}  // namespace platform_detail::gamepad
