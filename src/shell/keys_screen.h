// Where the screen of the keys (F1) puts its words, so that what it draws can be measured.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// One line as the screen draws it: Windows-1250 text with its top-left corner.
struct RadekKlaves {
    std::string text;
    int x, y;
};
// The heading, centred, then every line cut to the screen's width, in the edition's words, with the
// font f.
std::vector<RadekKlaves> rozvrh_klaves(const FONT* f);
