// The game's pointer as the system's colour cursor: the sprite through the current palette, at the
// picture's whole-number scale, its pixel (1, 1) the hot spot. The window system then draws the
// pointer, so moving it costs the game nothing.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
// What a cursor was made from; a palette change (a fade) or new sprite pixels make another.
struct Made {
    std::vector<uint8_t> pixels;
    int w = 0, h = 0, scale = 0;
    PALETTE palette{};
    SDL_Surface* image = nullptr;
    SDL_Cursor* cursor = nullptr;
    bool same(const BITMAP& s, int sc, const PALETTE& p) const
    {
        return w == s.w && h == s.h && scale == sc && pixels == s.pixels && palette == p;
    }
};
// The two sprites the game switches between stay made, so a switch is only SDL_SetCursor.
std::array<Made, 2> made;
size_t oldest = 0;
const Made* in_use = nullptr;
bool cursor_visible = false;
bool failed = false;

void forget(Made& m)
{
    if (m.cursor) SDL_FreeCursor(m.cursor);
    if (m.image) SDL_FreeSurface(m.image);
    m = Made{};
}

const Made* make(const BITMAP& s, int scale, const PALETTE& p)
{
    for (const Made& m : made)
        if (m.cursor && m.same(s, scale, p)) return &m;
    Made& m = made[oldest];
    oldest = (oldest + 1) % made.size();
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, s.w * scale, s.h * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!image) return nullptr;
    for (int y = 0; y < image->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(image->pixels) + static_cast<size_t>(y) * image->pitch);
        const uint8_t* in = s.line(y / scale);
        for (int x = 0; x < image->w; ++x) {
            const int c = in[x / scale];
            const RGB& rgb = p[c];
            row[x] = c == 0 ? 0u : 0xFF000000u | (uint32_t{rgb.r} << 16) | (uint32_t{rgb.g} << 8) | rgb.b;
        }
    }
    SDL_Cursor* cursor = SDL_CreateColorCursor(image, std::min(scale, image->w - 1), std::min(scale, image->h - 1));
    if (!cursor) {
        SDL_FreeSurface(image);
        return nullptr;
    }
    SDL_Cursor* previous = SDL_GetCursor();
    if (previous == m.cursor) SDL_SetCursor(cursor);  // never free the cursor being shown
    forget(m);
    m = {s.pixels, s.w, s.h, scale, p, image, cursor};
    return &m;
}
}  // namespace

namespace platform_detail::cursor {
bool show(const BITMAP* sprite, bool visible, int scale)
{
    if (failed) return false;
    if (!visible || !sprite || sprite->w == 0 || sprite->h == 0) {
        if (cursor_visible) SDL_ShowCursor(SDL_DISABLE);
        cursor_visible = false;
        return true;
    }
    const Made* m = make(*sprite, std::max(scale, 1), get_palette());
    if (!m) {
        failed = true;  // from now on the pointer is drawn into the picture
        SDL_ShowCursor(SDL_DISABLE);
        cursor_visible = false;
        return false;
    }
    if (SDL_GetCursor() != m->cursor) SDL_SetCursor(m->cursor);
    in_use = m;
    if (!cursor_visible) SDL_ShowCursor(SDL_ENABLE);
    cursor_visible = true;
    return true;
}

void release()
{
    SDL_ShowCursor(SDL_DISABLE);
    SDL_SetCursor(SDL_GetDefaultCursor());
    for (Made& m : made) forget(m);
    in_use = nullptr;
    cursor_visible = false;
    failed = false;
    oldest = 0;
}

void refuse() { failed = true; }

bool image(std::vector<uint32_t>& argb, int& w, int& h, int& hot)
{
    if (!in_use || !cursor_visible) return false;
    const SDL_Surface* s = in_use->image;
    w = s->w;
    h = s->h;
    hot = std::min(in_use->scale, std::min(w, h) - 1);
    argb.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy_n(reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch), w,
                    argb.begin() + static_cast<ptrdiff_t>(y) * w);
    return true;
}
}  // namespace platform_detail::cursor
