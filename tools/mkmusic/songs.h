/*
 * Pairs each song with its .mod file name.
 */
#pragma once

#include <string>
#include <vector>

#include "score.h"

namespace mkmusic {

struct Track {
    std::string file_name;
    Song song;
};

// Builds a new list on every call, intro first.
std::vector<Track> tracks();

}  // namespace mkmusic
