// What the window keeps between runs (its size, place and fullscreen, in window.ini), and its icon.
// Shared by the window backend and the tests; the game never includes this.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform_detail::window {
struct Place {
    int x = 0, y = 0, w = 0, h = 0;  // the window's place and size when not fullscreen, in points
    bool fullscreen = false;
    bool operator==(const Place&) const = default;
};
struct Area {
    int x = 0, y = 0, w = 0, h = 0;
};

// The file's text and back; a text that is not a whole, sound window.ini of ours gives nothing.
std::string format_settings(const Place& p);
std::optional<Place> parse_settings(const std::string& text);
// Whether enough of the window lies on one of the displays to be seen and dragged.
bool on_a_display(const Place& p, const std::vector<Area>& displays);
// The scale a new window opens at on a display whose panels leave it this much: the largest whole one
// that still leaves room for the window's frame.
int opening_scale(const Area& usable);

// The place and size made to fit the display that shows most of it (or the first): no larger than
// it (nor smaller than the game's 640x480) and inside it. A file written for another, larger screen
// never opens a window the display cannot show.
Place fit_to_display(Place p, const std::vector<Area>& displays);

// The hooks of the window backend. How to open the window: the remembered place and size when there
// is one, fitted to its display (centred when it is off every display), else the default size, centred.
Place opening_place(int default_w, int default_h, bool& centred);
// After the window is made where opening_place said, as a window (a remembered fullscreen is made by
// the backend's toggle, which knows a missing window manager): from now on its windowed place is
// followed.
void window_opened(SDL_Window* w, const Place& opened);
// Back from fullscreen to the window's remembered place and size, also where no window manager does it.
void leave_fullscreen(SDL_Window* w);
// At shutdown, before the window goes: the file is written whole.
void window_closing(SDL_Window* w);
void show_icon(SDL_Window* w);
}  // namespace platform_detail::window
