// The panels of the game screen that show the state of the world.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "layout.h"

inline constexpr Obdelnik panel_mista{19, 119, 497, 302};
inline constexpr Obdelnik panel_veci{524, 96, 620, 365};
inline constexpr Obdelnik pocitadlo{541, 444, 600, 465};

// " Vidíš tu A, B a C." for the items in the slots, or " Jinak tu není už nic, co by tě zaujalo.".
std::string veta_o_vecech(const std::array<int32_t, 5>& veci);
