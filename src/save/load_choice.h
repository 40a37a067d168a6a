// The rows of the load popup.
#pragma once

#include <string>

#include "save/save_file.h"

// The row that offers the game b, the kept game's or the save's: which one, where the hero stands and
// how many actions it has (Windows-1250).
std::string radek_nahravani(bool rozehrana, const UlozenaHra& b);
