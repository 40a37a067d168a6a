// The session recorder: where it writes, that it keeps the session before, and that what it writes
// while a script plays replays to the same end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "child.h"
#include "game_fixture.h"
#include "platform/settings.h"
#include "shell/language.h"
#include "shell/recorder.h"
#include "replay/replay.h"

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
std::string read(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Env {
    const char* name;
    std::optional<std::string> value;
};

// Sets the variables for the life of the object and puts back what was there.
class ScopedEnv {
public:
    explicit ScopedEnv(std::initializer_list<Env> vars)
    {
        for (const Env& v : vars) {
            const char* old = std::getenv(v.name);
            saved_.push_back({v.name, old ? std::optional<std::string>(old) : std::nullopt});
            v.value ? setenv(v.name, v.value->c_str(), 1) : unsetenv(v.name);
        }
    }
    ~ScopedEnv()
    {
        for (const Env& v : saved_) v.value ? setenv(v.name, v.value->c_str(), 1) : unsetenv(v.name);
    }

private:
    std::vector<Env> saved_;
};

// The lines of a script that start with prefix, the prefix cut off.
std::vector<std::string> lines_after(const std::string& script, const std::string& prefix)
{
    std::vector<std::string> out;
    std::istringstream in(script);
    for (std::string l; std::getline(in, l);)
        if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
    return out;
}

std::vector<std::string> words(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::istringstream in(l);
        for (std::string w; in >> w;) out.push_back(w);
    }
    return out;
}
}  // namespace

TEST(Recorder, WritesWhereTheEnvironmentSays)
{
    const struct {
        std::optional<std::string> record, state, home;
        fs::path want;
    } cases[] = {
        {std::nullopt, "/st", "/h", "/st/kralovanka/last.replay"},
        {std::nullopt, std::nullopt, "/h", "/h/.local/state/kralovanka/last.replay"},
        {"/tmp/mine.replay", "/st", "/h", "/tmp/mine.replay"},
        {"", "/st", "/h", ""},  // set but empty: not recorded
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        ScopedEnv env{{"KRALOVANKA_RECORD", c.record}, {"XDG_STATE_HOME", c.state}, {"HOME", c.home}};
        EXPECT_EQ(soubor_nahravky(), c.want) << "KRALOVANKA_RECORD=" << c.record.value_or("(unset)")
                                             << " XDG_STATE_HOME=" << c.state.value_or("(unset)");
    }
}

TEST(Recorder, KeepsThePreviousSessionAndMakesTheFolder)
{
    ScratchFolder folder{"recorder-files", false};
    const fs::path last = fs::current_path() / "state" / "kralovanka" / "last.replay";
    ASSERT_TRUE(zacni_nahravat(last, 7, 8, {}));
    skonci_nahravani(0);
    const std::string first = read(last);
    EXPECT_NE(first.find("seed game 7\nseed title 8\n"), std::string::npos) << first;

    // The settings that are not the defaults follow the seeds.
    ASSERT_TRUE(set_setting("text.speed", "fast"));
    ASSERT_TRUE(set_setting("picture.scale", "fill"));
    ASSERT_TRUE(zacni_nahravat(last, 9, 10, {"-nosound"}));
    skonci_nahravani(0);
    load_settings();
    EXPECT_EQ(read(last.parent_path() / "previous.replay"), first);
    EXPECT_NE(read(last).find("#args -nosound\nseed game 9\nseed title 10\nlanguage cs\nset text.speed fast\nset picture.scale fill\n"),
              std::string::npos)
        << read(last);

    // A file of the player's own choosing is written as it is, with nothing kept beside it.
    fs::remove(last.parent_path() / "previous.replay");
    const fs::path mine = last.parent_path() / "mine.replay";
    std::ofstream(mine) << "old";
    ASSERT_TRUE(zacni_nahravat(mine, 1, 2, {}));
    skonci_nahravani(0);
    EXPECT_FALSE(fs::exists(last.parent_path() / "previous.replay"));
    EXPECT_EQ(read(mine).find("old"), std::string::npos);

    // A folder that cannot be made: the game plays unrecorded.
    std::ofstream(fs::current_path() / "blocker") << "a file";
    EXPECT_FALSE(zacni_nahravat(fs::current_path() / "blocker" / "last.replay", 1, 2, {}));
}

// Copies of the game playing at once each keep their session: a copy never renames or replaces the
// file another one is still recording into.
TEST(Recorder, CopiesPlayingAtOnceEachKeepTheirSession)
{
    ScratchFolder folder{"recorder-copies", false};
    const fs::path last = fs::current_path() / "last.replay";
    ASSERT_TRUE(zacni_nahravat(last, 1, 1, {}));  // this process goes on recording meanwhile
    for (uint32_t seed : {2u, 3u})  // two more copies, one after the other
        EXPECT_EQ(in_child([&] {
            if (!zacni_nahravat(last, seed, seed, {})) return 1;
            skonci_nahravani(0);
            return 0;
        }),
                  0);
    skonci_nahravani(0);
    std::map<std::string, int> where;  // each session's seed, in how many files whole
    for (const auto& e : fs::directory_iterator(".")) {
        const std::string text = read(e.path());
        for (const std::string& seed : lines_after(text, "seed game "))
            if (text.find("\nexpect screen") != std::string::npos) ++where[seed];
    }
    EXPECT_EQ(where, (std::map<std::string, int>{{"1", 1}, {"2", 1}, {"3", 1}}));
    EXPECT_TRUE(fs::exists(last)) << "the one that started first still has last.replay";
}

// A pipe, a device or a link where the session would go is refused at once, like any file that is
// not a plain one: the game plays unrecorded instead of waiting for a reader.
TEST(Recorder, APipeOrADeviceIsNoRecording)
{
    ScratchFolder folder{"recorder-pipe", false};
    ASSERT_EQ(::mkfifo("pipe.replay", 0600), 0);
    ASSERT_EQ(::mkfifo("last.replay", 0600), 0);
    fs::create_symlink("/dev/null", "link.replay");
    for (const fs::path& p : {fs::current_path() / "pipe.replay", fs::current_path() / "last.replay", fs::path("/dev/null"),
                             fs::current_path() / "link.replay"})
        EXPECT_EQ(in_child([&] { return zacni_nahravat(p, 1, 2, {}) ? 1 : 0; }), 0)
            << p << (fs::exists(p) ? "" : " is gone");
    EXPECT_TRUE(fs::is_fifo("last.replay")) << "left as it is";
}

// Each test script plays with the recorder on; the recording then replays in a fresh folder, reaches
// the state it wrote down, and saves the same save.ulo. A script that starts from a damaged file plays
// what the recording cannot know of.
TEST(Recorder, EveryTestScriptRecordsAScriptThatReplaysToTheSameEnd)
{
    for (const auto& entry : fs::directory_iterator(fs::path(TEST_DIR) / "replays")) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string script = read(entry.path());
        if (script.find("#damaged ") != std::string::npos) continue;
        const auto args = words(lines_after(script, "#args "));
        const auto removed = words(lines_after(script, "#remove "));
        std::string recording, saved;
        {
            ScratchFolder folder{"recorder-play"};
            for (const auto& f : removed) fs::remove(f);
            load_settings();  // the folder's, before the recording begins, as the window game does
            // As the window game does: the language is chosen before the recording starts, which writes it.
            nastav_jazyk(zvol_jazyk(args, settings().lang, ""));
            ASSERT_TRUE(zacni_nahravat(fs::current_path() / "session.replay", 1, 1 ^ 0x5EEDu, args));
            std::ostringstream out, err;
            ASSERT_EQ(prehraj(script, args, out, err), 0) << out.str() << err.str();
            const auto exits = lines_after(out.str(), "exit ");
            ASSERT_FALSE(exits.empty());
            skonci_nahravani(std::stoi(exits.back()));
            recording = read("session.replay");
            if (fs::exists("save.ulo")) saved = read("save.ulo");
        }
        EXPECT_EQ(words(lines_after(recording, "#args ")), args);
        ASSERT_NE(recording.find("\nexpect "), std::string::npos) << recording;

        ScratchFolder folder{"recorder-replay"};
        for (const auto& f : removed) fs::remove(f);
        std::ostringstream out, err;
        EXPECT_EQ(prehraj(recording, args, out, err), 0) << recording << out.str() << err.str();
        EXPECT_EQ(fs::exists("save.ulo") ? read("save.ulo") : "", saved);
    }
}

// The title's and the information screen's time is kept, as long as the player took (up to the
// watcher's tick that the replay's click waits for); the game screen's is not.
TEST(Recorder, KeepsTheWaitsOfTheTitleAndTheInformationScreenOnly)
{
    ScratchFolder folder{"recorder-waits"};
    ASSERT_TRUE(zacni_nahravat(fs::current_path() / "session.replay", 1, 1 ^ 0x5EEDu, {}));
    std::ostringstream out, err;
    ASSERT_EQ(prehraj("wait 3000\ntitle info\nwait 2000\ncontinue\ntitle new\nwait 5000\nhint\n", {}, out, err), 0)
        << out.str() << err.str();
    skonci_nahravani(0);
    const std::string recording = read("session.replay");
    const auto waits = lines_after(recording, "wait ");
    ASSERT_EQ(waits.size(), 3u) << recording;
    EXPECT_GE(std::stoi(waits[0]), 3000);
    EXPECT_LE(std::stoi(waits[0]), 3101);
    EXPECT_GE(std::stoi(waits[1]), 2000);
    EXPECT_LE(std::stoi(waits[1]), 2120);
    EXPECT_LE(std::stoi(waits[2]), 101) << "back on the title, only the click's way to the watcher's tick";
    EXPECT_NE(recording.find("title new\nhint\nexpect screen game\n"), std::string::npos) << recording;
}
