// The window backend: SDL2. The 8-bit screen goes through the palette into a streaming texture,
// scaled to the window with its aspect kept (whole steps, nearest neighbour). A browser's page may
// be smaller than the picture (a phone's): there it scales down to fit, or to any size between two
// whole steps, and stays sharp; so does every window where the player asks for the picture to fill
// it. The
// window system draws the pointer as a colour cursor made from the game's sprite; where it cannot,
// the sprite is drawn into the picture and the system's own cursor stays hidden.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/gamepad.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/speech.h"
#include "platform/window_host.h"
#include "platform/program.h"
#include "platform/window_settings.h"

namespace {
using Clock = std::chrono::steady_clock;
Clock::time_point start_time = Clock::now();

SDL_Window* sdl_window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
// Between whole steps the picture is first drawn at the next whole scale up (nearest neighbour),
// then smoothly down to its size: every game pixel stays as wide as the next, edges blur by at most
// one output pixel. Null at a whole scale.
SDL_Texture* sharp_copy = nullptr;
int sharp_scale = 0;  // of sharp_copy

SDL_Rect picture{0, 0, SCREEN_W, SCREEN_H};  // where the game lies, in renderer output pixels
double points_to_pixels = 1.0;               // high-DPI: output pixels per window point
bool layout_changed = true;
PictureScale laid_out_for = PictureScale::sharp;  // the settings' picture when the layout was last made

struct PointerDrawn {
    bool visible = false;
    int x = -1, y = -1;
    const BITMAP* sprite = nullptr;
    bool operator==(const PointerDrawn&) const = default;
};
PointerDrawn pointer_drawn;     // in the last frame, when the picture carries the pointer
bool software_pointer = false;  // no colour cursor could be made
uint64_t last_present = 0;
uint64_t presents = 0;
constexpr uint64_t frame_ms = 16;  // at most about 60 frames a second

BITMAP frame;  // screen with the pointer, reused

uint64_t now_ms()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_time).count());
}

void make_sharp_copy(int scale)
{
    if (sharp_copy) SDL_DestroyTexture(sharp_copy);
    sharp_copy = nullptr;
    sharp_scale = 0;
    if (scale == 0 || !SDL_RenderTargetSupported(renderer)) return;  // then plain nearest neighbour
    sharp_copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, SCREEN_W * scale,
                                   SCREEN_H * scale);
    if (sharp_copy) SDL_SetTextureScaleMode(sharp_copy, SDL_ScaleModeLinear);
    sharp_scale = sharp_copy ? scale : 0;
}

// A window of 640x480 points or more shows the picture at the largest whole scale of its pixels
// that fits, or filling it where the player's settings say so; a smaller page fits the picture into
// it. (A desktop window smaller than that is about to be given its minimum back: it goes on at 1x
// meanwhile.)
void update_layout()
{
    int ow = SCREEN_W, oh = SCREEN_H, ww = SCREEN_W, wh = SCREEN_H;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_GetWindowSize(sdl_window, &ww, &wh);
    points_to_pixels = ww > 0 ? static_cast<double>(ow) / ww : 1.0;
    int w = 0, h = 0, copy_scale = 0;
    const bool large = ww >= SCREEN_W && wh >= SCREEN_H;
    laid_out_for = settings().picture;
    const bool fill = large ? laid_out_for == PictureScale::fill : platform_detail::host::sizes_the_window();
    if (!fill) {
        const int s = std::max(1, std::min(ow / SCREEN_W, oh / SCREEN_H));
        w = SCREEN_W * s;
        h = SCREEN_H * s;
    } else {
        const double fit = std::min(static_cast<double>(ow) / SCREEN_W, static_cast<double>(oh) / SCREEN_H);
        w = std::max(1, static_cast<int>(SCREEN_W * fit));
        h = std::max(1, static_cast<int>(SCREEN_H * fit));
        if (w % SCREEN_W != 0 || h % SCREEN_H != 0) copy_scale = std::max(1, static_cast<int>(std::ceil(fit)));
    }
    picture = {(ow - w) / 2, (oh - h) / 2, w, h};
    if (copy_scale != sharp_scale) make_sharp_copy(copy_scale);
    layout_changed = true;
    platform_detail::host::picture_placed(
        static_cast<int>(picture.x / points_to_pixels), static_cast<int>(picture.y / points_to_pixels),
        static_cast<int>(std::ceil(picture.w / points_to_pixels)), static_cast<int>(std::ceil(picture.h / points_to_pixels)));
}

// Window points to game pixels, clamped: in a letterbox bar SDL reports positions outside the game.
void window_to_game(int wx, int wy, int& gx, int& gy)
{
    double px = wx * points_to_pixels, py = wy * points_to_pixels;
    gx = static_cast<int>(std::floor((px - picture.x) * SCREEN_W / picture.w));
    gy = static_cast<int>(std::floor((py - picture.y) * SCREEN_H / picture.h));
    gx = std::clamp(gx, 0, SCREEN_W - 1);
    gy = std::clamp(gy, 0, SCREEN_H - 1);
}

// Game pixel to the window point at its centre.
void game_to_window(int gx, int gy, int& wx, int& wy)
{
    double px = picture.x + (gx + 0.5) * picture.w / SCREEN_W;
    double py = picture.y + (gy + 0.5) * picture.h / SCREEN_H;
    wx = static_cast<int>(px / points_to_pixels);
    wy = static_cast<int>(py / points_to_pixels);
}

void apply_mouse_rect()
{
    if (!sdl_window) return;
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    if (x1 == 0 && y1 == 0 && x2 == SCREEN_W - 1 && y2 == SCREEN_H - 1) {
        SDL_SetWindowMouseRect(sdl_window, nullptr);  // never hold the pointer in the window otherwise
        return;
    }
    int ax, ay, bx, by;
    game_to_window(x1, y1, ax, ay);
    game_to_window(x2, y2, bx, by);
    SDL_Rect r{ax, ay, std::max(1, bx - ax + 1), std::max(1, by - ay + 1)};
    SDL_SetWindowMouseRect(sdl_window, &r);
}

// Where the program last moved the system's pointer: the motions that report those moves come
// later, perhaps after another, and are not the player's.
std::array<SDL_Point, 4> warped_to{};
size_t warps = 0;

bool echo_of_warp(int wx, int wy)
{
    for (size_t i = 0; i < std::min(warps, warped_to.size()); ++i)
        if (warped_to[i].x == wx && warped_to[i].y == wy) return true;
    warps = 0;  // the player's own motion: the earlier moves have all been reported
    return false;
}

void set_pointer_from_window(int wx, int wy)
{
    int x = 0, y = 0;
    window_to_game(wx, wy, x, y);
    platform_detail::move_pointer(x, y);
}

int button_bit(uint8_t button)
{
    switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
    }
}

// Without a window manager SDL's fullscreen on X11 changes only SDL's idea of the window, not the
// window; there the window itself is made borderless and as large as the display, and back.
SDL_Rect windowed_at{};  // where the window stood before that fullscreen
bool own_fullscreen = false;
bool fullscreen_pending = false;  // the window was left fullscreen when the game last closed
uint64_t opened_at = 0;
constexpr uint64_t settle_ms = 300;

bool without_window_manager()
{
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
    if (SDL_GetWindowFlags(sdl_window) & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN)) return false;
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(sdl_window, &top, &left, &bottom, &right) == 0 && top == 0 && left == 0 &&
           bottom == 0 && right == 0;  // a window manager frames a bordered window
}

void toggle_fullscreen()
{
    if (own_fullscreen) {
        SDL_SetWindowBordered(sdl_window, SDL_TRUE);
        SDL_SetWindowSize(sdl_window, windowed_at.w, windowed_at.h);
        SDL_SetWindowPosition(sdl_window, windowed_at.x, windowed_at.y);
        own_fullscreen = false;
    } else if (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) {
        platform_detail::window::leave_fullscreen(sdl_window);
    } else if (without_window_manager()) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(sdl_window), 0), &display) != 0) return;
        SDL_GetWindowPosition(sdl_window, &windowed_at.x, &windowed_at.y);
        SDL_GetWindowSize(sdl_window, &windowed_at.w, &windowed_at.h);
        SDL_SetWindowBordered(sdl_window, SDL_FALSE);
        SDL_SetWindowPosition(sdl_window, display.x, display.y);
        SDL_SetWindowSize(sdl_window, display.w, display.h);
        own_fullscreen = true;
    } else {
        SDL_SetWindowFullscreen(sdl_window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    update_layout();
    apply_mouse_rect();
}

// Another program may size the window below its minimum (the window system lets it without a window
// manager): it is given its minimum back, so the picture always fits at 1x.
void keep_minimum_size(int w, int h)
{
    if (platform_detail::host::sizes_the_window() || (w >= SCREEN_W && h >= SCREEN_H)) return;
    if (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_FULLSCREEN) return;
    SDL_SetWindowSize(sdl_window, std::max(w, SCREEN_W), std::max(h, SCREEN_H));
}

// Returns true for a button press, after which the caller stops reading events for this pass, so
// that two clicks in one batch reach the game as two presses.
bool handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:  // the system ends the program (a phone, a session logging out)
        throw QuitRequest{};
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
            keep_minimum_size(e.window.data1, e.window.data2);
            update_layout();
            apply_mouse_rect();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            layout_changed = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            apply_mouse_rect();
            platform_detail::sound::focus_changed(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            drop_presses();  // nothing is held any more
            platform_detail::sound::focus_changed(false);
            break;
        default:
            break;
        }
        return false;
    case SDL_MOUSEMOTION:
        if (!echo_of_warp(e.motion.x, e.motion.y)) set_pointer_from_window(e.motion.x, e.motion.y);
        return false;
    case SDL_MOUSEBUTTONDOWN: {
        int bit = button_bit(e.button.button);
        set_pointer_from_window(e.button.x, e.button.y);
        platform_detail::button_down(bit);
        return bit != 0;
    }
    case SDL_MOUSEBUTTONUP: {
        int bit = button_bit(e.button.button);
        set_pointer_from_window(e.button.x, e.button.y);
        platform_detail::button_up(bit);  // also the release of a press SDL kept back, which changes nothing
        return false;
    }
    case SDL_KEYDOWN: {
        // The window's own keys first; every other key (a pad's buttons come as keys too) is the game's.
        const SDL_Keysym& k = e.key.keysym;
        if (k.sym == SDLK_m && (k.mod & KMOD_CTRL)) {
            if (!e.key.repeat) platform_detail::sound::toggle_mute();
            return false;
        }
        if (k.sym == SDLK_F11 || ((k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER) && (k.mod & KMOD_ALT))) {
            if (!e.key.repeat) toggle_fullscreen();
            return false;
        }
        if ((k.mod & KMOD_CTRL) && k.sym >= SDLK_a && k.sym <= SDLK_z) {
            if (!e.key.repeat) speech_ctrl_key(static_cast<char>(k.sym));
            return false;
        }
        KeyPress press;
        if (!platform_detail::translate_key(k.sym, k.scancode, k.mod, press)) return false;
        platform_detail::key_down(press, e.key.repeat != 0);
        return true;  // one key a pass, as one click
    }
    default:
        platform_detail::gamepad::handle(e);
        return false;
    }
}

void pump()
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (handle(e)) break;
    platform_detail::gamepad::tick(now_ms());
}

PointerDrawn pointer_now() { return {mouse_visible(), mouse_x, mouse_y, mouse_sprite()}; }

// The system cursor follows the game's sprite, its palette and the scale. It shows wherever the game
// has shown the pointer: a scare_mouse only makes room to draw beneath a pointer drawn into the
// picture, which this one is not, so it neither blinks nor vanishes while a text is typed.
void update_cursor()
{
    if (software_pointer) return;
    if (!platform_detail::cursor::show(mouse_sprite(), platform_detail::pointer_shown(),
                                         std::max(1, picture.w / SCREEN_W))) {
        software_pointer = true;
        layout_changed = true;  // the next frame carries the pointer
    }
}

bool frame_changed()
{
    return platform_detail::screen_changed || platform_detail::palette_changed || layout_changed ||
           (software_pointer && !(pointer_now() == pointer_drawn));
}

void render()
{
    platform_detail::compose_displayed(frame, software_pointer);
    std::array<uint32_t, 256> argb{};
    const PALETTE& pal = get_palette();
    for (size_t i = 0; i < argb.size(); ++i)
        argb[i] = 0xFF000000u | (uint32_t{pal[i].r} << 16) | (uint32_t{pal[i].g} << 8) | pal[i].b;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < SCREEN_H; ++y) {
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch);
            const uint8_t* in = frame.line(y);
            for (int x = 0; x < SCREEN_W; ++x) out[x] = argb[in[x]];
        }
        SDL_UnlockTexture(texture);
    }
    if (sharp_copy) {
        SDL_SetRenderTarget(renderer, sharp_copy);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_SetRenderTarget(renderer, nullptr);
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, sharp_copy ? sharp_copy : texture, nullptr, &picture);
}

void present()
{
    render();
    SDL_RenderPresent(renderer);
    platform_detail::screen_changed = false;
    platform_detail::palette_changed = false;
    layout_changed = false;
    pointer_drawn = pointer_now();
    last_present = now_ms();
    ++presents;
}

// Presents when something changed and a frame is allowed; returns when the next frame may be shown
// if a change is still waiting, else UINT64_MAX.
uint64_t present_if_changed()
{
    if (!renderer) return UINT64_MAX;
    // Once the new window has settled: a window manager has framed it by then, which tells the two
    // ways of going fullscreen apart, and SDL is not asked while it still waits for the window.
    if (fullscreen_pending && now_ms() >= opened_at + settle_ms) {
        fullscreen_pending = false;
        toggle_fullscreen();
    }
    if (settings().picture != laid_out_for) {  // the player has just chosen the other picture
        update_layout();
        apply_mouse_rect();
    }
    update_cursor();
    if (!frame_changed()) return UINT64_MAX;
    uint64_t now = now_ms();
    if (now >= last_present + frame_ms) {
        present();
        return UINT64_MAX;
    }
    return last_present + frame_ms;
}

void check_signal()
{
    if (platform_detail::quit_signalled()) throw QuitRequest{};
}

// Waits for an event until the given time at the latest, and handles it.
void wait_until(uint64_t until)
{
    uint64_t now = now_ms();
    if (until <= now) return;
    SDL_Event e;
    int timeout = static_cast<int>(std::min<uint64_t>(until - now, 1000));
    if (platform_detail::host::wait_event(e, timeout) && !handle(e)) pump();
    else platform_detail::gamepad::tick(now_ms());
}

// The game's clock stands still while the host hides it, so that it goes on where it was.
void rest_while_hidden()
{
    if (const uint64_t ms = platform_detail::host::rest_while_hidden()) start_time += std::chrono::milliseconds(ms);
}
}  // namespace

namespace platform_detail::window {
int init()
{
    start_time = Clock::now();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours turn SIGINT and SIGTERM into the normal shutdown
    // The click that brings the window to the front is not a game click: SDL keeps back exactly that
    // press where the system delivers one, and every later press is the player's.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "0");
    SDL_SetMainReady();  // the programs have their own main, not SDL's wrapper of it (Windows)
    reset_callbacks(0);
    return SDL_Init(0) == 0 ? 0 : -1;
}

void exit()
{
    gamepad::stop();
    if (sdl_window) platform_detail::cursor::release();
    software_pointer = false;
    own_fullscreen = fullscreen_pending = false;
    if (sharp_copy) SDL_DestroyTexture(sharp_copy);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (sdl_window) {
        window_closing(sdl_window);
        SDL_DestroyWindow(sdl_window);
    }
    sharp_copy = nullptr;
    sharp_scale = 0;
    texture = nullptr;
    renderer = nullptr;
    sdl_window = nullptr;
    SDL_Quit();
}

int set_gfx_mode()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return -1;
    // Without a display SDL falls back on drivers that show nothing, and the game would run unseen
    // for ever: those only where they are asked for by name.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && std::string_view(asked).find(driver) != std::string_view::npos)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return -1;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Rect usable{0, 0, SCREEN_W, SCREEN_H};
    SDL_GetDisplayUsableBounds(0, &usable);  // the display less its panels, or the whole display
    const int scale = opening_scale({usable.x, usable.y, usable.w, usable.h});
    bool centred = true;
    const Place place = opening_place(SCREEN_W * scale, SCREEN_H * scale, centred);
    const int at_x = centred ? SDL_WINDOWPOS_CENTERED : place.x, at_y = centred ? SDL_WINDOWPOS_CENTERED : place.y;
    sdl_window = SDL_CreateWindow("KRALOVANKA", at_x, at_y, place.w, place.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!sdl_window) return -1;
    // A desktop's picture is never scaled below 1x; a page gives the window the size it has.
    if (!platform_detail::host::sizes_the_window()) SDL_SetWindowMinimumSize(sdl_window, SCREEN_W, SCREEN_H);
    show_icon(sdl_window);
    watch_session_end(sdl_window);
    window_opened(sdl_window, place);  // after the minimum size, which would take a fullscreen size as the window's
    renderer = SDL_CreateRenderer(sdl_window, -1, 0);
    if (!renderer) return -1;
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
    if (!texture) return -1;
    SDL_ShowCursor(SDL_DISABLE);
    platform_detail::host::window_made();
    gamepad::start();
    update_layout();
    fullscreen_pending = place.fullscreen;
    opened_at = now_ms();
    present();
    return 0;
}

uint64_t now() { return now_ms(); }

void rest(int ms)
{
    const uint64_t deadline = now_ms() + static_cast<uint64_t>(std::max(ms, 0));
    for (;;) {
        check_signal();
        rest_while_hidden();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        platform_detail::gamepad::tick(now_ms());
        run_due_callbacks(now_ms(), false);
        uint64_t frame_due = present_if_changed();
        if (now_ms() >= deadline) return;
        wait_until(std::min({deadline, next_callback_due(), frame_due, platform_detail::gamepad::next_due()}));
    }
}

void poll()
{
    check_signal();
    rest_while_hidden();
    pump();
    run_due_callbacks(now_ms(), false);
    uint64_t frame_due = present_if_changed();
    // A held button repeats its action at once, so the loop is not made to wait then; it only lets
    // the system run, as a browser delivers the release only while the game yields.
    if (mouse_b != 0) {
        platform_detail::host::let_events_in();
        return;
    }
    wait_until(std::min({next_callback_due(), frame_due, platform_detail::gamepad::next_due()}));
    run_due_callbacks(now_ms(), false);
    present_if_changed();
}

// A confined pointer ignores warps on X11, so the confinement is lifted for the move and set again.
void pointer_moved_by_program()
{
    if (!sdl_window || !(SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_INPUT_FOCUS)) return;
    int wx, wy;
    game_to_window(mouse_x, mouse_y, wx, wy);
    SDL_SetWindowMouseRect(sdl_window, nullptr);
    warped_to[warps++ % warped_to.size()] = {wx, wy};
    SDL_WarpMouseInWindow(sdl_window, wx, wy);
    apply_mouse_rect();
}

// The OS pointer follows the game's, which the new range may have pulled in.
void pointer_range_changed() { pointer_moved_by_program(); }

// A fullscreen kept from the last run counts from the start, though it is made once the window has settled.
bool fullscreen()
{
    if (!sdl_window) return false;
    return fullscreen_pending || own_fullscreen || (SDL_GetWindowFlags(sdl_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void set_fullscreen(bool on)
{
    if (!sdl_window || on == fullscreen()) return;
    if (fullscreen_pending)
        fullscreen_pending = false;  // never made: the window simply stays a window
    else
        toggle_fullscreen();
}
}  // namespace platform_detail::window

const platform_detail::BackendOps platform_detail::window_ops{
    window::init, window::exit, window::set_gfx_mode, window::rest, window::poll, window::now,
    window::pointer_moved_by_program, window::pointer_range_changed, window::fullscreen, window::set_fullscreen, true};

namespace platform_detail::window {

bool read_frame(std::vector<uint32_t>& argb, int& w, int& h)
{
    if (!renderer) return false;
    render();  // what the last present showed, drawn again into the back buffer to read it
    SDL_GetRendererOutputSize(renderer, &w, &h);
    argb.assign(static_cast<size_t>(w) * h, 0);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) == 0;
}

void resize(int w, int h)
{
    if (!sdl_window) return;
    SDL_SetWindowSize(sdl_window, w, h);
    update_layout();
}

uint64_t frames_presented() { return presents; }

void window_point(int gx, int gy, int& wx, int& wy) { game_to_window(gx, gy, wx, wy); }

SDL_Window* the_window() { return sdl_window; }
}  // namespace platform_detail::window
