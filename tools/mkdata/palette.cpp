// The game's 256 colours: black, the five text colours, the clickable colour and its look-alike, the
// popup border, and ramps for shading (each interpolated through a few key colours).
#include <initializer_list>
#include <vector>

#include "colors.h"

namespace {

// Keys are spread evenly over the ramp's r.n entries, the first key landing on entry 0 and the
// last on entry r.n - 1. At least two keys are needed, because each entry blends k[a] with k[a +
// 1].
void ramp(PALETTE& p, Ramp r, std::initializer_list<RGB> keys)
{
    std::vector<RGB> k(keys);
    for (int i = 0; i < r.n; ++i) {
        // With 16 entries and three keys, entry 5 gives t = 5 * 2 / 15 = 0.67: two thirds of the
        // way from key 0 to key 1. The test for r.n == 1 avoids dividing by zero.
        double t = r.n == 1 ? 0 : static_cast<double>(i) * (k.size() - 1) / (r.n - 1);
        // The last entry has t = k.size() - 1; capping a one lower keeps k[a + 1] inside the
        // vector, and f then becomes 1.
        size_t a = std::min(static_cast<size_t>(t), k.size() - 2);
        double f = t - a;
        auto mix = [&](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * f + 0.5); };
        p[r.base + i] = RGB{mix(k[a].r, k[a + 1].r), mix(k[a].g, k[a + 1].g), mix(k[a].b, k[a + 1].b)};
    }
}

}  // namespace

PALETTE make_palette()
{
    PALETTE p{};
    p[c_black] = {0, 0, 0};
    p[c_text_gold] = {255, 220, 60};
    p[c_text_green] = {140, 230, 110};
    p[c_text_white] = {215, 215, 225};
    p[c_text_blue] = {130, 210, 255};
    p[c_text_parchment] = {250, 230, 150};
    p[c_click] = {206, 150, 72};
    // Same RGB under a second index, so the eye sees one colour while code comparing indices can
    // tell the two apart.
    p[c_click_look] = p[c_click];
    p[c_border] = {72, 104, 184};
    p[c_outline] = {12, 8, 16};
    p[c_white] = {255, 255, 255};
    p[c_moon] = {255, 248, 214};
    p[c_window] = {255, 214, 90};
    p[c_star] = {200, 210, 255};
    for (int i : {68, 69, 168, 169, 170, 171, 253, 254, 255}) p[i] = {128, 128, 128};

    ramp(p, r_grey, {{20, 20, 24}, {110, 110, 118}, {210, 210, 218}});
    ramp(p, r_sky, {{14, 12, 48}, {40, 40, 112}, {96, 84, 170}, {186, 120, 160}, {246, 170, 120}, {255, 222, 150}});
    ramp(p, r_green, {{6, 20, 10}, {26, 64, 24}, {70, 130, 40}, {150, 196, 80}, {210, 236, 140}});
    ramp(p, r_brown, {{18, 10, 4}, {70, 38, 16}, {140, 88, 40}, {206, 150, 90}, {240, 210, 160}});
    ramp(p, r_stone, {{16, 16, 28}, {64, 66, 90}, {128, 128, 150}, {190, 190, 204}, {236, 236, 240}});
    ramp(p, r_red, {{28, 4, 6}, {100, 14, 14}, {176, 40, 26}, {230, 96, 50}, {255, 170, 110}});
    ramp(p, r_gold, {{40, 22, 4}, {110, 70, 14}, {190, 136, 36}, {240, 200, 80}, {255, 246, 180}});
    ramp(p, r_haze, {{28, 18, 40}, {70, 46, 86}, {120, 90, 132}, {170, 140, 170}});
    ramp(p, r_navy, {{4, 6, 14}, {16, 22, 46}, {36, 50, 96}, {70, 92, 150}, {130, 156, 214}});
    ramp(p, r_bronze, {{44, 26, 8}, {120, 80, 30}, {206, 150, 72}, {240, 200, 130}, {255, 236, 190}});
    ramp(p, r_water, {{6, 18, 36}, {24, 60, 110}, {70, 130, 190}, {170, 220, 246}});
    ramp(p, r_fire, {{60, 14, 0}, {190, 70, 0}, {255, 170, 20}, {255, 250, 190}});
    ramp(p, r_forest, {{2, 10, 10}, {12, 34, 28}, {30, 70, 50}, {70, 110, 70}});
    ramp(p, r_slate, {{10, 10, 16}, {36, 38, 52}, {80, 84, 104}, {150, 154, 172}});
    return p;
}

int darker(int c, int steps)
{
    // A ramp left out of this list would have its colours treated as loose ones and turned into
    // slate.
    static constexpr Ramp all[] = {r_grey, r_sky, r_green, r_brown, r_stone, r_red, r_gold,
                                   r_haze, r_navy, r_bronze, r_water, r_fire, r_forest, r_slate};
    for (const Ramp& r : all)
        if (c >= r.base && c < r.base + r.n) return r[c - r.base - steps];
    if (c == c_black || c == c_outline) return c;
    // Loose colours have no darker neighbour, so they all drop to slate by steps alone: 2 steps
    // give entry 12, and 8 or more give entry 0.
    return r_slate[std::max(0, 16 - 2 * steps)];
}
