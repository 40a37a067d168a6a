// Descriptions, hints and talk of locations 1-40.
#pragma once

#include "world/texts.h"

inline constexpr TextyMista texty_mist_01_40[] = {
    {0},
};
