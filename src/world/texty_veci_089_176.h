// Descriptions and use texts of items 89-176.
#pragma once

#include "world/texts.h"

inline constexpr TextyVeci texty_veci_089_176[] = {
    {0},
};
