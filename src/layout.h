// Where the buttons of each screen are. The pictures decide where a click can happen at all (colour
// 150 under the pointer); these tables decide what a click at a position means.
#pragma once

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
