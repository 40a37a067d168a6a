// The five tracks: the title's festive intro and four calm tracks for the game, each after a
// traditional Czech folk song (docs/music.md names them). Notes are written at sounding pitch.
#include "songs.h"

namespace mkmusic {
namespace {
// ---- intro.mod: a fanfare and "Kočka leze dírou", D major, a march ---------------------------------

const Tune fanfare = {
    "a4:1 a4:1 a4:2 d5:4 | a4:1 a4:1 a4:2 f#5:4 | a4:2 d5:2 f#5:2 a5:2 | a5:8 |"
    "b5:2 a5:2 g5:2 f#5:2 | e5:2 a5:2 e5:2 c#5:2 | d5:2 f#5:2 e5:2 c#5:2 | d5:8",
    "D | D | D | D | G D | A | D A | D"};
const Tune fanfare_g = {
    "d5:1 d5:1 d5:2 g5:4 | d5:1 d5:1 d5:2 b5:4 | a5:2 g5:2 f#5:2 e5:2 | f#5:4 d5:4 |"
    "e5:2 f#5:2 g5:2 e5:2 | a5:2 g5:2 f#5:2 e5:2 | d5:2 e5:2 f#5:2 e5:2 | e5:4 a4:4",
    "G | G | D | D | Em | A | D A | A7"};
const Tune kocka = {
    "d5 e f# g | a:4 a:4 | b b a:4 | b b a:4 | g g g g | f#:4 f#:4 | e e a:4 | e e d:4",
    "D | D | G D | G D | G | D | A | A7 D"};
const Tune coda = {
    "a4:1 a4:1 a4:2 d5:4 | a4:1 a4:1 a4:2 f#5:4 | a5:4 f#5:4 | e5:4 c#5:4 | d5:8 | d5:8",
    "D | D | D | A | D | D"};

// ---- music1.mod: "Skákal pes přes oves", G major, a light polka ------------------------------------

const Tune pes_open = {"r:8 | r:8", "G | D7"};
// The whole song: both verses are sung to these eight bars, which end on the third.
const Tune pes = {
    "d5 d5 b4:4 | d5 d5 b4:4 | d5 d5 e5 d5 | d5:4 c5:4 | c5 c5 a4:4 | c5 c5 a4:4 | c5 c5 d5 c5 | c5:4 b4:4",
    "G | G | G | D7 | D7 | D7 | D7 | D7 G"};

// ---- music2.mod: "Holka modrooká", F major, a gentle two-step --------------------------------------

const Tune holka_open = {"r:8 | r:8", "F | C7"};
// The verse is the two parts, A and then B; both end on the same four bars.
const Tune holka_a = {
    "c5:4 d5:4 | c5 c5 a4 c5 | bb4 bb4 g4 bb4 | c5 c5 a4 bb4 | c5:4 d5:4 | c5 c5 a4 c5 | bb4 bb4 g4 bb4 | a4:8",
    "F | F | C7 | F | F | F | C7 | F"};
const Tune holka_b = {
    "bb4 bb4 g4 bb4 | c5 c5 a4 c5 | bb4 bb4 g4 bb4 | c5 c5 a4 bb4 | c5:4 d5:4 | c5 c5 a4 c5 | bb4 bb4 g4 bb4 | a4:8",
    "C7 | F | C7 | F | F | F | C7 | F"};

// ---- music3.mod: "Ach synku, synku", D major, a gentle waltz ---------------------------------------

const Tune synku_open = {"r:12", "D"};
// Four phrases of four bars, on the tonic, the third, the second and the tonic again, each with a
// breath at its end; each line of the words is sung twice.
const Tune synku = {
    "d5:4 d5:4 d5:4 | d5:2 e5:2 f#5:8 | g5:2 f#5:2 e5:8 | d5:8 r:4 | f#5:4 f#5:4 f#5:4 | f#5:2 g5:2 a5:8 | b5:2 a5:2 g5:8 | f#5:8 r:4 |"
    "e5:4 e5:4 e5:4 | e5:2 f#5:2 g5:8 | a5:2 g5:2 f#5:8 | e5:8 r:4 | d5:4 d5:4 d5:4 | d5:2 e5:2 f#5:8 | g5:2 f#5:2 e5:8 | d5:8 r:4",
    "D | D | A7 | D | D | D | G | D | A7 | A7 | D | A | D | D | A7 | D"};

// ---- music4.mod: "Pec nám spadla", B flat major, an easy-going two-step -----------------------------

const Tune pec_open = {"r:8 | r:8", "Bb | F7"};
// The whole song: both verses are sung to these eight bars, which end on the third.
const Tune pec = {
    "f5 d5 d5 d5 | f5 d5 d5 d5 | f5 f5 g5 f5 | f5 eb5 eb5:4 | eb5 c5 c5 c5 | eb5 c5 c5 c5 | eb5 eb5 f5 eb5 | eb5 d5 d5:4",
    "Bb | Bb | Bb | F7 | F7 | F7 | F7 | F7 Bb"};
}  // namespace

std::vector<Track> tracks()
{
    std::vector<Track> t;
    t.push_back({"intro.mod",
                 {"kralovanka: intro", Style::march, 8, 2, 112,
                  {{&fanfare, Lead::horn, Fourth::drums, true, 46},
                   {&kocka, Lead::flute, Fourth::drums, false, 46},
                   {&kocka, Lead::horn, Fourth::harmony, true, 44},
                   {&fanfare_g, Lead::horn, Fourth::drums, true, 46},
                   {&kocka, Lead::pluck, Fourth::pad, false, 50},
                   {&kocka, Lead::flute, Fourth::drums, true, 48},
                   {&coda, Lead::horn, Fourth::drums, true, 48}}}});
    t.push_back({"music1.mod",
                 {"kralovanka: pes", Style::polka, 8, 2, 100,
                  {{&pes_open, Lead::none, Fourth::none, false},
                   {&pes, Lead::pluck, Fourth::none, false, 48},
                   {&pes, Lead::pluck, Fourth::pad, false, 48},
                   {&pes, Lead::flute, Fourth::none, false, 44},
                   {&pes, Lead::flute, Fourth::harmony, false, 44},
                   {&pes, Lead::flute, Fourth::drums, true, 44},
                   {&pes, Lead::flute, Fourth::drums, true, 44},
                   {&pes, Lead::pluck, Fourth::pad, false, 48},
                   {&pes, Lead::pluck, Fourth::harmony, false, 48},
                   {&pes, Lead::flute, Fourth::harmony, true, 44},
                   {&pes, Lead::flute, Fourth::drums, true, 44}}}});
    t.push_back({"music2.mod",
                 {"kralovanka: holka", Style::polka, 8, 2, 96,
                  {{&holka_open, Lead::none, Fourth::none, false},
                   {&holka_a, Lead::flute, Fourth::none, false, 44},
                   {&holka_b, Lead::flute, Fourth::pad, false, 44},
                   {&holka_a, Lead::pluck, Fourth::pad, false, 48},
                   {&holka_b, Lead::pluck, Fourth::harmony, false, 48},
                   {&holka_a, Lead::flute, Fourth::harmony, true, 44},
                   {&holka_b, Lead::flute, Fourth::drums, true, 44},
                   {&holka_a, Lead::pluck, Fourth::pad, true, 48},
                   {&holka_b, Lead::pluck, Fourth::harmony, true, 48},
                   {&holka_a, Lead::flute, Fourth::drums, false, 44},
                   {&holka_b, Lead::flute, Fourth::harmony, false, 44}},
                  1.02}});
    t.push_back({"music3.mod",
                 {"kralovanka: synku", Style::waltz, 12, 4, 84,
                  {{&synku_open, Lead::none, Fourth::none, false},
                   {&synku, Lead::flute, Fourth::none, false, 44},
                   {&synku, Lead::pluck, Fourth::pad, true, 48},
                   {&synku, Lead::flute, Fourth::harmony, true, 44}},
                  1.12}});
    t.push_back({"music4.mod",
                 {"kralovanka: pec", Style::polka, 8, 2, 84,
                  {{&pec_open, Lead::none, Fourth::none, false},
                   {&pec, Lead::flute, Fourth::none, false, 44},
                   {&pec, Lead::flute, Fourth::pad, false, 44},
                   {&pec, Lead::pluck, Fourth::drums, false, 48},
                   {&pec, Lead::pluck, Fourth::harmony, false, 48},
                   {&pec, Lead::flute, Fourth::harmony, true, 44},
                   {&pec, Lead::flute, Fourth::drums, true, 44},
                   {&pec, Lead::pluck, Fourth::pad, true, 48},
                   {&pec, Lead::flute, Fourth::harmony, true, 44}},
                  1.06}});
    return t;
}

}  // namespace mkmusic
