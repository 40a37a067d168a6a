// The game's icon, drawn from the title picture's castle (tools/mkdata --icons).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "format/datafile.h"

// The sizes of the icon theme; the window uses the 128 one.
inline constexpr std::array icon_sizes{16, 32, 48, 64, 128, 256};

// size x size pixels, row by row, 0xAARRGGBB, from the title landscape (draw_title_scene) in its
// palette (make_palette), which the caller draws once for all the sizes.
std::vector<uint32_t> draw_icon(const BITMAP& scene, const PALETTE& pal, int size);
bool save_icon_png(const std::string& path, const std::vector<uint32_t>& argb, int size);
