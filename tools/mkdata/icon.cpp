// The game's icon: the royal castle of the title picture on its hill under the evening sky, averaged
// down to each size in whole colour, with rounded corners.
#include "icon.h"

#include <png.h>

#include <algorithm>
#include <cmath>


namespace {
// The square of the title landscape that holds the castle, from the finials to the foot of its hill.
constexpr int crop_x = 50, crop_y = 70, crop_side = 204;

// How much of source pixel [i, i+1) lies in [a, b).
double overlap(int i, double a, double b) { return std::max(0.0, std::min<double>(i + 1, b) - std::max<double>(i, a)); }
}  // namespace

std::vector<uint32_t> draw_icon(const BITMAP& scene, const PALETTE& pal, int size)
{
    const double step = double(crop_side) / size, radius = size / 8.0;
    std::vector<uint32_t> out(static_cast<size_t>(size) * size);
    for (int oy = 0; oy < size; ++oy)
        for (int ox = 0; ox < size; ++ox) {
            // Each icon pixel is the average of the scene's pixels under it.
            double x0 = crop_x + ox * step, x1 = x0 + step, y0 = crop_y + oy * step, y1 = y0 + step;
            double r = 0, g = 0, bl = 0, weight = 0;
            for (int y = static_cast<int>(y0); y < y1; ++y)
                for (int x = static_cast<int>(x0); x < x1; ++x) {
                    double w = overlap(x, x0, x1) * overlap(y, y0, y1);
                    const RGB& c = pal[scene.pixels[static_cast<size_t>(y) * scene.w + x]];
                    r += w * c.r, g += w * c.g, bl += w * c.b, weight += w;
                }
            // The corners: full inside the rounded square, a soft edge one pixel wide.
            double cx = std::clamp(ox + 0.5, radius, size - radius), cy = std::clamp(oy + 0.5, radius, size - radius);
            double alpha = std::clamp(radius - std::hypot(ox + 0.5 - cx, oy + 0.5 - cy) + 0.5, 0.0, 1.0);
            auto byte = [](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0))); };
            out[static_cast<size_t>(oy) * size + ox] = byte(alpha * 255) << 24 | byte(r / weight) << 16 |
                                                       byte(g / weight) << 8 | byte(bl / weight);
        }
    return out;
}

std::vector<uint8_t> icon_png(const std::vector<uint32_t>& argb, int size)
{
    std::vector<uint8_t> rgba;
    rgba.reserve(argb.size() * 4);
    for (uint32_t p : argb)
        for (int shift : {16, 8, 0, 24}) rgba.push_back(static_cast<uint8_t>(p >> shift));
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size);
    image.height = static_cast<png_uint_32>(size);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t length = 0;
    if (!png_image_write_to_memory(&image, nullptr, &length, 0, rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> png(length);
    if (!png_image_write_to_memory(&image, png.data(), &length, 0, rgba.data(), 0, nullptr)) return {};
    png.resize(length);
    return png;
}

// The .ico layout: a header, a 16-byte entry for each image, then the images themselves.
std::vector<uint8_t> windows_icon(const std::vector<std::pair<int, std::vector<uint8_t>>>& pngs)
{
    std::vector<uint8_t> ico;
    auto u8 = [&](size_t v) { ico.push_back(static_cast<uint8_t>(v)); };
    auto u16 = [&](size_t v) { u8(v), u8(v >> 8); };
    auto u32 = [&](size_t v) { u16(v & 0xFFFF), u16(v >> 16); };
    u16(0), u16(1), u16(pngs.size());  // reserved, an icon (not a cursor), how many
    size_t offset = 6 + 16 * pngs.size();
    for (const auto& [size, png] : pngs) {
        const uint8_t side = size >= 256 ? 0 : static_cast<uint8_t>(size);  // 0 stands for 256
        u8(side), u8(side), u8(0), u8(0);  // width, height, no palette, reserved
        u16(1), u16(32), u32(png.size()), u32(offset);  // planes, bits a pixel, bytes, where
        offset += png.size();
    }
    for (const auto& entry : pngs) ico.insert(ico.end(), entry.second.begin(), entry.second.end());
    return ico;
}
