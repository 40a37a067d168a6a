// Whether a save's state is one that a game played by the rules can reach.
#pragma once

#include "save/save_file.h"

// False for an image (whose values are in range) that carries more than its slots hold, has a portable
// item in more places than the rules can make copies of it, wears what cannot be worn there, has a
// fixed thing where neither the tables nor a rule can put it, hides in an item what the tables never
// hid there, or stands the hero where no move leads.
bool dosazitelny_stav(const UlozenaHra& b);
