// The instruments, synthesised as 8-bit samples: a plucked string, a recorder, a soft bass, a horn
// and three drums.
#pragma once

#include "modfile.h"

namespace mkmusic {

enum class Instrument { pluck, flute, bass, horn, kick, snare, shaker, count };

struct Voice {
    Sample sample;
    // Pitched instruments: the real pitch (MIDI number, 60 = middle C) heard at note C-2.
    int midi_at_c2 = 0;
    // Drums: the note they are always played at (their sample is made for its rate).
    int fixed_note = -1;
};

// The samples in the order of Instrument; sample number = index + 1.
std::vector<Voice> make_voices();

}  // namespace mkmusic
