// window.ini: the window's size, place and fullscreen when the game last closed, so that it opens
// the same way. A file that is damaged, foreign or off every display is set aside for the defaults.
#include "platform/window_settings.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/platform.h"

namespace platform_detail::window {
namespace {
constexpr int max_side = 16384, max_offset = 65536;
constexpr size_t max_file = 4096;  // ours is a hundred bytes; anything far larger is not ours
constexpr int visible_w = 64, visible_h = 32;  // what must lie on a display for the window to be reached

SDL_Window* followed = nullptr;
Place windowed;  // the last place and size the window had when it was not fullscreen
// Its frame then, where a new window is placed by its frame: SDL's X11 driver puts the frame's corner
// where a new window is asked to be, though every later move and every position it reports is the
// inside's. window.ini keeps the place a new window is asked for, so that it opens where it was.
int frame_left = 0, frame_top = 0;

bool placed_by_frame() { return std::string_view(SDL_GetCurrentVideoDriver()) == "x11"; }

bool whole_number(const std::string& s, int lo, int hi, int& out)
{
    const char* end = s.data() + s.size();
    auto [p, e] = std::from_chars(s.data(), end, out);
    return e == std::errc() && p == end && !s.empty() && out >= lo && out <= hi;
}

void remember_windowed(SDL_Window* w)
{
    // Borderless is the fullscreen the window backend makes itself where no window manager runs.
    if (SDL_GetWindowFlags(w) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_MINIMIZED)) return;
    SDL_GetWindowPosition(w, &windowed.x, &windowed.y);
    SDL_GetWindowSize(w, &windowed.w, &windowed.h);
    frame_left = frame_top = 0;
    if (placed_by_frame() && SDL_GetWindowBordersSize(w, &frame_top, &frame_left, nullptr, nullptr) != 0)
        frame_left = frame_top = 0;
}

// Sees every event as it is queued, so the window code needs no part in following the place. It
// watches only while the game's one window is open.
int follow(void*, SDL_Event* e)
{
    if (e->type == SDL_WINDOWEVENT &&
        (e->window.event == SDL_WINDOWEVENT_MOVED || e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        remember_windowed(followed);
    return 0;
}

std::optional<Place> read_file(const std::string& path)
{
    std::vector<uint8_t> bytes;
    if (path.empty() || read_regular_file(path, max_file, bytes) != ReadResult::ok) return std::nullopt;
    return parse_settings(std::string(bytes.begin(), bytes.end()));
}

void write_file(const std::string& path, const Place& p)
{
    if (path.empty()) return;
    const std::string text = format_settings(p);
    // When it cannot be kept, the next start has the defaults.
    write_file_atomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
}  // namespace

std::string format_settings(const Place& p)
{
    return "# KRALOVANKA: the window as it was when the game last closed\n[window]\nx=" + std::to_string(p.x) +
           "\ny=" + std::to_string(p.y) + "\nwidth=" + std::to_string(p.w) + "\nheight=" + std::to_string(p.h) +
           "\nfullscreen=" + (p.fullscreen ? "1" : "0") + "\n";
}

std::optional<Place> parse_settings(const std::string& text)
{
    Place p;
    bool in_section = false;
    int fullscreen = 0, seen = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line == "[window]" && !in_section) {
            in_section = true;
            continue;
        }
        auto eq = line.find('=');
        if (!in_section || eq == std::string::npos) return std::nullopt;
        const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
        struct Field {
            const char* name;
            int* to;
            int lo, hi, bit;
        };
        const Field fields[] = {{"x", &p.x, -max_offset, max_offset, 1},    {"y", &p.y, -max_offset, max_offset, 2},
                                {"width", &p.w, 1, max_side, 4},            {"height", &p.h, 1, max_side, 8},
                                {"fullscreen", &fullscreen, 0, 1, 16}};
        auto f = std::find_if(std::begin(fields), std::end(fields), [&](const Field& f) { return key == f.name; });
        if (f == std::end(fields) || (seen & f->bit) || !whole_number(value, f->lo, f->hi, *f->to)) return std::nullopt;
        seen |= f->bit;
    }
    if (seen != 31) return std::nullopt;
    p.fullscreen = fullscreen == 1;
    return p;
}

bool on_a_display(const Place& p, const std::vector<Area>& displays)
{
    return std::any_of(displays.begin(), displays.end(), [&](const Area& d) {
        int w = std::min(p.x + p.w, d.x + d.w) - std::max(p.x, d.x);
        int h = std::min(p.y + p.h, d.y + d.h) - std::max(p.y, d.y);
        return w >= std::min(visible_w, p.w) && h >= std::min(visible_h, p.h);
    });
}

Place fit_to_display(Place p, const std::vector<Area>& displays)
{
    if (displays.empty()) return p;
    // The display that shows the most of it, else the first.
    auto shown = [&](const Area& d) {
        const int64_t w = std::min(p.x + p.w, d.x + d.w) - std::max(p.x, d.x);
        const int64_t h = std::min(p.y + p.h, d.y + d.h) - std::max(p.y, d.y);
        return w > 0 && h > 0 ? w * h : 0;
    };
    const Area d = *std::max_element(displays.begin(), displays.end(),
                                     [&](const Area& a, const Area& b) { return shown(a) < shown(b); });
    // Never below the game's own size, which the window keeps as its minimum.
    p.w = std::min(p.w, std::max(d.w, SCREEN_W));
    p.h = std::min(p.h, std::max(d.h, SCREEN_H));
    p.x = std::clamp(p.x, d.x, std::max(d.x, d.x + d.w - p.w));
    p.y = std::clamp(p.y, d.y, std::max(d.y, d.y + d.h - p.h));
    return p;
}

int opening_scale(const Area& usable)
{
    constexpr int frame_w = 64, frame_h = 64;  // a title bar and borders, as window managers draw them
    int s = 1;
    while (SCREEN_W * (s + 1) + frame_w <= usable.w && SCREEN_H * (s + 1) + frame_h <= usable.h) ++s;
    return s;
}

Place opening_place(int default_w, int default_h, bool& centred)
{
    std::optional<Place> saved = read_file(window_settings_path(false));
    centred = true;
    if (!saved) return {0, 0, default_w, default_h, false};
    std::vector<Area> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
    }
    centred = !on_a_display(*saved, displays);
    return fit_to_display(*saved, displays);
}

void window_opened(SDL_Window* w, const Place& opened)
{
    followed = w;
    windowed = opened;
    remember_windowed(w);
    SDL_AddEventWatch(follow, nullptr);
}

void leave_fullscreen(SDL_Window* w)
{
    const Place back = windowed;  // what the desktop-sized events of leaving would overwrite
    SDL_SetWindowFullscreen(w, 0);
    if (back.w <= 0 || back.h <= 0) return;
    SDL_SetWindowSize(w, back.w, back.h);
    SDL_SetWindowPosition(w, back.x, back.y);
    windowed = back;
}

void window_closing(SDL_Window* w)
{
    SDL_PumpEvents();  // a move or resize still on its way is seen
    SDL_DelEventWatch(follow, nullptr);
    followed = nullptr;
    remember_windowed(w);
    Place p = windowed;
    p.x -= frame_left;
    p.y -= frame_top;
    p.fullscreen = (SDL_GetWindowFlags(w) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_BORDERLESS)) != 0;
    if (p.w > 0 && p.h > 0) write_file(window_settings_path(true), p);
}
}  // namespace platform_detail::window
