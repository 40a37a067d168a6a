// The keys the game answers, from SDL's key codes: the one translation that the window's key events
// and the replay's key names both go through. Digits are read by their place on the keyboard as well,
// since a Czech layout types letters with accents on the top row.
#include <SDL.h>

#include <array>
#include <string>

#include "platform/internal.h"
#include "platform/platform.h"

namespace {
struct Preklad {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    Key key;
};
constexpr std::array preklady{
    Preklad{SDLK_TAB, SDL_SCANCODE_TAB, Key::tab},
    Preklad{SDLK_RETURN, SDL_SCANCODE_RETURN, Key::enter},
    Preklad{SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, Key::enter},
    Preklad{SDLK_SPACE, SDL_SCANCODE_SPACE, Key::space},
    Preklad{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, Key::escape},
    Preklad{SDLK_UP, SDL_SCANCODE_UP, Key::up},
    Preklad{SDLK_DOWN, SDL_SCANCODE_DOWN, Key::down},
    Preklad{SDLK_LEFT, SDL_SCANCODE_LEFT, Key::left},
    Preklad{SDLK_RIGHT, SDL_SCANCODE_RIGHT, Key::right},
    Preklad{SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, Key::page_up},
    Preklad{SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, Key::page_down},
    Preklad{SDLK_HOME, SDL_SCANCODE_HOME, Key::home},
    Preklad{SDLK_END, SDL_SCANCODE_END, Key::end},
    Preklad{SDLK_F1, SDL_SCANCODE_F1, Key::f1},
    Preklad{SDLK_F2, SDL_SCANCODE_F2, Key::f2},
    Preklad{SDLK_F5, SDL_SCANCODE_F5, Key::f5},
    Preklad{SDLK_F9, SDL_SCANCODE_F9, Key::f9},
};
}  // namespace

bool platform_detail::translate_key(int32_t sym, int scancode, uint16_t mod, KeyPress& out)
{
    out = {};
    out.shift = (mod & KMOD_SHIFT) != 0;
    // Alt and Ctrl make the window's own keys (Alt+Enter, Ctrl+M), never the game's.
    if (mod & (KMOD_ALT | KMOD_CTRL | KMOD_GUI)) return false;
    for (const Preklad& p : preklady)
        if (p.sym == sym || p.scancode == scancode) {
            out.key = p.key;
            return true;
        }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        out = {Key::digit, static_cast<int>(sym - SDLK_0), out.shift};
        return true;
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {  // 1..9 then 0
        out = {Key::digit, (scancode - SDL_SCANCODE_1 + 1) % 10, out.shift};
        return true;
    }
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_0) {
        out = {Key::digit, (static_cast<int>(sym - SDLK_KP_1) + 1) % 10, out.shift};
        return true;
    }
    if (sym >= SDLK_a && sym <= SDLK_z) {
        out = {Key::letter, static_cast<int>(sym), out.shift};
        return true;
    }
    return false;
}

bool key_named(std::string_view name, KeyPress& out)
{
    uint16_t mod = 0;
    if (name.starts_with("Shift+")) {
        mod = KMOD_LSHIFT;
        name.remove_prefix(6);
    }
    if (name.empty()) return false;
    // A character is its own key code; a longer name is looked up by the key's place, since SDL
    // knows the codes of the other keys only once a keyboard is open, which the replay never opens.
    const std::string n(name);
    if (n.size() == 1) return platform_detail::translate_key(SDL_GetKeyFromName(n.c_str()), SDL_SCANCODE_UNKNOWN, mod, out);
    const SDL_Scancode place = SDL_GetScancodeFromName(n.c_str());
    return place != SDL_SCANCODE_UNKNOWN && platform_detail::translate_key(SDLK_UNKNOWN, place, mod, out);
}

namespace {
// Keys pressed and not yet asked for, oldest first; a few are enough for a player typing ahead.
constexpr size_t nejvic_cekajicich = 8;
std::array<KeyPress, nejvic_cekajicich> fronta{};
size_t cekajicich = 0;
}  // namespace

void platform_detail::key_down(const KeyPress& k, bool repeat)
{
    // A held key moves on through the rows, but presses nothing again.
    const bool pohyb = k.key == Key::tab || k.key == Key::up || k.key == Key::down || k.key == Key::left ||
                       k.key == Key::right || k.key == Key::page_up || k.key == Key::page_down;
    if ((repeat && !pohyb) || k.key == Key::none || cekajicich == fronta.size()) return;
    fronta[cekajicich++] = k;
}

void platform_detail::drop_keys() { cekajicich = 0; }

bool next_key(KeyPress& k)
{
    if (cekajicich == 0) return false;
    k = fronta[0];
    for (size_t i = 1; i < cekajicich; ++i) fronta[i - 1] = fronta[i];
    --cekajicich;
    return true;
}
