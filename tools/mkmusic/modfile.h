// A 4-channel ProTracker module ("M.K.") as the generator builds it, and its file layout.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mkmusic {

inline constexpr int channels = 4;
inline constexpr int rows_per_pattern = 64;
inline constexpr int notes_in_range = 36;  // C-1 .. B-3, the three octaves every tracker plays

// Amiga periods of C-1 .. B-3 at finetune 0; a sample plays at pal_clock / period samples a second.
inline constexpr std::array<int, notes_in_range> periods = {
    856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453,
    428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226,
    214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113};
inline constexpr double pal_clock = 3546895.0;
// The rate a sample plays at on note index n (0 = C-1).
inline double rate_of_note(int n) { return pal_clock / periods[n]; }

struct Sample {
    std::string name;
    std::vector<int8_t> data;  // even length, first two bytes 0 (the Amiga's idle loop)
    int volume = 64;           // 0-64
    int loop_start = 0, loop_length = 0;  // in bytes, even; length 0 means no loop
};

struct Cell {
    int note = -1;    // index into periods, or -1
    int sample = 0;   // 1-31, or 0
    int effect = 0, param = 0;
    bool has_effect() const { return effect != 0 || param != 0; }
};

using Row = std::array<Cell, channels>;

struct Module {
    std::string title;
    std::vector<Sample> samples;  // at most 31
    std::vector<Row> rows;        // the whole song, row after row; cut into patterns when written
};

// The file's bytes. Throws std::runtime_error when the module cannot be stored (too many samples or
// patterns, a sample too long).
std::vector<uint8_t> write_mod(const Module& m);

}  // namespace mkmusic
