// The window backend's gamepads: SDL's game controllers, plugged in before or during the game. A
// button becomes its key (pad_keys.h), pushed into the window's own queue; the d-pad and the left
// stick are the arrows, repeating while held; the right stick moves the pointer.
#pragma once

#include <cstdint>

union SDL_Event;

namespace platform_detail::gamepad {
// Opens the controllers' subsystem; without one (or without any pad) the game goes on without.
void start();
void stop();
// Takes the controllers' events (plugged in, pulled out, a button); false for any other event.
bool handle(const SDL_Event& e);
// Once every pass of the window's loop: held directions repeat, the right stick moves the pointer.
void tick(uint64_t now);
// When tick has something to do again (the next repeat, the next step of the pointer), or UINT64_MAX.
uint64_t next_due();
// How many pads are open.
int connected();

// The right stick's travel: how far it moves the pointer in ms (game pixels), at (x, y) in SDL's
// range (-32768 to 32767, y down), having been held out of the dead zone for held_ms before.
struct Step {
    double dx = 0, dy = 0;
};
Step pointer_step(int x, int y, uint64_t held_ms, uint64_t ms);

// The repeat of a held direction, as a keyboard's: the first after a delay, then at a steady rate.
inline constexpr uint64_t repeat_delay_ms = 400, repeat_every_ms = 125;
// The left stick stands for an arrow beyond this (in SDL's range), and lets go of it below the second.
inline constexpr int stick_press = 16000, stick_release = 12000;
}  // namespace platform_detail::gamepad
