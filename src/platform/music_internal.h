// What the player's files share; the game never includes this.
#pragma once

#include <xmp.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/music.h"

struct Module {
    xmp_context ctx = nullptr;
    int64_t duration_ms = 0;  // one pass, as libxmp's scan computes it
    std::string name;         // the file's base name, for the trace
    bool started = false;     // xmp_start_player has been called since the load or the last stop
};

namespace music_detail {
// Our own check of a ProTracker file: a 4-channel signature, sane headers, and every pattern and
// sample byte that the headers promise present in the file.
bool protracker_layout_ok(const uint8_t* d, size_t size);
// The loaded modules are owned here, from load_mod to destroy_mod.
Module* keep(std::unique_ptr<Module> m);
void forget(Module* m);
}  // namespace music_detail

namespace music_detail {
// How libxmp renders for the game (and for the tests that measure what the player hears): cubic
// interpolation, and the Amiga's hard left/right channels drawn 40% apart instead of 100%.
inline constexpr int stereo_mix = 40;
}  // namespace music_detail
