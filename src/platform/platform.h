// The platform layer: what the game asks of its graphics library (bitmaps, palettes, text, the pointer,
// time), with the library's names and meaning. Two backends stand behind it: a window (SDL2) and a
// headless one with a virtual clock, driven by a script. Nothing outside src/platform sees SDL.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// ---- Bitmaps: 8 bits a pixel, palette-indexed ------------------------------------------------------

struct BITMAP {
    int w = 0, h = 0;
    std::vector<uint8_t> pixels;  // row-major, w*h
    uint8_t* line(int y) { return pixels.data() + static_cast<size_t>(y) * w; }
    const uint8_t* line(int y) const { return pixels.data() + static_cast<size_t>(y) * w; }
};
using BitmapPtr = std::unique_ptr<BITMAP>;

// A bitmap of w x h pixels cleared to colour 0.
BitmapPtr create_bitmap(int w, int h);

// The 640x480 picture the player sees (the pointer is drawn over it when presented, never into it).
extern BITMAP* screen;
inline constexpr int SCREEN_W = 640, SCREEN_H = 480;

void clear_bitmap(BITMAP* b);
void clear_to_color(BITMAP* b, int color);
// Copies w x h pixels from (sx, sy) of src to (dx, dy) of dst, clipped to both bitmaps.
void blit(const BITMAP* src, BITMAP* dst, int sx, int sy, int dx, int dy, int w, int h);
// -1 outside the bitmap.
int getpixel(const BITMAP* b, int x, int y);
void putpixel(BITMAP* b, int x, int y, int color);
// Fills the inclusive rectangle (x1, y1)-(x2, y2), clipped.
void rectfill(BITMAP* b, int x1, int y1, int x2, int y2, int color);

// ---- Palettes --------------------------------------------------------------------------------------

struct RGB {
    uint8_t r = 0, g = 0, b = 0;  // 0-255
    bool operator==(const RGB&) const = default;
};
using PALETTE = std::array<RGB, 256>;

extern const PALETTE black_palette;
void set_palette(const PALETTE& p);
const PALETTE& get_palette();
// Ramps the palette from black to p (fade_in) or from the current one to black (fade_out) over the
// current screen; speed 1 is the slowest, about a second; 64 is immediate.
void fade_in(const PALETTE& p, int speed);
void fade_out(int speed);

// ---- Text ------------------------------------------------------------------------------------------

// A proportional bitmap font indexed by Windows-1250 code. Each glyph is its advance wide and the
// font's height high; a non-zero byte is ink. Text is always drawn with a transparent background.
struct Glyph {
    int w = 0;
    std::vector<uint8_t> ink;  // w * FONT::h
};
struct FONT {
    int h = 0;
    std::array<Glyph, 256> glyphs;
};

// Width in pixels: the sum of the glyphs' advances.
int text_length(const FONT* f, const char* s);
// Draws s with its top-left corner at (x, y).
void textout(BITMAP* b, const FONT* f, const char* s, int x, int y, int color);
// Draws s centred on x.
void textout_centre(BITMAP* b, const FONT* f, const char* s, int x, int y, int color);
void textprintf(BITMAP* b, const FONT* f, int x, int y, int color, const char* fmt, ...)
    __attribute__((format(printf, 6, 7)));
void textprintf_centre(BITMAP* b, const FONT* f, int x, int y, int color, const char* fmt, ...)
    __attribute__((format(printf, 6, 7)));

// ---- Start-up and shutdown -------------------------------------------------------------------------

enum class Backend { window, headless };
// Chosen once, before allegro_init.
void select_backend(Backend b);
Backend current_backend();

int allegro_init();
void allegro_exit();
int install_keyboard();
void remove_keyboard();
int install_timer();
void remove_timer();
// -1 when there is no mouse.
int install_mouse();
// 640x480 in 256 colours; non-zero when the mode (the window) cannot be set.
int set_gfx_mode_640x480();

// Thrown out of poll_mouse and rest when the player closes the window or the process is asked to end
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT); main turns it into the normal shutdown.
struct QuitRequest {};
// The signal that asked this run to end since allegro_init, or 0.
int quit_signal_received();
// Called when the program may be ended without another word: the session ends (Windows). What must
// outlive the program is written there and then. nullptr: none.
void set_keep_callback(void (*callback)());
// Called before each of the program's sleeps where the system may drop the program while it sleeps
// and run none of it again (a browser's closed tab): what must outlive the program is written into
// its files there, for the system to keep as it drops the program (the page copies the save folder
// into IndexedDB as it goes). nullptr: none.
void set_before_sleep_callback(void (*callback)());

// ---- Time ------------------------------------------------------------------------------------------

// Blocks for ms milliseconds while the platform keeps pumping (callbacks run, the window answers).
void rest(int ms);
// Runs callback every ms milliseconds from the platform's pump, always on the main thread.
void install_int(void (*callback)(), int ms);
void remove_int(void (*callback)());
// What every loop that waits for input calls once per pass: handles input, runs due callbacks,
// presents the screen when it changed, and waits for the next event or callback (not while a mouse
// button is held).
void poll_mouse();
// Called at the end of every poll_mouse, in either backend (for whoever must watch the polls: a test).
void set_poll_observer(void (*observer)());
// Milliseconds since allegro_init, on the backend's clock (virtual in the headless backend).
uint64_t clock_ms();

// ---- The pointer -----------------------------------------------------------------------------------

extern int mouse_x, mouse_y, mouse_b;  // position in screen pixels; bit 0 of mouse_b = left button
// The sprite is drawn with its pixel (1, 1) at the pointer position; colour 0 is transparent.
void set_mouse_sprite(const BITMAP* sprite);
// Shows the pointer on the screen (where == screen) or hides it (where == nullptr).
void show_mouse(BITMAP* where);
// Hide and restore, nesting: each scare saves whether the pointer was visible, the matching unscare
// restores what that scare saved.
void scare_mouse();
void unscare_mouse();
void position_mouse(int x, int y);
// Confines the pointer to the inclusive rectangle; the pointer cannot leave it.
void set_mouse_range(int x1, int y1, int x2, int y2);
void get_mouse_range(int& x1, int& y1, int& x2, int& y2);
bool mouse_visible();
const BITMAP* mouse_sprite();
// Forgets every press made so far: a button still held counts again only once it has come up and gone
// down again.
void drop_presses();
// How many times the left button has gone down since the program started: a loop that is busy (a
// text being typed) sees a press come in by it changing.
uint64_t left_presses();
// Called at once when the left button goes down, with the pointer where it went down, before any
// loop sees the press (nullptr: none).
void set_press_callback(void (*callback)());

// ---- Keys ------------------------------------------------------------------------------------------

// The keys the game answers. The window's own (F11, Alt+Enter, Ctrl+M) never reach it.
enum class Key : uint8_t {
    none, tab, enter, space, escape, up, down, left, right, page_up, page_down, home, end, f1, f2, f5, f9,
    digit,   // value: 0-9
    letter,  // value: 'a'-'z'
};
struct KeyPress {
    Key key = Key::none;
    int value = 0;
    bool shift = false;
    bool operator==(const KeyPress&) const = default;
};
// The oldest key pressed and not yet taken; false when none waits. drop_presses forgets them too.
bool next_key(KeyPress& k);
// A key by its SDL name, as a script writes it ("Return", "F5", "3", "Tab", "Shift+Tab"): false when
// the name is none, or names a key the game does not answer.
bool key_named(std::string_view name, KeyPress& out);
// How many times the player has moved the pointer to another pixel (the program's own moves of it not
// counted): a loop sees the mouse taken up again by it changing.
uint64_t pointer_moves();

// ---- The window ------------------------------------------------------------------------------------

// Whether the window fills its display (F11, Alt+Enter, or kept from the last run in window.ini);
// the headless backend has no window and only remembers what it was asked.
bool is_fullscreen();
void set_fullscreen(bool on);

// ---- Random numbers --------------------------------------------------------------------------------

// The game's source (what the player sees depends on it) and the title's own, for the intro restart.
// The window game seeds each on its own at start-up, the headless backend's driver from its script.
// seed_random seeds both from one number.
void seed_random(uint32_t seed);
void seed_game_random(uint32_t seed);
void seed_title_random(uint32_t seed);
int game_rand();   // 0..32767
int title_rand();  // 0..32767

// ---- The console ----------------------------------------------------------------------------------

// Writes to standard output as it is, at once.
void console_write(const std::string& s);
// Whether what was written last ended a line (the replay starts its own lines after it).
bool console_at_line_start();

// ---- Screenshots -----------------------------------------------------------------------------------

// Writes b as an indexed PNG with palette p; false on failure.
bool save_png(const std::string& path, const BITMAP& b, const PALETTE& p);
// The screen as displayed: the picture with the pointer drawn over it where it is visible.
BitmapPtr displayed_screen();
