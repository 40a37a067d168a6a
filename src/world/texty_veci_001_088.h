// Descriptions and use texts of items 1-88.
#pragma once

#include "world/texts.h"

inline constexpr TextyVeci texty_veci_001_088[] = {
    {0},
};
