// The game's icon, drawn from the title picture's castle (tools/mkdata --icons).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The sizes of the icon theme; the window uses the 128 one.
inline constexpr std::array icon_sizes{16, 32, 48, 64, 128, 256};

// size x size pixels, row by row, 0xAARRGGBB.
std::vector<uint32_t> draw_icon(int size);
bool save_icon_png(const std::string& path, const std::vector<uint32_t>& argb, int size);
