// The text window below the location panel, and what the replay may ask of it.
#pragma once

#include <string>

#include "layout.h"

inline constexpr Obdelnik textove_okno{19, 319, 497, 410};
inline constexpr int radkovani = 23;  // line pitch of the panels and the text window

// What the window shows now, as UTF-8 (empty once it has been cleared).
const std::string& posledni_text();
