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
const Tune pes = {
    "d5 d5 b4:4 | d5 d5 b4:4 | d5 d5 e5 d5 | c5:4 b4:4 | c5 c5 a4:4 | c5 c5 a4:4 | c5 c5 d5 c5 | b4:4 g4:4 |"
    "e5 e5 c5:4 | e5 e5 c5:4 | d5 d5 b4 g4 | a4:4 d4:4 | e5 e5 c5:4 | e5 e5 c5:4 | d5 c5 b4 a4 | g4:8",
    "G | G | G | C G | D7 | D7 | D7 | G | C | C | G | D | C | C | G D7 | G"};

// ---- music2.mod: "Holka modrooká", F major, a slow waltz -------------------------------------------

const Tune holka_open = {"r:12 | r:12", "F | C7"};
const Tune holka_a = {
    "c5:4 a4:4 c5:4 | f5:8 e5:4 | d5:4 c5:4 bb4:4 | a4:12 | g4:4 a4:4 bb4:4 | c5:4 d5:4 e5:4 | f5:4 c5:4 a4:4 | g4:12",
    "F | F C | Bb | F | C | C7 | F | C"};
const Tune holka_a2 = {
    "c5:4 a4:4 c5:4 | f5:8 e5:4 | d5:4 c5:4 bb4:4 | a4:8 a4:4 | bb4:4 a4:4 g4:4 | d5:8 e5:4 | g4:4 a4:4 e4:4 | f4:12",
    "F | F C | Bb | F | Gm | Bb C | C7 | F"};
const Tune holka_b = {
    "d5:4 f5:4 d5:4 | c5:8 a4:4 | bb4:4 d5:4 bb4:4 | a4:8 f4:4 | g4:4 bb4:4 d5:4 | c5:4 a4:4 f4:4 | e4:4 g4:4 bb4:4 | c5:12",
    "Bb | F | Gm | F | Gm | F | C7 | C7"};

// ---- music3.mod: "Ach synku, synku", D minor, a slow six-eight ------------------------------------

const Tune synku_open = {"r:12", "Dm"};
const Tune synku_a = {
    "a4:2 d5:2 e5:2 f5:4 e5:2 | d5:4 c5:2 a4:6 | bb4:2 a4:2 g4:2 f4:4 g4:2 | a4:12 |"
    "a4:2 d5:2 e5:2 f5:4 g5:2 | a5:4 g5:2 f5:4 e5:2 | f5:2 e5:2 d5:2 e5:4 c#5:2 | d5:12",
    "Dm | Dm F | Gm Dm | A | Dm Bb | F Dm | Bb A7 | Dm"};
const Tune synku_b = {
    "c5:2 f5:2 a5:2 g5:4 f5:2 | e5:4 d5:2 c5:6 | bb4:2 d5:2 f5:2 e5:4 d5:2 | c5:12 |"
    "d5:2 f5:2 a5:2 g5:4 f5:2 | e5:2 f5:2 g5:2 a5:6 | g5:2 f5:2 e5:2 f5:2 e5:2 c#5:2 | d5:12",
    "F C | C F | Bb C | F | Dm Gm | C F | Gm A7 | Dm"};

// ---- music4.mod: "Pec nám spadla", B flat major, an easy-going two-step -----------------------------

const Tune pec_open = {"r:8 | r:8", "Bb | F7"};
const Tune pec = {
    "bb4 d5 f5 f5 | bb4 d5 f5:4 | g5 f5 eb5 d5 | c5 c5 c5:4 | a4 c5 eb5 eb5 | a4 c5 eb5:4 | d5 c5 bb4 a4 | bb4:8 |"
    "d5 d5 eb5 f5 | g5:4 eb5:4 | c5 c5 d5 eb5 | f5:4 d5:4 | bb4 bb4 c5 d5 | eb5:4 g5:4 | f5 eb5 d5 c5 | bb4:8",
    "Bb | Bb | Eb Bb | F | F7 | F7 | Bb F | Bb | Bb | Eb | F7 | Bb | Bb | Eb | Bb F7 | Bb"};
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
                   {&pes, Lead::flute, Fourth::harmony, false, 44},
                   {&pes, Lead::flute, Fourth::drums, true, 44},
                   {&pes, Lead::pluck, Fourth::pad, false, 48},
                   {&pes, Lead::flute, Fourth::harmony, true, 44}}}});
    t.push_back({"music2.mod",
                 {"kralovanka: holka", Style::waltz, 12, 4, 120,
                  {{&holka_open, Lead::none, Fourth::none, false},
                   {&holka_a, Lead::flute, Fourth::none, false, 44},
                   {&holka_a2, Lead::flute, Fourth::none, false, 44},
                   {&holka_b, Lead::pluck, Fourth::pad, false, 48},
                   {&holka_a2, Lead::flute, Fourth::drums, true, 44},
                   {&holka_a, Lead::pluck, Fourth::pad, true, 48},
                   {&holka_a2, Lead::pluck, Fourth::harmony, true, 48},
                   {&holka_b, Lead::flute, Fourth::harmony, false, 44},
                   {&holka_a2, Lead::flute, Fourth::drums, false, 44}},
                  1.08}});
    t.push_back({"music3.mod",
                 {"kralovanka: synku", Style::six_eight, 12, 2, 72,
                  {{&synku_open, Lead::none, Fourth::none, false},
                   {&synku_a, Lead::flute, Fourth::none, false, 44},
                   {&synku_b, Lead::flute, Fourth::pad, false, 44},
                   {&synku_a, Lead::pluck, Fourth::pad, true, 48},
                   {&synku_b, Lead::pluck, Fourth::harmony, true, 48},
                   {&synku_a, Lead::flute, Fourth::harmony, true, 44}},
                  1.06}});
    t.push_back({"music4.mod",
                 {"kralovanka: pec", Style::polka, 8, 2, 84,
                  {{&pec_open, Lead::none, Fourth::none, false},
                   {&pec, Lead::flute, Fourth::none, false, 44},
                   {&pec, Lead::pluck, Fourth::drums, false, 48},
                   {&pec, Lead::flute, Fourth::harmony, true, 44},
                   {&pec, Lead::pluck, Fourth::pad, true, 48},
                   {&pec, Lead::flute, Fourth::drums, true, 44}},
                  1.06}});
    return t;
}

}  // namespace mkmusic
