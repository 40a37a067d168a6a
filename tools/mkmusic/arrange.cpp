// From the score to rows: the lead plays the tune, the bass and the plucked accompaniment follow the
// chords in the song's dance, and the fourth channel adds drums, a second voice or a held chord tone.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "instruments.h"
#include "score.h"

namespace mkmusic {
namespace {

struct Chord {
    int root = 0;                 // pitch class, 0 = C
    std::vector<int> intervals;  // from the root, ascending
};

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

int pitch_class(char letter)
{
    static constexpr int classes[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    return classes[letter - 'a'];
}

std::vector<std::string> words(const char* text)
{
    std::vector<std::string> out;
    std::string w;
    for (const char* p = text;; ++p) {
        if (*p == '\0' || *p == '|' || std::isspace(static_cast<unsigned char>(*p))) {
            if (!w.empty()) out.push_back(w);
            w.clear();
            if (*p == '|') out.push_back("|");
            if (*p == '\0') break;
        } else {
            w += *p;
        }
    }
    return out;
}

std::vector<Note> parse_melody(const char* text, int unit, int rows_per_bar, int& rows)
{
    std::vector<Note> out;
    int row = 0, octave = 4;
    for (const std::string& w : words(text)) {
        if (w == "|") {
            if (row % rows_per_bar != 0) fail("bar line at row " + std::to_string(row) + " in \"" + text + "\"");
            continue;
        }
        size_t i = 0;
        int midi = -1;
        if (w[0] == 'r') {
            i = 1;
        } else if (w[0] >= 'a' && w[0] <= 'g') {
            int pc = pitch_class(w[0]);
            i = 1;
            if (i < w.size() && w[i] == '#') ++pc, ++i;
            else if (i < w.size() && w[i] == 'b') --pc, ++i;
            if (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) octave = w[i++] - '0';
            midi = 12 * (octave + 1) + pc;
        } else {
            fail("bad note \"" + w + "\"");
        }
        int length = unit;
        if (i < w.size() && w[i] == ':') {
            // The whole rest of the word is the length: "c5:4x" is a mistake, not a c5:4.
            const auto [end, error] = std::from_chars(w.data() + i + 1, w.data() + w.size(), length);
            if (error != std::errc() || end == w.data() + i + 1) fail("bad note \"" + w + "\"");
            i = static_cast<size_t>(end - w.data());
        }
        if (i != w.size() || length <= 0) fail("bad note \"" + w + "\"");
        out.push_back({row, length, midi});
        row += length;
    }
    if (row % rows_per_bar != 0) fail(std::string("tune does not fill its last bar: \"") + text + "\"");
    rows = row;
    return out;
}

Chord parse_chord(const std::string& w)
{
    if (w.empty() || w[0] < 'A' || w[0] > 'G') fail("bad chord \"" + w + "\"");
    Chord c;
    c.root = pitch_class(static_cast<char>(w[0] - 'A' + 'a'));
    size_t i = 1;
    if (i < w.size() && w[i] == '#') ++c.root, ++i;
    else if (i < w.size() && w[i] == 'b') --c.root, ++i;
    c.root = (c.root + 12) % 12;
    const std::string q = w.substr(i);
    if (q.empty()) c.intervals = {0, 4, 7};
    else if (q == "m") c.intervals = {0, 3, 7};
    else if (q == "7") c.intervals = {0, 4, 7, 10};
    else if (q == "m7") c.intervals = {0, 3, 7, 10};
    else if (q == "dim") c.intervals = {0, 3, 6};
    else fail("bad chord \"" + w + "\"");
    return c;
}

// One entry a row: the chord sounding there.
std::vector<Chord> parse_chords(const char* text, int rows_per_bar, int rows)
{
    std::vector<Chord> out;
    std::vector<std::string> bar;
    auto end_bar = [&] {
        if (bar.empty()) fail(std::string("empty bar in chords \"") + text + "\"");
        if (rows_per_bar % static_cast<int>(bar.size()) != 0) fail("chords do not divide the bar: " + bar[0]);
        const int each = rows_per_bar / static_cast<int>(bar.size());
        for (const std::string& w : bar) {
            const Chord c = parse_chord(w);
            for (int r = 0; r < each; ++r) out.push_back(c);
        }
        bar.clear();
    };
    for (const std::string& w : words(text)) {
        if (w == "|") end_bar();
        else bar.push_back(w);
    }
    end_bar();
    if (static_cast<int>(out.size()) != rows)
        fail(std::string("chords and tune differ in length: \"") + text + "\"");
    return out;
}

bool in_chord(const Chord& c, int midi)
{
    const int pc = ((midi - c.root) % 12 + 12) % 12;
    return std::find(c.intervals.begin(), c.intervals.end(), pc) != c.intervals.end();
}

// The chord's tones from `low` upwards, `count` of them.
std::vector<int> chord_tones(const Chord& c, int low, int count)
{
    std::vector<int> out;
    for (int m = low; static_cast<int>(out.size()) < count; ++m)
        if (in_chord(c, m)) out.push_back(m);
    return out;
}

int bass_root(const Chord& c) { return 40 + ((c.root - 4) % 12 + 12) % 12; }  // E2 .. D#3

int bass_fifth(const Chord& c)
{
    const int fifth = bass_root(c) + 7;
    return fifth > 55 ? fifth - 12 : fifth;
}

// A second voice under the tune: a chord tone a third below, else a sixth, else a fourth.
int harmony_below(const Chord& c, int midi)
{
    for (int gap : {3, 4, 8, 9, 5})
        if (in_chord(c, midi - gap)) return midi - gap;
    return -1;
}

// The Amiga pans channels 1 and 4 left, 2 and 3 right. The tune (0) and the accompaniment (2) go
// left, the bass (1) and the fourth voice (3) right, so that neither side outweighs the other.
constexpr std::array<size_t, channels> physical = {0, 2, 3, 1};

class Writer {
public:
    Writer(const Song& song, const std::vector<Voice>& voices) : song_(song), voices_(voices) {}

    std::vector<Row> rows;
    int base = 0;  // row of the current section's start

    void grow(int count) { rows.resize(static_cast<size_t>(base + count)); }

    void note(int channel, int row, Instrument instrument, int midi, int volume)
    {
        const Voice& v = voices_[static_cast<size_t>(instrument)];
        const int index = v.fixed_note >= 0 ? v.fixed_note : midi - v.midi_at_c2 + 12;
        if (index < 0 || index >= notes_in_range)
            fail(song_.title + ": note " + std::to_string(midi) + " out of range for " + v.sample.name);
        Cell& c = at(channel, row);
        c.note = index;
        c.sample = static_cast<int>(instrument) + 1;
        c.effect = 0xC;
        c.param = std::clamp(static_cast<int>(std::lround(volume * song_.gain)), 0, 64);
        sustained_[channel] = v.sample.loop_length > 0;
    }

    // Lets the channel die away: its volume falls by `speed` each tick, from this row on.
    void fade(int channel, int row, int speed)
    {
        Cell& c = at(channel, row);
        if (c.note >= 0 || c.has_effect()) return;
        c.effect = 0xA;
        c.param = speed & 0x0f;
    }

    // A held tone on this channel that nothing else will end.
    bool sustained(int channel) const { return sustained_[channel]; }
    void ended(int channel) { sustained_[channel] = false; }

private:
    Cell& at(int channel, int row)
    {
        const size_t index = static_cast<size_t>(base + row);
        if (index >= rows.size()) fail(song_.title + ": row past the section");
        return rows[index][physical[static_cast<size_t>(channel)]];
    }

    const Song& song_;
    const std::vector<Voice>& voices_;
    std::array<bool, channels> sustained_{};
};

Instrument lead_instrument(Lead l)
{
    return l == Lead::flute ? Instrument::flute : l == Lead::horn ? Instrument::horn : Instrument::pluck;
}

// The accompaniment's pattern in a bar: (row, index into the chord's tones from G3 up).
std::vector<std::pair<int, int>> accompaniment(Style s, bool full)
{
    switch (s) {
    case Style::march: return full ? std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {4, 1}, {6, 2}}
                                   : std::vector<std::pair<int, int>>{{2, 1}, {6, 2}};
    case Style::polka: return full ? std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {6, 1}, {7, 2}}
                                   : std::vector<std::pair<int, int>>{{2, 1}, {6, 2}};
    case Style::waltz: return full ? std::vector<std::pair<int, int>>{{4, 1}, {6, 2}, {8, 3}, {10, 2}}
                                   : std::vector<std::pair<int, int>>{{4, 1}, {8, 2}};
    }
    return {};
}

struct Hit {
    int row;
    Instrument drum;
    int volume;
};

std::vector<Hit> drums(Style s)
{
    switch (s) {
    case Style::march:
        return {{0, Instrument::kick, 44}, {2, Instrument::shaker, 22}, {4, Instrument::snare, 30}, {6, Instrument::shaker, 22}};
    case Style::polka:
        return {{0, Instrument::kick, 36}, {2, Instrument::shaker, 20}, {4, Instrument::snare, 18}, {6, Instrument::shaker, 20}};
    case Style::waltz: return {{0, Instrument::kick, 34}, {4, Instrument::shaker, 18}, {8, Instrument::shaker, 16}};
    }
    return {};
}

void write_section(Writer& w, const Song& song, const Section& s, bool last_of_song)
{
    int rows = 0;
    const std::vector<Note> melody = parse_melody(s.tune->melody, song.unit, song.rows_per_bar, rows);
    const std::vector<Chord> chords = parse_chords(s.tune->chords, song.rows_per_bar, rows);
    const int bar = song.rows_per_bar;
    w.grow(rows);

    // The lead.
    if (s.lead == Lead::none) {
        if (w.sustained(0)) w.fade(0, 0, 4), w.ended(0);
    } else {
        for (const Note& e : melody) {
            if (e.midi < 0) {
                if (w.sustained(0)) w.fade(0, e.row, 8), w.ended(0);
                continue;
            }
            const int accent = e.row % bar == 0 ? 4 : 0;
            w.note(0, e.row, lead_instrument(s.lead), e.midi, s.lead_volume + accent);
        }
    }

    // The bass: the root on the downbeat, the fifth (or the new chord's root) on the half bar.
    const int half = song.style == Style::waltz ? -1 : bar / 2;
    for (int b = 0; b < rows; b += bar) {
        w.note(1, b, Instrument::bass, bass_root(chords[b]), 50);
        if (half > 0) {
            const Chord& c = chords[b + half];
            const bool same = c.root == chords[b].root;
            w.note(1, b + half, Instrument::bass, same ? bass_fifth(c) : bass_root(c), 42);
        } else {
            for (int r = 4; r < bar; r += 4)  // a waltz bass moves only when the chord does
                if (chords[b + r].root != chords[b + r - 4].root)
                    w.note(1, b + r, Instrument::bass, bass_root(chords[b + r]), 42);
        }
    }

    // The plucked accompaniment.
    for (int b = 0; b < rows; b += bar)
        for (auto [r, tone] : accompaniment(song.style, s.full))
            w.note(2, b + r, Instrument::pluck, chord_tones(chords[b + r], 55, 4)[tone], s.full ? 26 : 30);

    // The fourth channel.
    switch (s.fourth) {
    case Fourth::none:
        if (w.sustained(3)) w.fade(3, 0, 4), w.ended(3);
        break;
    case Fourth::drums:
        for (int b = 0; b < rows; b += bar) {
            const bool fill = b + bar == rows && song.style == Style::march && !last_of_song;
            for (const Hit& h : drums(song.style))
                if (!(fill && h.row >= bar / 2)) w.note(3, b + h.row, h.drum, 0, h.volume);
            if (fill)  // a roll into the next section
                for (int r = bar / 2; r < bar; ++r) w.note(3, b + r, Instrument::snare, 0, 20 + 3 * (r - bar / 2));
        }
        break;
    case Fourth::harmony: {
        const Instrument i = s.lead == Lead::pluck ? Instrument::pluck : Instrument::flute;
        for (const Note& e : melody) {
            const int m = e.midi < 0 ? -1 : harmony_below(chords[e.row], e.midi);
            if (m < 0) {
                if (w.sustained(3)) w.fade(3, e.row, 8), w.ended(3);
                continue;
            }
            w.note(3, e.row, i, m, s.lead_volume * 2 / 3);
        }
        break;
    }
    case Fourth::pad: {
        // A recorder holding one tone of each chord, moving as little as it can.
        int held = -1;
        for (int r = 0; r < rows; ++r) {
            if (r > 0 && chords[r].root == chords[r - 1].root && chords[r].intervals == chords[r - 1].intervals) continue;
            const std::vector<int> tones = chord_tones(chords[r], 62, 3);
            int best = tones[0];
            for (int t : tones)
                if (held < 0 ? t == tones[1] : std::abs(t - held) < std::abs(best - held)) best = t;
            if (held < 0) best = tones[1];
            if (best != held) w.note(3, r, Instrument::flute, best, 24);
            held = best;
        }
        break;
    }
    }
    w.base += rows;
}

// The last chord: bass and a rolled chord on the downbeat, everything fading out to silence by the
// end, which comes about two seconds later whatever the tempo.
void write_tail(Writer& w, const Song& song, const Chord& last)
{
    const double row_seconds = 15.0 / song.bpm;
    const int rows = std::max(8, static_cast<int>(std::ceil(2.2 / row_seconds)));
    w.grow(rows);
    w.note(1, 0, Instrument::bass, bass_root(last), 50);
    const std::vector<int> tones = chord_tones(last, 55, 4);
    for (int i = 0; i < 4; ++i) w.note(2, i, Instrument::pluck, tones[static_cast<size_t>(i)], 28);
    // A tune that ends on a rest leaves nothing held over the chord, which would die away long
    // before the fade: a recorder holds the home note instead.
    if (!w.sustained(0) && !w.sustained(3)) w.note(3, 0, Instrument::flute, 60 + last.root, 36);
    // Falling by 5 a row, the loudest voice reaches 0 on the second-last row; the last row stays
    // free for the song's end.
    for (int r = std::max(4, rows - 14); r + 1 < rows; ++r)
        for (int channel = 0; channel < channels; ++channel) w.fade(channel, r, 1);
    w.base += rows;
}
}  // namespace

std::vector<Note> notes_of(const Song& song, const Tune& tune)
{
    int rows = 0;
    return parse_melody(tune.melody, song.unit, song.rows_per_bar, rows);
}

Module arrange(const Song& song)
{
    if (song.form.empty()) fail(song.title + ": no sections");
    // The dances are patterns of a 2/4 bar (march, polka) or a 3/4 bar (waltz).
    if (song.rows_per_bar != (song.style == Style::waltz ? 12 : 8)) fail(song.title + ": its style is a dance of another metre");
    const std::vector<Voice> voices = make_voices();
    Writer w(song, voices);
    // A first row without notes sets the pace.
    w.grow(1);
    w.rows[0][0] = Cell{-1, 0, 0xF, 6};
    w.rows[0][1] = Cell{-1, 0, 0xF, song.bpm};
    w.base = 1;
    for (size_t i = 0; i < song.form.size(); ++i) write_section(w, song, song.form[i], i + 1 == song.form.size());
    int rows = 0;
    const Tune& last = *song.form.back().tune;
    parse_melody(last.melody, song.unit, song.rows_per_bar, rows);
    write_tail(w, song, parse_chords(last.chords, song.rows_per_bar, rows).back());

    Module m;
    m.title = song.title;
    for (const Voice& v : voices) {
        m.samples.push_back(v.sample);
        m.samples.back().volume = 64;
    }
    m.rows = std::move(w.rows);
    return m;
}

}  // namespace mkmusic
