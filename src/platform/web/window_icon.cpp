// In a browser the page shows the game's icon (index.html names kralovanka.png beside it); the
// canvas has none of its own.
#include "platform/window_settings.h"

void platform_detail::window::show_icon(SDL_Window*) {}
