// The text window below the location panel, and what the replay may ask of it.
#pragma once

#include <string>

#include "layout.h"

// What the window shows now, as UTF-8 (empty once it has been cleared).
const std::string& posledni_text();
