// The kept game beside save.ulo (the calls the game loop, the endings and the shutdown make are in
// rovadedu.h).
#pragma once

#include "save/save_file.h"

// The kept game read and accepted; one that is there but cannot be loaded is removed, so that it
// never stands in the way of the save again.
bool nacti_rozehranou(UlozenaHra& b);
// Removes the kept game.
void zahod_rozehranou();
