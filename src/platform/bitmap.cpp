// 8-bit bitmaps and the drawing primitives. Every change that reaches the screen marks it, so the
// window backend presents only when the picture really changed.
#include <algorithm>
#include <cstring>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
BITMAP screen_bitmap = [] {
    BITMAP b;
    b.w = SCREEN_W;
    b.h = SCREEN_H;
    b.pixels.assign(static_cast<size_t>(SCREEN_W) * SCREEN_H, 0);
    return b;
}();

// Compares the pointer, not the pixels: drawing on an off-screen bitmap leaves the flag alone
// until a blit carries a difference to the screen.
void touched(const BITMAP* b)
{
    if (b == screen) platform_detail::screen_changed = true;
}
}  // namespace

BITMAP* screen = &screen_bitmap;

BitmapPtr create_bitmap(int w, int h)
{
    auto b = std::make_unique<BITMAP>();
    // A negative size becomes 0, and the clipping in the primitives below then leaves nothing to
    // draw.
    b->w = std::max(w, 0);
    b->h = std::max(h, 0);
    b->pixels.assign(static_cast<size_t>(b->w) * b->h, 0);
    return b;
}

void clear_to_color(BITMAP* b, int color) { rectfill(b, 0, 0, b->w - 1, b->h - 1, color); }

void clear_bitmap(BITMAP* b) { clear_to_color(b, 0); }

void blit(const BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h)
{
    // Clip against the source, then the destination, moving both corners together.
    if (sx < 0) { w += sx; dx -= sx; sx = 0; }
    if (sy < 0) { h += sy; dy -= sy; sy = 0; }
    // A blit to dx = -3 with w = 10 becomes w = 7 with sx three further right and dx = 0, so the
    // visible pixels keep their place.
    if (dx < 0) { w += dx; sx -= dx; dx = 0; }
    if (dy < 0) { h += dy; sy -= dy; dy = 0; }
    w = std::min({w, src->w - sx, dst->w - dx});
    h = std::min({h, src->h - sy, dst->h - dy});
    if (w <= 0 || h <= 0) return;
    bool changed = false;
    for (int y = 0; y < h; ++y) {
        const uint8_t* from = src->line(sy + y) + sx;
        uint8_t* to = dst->line(dy + y) + dx;
        if (from == to) continue;
        if (std::memcmp(to, from, static_cast<size_t>(w)) != 0) {
            // memmove, since src and dst may be the same bitmap with overlapping spans in one row.
            std::memmove(to, from, static_cast<size_t>(w));
            changed = true;
        }
    }
    if (changed) touched(dst);
}

int getpixel(const BITMAP* b, int x, int y)
{
    // -1 cannot be mistaken for a colour, as pixels are 0 to 255.
    if (x < 0 || y < 0 || x >= b->w || y >= b->h) return -1;
    return b->line(y)[x];
}

void putpixel(BITMAP* b, int x, int y, int color)
{
    if (x < 0 || y < 0 || x >= b->w || y >= b->h) return;
    uint8_t& p = b->line(y)[x];
    if (p != static_cast<uint8_t>(color)) {
        p = static_cast<uint8_t>(color);
        touched(b);
    }
}

void rectfill(BITMAP* b, int x1, int y1, int x2, int y2, int color)
{
    // Both corners are inclusive and may come in either order. Clearing a bitmap of width 0 passes
    // x2 = -1, which after the swap and the clamping leaves x1 = 0 > x2 = -1 and returns.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, b->w - 1);
    y2 = std::min(y2, b->h - 1);
    if (x1 > x2 || y1 > y2) return;
    auto c = static_cast<uint8_t>(color);
    bool changed = false;
    for (int y = y1; y <= y2; ++y) {
        uint8_t* row = b->line(y);
        for (int x = x1; x <= x2; ++x) {
            // The old pixel must be compared before the store below overwrites it.
            changed |= row[x] != c;
            row[x] = c;
        }
    }
    if (changed) touched(b);
}
