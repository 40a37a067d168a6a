// The five generated modules, as the player hears them (libxmp with the game's settings) and as a
// player we did not write reads them (the xmp command).
#include <gtest/gtest.h>
#include <xmp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/music.h"
#include "render_pass.h"

namespace {
struct Expected {
    const char* file;
    double min_seconds, max_seconds;
    friend void PrintTo(const Expected& e, std::ostream* os) { *os << e.file; }
};
constexpr std::array<Expected, 5> modules = {{
    {"intro.mod", 45, 80},  // a festive minute
    {"music1.mod", 60, 180},
    {"music2.mod", 60, 180},
    {"music3.mod", 60, 180},
    {"music4.mod", 60, 180},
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
    EXPECT_LT(longest_quiet(r), 1.0) << "a silence gap";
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
