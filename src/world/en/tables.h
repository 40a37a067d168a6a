// The English edition's constant tables: the same map and items as pozice1 and pouvec1, with the
// English labels, names and texts.
#pragma once

#include <array>

#include "rovadedu.h"

extern const std::array<Pozice, pocet_pozic> pozice1_en;
extern const std::array<Vec, pocet_veci> pouvec1_en;
