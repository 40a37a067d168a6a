// The palette's fixed entries and ramps, shared by every picture (palettes 4 and 10 are the same).
#pragma once

#include <algorithm>

#include "layout.h"
#include "platform/platform.h"

// Entries the game itself names (texts, panels, buttons, popups): src/layout.h holds them.
inline constexpr int c_black = 0;
inline constexpr int c_text_gold = barva_zlata;
inline constexpr int c_text_green = barva_zelena;
inline constexpr int c_text_white = barva_bila;
inline constexpr int c_text_blue = barva_modra;
inline constexpr int c_text_parchment = barva_pergamen;
inline constexpr int c_click = barva_klik;
inline constexpr int c_click_look = barva_jako_klik;
inline constexpr int c_border = barva_ramecek;

// Single entries of our own.
inline constexpr int c_outline = 62;  // near-black outlines (colour 0 is transparent in sprites)
inline constexpr int c_white = 63;
inline constexpr int c_moon = 65;
inline constexpr int c_window = 66;  // lit castle windows
inline constexpr int c_star = 67;

// A run of palette entries from dark to light.
struct Ramp {
    int base, n;
    constexpr int operator[](int i) const { return base + std::clamp(i, 0, n - 1); }
};
inline constexpr Ramp r_grey{1, 9};
inline constexpr Ramp r_sky{11, 18};
inline constexpr Ramp r_green{30, 16};
inline constexpr Ramp r_brown{46, 16};
inline constexpr Ramp r_stone{71, 16};
inline constexpr Ramp r_red{87, 16};
inline constexpr Ramp r_gold{103, 16};
inline constexpr Ramp r_haze{119, 14};
inline constexpr Ramp r_navy{134, 16};
inline constexpr Ramp r_bronze{152, 16};
inline constexpr Ramp r_water{173, 16};
inline constexpr Ramp r_fire{189, 16};
inline constexpr Ramp r_forest{205, 16};
inline constexpr Ramp r_slate{221, 32};

PALETTE make_palette();

// The same colour's ramp `steps` entries darker (lighter for negative steps); single entries that
// belong to no ramp become a dark slate.
int darker(int c, int steps);
