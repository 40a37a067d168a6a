/*
 * Turns a TrueType font into 1-bit glyphs with FreeType, either as a table of 256 character cells
 * or as one mask holding a line of lettering. Both paths open the font, copy each rendered glyph
 * out of FreeType and place its ink by its distance from a shared baseline. The table needs two
 * passes, because the common cell height is known only once every glyph has been measured.
 */
#include "font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

#include "format/cp1250.h"

namespace {

// One FreeType face at one pixel size, released on every path.
struct Face {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    Face(const std::string& path, int pixels)
    {
        if (FT_Init_FreeType(&lib)) throw std::runtime_error("FreeType cannot start");
        if (FT_New_Face(lib, path.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, pixels)) {
            // A constructor that throws never reaches its destructor, so the library is released
            // by hand; that also frees a face that opened but refused the size.
            FT_Done_FreeType(lib);
            throw std::runtime_error("cannot read font " + path);
        }
    }
    ~Face()
    {
        FT_Done_Face(face);
        FT_Done_FreeType(lib);
    }
    // A copy would release the same FreeType handles twice.
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
};

// A rendered 1-bit glyph: ink relative to the pen position on the baseline.
struct Raw {
    // top counts upwards from the baseline, so rows - top is the depth below it: 13 rows with top
    // 10 reach 3 rows down.
    int advance = 0, left = 0, top = 0, w = 0, rows = 0;
    std::vector<uint8_t> ink;
};

Raw load(FT_Face face, char32_t cp)
{
    Raw r;
    // A failed load yields no ink and advance 0, which render_font later widens to a space.
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) return r;
    FT_GlyphSlot g = face->glyph;
    // Advances come in 64ths of a pixel, and adding 32 rounds to the nearest: 480 (7.5 pixels)
    // gives 8.
    r.advance = static_cast<int>((g->advance.x + 32) >> 6);
    r.left = g->bitmap_left;
    r.top = g->bitmap_top;
    r.w = static_cast<int>(g->bitmap.width);
    r.rows = static_cast<int>(g->bitmap.rows);
    r.ink.assign(static_cast<size_t>(r.w) * r.rows, 0);
    for (int y = 0; y < r.rows; ++y)
        for (int x = 0; x < r.w; ++x) {
            const unsigned char* row = g->bitmap.buffer + y * g->bitmap.pitch;
            // Mono rows pack eight pixels a byte, highest bit first: x = 10 is bit 5 of byte 1.
            bool on = g->bitmap.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1 : row[x] >= 128;
            r.ink[static_cast<size_t>(y) * r.w + x] = on;
        }
    return r;
}

}  // namespace

FONT render_font(const std::string& ttf_path, int pixels)
{
    Face f(ttf_path, pixels);
    std::array<Raw, 256> raw{};
    int ascent = static_cast<int>(f.face->size->metrics.ascender >> 6);
    int descent = static_cast<int>(-(f.face->size->metrics.descender >> 6));
    for (int c = 32; c < 256; ++c) {
        char32_t cp = cp1250_to_unicode(static_cast<unsigned char>(c));
        if (cp == 0) continue;
        raw[c] = load(f.face, cp);
        if (raw[c].rows > 0) {
            ascent = std::max(ascent, raw[c].top);
            descent = std::max(descent, raw[c].rows - raw[c].top);
        }
    }
    FONT font;
    font.h = ascent + descent;
    int space = std::max(1, raw[32].advance);
    for (int c = 32; c < 256; ++c) {
        Raw& r = raw[c];
        Glyph& g = font.glyphs[c];
        // The cell holds all the ink: a glyph that reaches left of its pen position or past its
        // advance (j, ď, ť) is widened, so that what is measured is what is drawn.
        int shift = std::max(0, -r.left);
        // With left -2, advance 4 and 5 columns of ink, shift is 2 and the cell max(6, 5) = 6
        // wide.
        g.w = std::max({r.advance + shift, r.left + shift + r.w, 1});
        if (cp1250_to_unicode(static_cast<unsigned char>(c)) == 0 || r.advance == 0) g.w = std::max(g.w, space);
        g.ink.assign(static_cast<size_t>(g.w) * font.h, 0);
        for (int y = 0; y < r.rows; ++y)
            for (int x = 0; x < r.w; ++x)
                if (r.ink[static_cast<size_t>(y) * r.w + x]) {
                    // Neither index needs a bounds check: the width covers shift and ink, and the
                    // first pass raised ascent and descent to fit every glyph.
                    int gx = r.left + shift + x, gy = ascent - r.top + y;
                    g.ink[static_cast<size_t>(gy) * g.w + gx] = 1;
                }
    }
    return font;
}

Mask render_mask(const std::string& ttf_path, int pixels, const char* ascii)
{
    Face f(ttf_path, pixels);
    int ascent = static_cast<int>(f.face->size->metrics.ascender >> 6);
    int descent = static_cast<int>(-(f.face->size->metrics.descender >> 6));
    std::vector<Raw> glyphs;
    int width = 0;
    for (const char* s = ascii; *s; ++s) {
        glyphs.push_back(load(f.face, static_cast<unsigned char>(*s)));
        width += glyphs.back().advance;
    }
    Mask m;
    // Two spare columns on each side take ink that leans past the first or last advance.
    m.w = width + 4;
    m.h = ascent + descent;
    m.ink.assign(static_cast<size_t>(m.w) * m.h, 0);
    int pen = 2;
    for (const Raw& r : glyphs) {
        for (int y = 0; y < r.rows; ++y)
            for (int x = 0; x < r.w; ++x) {
                int mx = pen + r.left + x, my = ascent - r.top + y;
                // The height here comes from the font's metrics alone, so ink beyond them is cut
                // off.
                if (r.ink[static_cast<size_t>(y) * r.w + x] && mx >= 0 && my >= 0 && mx < m.w && my < m.h)
                    m.ink[static_cast<size_t>(my) * m.w + mx] = 1;
            }
        pen += r.advance;
    }
    return m;
}
