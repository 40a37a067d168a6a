// The game font, rendered from a TrueType font with FreeType's hinted 1-bit rasteriser.
#pragma once

#include <string>

#include "platform/platform.h"

// The one size of the whole game (docs/datafile.md says why).
inline constexpr int font_pixels = 14;

// Windows-1250 codes 32-255 at their codes; codes the code page leaves undefined get an empty glyph
// as wide as the space; codes 0-31 are empty. Throws std::runtime_error when the font cannot be read.
FONT render_font(const std::string& ttf_path, int pixels);

// A large 1-bit rendering of s (UTF-8 free: ASCII only) for the title lettering: ink mask w x h.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> ink;  // 0 or 1
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[y * w + x]; }
};
Mask render_mask(const std::string& ttf_path, int pixels, const char* ascii);
