// Descriptions, hints and talk of locations 41-80.
#pragma once

#include "world/texts.h"

inline constexpr TextyMista texty_mist_41_80[] = {
    {0},
};
