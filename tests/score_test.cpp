// The note text the songs are written in: what a line of it plays, and the mistakes the music
// generator refuses instead of writing a module that plays something else.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "mkmusic/score.h"

namespace {
mkmusic::Song two_four() { return {"test", mkmusic::Style::polka, 8, 2, 100, {}}; }

bool operator==(const mkmusic::Note& a, const mkmusic::Note& b) { return a.row == b.row && a.length == b.length && a.midi == b.midi; }
}  // namespace

TEST(Score, ANoteKeepsTheOctaveBeforeItAndTakesTheSongsUnit)
{
    const mkmusic::Tune tune = {"d5 e f#:4 | r bb4:6 | c:8", "D | Bb | C"};
    const std::vector<mkmusic::Note> want = {{0, 2, 74}, {2, 2, 76}, {4, 4, 78}, {8, 2, -1}, {10, 6, 70}, {16, 8, 60}};
    const std::vector<mkmusic::Note> got = mkmusic::notes_of(two_four(), tune);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(got[i] == want[i]) << "note " << i << ": row " << got[i].row << " length " << got[i].length << " midi " << got[i].midi;
}

TEST(Score, MistakesAreRefused)
{
    struct Case {
        const char* what;
        mkmusic::Tune tune;
    };
    const Case notes[] = {
        {"a bar line inside a bar", {"c5 d5 | e5:4", "C | C"}},
        {"the last bar not filled", {"c5:8 | d5", "C | C"}},
        {"not a note", {"h5:8", "C"}},
        {"a note of no length", {"c5:0 c5:8", "C"}},
        {"something after the length", {"c5:8x", "C"}},
    };
    for (const Case& c : notes) EXPECT_THROW(mkmusic::notes_of(two_four(), c.tune), std::runtime_error) << c.what;

    // The chords must fit the tune, bar for bar.
    const Case chords[] = {
        {"a bar too few", {"c5:8 | c5:8", "C"}},
        {"a bar too many", {"c5:8", "C | G"}},
        {"three chords in a bar of two beats", {"c5:8", "C F G"}},
        {"an unknown chord", {"c5:8", "Cmaj9"}},
    };
    for (const Case& c : chords) {
        mkmusic::Song song = two_four();
        song.form = {{&c.tune, mkmusic::Lead::flute, mkmusic::Fourth::none}};
        EXPECT_THROW(mkmusic::arrange(song), std::runtime_error) << c.what;
    }
    // A waltz's patterns in a bar of two beats.
    const mkmusic::Tune bar = {"c5:8", "C"};
    mkmusic::Song waltz = two_four();
    waltz.style = mkmusic::Style::waltz;
    waltz.form = {{&bar, mkmusic::Lead::flute, mkmusic::Fourth::none}};
    EXPECT_THROW(mkmusic::arrange(waltz), std::runtime_error) << "a dance of another metre";
    // And a song whose chords fit is arranged.
    const mkmusic::Tune good = {"c5:8 | c5:8", "C | F G"};
    mkmusic::Song song = two_four();
    song.form = {{&good, mkmusic::Lead::flute, mkmusic::Fourth::none}};
    EXPECT_NO_THROW(mkmusic::arrange(song));
}
