// The one layout of the screens, shared by the game, mkdata, the replay and the tests: the presses
// and their hit maps, the rectangles the game draws into, the line pitch, the palette entries the
// game draws with, the clickable colour and the probe that looks for it, and where the pictures put
// their buttons. The pictures decide where a click can happen at all (the clickable colour under the
// pointer); the hit maps decide what a click at a position means.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/platform.h"

struct Obdelnik {
    int x1, y1, x2, y2;  // inclusive
    constexpr bool obsahuje(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// ---- The presses the game acts on --------------------------------------------------------------------
// One row for each: its word in the replay's scripts (which the recorder writes), the press, what
// waits for it, where on the screen a press means it, and where the picture puts its button. What
// waits tests its rows in this order and the first whose area holds the pointer wins. A press lands
// at all only where the clickable colour is under the pointer (the probe below): a press named in
// another way than by the pointer, by the replay's script or one day a key, is the pointer brought to
// a clickable pixel of its area and pressed there (shell/input.h).

enum class Stisk : uint8_t {
    zadne,  // a click on nothing, which nothing acts on
    titul_nova, titul_nahrat, titul_info, titul_konec,
    nahrat, ulozit, konec, pomoc, mluv, jdi, vezmi, poloz, prozkoumej, pouzij,
    ano, ne,  // the quit confirmation
    zpet,     // the button of the load-error and the save-error popup
    volba,    // a row of the choice popup: which one, the popup's rows tell
    zavrit,   // the choice popup closed without a choice (Esc, the right button)
    dal,      // anywhere, clickable or not: the information and victory screens
    nastaveni,  // F2 on the title and the game screen: the settings popup
    nastav,       // a row of the settings popup: its next value, or the last row closes it
    nastav_zpet,  // ... its value before, by the right button; or it closes
};
// What waits for a press; nic is a pass that takes none.
enum class Cekani : uint8_t { nic, titul, hra, konec, chyba, volba, kdekoli, nastaveni };
// How many waits there are, for the tables kept a wait each: the last one above, plus one.
constexpr size_t kolik_cekani = static_cast<size_t>(Cekani::nastaveni) + 1;

// The presses that name a row of the popup open now (shell/input.h's OtevrenaVolba); their word takes its number.
constexpr bool na_radek(Stisk s) { return s == Stisk::volba || s == Stisk::nastav || s == Stisk::nastav_zpet; }

struct Tlacitko {
    std::string_view slovo;
    Stisk stisk;
    Cekani kde;
    Obdelnik oblast;                 // where a press means it, unless an earlier row of its wait has it
    Obdelnik obrazek{0, 0, -1, -1};  // the pointer area of its button in the picture, if it has one
    std::string_view popisek = {};   // the button's label, UTF-8, as the picture writes it
    char pismeno = 0;                // the letter that presses it from the keyboard, if any
};

inline constexpr Obdelnik cela_obrazovka{0, 0, SCREEN_W - 1, SCREEN_H - 1};
// The buttons' pictures: the title's menu, and the game screen's verb row and bottom band.
inline constexpr int titul_x1 = 240, titul_x2 = 399;
inline constexpr int sloveso_y1 = 24, sloveso_y2 = 46;
inline constexpr int spodni_ty1 = 443, spodni_ty2 = 467;

inline constexpr std::array tlacitka{
    // The title: decided by y alone, the rest of the screen is Quit.
    Tlacitko{"title new", Stisk::titul_nova, Cekani::titul, {0, 251, 639, 279}, {titul_x1, 257, titul_x2, 279}, "Nová hra", 'n'},
    Tlacitko{"title load", Stisk::titul_nahrat, Cekani::titul, {0, 293, 639, 317}, {titul_x1, 294, titul_x2, 316}, "Nahrát hru", 'h'},
    Tlacitko{"title info", Stisk::titul_info, Cekani::titul, {0, 329, 639, 351}, {titul_x1, 329, titul_x2, 351}, "Informace", 'i'},
    Tlacitko{"title quit", Stisk::titul_konec, Cekani::titul, cela_obrazovka, {titul_x1, 365, titul_x2, 387}, "Konec", 'k'},
    // The game screen: the bottom band, the talk band, and the verbs by x anywhere outside the two.
    Tlacitko{"load", Stisk::nahrat, Cekani::hra, {71, 442, 141, 468}, {71, spodni_ty1, 141, spodni_ty2}, "Nahrát", 'n'},
    Tlacitko{"save", Stisk::ulozit, Cekani::hra, {231, 442, 289, 468}, {231, spodni_ty1, 289, spodni_ty2}, "Uložit", 'l'},
    Tlacitko{"quit", Stisk::konec, Cekani::hra, {0, 442, 639, 468}, {381, spodni_ty1, 447, spodni_ty2}, "Konec", 'k'},
    Tlacitko{"hint", Stisk::pomoc, Cekani::hra, {294, 60, 356, 73}, {294, 60, 356, 73}, "Pomoc", 'o'},
    Tlacitko{"talk", Stisk::mluv, Cekani::hra, {0, 60, 639, 73}, {220, 60, 284, 73}, "Mluv", 'm'},
    Tlacitko{"go", Stisk::jdi, Cekani::hra, {28, 0, 63, 479}, {28, sloveso_y1, 63, sloveso_y2}, "Jdi", 'j'},
    Tlacitko{"take", Stisk::vezmi, Cekani::hra, {88, 0, 146, 479}, {88, sloveso_y1, 146, sloveso_y2}, "Vezmi", 'v'},
    Tlacitko{"drop", Stisk::poloz, Cekani::hra, {172, 0, 231, 479}, {172, sloveso_y1, 231, sloveso_y2}, "Polož", 'p'},
    Tlacitko{"examine", Stisk::prozkoumej, Cekani::hra, {257, 0, 380, 479}, {257, sloveso_y1, 380, sloveso_y2}, "Prozkoumej", 'r'},
    Tlacitko{"use", Stisk::pouzij, Cekani::hra, {404, 0, 475, 479}, {404, sloveso_y1, 475, sloveso_y2}, "Použij", 'u'},
    // The quit confirmation, its pictures as placed: x up to 242 confirms, the rest of the range refuses.
    Tlacitko{"yes", Stisk::ano, Cekani::konec, {176, 0, 242, 479}, {190, 253, 236, 277}, "Ano", 'a'},
    Tlacitko{"no", Stisk::ne, Cekani::konec, cela_obrazovka, {271, 253, 317, 277}, "Ne", 'n'},
    // The error popups' one button, and the choice popup's rows: any clickable pixel in the range.
    Tlacitko{"ok", Stisk::zpet, Cekani::chyba, cela_obrazovka, {0, 0, -1, -1}, "Zpět", 'z'},
    Tlacitko{"choose", Stisk::volba, Cekani::volba, cela_obrazovka},
    Tlacitko{"close", Stisk::zavrit, Cekani::volba, {0, 0, -1, -1}},  // no press of the left button
    Tlacitko{"continue", Stisk::dal, Cekani::kdekoli, cela_obrazovka},
    // F2, a key's press and not the pointer's: no area; the title and the game screen take it (shell/keys.cpp).
    Tlacitko{"settings", Stisk::nastaveni, Cekani::nic, {0, 0, -1, -1}},
    Tlacitko{"setting", Stisk::nastav, Cekani::nastaveni, cela_obrazovka},
    Tlacitko{"setting back", Stisk::nastav_zpet, Cekani::nastaveni, {0, 0, -1, -1}},  // the right button
};

// A press has one row, a word names one press, and a letter one press of its wait.
static_assert([] {
    for (size_t i = 0; i < tlacitka.size(); ++i)
        for (size_t j = i + 1; j < tlacitka.size(); ++j)
            if (tlacitka[i].stisk == tlacitka[j].stisk || tlacitka[i].slovo == tlacitka[j].slovo ||
                (tlacitka[i].pismeno && tlacitka[i].kde == tlacitka[j].kde && tlacitka[i].pismeno == tlacitka[j].pismeno))
                return false;
    return true;
}());

// The row of a press (zadne has none).
constexpr const Tlacitko& tlacitko(Stisk s)
{
    for (const Tlacitko& t : tlacitka)
        if (t.stisk == s) return t;
    std::abort();
}

// The row a script's word names, or nullptr.
constexpr const Tlacitko* podle_slova(std::string_view slovo)
{
    for (const Tlacitko& t : tlacitka)
        if (t.slovo == slovo) return &t;
    return nullptr;
}

// What a press at (x, y) means to what waits in kde.
constexpr Stisk stisk_pod(Cekani kde, int x, int y)
{
    for (const Tlacitko& t : tlacitka)
        if (t.kde == kde && t.oblast.obsahuje(x, y)) return t.stisk;
    return Stisk::zadne;
}

// ---- Popups: where they stand, where the pointer starts and what it is confined to -----------------

struct Popup {
    int x, y;          // top-left corner of the 200x100 picture on the screen
    int mys_x, mys_y;  // pointer start
    Obdelnik rozsah;   // pointer range
    std::string_view nadpis, zprava;  // what the picture writes in its title strip and under it, UTF-8
};
inline constexpr Popup popup_konec{154, 190, 204, 270, {183, 253, 319, 277}, "Konec hry", "Opravdu chceš skončit?"};
inline constexpr Popup popup_chyba_load{220, 190, 270, 270, {249, 253, 379, 277}, "Chyba", "Hru se nepodařilo nahrát."};
inline constexpr Popup popup_chyba_save{154, 190, 204, 270, {183, 253, 319, 277}, "Chyba", "Hru se nepodařilo uložit."};
inline constexpr int popup_w = 200, popup_h = 100;

// ---- The areas the game draws into: colour 0 inside, frames just outside ---------------------------

inline constexpr Obdelnik panel_mista{19, 119, 497, 302};    // location description and what lies there
inline constexpr Obdelnik textove_okno{19, 319, 497, 410};   // the typed messages
inline constexpr Obdelnik panel_veci{524, 96, 620, 365};     // inventory, one name a line
inline constexpr Obdelnik pocitadlo{541, 444, 600, 465};     // the action counter
inline constexpr int radkovani = 23;     // line pitch of the panels, the text window and the popups' rows
inline constexpr int text_x = 20;        // left edge of the location panel's and the window's lines
inline constexpr int popis_y = 120;      // top of the location panel's first line
inline constexpr int okno_y = 320;       // top of the text window's first line
inline constexpr int sirka_textu = 480;  // the lines are broken to this width

// ---- The palette entries the game draws with (both palettes agree on them) -------------------------

inline constexpr int barva_zlata = 10;       // action counter, titles of the information and victory
inline constexpr int barva_zelena = 29;      // inventory
inline constexpr int barva_bila = 64;        // text window, information story, the author
inline constexpr int barva_modra = 70;       // choice popup title
inline constexpr int barva_pergamen = 133;   // location panel, victory story
inline constexpr int barva_klik = 150;       // the clickable colour: buttons and the popups' rows
inline constexpr int barva_jako_klik = 151;  // looks like 150 but never clicks
inline constexpr int barva_ramecek = 172;    // choice popup border

// The pointer watcher's probe: whether the 8x8 square whose top-left is (x, y) shows the clickable
// colour. Pixels outside the bitmap count as not clickable.
inline constexpr int sonda = 8;
inline bool klik_pod(const BITMAP* b, int x, int y)
{
    for (int px = x; px < x + sonda; ++px)
        for (int py = y; py < y + sonda; ++py)
            if (getpixel(b, px, py) == barva_klik) return true;
    return false;
}

// ---- Where the error popups put their button --------------------------------------------------------
// In screen coordinates as placed (objects 0 and 1); the other buttons' pictures are in their rows
// above. docs/datafile.md lists them all.
inline constexpr Obdelnik chyba_load_tl{262, 253, 377, 277};
inline constexpr Obdelnik chyba_save_tl{196, 253, 311, 277};
