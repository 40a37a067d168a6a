// The one layout of the screens, shared by the game, mkdata, the replay and the tests: the hit maps,
// the rectangles the game draws into, the line pitch, the palette entries the game draws with, the
// clickable colour and the probe that looks for it, and where the pictures put their buttons. The
// pictures decide where a click can happen at all (the clickable colour under the pointer); the hit
// maps decide what a click at a position means.
#pragma once

#include "platform/platform.h"

struct Obdelnik {
    int x1, y1, x2, y2;  // inclusive
    constexpr bool obsahuje(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// ---- Title screen: decided by y alone -------------------------------------------------------------

enum class TitulniVolba { nova_hra, nahrat, informace, konec };

inline constexpr int titul_nova_y1 = 251, titul_nova_y2 = 279;
inline constexpr int titul_nahrat_y1 = 293, titul_nahrat_y2 = 317;
inline constexpr int titul_info_y1 = 329, titul_info_y2 = 351;

constexpr TitulniVolba titul_hit(int y)
{
    if (y >= titul_nova_y1 && y <= titul_nova_y2) return TitulniVolba::nova_hra;
    if (y >= titul_nahrat_y1 && y <= titul_nahrat_y2) return TitulniVolba::nahrat;
    if (y >= titul_info_y1 && y <= titul_info_y2) return TitulniVolba::informace;
    return TitulniVolba::konec;
}

// ---- Game screen: tested in this order, the first match wins ---------------------------------------

enum class HerniTlacitko { zadne, nahrat, ulozit, konec, pomoc, mluv, jdi, vezmi, poloz, prozkoumej, pouzij };

inline constexpr int spodni_y1 = 442, spodni_y2 = 468;   // Load, Save, Quit
inline constexpr int mluv_y1 = 60, mluv_y2 = 73;         // Talk, Hint
inline constexpr int nahrat_x1 = 71, nahrat_x2 = 141;
inline constexpr int ulozit_x1 = 231, ulozit_x2 = 289;
inline constexpr int pomoc_x1 = 294, pomoc_x2 = 356;

struct Sloupec {
    int x1, x2;
    HerniTlacitko tlacitko;
};
// The verb buttons, matched by x anywhere outside the two bands above.
inline constexpr Sloupec slovesa[] = {
    {28, 63, HerniTlacitko::jdi},         {88, 146, HerniTlacitko::vezmi},
    {172, 231, HerniTlacitko::poloz},     {257, 380, HerniTlacitko::prozkoumej},
    {404, 475, HerniTlacitko::pouzij},
};

constexpr HerniTlacitko herni_hit(int x, int y)
{
    if (y >= spodni_y1 && y <= spodni_y2) {
        if (x >= nahrat_x1 && x <= nahrat_x2) return HerniTlacitko::nahrat;
        if (x >= ulozit_x1 && x <= ulozit_x2) return HerniTlacitko::ulozit;
        return HerniTlacitko::konec;
    }
    if (y >= mluv_y1 && y <= mluv_y2)
        return (x >= pomoc_x1 && x <= pomoc_x2) ? HerniTlacitko::pomoc : HerniTlacitko::mluv;
    for (const auto& s : slovesa)
        if (x >= s.x1 && x <= s.x2) return s.tlacitko;
    return HerniTlacitko::zadne;
}

// ---- Popups: where they stand, where the pointer starts and what it is confined to -----------------

struct Popup {
    int x, y;          // top-left corner of the 200x100 picture on the screen
    int mys_x, mys_y;  // pointer start
    Obdelnik rozsah;   // pointer range
};
inline constexpr Popup popup_konec{154, 190, 204, 270, {183, 253, 319, 277}};
inline constexpr Popup popup_chyba_load{220, 190, 270, 270, {249, 253, 379, 277}};
inline constexpr Popup popup_chyba_save{154, 190, 204, 270, {183, 253, 319, 277}};
inline constexpr int popup_w = 200, popup_h = 100;
// In the quit confirmation, x up to here confirms; the rest of the range refuses.
inline constexpr int konec_ano_x1 = 176, konec_ano_x2 = 242;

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

// ---- Where the pictures put their buttons ----------------------------------------------------------
// The pointer area of each, in screen coordinates (a picture drawn elsewhere, the popups, is offset
// by its place); these rectangles say where a click can happen at all. docs/datafile.md lists them.
// Title (object 3): the menu's y bands, the x extents our own.

inline constexpr int titul_x1 = 240, titul_x2 = 399;
inline constexpr Obdelnik titul_nova{titul_x1, 257, titul_x2, 279};
inline constexpr Obdelnik titul_nahrat{titul_x1, 294, titul_x2, 316};
inline constexpr Obdelnik titul_info{titul_x1, 329, titul_x2, 351};
inline constexpr Obdelnik titul_konec{titul_x1, 365, titul_x2, 387};

// Game screen (object 8).
inline constexpr int sloveso_y1 = 24, sloveso_y2 = 46;  // the verb row, above the talk band
inline constexpr Obdelnik tl_jdi{slovesa[0].x1, sloveso_y1, slovesa[0].x2, sloveso_y2};
inline constexpr Obdelnik tl_vezmi{slovesa[1].x1, sloveso_y1, slovesa[1].x2, sloveso_y2};
inline constexpr Obdelnik tl_poloz{slovesa[2].x1, sloveso_y1, slovesa[2].x2, sloveso_y2};
inline constexpr Obdelnik tl_prozkoumej{slovesa[3].x1, sloveso_y1, slovesa[3].x2, sloveso_y2};
inline constexpr Obdelnik tl_pouzij{slovesa[4].x1, sloveso_y1, slovesa[4].x2, sloveso_y2};
inline constexpr Obdelnik tl_mluv{220, mluv_y1, 284, mluv_y2};
inline constexpr Obdelnik tl_pomoc{pomoc_x1, mluv_y1, pomoc_x2, mluv_y2};
inline constexpr int spodni_ty1 = 443, spodni_ty2 = 467;  // inside the bottom band 442-468
inline constexpr Obdelnik tl_nahrat{nahrat_x1, spodni_ty1, nahrat_x2, spodni_ty2};
inline constexpr Obdelnik tl_ulozit{ulozit_x1, spodni_ty1, ulozit_x2, spodni_ty2};
inline constexpr Obdelnik tl_konec{381, spodni_ty1, 447, spodni_ty2};

// Popups (objects 5, 0, 1), in screen coordinates as placed.
inline constexpr Obdelnik konec_ano{190, 253, 236, 277};  // within the confirming area 183-242
inline constexpr Obdelnik konec_ne{271, 253, 317, 277};   // within the refusing area 243-319
inline constexpr Obdelnik chyba_load_tl{262, 253, 377, 277};
inline constexpr Obdelnik chyba_save_tl{196, 253, 311, 277};
