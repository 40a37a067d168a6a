// The game's icon, drawn from the title picture's castle (tools/mkdata --icons, --windows-icon).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "format/datafile.h"

// The sizes of the icon theme; the window uses the 128 one.
inline constexpr std::array icon_sizes{16, 32, 48, 64, 128, 256};

// size x size pixels, row by row, 0xAARRGGBB, from the title landscape (draw_title_scene) in its
// palette (make_palette), which the caller draws once for all the sizes.
std::vector<uint32_t> draw_icon(const BITMAP& scene, const PALETTE& pal, int size);
// The icon as a PNG file; empty when it cannot be encoded.
std::vector<uint8_t> icon_png(const std::vector<uint32_t>& argb, int size);
// A Windows .ico of the given (size, PNG file) images, as Windows since Vista reads it.
std::vector<uint8_t> windows_icon(const std::vector<std::pair<int, std::vector<uint8_t>>>& pngs);
