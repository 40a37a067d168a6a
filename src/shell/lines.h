// Cutting a text into lines by pixel width, as every text area of the game does it.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// Characters are added to a line one by one; when the line with the character just added measures
// `limit` pixels or more, that character is taken off and the line is cut at its last space (not
// before its second character), the space dropped. A word with no space to cut at is cut where it
// overflows. The rest forms the last line; the empty text gives one empty line.
std::vector<std::string> rozdel_radky(const FONT* f, const char* text, int limit);
