// Where the pictures put their buttons: the pointer area of each, in screen coordinates (a picture
// drawn elsewhere, the popups, is offset by its place). The hit maps of src/layout.h say what
// a click means; these rectangles say where a click can happen at all. docs/datafile.md lists them.
#pragma once

#include "layout.h"

// ---- Title (object 3): the menu's y bands, the x extents our own ------------------------------

inline constexpr int titul_x1 = 240, titul_x2 = 399;
inline constexpr Obdelnik titul_nova{titul_x1, 257, titul_x2, 279};
inline constexpr Obdelnik titul_nahrat{titul_x1, 294, titul_x2, 316};
inline constexpr Obdelnik titul_info{titul_x1, 329, titul_x2, 351};
inline constexpr Obdelnik titul_konec{titul_x1, 365, titul_x2, 387};

// ---- Game screen (object 8) ------------------------------------------------------------------------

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

// The areas the game draws into (panels, text window, counter): colour 0 inside, frames just outside.
inline constexpr Obdelnik panel_mista{19, 119, 497, 302};
inline constexpr Obdelnik panel_textu{19, 319, 497, 410};
inline constexpr Obdelnik panel_veci{524, 96, 620, 365};
inline constexpr Obdelnik panel_ukonu{541, 444, 600, 465};

// ---- Popups (objects 5, 0, 1), in screen coordinates as placed -----------------------------------

inline constexpr Obdelnik konec_ano{190, 253, 236, 277};  // within the confirming area 183-242
inline constexpr Obdelnik konec_ne{271, 253, 317, 277};   // within the refusing area 243-319
inline constexpr Obdelnik chyba_load_tl{262, 253, 377, 277};
inline constexpr Obdelnik chyba_save_tl{196, 253, 311, 277};
