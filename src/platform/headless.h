// The headless backend's controls, for whoever drives it (the replay program, the tests).
#pragma once

#include <cstdint>
#include <functional>

#include "platform/platform.h"

namespace headless {
// Called from every poll_mouse after its 1 ms has passed; it may move the mouse, press buttons,
// advance the clock or throw QuitRequest.
void set_poll_hook(std::function<void()> hook);
// Lets ms of virtual time pass, running every interval callback at each boundary it crosses, in order.
void advance(uint64_t ms);
// When the next interval callback is due (the pointer watcher's next tick).
uint64_t next_tick();
// Moves the pointer (clamped to the pointer range, as a real pointer would be) and sets the buttons,
// as the window's events would: a press runs the press callback, and a press released before any
// poll has returned still shows to the next poll.
void set_mouse(int x, int y, int buttons);
// A key pressed, as the window's key event would press it.
void press_key(const KeyPress& k);
}  // namespace headless
