// The pointer: its position inside a range, its sprite, hiding that nests, and the buttons: the one
// place where either backend reports a press, so that no press is lost between two polls.
#include <algorithm>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

int mouse_x = 0, mouse_y = 0, mouse_b = 0;

namespace {
const BITMAP* sprite = nullptr;
bool visible = false;
bool shown = false;  // by show_mouse alone, whatever scare_mouse does meanwhile
void (*press_callback)() = nullptr;
int unseen_presses = 0;  // buttons pressed since the last poll returned
int late_releases = 0;   // ... and already released again: the release waits until a poll has shown the press
int press_x = 0, press_y = 0;  // where the left button last went down
uint64_t presses = 0;          // of the left button, ever
uint64_t player_moves = 0;     // of the pointer by the player, ever
std::vector<bool> scared;  // what each unmatched scare_mouse found
int range_x1 = 0, range_y1 = 0, range_x2 = SCREEN_W - 1, range_y2 = SCREEN_H - 1;
}  // namespace

void platform_detail::clamp_pointer()
{
    mouse_x = std::clamp(mouse_x, range_x1, range_x2);
    mouse_y = std::clamp(mouse_y, range_y1, range_y2);
}

void platform_detail::reset_pointer()
{
    sprite = nullptr;
    visible = shown = false;
    press_callback = nullptr;
    unseen_presses = late_releases = 0;
    scared.clear();
    range_x1 = range_y1 = 0;
    range_x2 = SCREEN_W - 1;
    range_y2 = SCREEN_H - 1;
    mouse_x = mouse_y = mouse_b = 0;
}

void set_mouse_sprite(const BITMAP* s) { sprite = s; }

const BITMAP* mouse_sprite() { return sprite; }

bool mouse_visible() { return visible; }

bool platform_detail::pointer_shown() { return shown; }

void show_mouse(BITMAP* where) { visible = shown = where == screen; }

void set_press_callback(void (*callback)()) { press_callback = callback; }

void platform_detail::button_down(int bit)
{
    if (bit == 0) return;
    // A release still waiting for the next poll came before this press, which holds the button again.
    late_releases &= ~bit;
    mouse_b |= bit;
    unseen_presses |= bit;
    if (bit != 1) return;
    ++presses;
    press_x = mouse_x;
    press_y = mouse_y;
    if (press_callback) press_callback();
}

void platform_detail::button_up(int bit)
{
    if (unseen_presses & bit)
        late_releases |= bit;
    else
        mouse_b &= ~bit;
}

uint64_t left_presses() { return presses; }

void drop_presses()
{
    mouse_b = unseen_presses = late_releases = 0;
    platform_detail::drop_keys();
}

void platform_detail::move_pointer(int x, int y)
{
    const int was_x = mouse_x, was_y = mouse_y;
    mouse_x = x;
    mouse_y = y;
    clamp_pointer();
    if (mouse_x != was_x || mouse_y != was_y) ++player_moves;
}

uint64_t pointer_moves() { return player_moves; }

void platform_detail::poll_begins()
{
    const int shown_presses = late_releases & ~unseen_presses;
    mouse_b &= ~shown_presses;
    late_releases &= ~shown_presses;
}

// A press made while the game was busy elsewhere (typing a text, fading) is shown where it was made,
// as it was probed there, even if the pointer has moved on since; the next motion brings it back.
void platform_detail::poll_ends()
{
    if ((unseen_presses & 1) && (mouse_x != press_x || mouse_y != press_y)) {
        mouse_x = press_x;
        mouse_y = press_y;
        clamp_pointer();
        if (press_callback) press_callback();
    }
    unseen_presses = 0;
}

void scare_mouse()
{
    scared.push_back(visible);
    visible = false;
}

void unscare_mouse()
{
    if (scared.empty()) return;
    visible = scared.back();
    scared.pop_back();
}

void position_mouse(int x, int y)
{
    mouse_x = x;
    mouse_y = y;
    platform_detail::clamp_pointer();
    platform_detail::backend().pointer_moved_by_program();
}

void set_mouse_range(int x1, int y1, int x2, int y2)
{
    range_x1 = std::clamp(std::min(x1, x2), 0, SCREEN_W - 1);
    range_y1 = std::clamp(std::min(y1, y2), 0, SCREEN_H - 1);
    range_x2 = std::clamp(std::max(x1, x2), 0, SCREEN_W - 1);
    range_y2 = std::clamp(std::max(y1, y2), 0, SCREEN_H - 1);
    platform_detail::clamp_pointer();
    platform_detail::backend().pointer_range_changed();
}

void get_mouse_range(int& x1, int& y1, int& x2, int& y2)
{
    x1 = range_x1;
    y1 = range_y1;
    x2 = range_x2;
    y2 = range_y2;
}

void platform_detail::compose_displayed(BITMAP& out, bool with_pointer)
{
    out = *screen;
    if (!with_pointer || !visible || !sprite) return;
    // The hot spot is the sprite's pixel (1, 1); colour 0 is transparent.
    for (int y = 0; y < sprite->h; ++y)
        for (int x = 0; x < sprite->w; ++x) {
            int c = sprite->line(y)[x];
            int px = mouse_x - 1 + x, py = mouse_y - 1 + y;
            if (c != 0 && px >= 0 && py >= 0 && px < out.w && py < out.h) out.line(py)[px] = static_cast<uint8_t>(c);
        }
}

BitmapPtr displayed_screen()
{
    auto b = std::make_unique<BITMAP>();
    platform_detail::compose_displayed(*b, true);
    return b;
}
