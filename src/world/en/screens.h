// The English words of the screens: what mkdata paints into the title, the game screen and the
// popups, the choice popups' titles, and what the program writes on the console.
#pragma once

#include "rovadedu.h"

namespace en {

// ---- The title picture -----------------------------------------------------------------------------

inline constexpr Text titul_pruh = "A fairy tale of a dragon, a princess and half a kingdom"_w;
inline constexpr Text titul_nova = "New game"_w;
inline constexpr Text titul_nahrat = "Load game"_w;
inline constexpr Text titul_info = "About"_w;
inline constexpr Text titul_konec = "Quit"_w;

// ---- The game screen -------------------------------------------------------------------------------

inline constexpr Text tl_jdi = "Go"_w;
inline constexpr Text tl_vezmi = "Take"_w;
inline constexpr Text tl_poloz = "Drop"_w;
inline constexpr Text tl_prozkoumej = "Examine"_w;
inline constexpr Text tl_pouzij = "Use"_w;
inline constexpr Text tl_mluv = "Talk"_w;
inline constexpr Text tl_pomoc = "Hint"_w;
inline constexpr Text tl_nahrat = "Load"_w;
inline constexpr Text tl_ulozit = "Save"_w;
inline constexpr Text tl_konec = "Quit"_w;
inline constexpr Text mas_u_sebe = "You carry:"_w;  // over the inventory
inline constexpr Text ukony = "Actions:"_w;       // before the action counter

// ---- The choice popups' titles, one a verb ---------------------------------------------------------

inline constexpr Text vyber_jdi = "Go"_w;
inline constexpr Text vyber_vezmi = "Take"_w;
inline constexpr Text vyber_poloz = "Drop"_w;
inline constexpr Text vyber_prozkoumej = "Examine"_w;
inline constexpr Text vyber_pouzij = "Use"_w;
inline constexpr Text vyber_nahrat = "Load"_w;

// ---- The quit question and the save's error popups -------------------------------------------------

inline constexpr Text konec_nadpis = "Quit game"_w;
inline constexpr Text konec_otazka = "Do you really want to quit?"_w;
inline constexpr Text konec_ano = "Yes"_w;
inline constexpr Text konec_ne = "No"_w;
inline constexpr Text chyba_nadpis = "Error"_w;
inline constexpr Text chyba_load = "Could not load the game."_w;
inline constexpr Text chyba_save = "Could not save the game."_w;
inline constexpr Text chyba_zpet = "Back"_w;

// ---- The settings popup ----------------------------------------------------------------------------

inline constexpr Text nastaveni_nadpis = "Settings"_w;
inline constexpr Text nastaveni_hudba = "Music volume"_w;
inline constexpr Text nastaveni_pozadi = "Mute in the background"_w;
inline constexpr Text nastaveni_rychlost = "Text speed"_w;
inline constexpr Text nastaveni_obraz = "Picture"_w;
inline constexpr Text nastaveni_obrazovka = "Full screen"_w;
inline constexpr Text nastaveni_jazyk = "Language"_w;
inline constexpr Text nastaveni_cteni = "Read aloud"_w;
inline constexpr Text nastaveni_ne = "off"_w;
inline constexpr Text nastaveni_ano = "on"_w;
inline constexpr Text rychlost_puvodni = "as designed"_w;
inline constexpr Text rychlost_rychla = "fast"_w;
inline constexpr Text rychlost_okamzita = "at once"_w;
inline constexpr Text obraz_ostry = "sharp"_w;
inline constexpr Text obraz_cele_okno = "fill the window"_w;
inline constexpr Text jazyk_automaticky = "automatic"_w;

// ---- The console: the three fatal start-up failures and the closing banner -------------------------

// Plain ASCII, as the Czech console texts are.
inline constexpr const char* nelze_mys = "Cannot find the mouse.";
inline constexpr const char* nelze_data = "Cannot load the file data.dat.";
inline constexpr const char* nelze_videomod = "Cannot set the video mode 640x480, 256 colours.";
inline constexpr const char* banner =
    "     KRALOVANKA v.1.0\n\r"
    "A fairy-tale adventure of a woodcutter's son, a dragon and a princess.\n\r"
    "----------------------------\n\r"
    "Report a fault in the KRALOVANKA project's issue list, saying what you were doing,\n\r"
    "best with a script for kralovanka-replay that repeats it.";

}  // namespace en
