// The five generated modules, as the player hears them (libxmp with the game's settings), as a
// player we did not write reads them (the xmp command), and as their patterns carry the songs.
#include <gtest/gtest.h>
#include <xmp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "mkmusic/instruments.h"
#include "mkmusic/songs.h"
#include "platform/music.h"
#include "render_pass.h"

namespace {
struct Expected {
    const char* file;
    double min_seconds, max_seconds;
    int beats;  // in a bar: 2 for 2/4, 3 for 3/4
    int tonic;  // pitch class of the home chord, 0 = C
    friend void PrintTo(const Expected& e, std::ostream* os) { *os << e.file; }
};
constexpr std::array<Expected, 5> modules = {{
    {"intro.mod", 50, 75, 2, 2},  // a festive minute: "Kočka leze dírou", D major
    {"music1.mod", 60, 200, 2, 7},  // "Skákal pes", G major
    {"music2.mod", 60, 200, 2, 5},  // "Holka modrooká", F major
    {"music3.mod", 60, 200, 3, 2},  // "Ach synku, synku", D major
    {"music4.mod", 60, 200, 2, 10},  // "Pec nám spadla", B flat major
}};

std::string path_of(const char* file) { return std::string(GAME_DIR) + "/" + file; }

struct Render {
    std::vector<int16_t> samples;  // interleaved stereo at 44.1 kHz
    double seconds() const { return samples.size() / 2 / 44100.0; }
};

// One pass, as the player renders it.
Render render(const std::string& path) { return {render_pass(path)}; }

double rms_db(const int16_t* s, size_t n)
{
    double e = 0;
    for (size_t i = 0; i < n; ++i) e += static_cast<double>(s[i]) * s[i];
    return 10 * std::log10(e / std::max<size_t>(n, 1) / 32768.0 / 32768.0 + 1e-20);
}

// The longest stretch, in seconds, of 50 ms windows quieter than -50 dBFS.
double longest_quiet(const Render& r)
{
    const size_t window = 44100 / 20 * 2;
    double longest = 0, run = 0;
    for (size_t i = 0; i + window <= r.samples.size(); i += window) {
        run = rms_db(&r.samples[i], window) < -50 ? run + 0.05 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

std::string run_command(const std::string& command)
{
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (p == nullptr) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

bool have_xmp_command() { return run_command("command -v xmp").find("xmp") != std::string::npos; }

struct EachModule : ::testing::TestWithParam<Expected> {};
}  // namespace

TEST_P(EachModule, PlaysCleanlyForItsLength)
{
    const Expected& e = GetParam();
    xmp_context c = xmp_create_context();
    ASSERT_EQ(xmp_load_module(c, path_of(e.file).c_str()), 0) << e.file;
    xmp_module_info info;
    xmp_get_module_info(c, &info);
    EXPECT_EQ(info.mod->chn, 4);
    EXPECT_NE(std::string(info.mod->type).find("M.K."), std::string::npos) << info.mod->type;
    const int scanned_ms = info.seq_data[0].duration;
    xmp_release_module(c);
    xmp_free_context(c);

    const Render r = render(path_of(e.file));
    EXPECT_GE(r.seconds(), e.min_seconds);
    EXPECT_LE(r.seconds(), e.max_seconds);
    // libxmp's scan, which the headless player times itself by, agrees with what is heard.
    EXPECT_NEAR(scanned_ms / 1000.0, r.seconds(), 0.1);

    int peak = 0;
    for (int16_t s : r.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_LT(peak, 29200) << "peak " << 20 * std::log10(peak / 32768.0) << " dBFS: above -1 dBFS";
    EXPECT_LT(longest_quiet(r), 0.5) << "a silence gap";
}

// The value of a "Name : value" line of xmp's report, or "".
static std::string field(const std::string& report, const std::string& name)
{
    for (size_t at = report.find(name); at != std::string::npos; at = report.find(name, at + 1)) {
        size_t colon = report.find(':', at + name.size());
        size_t end = report.find('\n', at);
        if (colon == std::string::npos || colon > end) continue;
        if (report.find_first_not_of(' ', at + name.size()) != colon) continue;
        size_t start = report.find_first_not_of(' ', colon + 1);
        return report.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return "";
}

TEST_P(EachModule, TheXmpCommandReadsItAlike)
{
    ASSERT_TRUE(have_xmp_command()) << "the xmp command is missing: install the Debian package xmp";
    const Expected& e = GetParam();
    const std::string out = run_command("xmp --load-only -v '" + path_of(e.file) + "' 2>&1");
    const std::string type = field(out, "Module type");
    EXPECT_NE(type.find("M.K."), std::string::npos) << out;
    int minutes = -1, seconds = -1;
    ASSERT_EQ(std::sscanf(field(out, "Duration").c_str(), "%dmin%ds", &minutes, &seconds), 2) << out;
    const int xmp_seconds = minutes * 60 + seconds;

    Module* ours = load_mod(path_of(e.file).c_str());
    ASSERT_NE(ours, nullptr);
    EXPECT_NEAR(xmp_seconds, mod_duration_ms(ours) / 1000.0, 1.0);
    destroy_mod(ours);

    // And it renders the module to sound, not silence, for as long.
    const std::string wav = std::string(BINARY_DIR) + "/xmp-" + e.file + ".wav";
    std::remove(wav.c_str());
    run_command("xmp --nocmd -q -f 22050 -o '" + wav + "' '" + path_of(e.file) + "' 2>&1");
    std::ifstream f(wav, std::ios::binary);
    ASSERT_TRUE(f) << "xmp wrote no " << wav;
    std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::remove(wav.c_str());
    ASSERT_GT(bytes.size(), 44u);
    const size_t n = (bytes.size() - 44) / 2;
    const auto* s = reinterpret_cast<const int16_t*>(bytes.data() + 44);
    EXPECT_NEAR(n / 2 / 22050.0, xmp_seconds, 1.5);
    EXPECT_GT(rms_db(s, n), -30.0);
}

namespace {
// The file's channels: the tune and the plucked chords on the left, the fourth voice and the bass on
// the right.
constexpr size_t lead_channel = 0, fourth_channel = 1, bass_channel = 2, chord_channel = 3;

struct Cell {
    int sample = 0;  // 1-31, 0 for none
    int note = -1;   // index of the period in the three octaves, -1 for none
    int effect = 0, param = 0;
};
using Row = std::array<Cell, 4>;

// The rows the module plays, in order, read from the file's bytes: up to the row that breaks out
// of the last pattern.
std::vector<Row> played_rows(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> b{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::vector<Row> rows;
    if (b.size() < 1084) return rows;
    for (int order = 0; order < b[950]; ++order) {
        const size_t at = 1084 + size_t{b[952 + static_cast<size_t>(order)]} * 1024;
        for (size_t r = 0; r < 64 && at + r * 16 + 16 <= b.size(); ++r) {
            Row row;
            bool last = false;
            for (size_t c = 0; c < 4; ++c) {
                const uint8_t* p = &b[at + r * 16 + c * 4];
                Cell& cell = row[c];
                cell.sample = (p[0] & 0xf0) | p[2] >> 4;
                const int period = (p[0] & 0x0f) << 8 | p[1];
                const auto found = std::find(mkmusic::periods.begin(), mkmusic::periods.end(), period);
                if (found != mkmusic::periods.end()) cell.note = static_cast<int>(found - mkmusic::periods.begin());
                else if (period != 0) ADD_FAILURE() << path << ": period " << period << " is not a note";
                cell.effect = p[2] & 0x0f;
                cell.param = p[3];
                last = last || cell.effect == 0xD;
            }
            rows.push_back(row);
            if (last) return rows;
        }
    }
    return rows;
}

const mkmusic::Song& song_of(const char* file)
{
    static const std::vector<mkmusic::Track> tracks = mkmusic::tracks();
    for (const mkmusic::Track& t : tracks)
        if (t.file_name == file) return t.song;
    throw std::runtime_error(std::string("no song for ") + file);
}

const std::vector<mkmusic::Voice>& voices()
{
    static const std::vector<mkmusic::Voice> v = mkmusic::make_voices();
    return v;
}

// The pitch a cell sounds (a MIDI number), or -1 for no note or a drum.
int pitch(const Cell& c)
{
    if (c.note < 0 || c.sample < 1 || c.sample > static_cast<int>(voices().size())) return -1;
    const mkmusic::Voice& v = voices()[static_cast<size_t>(c.sample - 1)];
    return v.fixed_note >= 0 ? -1 : c.note - 12 + v.midi_at_c2;
}

int sample_of(mkmusic::Lead lead)
{
    const mkmusic::Instrument i = lead == mkmusic::Lead::flute ? mkmusic::Instrument::flute
                                  : lead == mkmusic::Lead::horn ? mkmusic::Instrument::horn
                                                                : mkmusic::Instrument::pluck;
    return static_cast<int>(i) + 1;
}

// Where the music starts (the first bass note: every section has its bass) and where each section
// of the song's form begins; the last entry is where the closing chord begins.
struct Layout {
    int start = -1;
    std::vector<int> section_rows;
};
Layout layout(const std::vector<Row>& rows, const mkmusic::Song& song)
{
    Layout l;
    for (size_t r = 0; r < rows.size() && l.start < 0; ++r)
        if (rows[r][bass_channel].note >= 0) l.start = static_cast<int>(r);
    int row = l.start;
    for (const mkmusic::Section& s : song.form) {
        l.section_rows.push_back(row);
        const std::vector<mkmusic::Note> notes = mkmusic::notes_of(song, *s.tune);
        row += notes.back().row + notes.back().length;
    }
    l.section_rows.push_back(row);
    return l;
}

std::string name_of(int midi)
{
    static const char* names[] = {"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
    return midi < 0 ? "nothing" : names[midi % 12] + std::to_string(midi / 12 - 1);
}
}  // namespace

// Section after section, the lead channel plays the form's tunes as songs.cpp writes them: each note
// at its row, at its pitch, on the section's instrument, sounding for its whole length; a held
// recorder or horn note is let go where the tune rests.
TEST_P(EachModule, TheLeadPlaysTheTunesNoteForNote)
{
    const Expected& e = GetParam();
    const mkmusic::Song& song = song_of(e.file);
    const std::vector<Row> rows = played_rows(path_of(e.file));
    const Layout l = layout(rows, song);
    ASSERT_GE(l.start, 0) << "no bass anywhere";
    ASSERT_LE(l.section_rows.back(), static_cast<int>(rows.size()));
    int checked = 0;
    for (size_t i = 0; i < song.form.size(); ++i) {
        const mkmusic::Section& s = song.form[i];
        if (s.lead == mkmusic::Lead::none) continue;
        const int base = l.section_rows[i];
        bool held = false;
        for (const mkmusic::Note& n : mkmusic::notes_of(song, *s.tune)) {
            const Cell& at = rows[static_cast<size_t>(base + n.row)][lead_channel];
            const std::string where = std::string(e.file) + " section " + std::to_string(i + 1) + " row " + std::to_string(n.row);
            if (n.midi < 0) {
                if (held) {
                    EXPECT_EQ(at.effect, 0xA) << where << ": a held note goes on through the rest";
                }
                EXPECT_EQ(at.note, -1) << where << ": a note where the tune rests";
                held = false;
            } else {
                EXPECT_EQ(pitch(at), n.midi) << where << ": " << name_of(pitch(at)) << " instead of " << name_of(n.midi);
                EXPECT_EQ(at.sample, sample_of(s.lead)) << where;
                held = at.sample >= 1 && voices()[static_cast<size_t>(at.sample - 1)].sample.loop_length > 0;
                ++checked;
            }
            for (int r = 1; r < n.length; ++r) {
                const Cell& inside = rows[static_cast<size_t>(base + n.row + r)][lead_channel];
                EXPECT_TRUE(inside.note < 0 && inside.effect == 0) << where << ": cut after " << r << " of its " << n.length << " rows";
            }
        }
    }
    EXPECT_GT(checked, 0) << "the track has no tune";
    // Nothing else plays on the lead channel: sections without a lead only let the last note go.
    for (size_t i = 0; i < song.form.size(); ++i)
        if (song.form[i].lead == mkmusic::Lead::none) {
            for (int r = l.section_rows[i]; r < l.section_rows[i + 1]; ++r)
                EXPECT_EQ(rows[static_cast<size_t>(r)][lead_channel].note, -1) << e.file << " row " << r << ": a lead note in a section without one";
        }
}

// The bass marks the song's metre: a note on every downbeat and none off the beat, and the kick drum
// only on downbeats; then the track closes on its home chord.
TEST_P(EachModule, FollowsItsMetreAndEndsOnItsHomeChord)
{
    const Expected& e = GetParam();
    const mkmusic::Song& song = song_of(e.file);
    EXPECT_EQ(song.rows_per_bar, 4 * e.beats) << "the tunes are barred in another metre";
    const std::vector<Row> rows = played_rows(path_of(e.file));
    const Layout l = layout(rows, song);
    ASSERT_GE(l.start, 0);
    const int bar = 4 * e.beats, end = l.section_rows.back();
    ASSERT_LE(end, static_cast<int>(rows.size()));
    const int kick = static_cast<int>(mkmusic::Instrument::kick) + 1;
    for (int r = l.start; r < end; ++r) {
        const Row& row = rows[static_cast<size_t>(r)];
        const int in_bar = (r - l.start) % bar;
        if (in_bar == 0) {
            EXPECT_GE(row[bass_channel].note, 0) << e.file << ": no bass on the downbeat of bar " << (r - l.start) / bar + 1;
        }
        if (in_bar % 4 != 0) {
            EXPECT_LT(row[bass_channel].note, 0) << e.file << " row " << r << ": bass off the beat";
        }
        if (row[fourth_channel].sample == kick) {
            EXPECT_EQ(in_bar, 0) << e.file << " row " << r << ": kick off the downbeat";
        }
    }
    EXPECT_EQ((end - l.start) % bar, 0) << "the music stops inside a bar";

    // The closing chord: bass and chord notes from the end of the form on.
    std::set<int> chord;
    int bass = -1;
    for (size_t r = static_cast<size_t>(end); r < rows.size(); ++r) {
        if (pitch(rows[r][bass_channel]) >= 0) bass = pitch(rows[r][bass_channel]);
        if (pitch(rows[r][chord_channel]) >= 0) chord.insert(pitch(rows[r][chord_channel]) % 12);
    }
    EXPECT_EQ(bass % 12, e.tonic) << e.file << ": the last bass note is " << name_of(bass);
    EXPECT_EQ(chord, (std::set<int>{e.tonic, (e.tonic + 4) % 12, (e.tonic + 7) % 12})) << e.file << ": the last chord is not the home chord";
    // And the tune's last note belongs to it.
    int last = -1;
    for (int r = l.start; r < end; ++r)
        if (pitch(rows[static_cast<size_t>(r)][lead_channel]) >= 0) last = pitch(rows[static_cast<size_t>(r)][lead_channel]);
    EXPECT_TRUE(chord.count(last % 12)) << e.file << ": the tune ends on " << name_of(last);
}

INSTANTIATE_TEST_SUITE_P(Music, EachModule, ::testing::ValuesIn(modules),
                         [](const auto& info) { return std::string(info.param.file).substr(0, std::string(info.param.file).find('.')); });

// Played in a row for an hour, no track should stand out as louder or softer than the others.
TEST(Modules, AreEquallyLoud)
{
    std::vector<double> loudness;
    for (const Expected& e : modules) {
        const Render r = render(path_of(e.file));
        ASSERT_FALSE(r.samples.empty()) << e.file;
        loudness.push_back(rms_db(r.samples.data(), r.samples.size()));
        EXPECT_GT(loudness.back(), -22.0) << e.file << " is too soft";
        EXPECT_LT(loudness.back(), -12.0) << e.file << " is too loud";
    }
    const auto [lo, hi] = std::minmax_element(loudness.begin(), loudness.end());
    EXPECT_LT(*hi - *lo, 3.0) << "loudest and softest differ by " << *hi - *lo << " dB";
}
