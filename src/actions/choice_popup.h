// The choice popup through which every verb picks its object.
#pragma once

#include <string>
#include <vector>

#include "rovadedu.h"

// The popup that is open now, for whoever must find its rows (the replay); rows is empty when none is.
struct OtevrenaVolba {
    int x0 = 0, y0 = 0, w = 0;       // the popup's top-left corner and width on the screen
    int prvni_y = 0, rozestup = 23;  // top of row 0 on the screen, and the rows' pitch
    std::vector<std::string> rows;   // the rows' texts, UTF-8
};
const OtevrenaVolba& otevrena_volba();
