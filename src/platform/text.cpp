// Text in a bitmap font, drawn glyph by glyph with a transparent background.
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/platform.h"

// Measures and draws strings one byte to a glyph, on a single line. The printf forms format into a
// buffer first, then draw through textout, centred by way of text_length.
int text_length(const FONT* f, const char* s)
{
    int w = 0;
    // The cast keeps bytes above 127 from becoming negative indexes where char is signed.
    for (; *s; ++s) w += f->glyphs[static_cast<unsigned char>(*s)].w;
    return w;
}

void textout(BITMAP* b, const FONT* f, const char* s, int x, int y, int color)
{
    for (; *s; ++s) {
        const Glyph& g = f->glyphs[static_cast<unsigned char>(*s)];
        // Ink is stored row by row, g.w to a row: in a glyph 5 wide, row 2, column 3 is entry 13.
        for (int gy = 0; gy < f->h; ++gy)
            for (int gx = 0; gx < g.w; ++gx)
                if (g.ink[static_cast<size_t>(gy) * g.w + gx]) putpixel(b, x + gx, y + gy, color);
        x += g.w;
    }
}

void textout_centre(BITMAP* b, const FONT* f, const char* s, int x, int y, int color)
{
    // The half is rounded down: a width of 7 at x 100 starts at 97.
    textout(b, f, s, x - text_length(f, s) / 2, y, color);
}

namespace {
// The formatted text drawn from x, or centred on it.
void textout_formatted(BITMAP* b, const FONT* f, int x, int y, int color, bool centre, const char* fmt, va_list args)
{
    va_list copy;
    // Measuring uses up a va_list, so it gets the copy and args stays fresh for the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::vector<char> s(n > 0 ? static_cast<size_t>(n) + 1 : 1, '\0');
    if (n > 0) std::vsnprintf(s.data(), s.size(), fmt, args);
    (centre ? textout_centre : textout)(b, f, s.data(), x, y, color);
}
}  // namespace

void textprintf(BITMAP* b, const FONT* f, int x, int y, int color, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    textout_formatted(b, f, x, y, color, false, fmt, args);
    va_end(args);
}

void textprintf_centre(BITMAP* b, const FONT* f, int x, int y, int color, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    textout_formatted(b, f, x, y, color, true, fmt, args);
    va_end(args);
}
