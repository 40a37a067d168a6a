// A song as the generator's arranger reads it: tunes written as note text with chords per bar, and a
// form that says who plays what in each pass.
#pragma once

#include <string>
#include <vector>

#include "modfile.h"

namespace mkmusic {

// How the bass, the accompaniment and the drums move within a bar.
enum class Style { march, polka, waltz };

// What the fourth channel does in a section.
enum class Fourth { none, drums, harmony, pad };

enum class Lead { none, flute, pluck, horn };

struct Tune {
    // Notes: "c5 d e f# g:4 r bb4:6 |". A letter, then '#' or 'b', then an octave (kept from the last
    // note when left out; middle C is c4), then ':' and the length in rows (the song's unit when
    // left out). "r" is a rest; "|" is a bar line, checked to fall on a bar's end.
    const char* melody;
    // One to three chords a bar, bars separated by "|": "D | G D | A7 | Dm Bb | F#dim".
    const char* chords;
};

struct Section {
    const Tune* tune;
    Lead lead;
    Fourth fourth;
    bool full = false;   // the fuller accompaniment pattern
    int lead_volume = 44;
};

struct Song {
    std::string title;
    Style style;
    int rows_per_bar;  // 8 for 2/4, 12 for 3/4 (a row is a sixteenth)
    int unit;          // default note length in rows
    int bpm;           // at speed 6: a quarter note of four rows lasts 60/bpm seconds
    std::vector<Section> form;
    double gain = 1.0;  // scales every volume, to even out the loudness of the tracks
};

// A note of a tune: its row from the tune's start, its length in rows, its pitch (a MIDI number,
// 60 = middle C; -1 is a rest).
struct Note {
    int row, length, midi;
};

// The tune's notes as the song's metre reads them, or std::runtime_error with what is wrong.
std::vector<Note> notes_of(const Song& song, const Tune& tune);

// The module, or std::runtime_error with what is wrong in the score.
Module arrange(const Song& song);

}  // namespace mkmusic
