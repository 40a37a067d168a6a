// The window's icon: the game's own picture, read from the icon file that lies beside data.dat.
#include <SDL.h>
#include <png.h>

#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window_settings.h"

void platform_detail::window::show_icon(SDL_Window* w)
{
    // Read as the game's other files are, so that nothing but a plain file is waited on.
    std::vector<uint8_t> png;
    if (read_regular_file(data_path("kralovanka.png"), 1 << 20, png) != ReadResult::ok) return;  // no icon, no harm
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return;
    if (image.width == 0 || image.width > 512 || image.height != image.width) {
        png_image_free(&image);
        return;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return;
    const int side = static_cast<int>(image.width);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(w, s);
    SDL_FreeSurface(s);
}
