// The 256-colour palette and the fades between palettes.
#include "platform/internal.h"
#include "platform/platform.h"

namespace {
PALETTE current{};

PALETTE mix(const PALETTE& from, const PALETTE& to, int step)  // step 0..64
{
    PALETTE p;
    for (size_t i = 0; i < p.size(); ++i) {
        p[i].r = static_cast<uint8_t>(from[i].r + (to[i].r - from[i].r) * step / 64);
        p[i].g = static_cast<uint8_t>(from[i].g + (to[i].g - from[i].g) * step / 64);
        p[i].b = static_cast<uint8_t>(from[i].b + (to[i].b - from[i].b) * step / 64);
    }
    return p;
}

// 64 steps of 16 ms at speed 1: about a second, as the slowest fade always took.
void fade(const PALETTE& from, const PALETTE& to, int speed)
{
    if (speed < 1) speed = 1;
    for (int step = 0; step < 64; step += speed) {
        set_palette(mix(from, to, step));
        rest(16);
    }
    set_palette(to);
}
}  // namespace

const PALETTE black_palette{};

void set_palette(const PALETTE& p)
{
    if (p != current) {
        current = p;
        platform_detail::palette_changed = true;
    }
}

const PALETTE& get_palette() { return current; }

void fade_in(const PALETTE& p, int speed) { fade(black_palette, p, speed); }

void fade_out(int speed)
{
    const PALETTE from = current;
    fade(from, black_palette, speed);
}
