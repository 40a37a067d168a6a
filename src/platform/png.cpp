// Indexed PNG files with the palette they are shown with: screenshots and pictures for viewing.
#include <png.h>

#include <vector>

#include "platform/files.h"
#include "platform/platform.h"

namespace {
void append(png_structp png, png_bytep bytes, png_size_t n)
{
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + n);
}
void no_flush(png_structp) {}
}  // namespace

// The file is made whole in memory and put in place as a new file: a link or a pipe that stood at
// path is replaced, never written through.
bool save_png(const std::string& path, const BITMAP& b, const PALETTE& p)
{
    std::vector<uint8_t> bytes;
    std::vector<png_color> colours(256);
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = {p[i].r, p[i].g, p[i].b};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &bytes, append, no_flush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(b.w), static_cast<png_uint_32>(b.h), 8, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours.data(), 256);
    png_write_info(png, info);
    for (int y = 0; y < b.h; ++y) png_write_row(png, const_cast<png_bytep>(b.line(y)));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return write_file_atomically(path, bytes);
}
