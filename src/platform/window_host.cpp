// A desktop's window system hosts the window: SDL waits for its events without polling, a window in
// the background goes on as it is, and the sound device plays silence at no cost.
#include "platform/window_host.h"

#include <SDL.h>

namespace platform_detail::host {
bool sizes_the_window() { return false; }

void window_made() {}

void picture_placed(int, int, int, int) {}

bool wait_event(SDL_Event& e, int ms) { return SDL_WaitEventTimeout(&e, ms) != 0; }

void let_events_in() { SDL_Delay(0); }

uint64_t rest_while_hidden() { return 0; }

void sound_wanted(bool) {}

void sound_opening(int) {}

uint16_t sound_block_frames() { return 1024; }  // about 23 ms: a short latency that every driver takes
}  // namespace platform_detail::host
