// The module player: playing once and looped on the headless backend's virtual clock, stopping,
// refusing damaged files, and the real thing through SDL's disk and missing audio drivers.
#include <gtest/gtest.h>
#include <xmp.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backend_guard.h"
#include "child.h"
#include "platform/headless.h"
#include "platform/music.h"
#include "platform/music_internal.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "render_pass.h"

namespace {
std::string game_file(const char* name) { return std::string(GAME_DIR) + "/" + name; }

std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string write_scratch(const std::string& name, const std::vector<uint8_t>& bytes)
{
    const std::string path = std::string(BINARY_DIR) + "/music_test_" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Sets an environment variable for one test and puts the old value back.
struct ScopedEnv {
    std::string name;
    bool had;
    std::string old;
    ScopedEnv(const char* n, const std::string& value) : name(n), had(std::getenv(n) != nullptr), old(had ? std::getenv(n) : "")
    {
        setenv(n, value.c_str(), 1);
    }
    ~ScopedEnv() { had ? setenv(name.c_str(), old.c_str(), 1) : unsetenv(name.c_str()); }
};

struct HeadlessMusic : ::testing::Test {
    void SetUp() override
    {
        select_backend(Backend::headless);
        ASSERT_EQ(allegro_init(), 0);
        reserve_voices(8, -1);
        ASSERT_EQ(install_sound(-1, 0, nullptr), 0);
        ASSERT_EQ(install_mod(8), 0);
    }
    void TearDown() override
    {
        set_trace_sink(nullptr);
        remove_sound();
        allegro_exit();
    }
};
}  // namespace

TEST_F(HeadlessMusic, PlayingOnceEndsByItselfAfterTheModulesLength)
{
    Module* m = load_mod(game_file("music2.mod").c_str());
    ASSERT_NE(m, nullptr);
    const int64_t length = mod_duration_ms(m);
    ASSERT_GT(length, 60000);
    std::vector<std::string> traced;
    set_trace_sink([&](const std::string& line) { traced.push_back(line); });

    play_mod(m, 0);
    EXPECT_EQ(traced, std::vector<std::string>{"music music2.mod"});
    EXPECT_NE(is_mod_playing(), 0);
    headless::advance(static_cast<uint64_t>(length) - 20);
    EXPECT_NE(is_mod_playing(), 0);
    headless::advance(40);
    EXPECT_EQ(is_mod_playing(), 0);
    headless::advance(10 * static_cast<uint64_t>(length));
    EXPECT_EQ(is_mod_playing(), 0) << "nothing loops unless asked";

    // Started again, it plays from its beginning for its whole length once more.
    play_mod(m, 0);
    headless::advance(static_cast<uint64_t>(length) - 20);
    EXPECT_NE(is_mod_playing(), 0);
    destroy_mod(m);
    EXPECT_EQ(is_mod_playing(), 0) << "a released module cannot go on playing";
}

TEST_F(HeadlessMusic, LoopedPlaysUntilStoppedAndStopIsImmediate)
{
    Module* intro = load_mod(game_file("intro.mod").c_str());
    Module* track = load_mod(game_file("music1.mod").c_str());
    ASSERT_NE(intro, nullptr);
    ASSERT_NE(track, nullptr);
    play_mod(intro, 1);
    headless::advance(5 * static_cast<uint64_t>(mod_duration_ms(intro)));
    EXPECT_NE(is_mod_playing(), 0);
    stop_mod();
    EXPECT_EQ(is_mod_playing(), 0);

    // A new module replaces the playing one and is timed from its own start.
    play_mod(intro, 0);
    headless::advance(1000);
    play_mod(track, 0);
    headless::advance(static_cast<uint64_t>(mod_duration_ms(track)) - 20);
    EXPECT_NE(is_mod_playing(), 0);
    destroy_mod(intro);
    destroy_mod(track);
}

// Each damage made to a good module, and whether load_mod must refuse it.
TEST_F(HeadlessMusic, DamagedFilesAreRefused)
{
    const std::vector<uint8_t> good = read_file(game_file("intro.mod"));
    ASSERT_GT(good.size(), 2000u);
    auto with = [&](const std::function<void(std::vector<uint8_t>&)>& damage) {
        std::vector<uint8_t> b = good;
        damage(b);
        return b;
    };
    auto sample_length_at = [](int i) { return static_cast<size_t>(20 + 30 * i + 22); };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"header only", with([](auto& b) { b.resize(1084); })},
        {"truncated in the patterns", with([](auto& b) { b.resize(1084 + 1024 + 500); })},
        {"truncated by one byte", with([](auto& b) { b.pop_back(); })},
        {"wrong signature", with([](auto& b) { std::memcpy(&b[1080], "XXXX", 4); })},
        {"eight channels", with([](auto& b) { std::memcpy(&b[1080], "8CHN", 4); })},
        {"sample length past the end", with([&](auto& b) { b[sample_length_at(0)] = 0xff; })},
        {"loop past its sample", with([&](auto& b) { b[sample_length_at(1) + 4] = 0xff; })},
        {"volume above 64", with([&](auto& b) { b[sample_length_at(2) + 3] = 200; })},
        {"no song", with([](auto& b) { b[950] = 0; })},
        {"pattern number out of range", with([](auto& b) { b[952] = 200; })},
        {"order names a pattern that is not there", with([](auto& b) { b[953] = 100; })},
        {"random bytes", with([](auto& b) { for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 7919u >> 3); })},
    };
    for (const auto& c : cases) {
        const std::string path = write_scratch("damaged.mod", c.bytes);
        Module* m = load_mod(path.c_str());
        EXPECT_EQ(m, nullptr) << c.name;
        if (m) destroy_mod(m);
        EXPECT_EQ(load_mod_from_memory(c.bytes.data(), c.bytes.size(), "x"), nullptr) << c.name;
    }
    std::remove(write_scratch("damaged.mod", {}).c_str());

    EXPECT_EQ(load_mod(game_file("no-such.mod").c_str()), nullptr);
    EXPECT_EQ(load_mod(GAME_DIR), nullptr) << "a directory";
    EXPECT_EQ(load_mod(nullptr), nullptr);

    // The same bytes undamaged load, so each case above failed for its own damage.
    Module* m = load_mod(write_scratch("good.mod", good).c_str());
    EXPECT_NE(m, nullptr);
    destroy_mod(m);
}

TEST(Music, WithoutAnAudioDriverThereIsNoSoundAndNothingPlays)
{
    ScopedBackend window(Backend::window);
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    EXPECT_LT(install_sound(-1, 0, nullptr), 0);
    EXPECT_LT(install_mod(8), 0);
    Module* m = load_mod(game_file("music3.mod").c_str());
    ASSERT_NE(m, nullptr);
    play_mod(m, 0);
    EXPECT_EQ(is_mod_playing(), 0);
    destroy_mod(m);
    remove_sound();
}

namespace {
// Whether SDL's thread of an open playback device is there in this process: it mixes until the
// device is closed, and only closing it ends the thread.
bool audio_thread_alive()
{
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        if (read_text((task.path() / "comm").c_str()).starts_with("SDLAudioP")) return true;
    return false;
}
}  // namespace

namespace {
// Plays a module into out, then exits where it stands once it mixes; what the exit found is the
// process's status.
int exit_while_mixing(const std::string& out)
{
    ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", out), delay("SDL_DISKAUDIODELAY", "0");
    select_backend(Backend::window);
    // Registered first, so it runs after everything the player registers, before the statics go.
    std::atexit([] { std::_Exit(audio_thread_alive() ? 1 : 0); });
    if (install_sound(-1, 0, nullptr) != 0 || install_mod(8) != 0) return 3;
    Module* m = load_mod(game_file("intro.mod").c_str());
    if (!m) return 4;
    play_mod(m, 1);
    while (std::ifstream(out, std::ios::binary | std::ios::ate).tellg() < 1 << 20)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // mixing now
    if (!audio_thread_alive()) return 5;
    std::exit(1);
}
}  // namespace

// A program made to exit where it stands (Xlib does when the X server dies) destroys the player's
// statics: the audio thread must have stopped mixing from them before, so the device's thread is
// gone by then. The player registers its exit handler once a process, at its first sound, so an
// earlier test would have put it before the check: the check runs in a new process of this program.
TEST(Music, AnExitWhereTheProgramStandsStopsTheDeviceBeforeAnythingIsDestroyed)
{
    const std::string out = std::string(BINARY_DIR) + "/music_test_exit.raw";
    constexpr const char* alone = "KRALOVANKA_TEST_EXIT_WHILE_MIXING";
    if (std::getenv(alone)) std::_Exit(exit_while_mixing(out));
    const int status = in_child([&] {
        ::setenv(alone, "1", 1);
        std::string filter = "--gtest_filter=Music.AnExitWhereTheProgramStandsStopsTheDeviceBeforeAnythingIsDestroyed";
        std::string name = "kralovanka_tests";
        char* argv[] = {name.data(), filter.data(), nullptr};
        ::execv("/proc/self/exe", argv);
        return 6;
    }, 60);
    std::remove(out.c_str());
    EXPECT_EQ(status, 0) << (status == 1 ? "the device was still open" : status == 5 ? "no audio thread seen while it mixed" : "could not play");
}

namespace {
// What SDL's disk driver wrote for one module played once at the given music level: what the device
// would have sent to the speakers, as fast as it can be written.
std::vector<uint8_t> heard_through_disk(const char* module, int level)
{
    const std::string out = std::string(BINARY_DIR) + "/music_test_disk_" + module + "_" + std::to_string(level) + ".raw";
    std::remove(out.c_str());
    {
        ScopedBackend window(Backend::window);
        ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", out), delay("SDL_DISKAUDIODELAY", "0");
        EXPECT_TRUE(set_setting("sound.music", std::to_string(level)));
        EXPECT_EQ(install_sound(-1, 0, nullptr), 0);
        EXPECT_EQ(install_mod(8), 0);
        Module* m = load_mod(game_file(module).c_str());
        EXPECT_NE(m, nullptr);
        play_mod(m, 0);
        EXPECT_NE(is_mod_playing(), 0);
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (is_mod_playing() && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        EXPECT_EQ(is_mod_playing(), 0) << "still playing after a minute of writing as fast as it can";
        destroy_mod(m);
        remove_sound();
        set_setting("sound.music", "100");
    }
    std::vector<uint8_t> heard = read_file(out);
    std::remove(out.c_str());
    return heard;
}

int16_t sample_at(const std::vector<uint8_t>& v, size_t i) { return static_cast<int16_t>(v[i] | v[i + 1] << 8); }
}  // namespace

// At the full level the device gets the module rendered once, whole, followed by silence.
TEST(Music, ThroughSdlTheModulePlaysOnceWhole)
{
    const std::vector<uint8_t> heard = heard_through_disk("intro.mod", 100);

    // What libxmp renders in one pass with the player's settings.
    const std::vector<int16_t> pass = render_pass(game_file("intro.mod"));
    ASSERT_FALSE(pass.empty());
    const auto* bytes = reinterpret_cast<const uint8_t*>(pass.data());
    const std::vector<uint8_t> expected(bytes, bytes + pass.size() * sizeof(int16_t));

    // The device sent silence from its opening until play_mod: line the two up at the first sound.
    auto first_sound = [](const std::vector<uint8_t>& v) { return std::find_if(v.begin(), v.end(), [](uint8_t b) { return b != 0; }) - v.begin(); };
    const long lead_in = first_sound(heard) - first_sound(expected);
    ASSERT_GE(lead_in, 0);
    ASSERT_EQ(lead_in % 4, 0) << "whole stereo frames";
    ASSERT_GE(heard.size(), expected.size() + static_cast<size_t>(lead_in));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), heard.begin() + lead_in)) << "the sound differs from one pass";
    EXPECT_TRUE(std::all_of(heard.begin() + lead_in + static_cast<long>(expected.size()), heard.end(), [](uint8_t b) { return b == 0; }))
        << "something sounded after the end";
    int peak = 0;
    for (size_t i = 0; i + 1 < expected.size(); i += 2) peak = std::max(peak, std::abs(static_cast<int>(sample_at(expected, i))));
    EXPECT_GT(peak, 8000) << "the device got silence";
}

// The music level scales every sample the device gets, so the peak follows it; at 0 the module
// still plays its whole length in silence, so that the in-game tracks keep their turns.
TEST(Music, TheMusicLevelScalesWhatTheDeviceGets)
{
    const std::vector<int16_t> pass = render_pass(game_file("music2.mod"));
    ASSERT_FALSE(pass.empty());
    int full_peak = 0;
    for (int16_t s : pass) full_peak = std::max(full_peak, std::abs(static_cast<int>(s)));
    for (int level : {30, 0}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<uint8_t> heard = heard_through_disk("music2.mod", level);
        ASSERT_GE(heard.size(), pass.size() * 2) << "the module played its whole length";
        int peak = 0;
        for (size_t i = 0; i + 1 < heard.size(); i += 2) peak = std::max(peak, std::abs(static_cast<int>(sample_at(heard, i))));
        EXPECT_EQ(peak, full_peak * level / 100);
        if (level == 0) continue;
        // Sample for sample: the first sound heard is the pass's first sound at the level.
        size_t first = 0;
        while (first + 1 < heard.size() && sample_at(heard, first) == 0) first += 2;
        size_t lead = 0;
        while (lead < pass.size() && pass[lead] * level / 100 == 0) ++lead;
        ASSERT_LT(first + 1, heard.size());
        size_t mismatches = 0;
        for (size_t i = 0; lead + i < pass.size() && first + 2 * i + 1 < heard.size(); ++i)
            mismatches += sample_at(heard, first + 2 * i) != static_cast<int16_t>(pass[lead + i] * level / 100);
        EXPECT_EQ(mismatches, 0u);
    }
}
