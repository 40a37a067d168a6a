// The pointer: its position inside a range, its sprite, and hiding that nests.
#include <algorithm>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

int mouse_x = 0, mouse_y = 0, mouse_b = 0;

namespace {
const BITMAP* sprite = nullptr;
bool visible = false;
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
    visible = false;
    scared.clear();
    range_x1 = range_y1 = 0;
    range_x2 = SCREEN_W - 1;
    range_y2 = SCREEN_H - 1;
    mouse_x = mouse_y = mouse_b = 0;
}

void set_mouse_sprite(const BITMAP* s) { sprite = s; }

const BITMAP* mouse_sprite() { return sprite; }

bool mouse_visible() { return visible; }

void show_mouse(BITMAP* where) { visible = where == screen; }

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
    if (current_backend() == Backend::window) platform_detail::window::pointer_moved_by_program();
}

void set_mouse_range(int x1, int y1, int x2, int y2)
{
    range_x1 = std::clamp(std::min(x1, x2), 0, SCREEN_W - 1);
    range_y1 = std::clamp(std::min(y1, y2), 0, SCREEN_H - 1);
    range_x2 = std::clamp(std::max(x1, x2), 0, SCREEN_W - 1);
    range_y2 = std::clamp(std::max(y1, y2), 0, SCREEN_H - 1);
    platform_detail::clamp_pointer();
    if (current_backend() == Backend::window) platform_detail::window::pointer_range_changed();
}

void get_mouse_range(int& x1, int& y1, int& x2, int& y2)
{
    x1 = range_x1;
    y1 = range_y1;
    x2 = range_x2;
    y2 = range_y2;
}

void platform_detail::compose_displayed(BITMAP& out)
{
    out = *screen;
    if (!visible || !sprite) return;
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
    platform_detail::compose_displayed(*b);
    return b;
}
