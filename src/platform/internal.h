// What the parts of the platform layer share among themselves; the game never includes this.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.h"

struct SDL_Window;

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

// The displayed picture: screen, and the pointer over it where it is visible if with_pointer.
void compose_displayed(BITMAP& out, bool with_pointer);
// Whether show_mouse has shown the pointer; a scare_mouse, which only makes room to draw beneath
// a pointer drawn into the picture, leaves this as it is.
bool pointer_shown();

// The buttons as the backends see them. A press runs the press callback at once; a press and its
// release between two polls still show the button down to the poll that follows.
void button_down(int bit);
void button_up(int bit);
void poll_begins();
void poll_ends();

// The keys: an SDL key code with its place on the keyboard (SDL_SCANCODE_UNKNOWN when it has
// none) and its modifiers, as the game's key (false: not one the game answers); a key pressed, which
// the game takes in turn with next_key (a held key repeats only where it moves the focus); the keys
// forgotten.
bool translate_key(int32_t sym, int scancode, uint16_t mod, KeyPress& out);
void key_down(const KeyPress& k, bool repeat);
void drop_keys();
// The player's pointer moved to (x, y), kept inside its range.
void move_pointer(int x, int y);

// The window backend's system cursor.
namespace cursor {
// Shows the sprite through the current palette at the given scale as the system cursor, or hides
// the cursor when the sprite is not visible. False when no colour cursor can be made: the caller
// then draws the sprite into the picture.
bool show(const BITMAP* sprite, bool visible, int scale);
void release();
// Makes every later show refuse, as where the system has no colour cursors.
void refuse();
// For the tests: the image of the cursor shown, and its hot spot (the same across and down).
bool image(std::vector<uint32_t>& argb, int& w, int& h, int& hot);
}  // namespace cursor

// The window backend's own, beyond its operations.
namespace window {
// For the tests: the frame as presented, read back from the renderer; a window size; how many
// frames have been presented; the window point at the centre of a game pixel; the window itself.
bool read_frame(std::vector<uint32_t>& argb, int& w, int& h);
void resize(int w, int h);
uint64_t frames_presented();
void window_point(int gx, int gy, int& wx, int& wy);
SDL_Window* the_window();
}  // namespace window
// The operations each backend answers in its own way: each backend fills this table once, at the end
// of its file, and select_backend picks one for the run.
struct BackendOps {
    int (*init)();
    void (*exit)();
    int (*set_gfx_mode)();
    void (*rest)(int ms);
    void (*poll)();
    uint64_t (*now)();
    void (*pointer_moved_by_program)();
    void (*pointer_range_changed)();
    bool (*fullscreen)();
    void (*set_fullscreen)(bool on);
    bool audio;  // a sound device plays the modules; without one they only keep their time
};
extern const BackendOps window_ops;
extern const BackendOps headless_ops;  // the null drivers: no window to open, no system pointer to move
const BackendOps& backend();

// The music's loudness as the mixer applies it: the level set, or silence while the player has muted
// it (Ctrl+M) or, where the settings say so, while the window is in the background.
namespace sound {
void level_changed();
void toggle_mute();
void focus_changed(bool focused);
int gain();  // percent of the rendered mix that is heard now
}  // namespace sound

// A quit asked for by a signal; the pumps turn it into QuitRequest.
void install_signal_handlers();
bool quit_signalled();
// The program may be ended: the callback set by set_keep_callback runs now.
void keep_now();
// The program is about to sleep where it may be dropped asleep: the callback set by
// set_before_sleep_callback runs now.
void before_sleep();
}  // namespace platform_detail
