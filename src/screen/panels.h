// The panels of the game screen that show the state of the world.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "layout.h"

// " Vidíš tu A, B a C." for the items in the slots, or " Jinak tu není už nic, co by tě zaujalo.".
std::string veta_o_vecech(const std::array<int32_t, 5>& veci);
