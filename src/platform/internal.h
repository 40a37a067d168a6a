// What the parts of the platform layer share among themselves; the game never includes this.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

namespace platform_detail {
// Set by every drawing that changes the screen's pixels; cleared when the window presents.
inline bool screen_changed = true;
// Set by a palette change; cleared when the window presents.
inline bool palette_changed = true;

// Interval callbacks, run by the backends' pumps.
void run_due_callbacks(uint64_t now, bool catch_up);
// Earliest time a callback is due, or UINT64_MAX when none is installed.
uint64_t next_callback_due();
void reset_callbacks(uint64_t now);

// The pointer hidden, without a sprite, free over the whole screen (start-up and shutdown).
void reset_pointer();
// The pointer inside its range.
void clamp_pointer();

// The displayed picture: screen plus the pointer where it is visible.
void compose_displayed(BITMAP& out);

// Each backend's share.
namespace window {
int init();
void exit();
int set_gfx_mode();
void rest(int ms);
void poll();
uint64_t now();
void pointer_moved_by_program();
void pointer_range_changed();
// For the tests: the frame as presented, read back from the renderer; and a window size.
bool read_frame(std::vector<uint32_t>& argb, int& w, int& h);
void resize(int w, int h);
}  // namespace window
namespace headless_backend {
int init();
void exit();
void rest(int ms);
void poll();
uint64_t now();
}  // namespace headless_backend

// A quit asked for by a signal; the pumps turn it into QuitRequest.
void install_signal_handlers();
bool quit_signalled();
}  // namespace platform_detail
