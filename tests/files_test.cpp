// Files that are not plain files: the reader refuses them at once, and the game meets a pipe in place
// of data.dat, a module or the save as it meets a missing or damaged one. Everything that could wait on
// a pipe runs in a child process that is killed when it takes too long, so a fault fails the test
// instead of stopping the suite.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

#include "child.h"
#include "game_fixture.h"
#include "platform/files.h"
#include "replay/replay.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(WholeFiles, OnlyARegularFileIsRead)
{
    ScratchFolder folder{"files", false};
    std::ofstream("plain") << "12345";
    fs::create_directory("folder");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    struct Case {
        const char* path;
        size_t max;
        ReadResult result;
        std::string bytes;
    };
    for (const Case& c : {Case{"plain", 100, ReadResult::ok, "12345"}, Case{"plain", 5, ReadResult::ok, "12345"},
                          Case{"plain", 3, ReadResult::too_large, "123"}, Case{"missing", 100, ReadResult::missing, ""},
                          Case{"folder", 100, ReadResult::not_a_file, ""}, Case{"pipe", 100, ReadResult::not_a_file, ""},
                          Case{"/dev/zero", 100, ReadResult::not_a_file, ""}}) {
        const int status = in_child([&] {
            std::vector<uint8_t> out;
            const ReadResult r = read_regular_file(c.path, c.max, out);
            return r == c.result && std::string(out.begin(), out.end()) == c.bytes ? 0 : 1;
        });
        EXPECT_EQ(status, 0) << c.path << (status == -1 ? ": still waiting after 10 s" : "");
    }
}

TEST(WholeFiles, AReplacedFileIsAllNewAndLeavesNothingBeside)
{
    ScratchFolder folder{"replace", false};
    std::ofstream("f") << "old";
    const std::vector<uint8_t> bytes(100000, 7);
    ASSERT_TRUE(write_file_atomically("f", bytes));
    EXPECT_EQ(fs::file_size("f"), bytes.size());
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
    EXPECT_FALSE(write_file_atomically("no-such-folder/f", bytes));
    EXPECT_TRUE(is_temporary_of("save.ulo.0123abcd.tmp", "save.ulo"));
    for (const char* other : {"save.ulo.new", "save.ulo.0123abcd", "save.ulo.0123abcx.tmp", "data.dat.0123abcd.tmp"})
        EXPECT_FALSE(is_temporary_of(other, "save.ulo")) << other;
}

namespace {
// The whole game in a folder of its own whose one file is a pipe.
struct PipeInstead : ::testing::Test {
    ScratchFolder folder{"pipe"};
    void pipe_at(const char* name)
    {
        fs::remove(name);
        ASSERT_EQ(::mkfifo(name, 0600), 0);
    }
    // Runs the script in a child; its replay status, with the trace and the console in `trace`.
    int play(const std::string& script, std::string& trace)
    {
        const int status = in_child([&] {
            if (!std::freopen("trace.txt", "w", stdout)) return 99;
            std::ostringstream err;
            const int s = prehraj(script, {}, std::cout, err);
            std::cout.flush();
            return s;
        });
        trace = read_text("trace.txt");
        return status;
    }
};
}  // namespace

TEST_F(PipeInstead, OfTheDatafileEndsWithItsMessage)
{
    pipe_at("data.dat");
    std::string t;
    EXPECT_EQ(play("expect exit 1\n", t), 0) << t;
    EXPECT_NE(t.find("Nemohu nahrat soubor data.dat.\ndata.dat is not a regular file\n"), std::string::npos)
        << "the second line says why: " << t;
}

// A pipe where a script writes or looks: the screenshot takes its place, the expectation fails;
// neither waits for a reader or a writer.
TEST_F(PipeInstead, OfAScreenshotIsReplacedAndOfAnExpectedFileFailsIt)
{
    pipe_at("shot.png");
    std::string t;
    EXPECT_EQ(play("shot shot.png\n", t), 0) << t;
    ASSERT_TRUE(fs::is_regular_file("shot.png")) << "the pipe is still there";
    EXPECT_EQ(read_text("shot.png").substr(0, 4), "\x89PNG");

    pipe_at("size");
    EXPECT_EQ(play("expect file size 0\n", t), 1) << t;
    EXPECT_NE(t.find("size is not a regular file"), std::string::npos) << t;
}

// The replay writes and looks inside its folder only: a link is never followed, whether it is the
// file itself or a folder on the way; such a script is refused before the game starts.
TEST(ScriptFiles, NoLinkLeadsOutOfTheFolder)
{
    ScratchFolder outside{"outside", false};
    const fs::path away = fs::current_path();
    std::ofstream("victim") << "keep me";
    ScratchFolder folder{"links"};
    fs::create_symlink(away / "victim", "out.png");
    fs::create_symlink(away, "sub");
    for (const char* script : {"shot out.png\n", "shot sub/x.png\n", "expect file sub/victim 7\n", "expect file out.png 7\n"}) {
        std::ostringstream out, err;
        EXPECT_EQ(prehraj(script, {}, out, err), 2) << script;
        EXPECT_NE(err.str().find("a link on the way to"), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "") << "nothing is run: " << script;
    }
    EXPECT_EQ(read_text((away / "victim").c_str()), "keep me");
    EXPECT_EQ(std::distance(fs::directory_iterator(away), fs::directory_iterator()), 1) << "nothing written outside";
    // A folder of its own below it is fine.
    fs::create_directory("shots");
    std::ostringstream out, err;
    EXPECT_EQ(prehraj("shot shots/title.png\nexpect file shots/title.png 0\n", {}, out, err), 1) << err.str();
    EXPECT_NE(out.str().find("its size is"), std::string::npos) << out.str();
}

TEST_F(PipeInstead, OfAModuleSilencesTheGame)
{
    pipe_at("music2.mod");
    std::string t;
    EXPECT_EQ(play("title new\nwait 200\nquit\nyes\ntitle quit\nexpect exit 0\n", t), 0) << t;
    EXPECT_EQ(t.find("music"), std::string::npos) << t;
    EXPECT_NE(t.find("screen game"), std::string::npos) << t;
}

TEST_F(PipeInstead, OfTheSaveShowsTheLoadError)
{
    pipe_at("save.ulo");
    std::string t;
    // From the game screen the refused load keeps the game being played.
    EXPECT_EQ(play("title load\nok\nexpect screen title\ntitle new\nexpect pos 1\nload\nok\nexpect screen game\n"
                   "expect pos 1\nquit\nyes\ntitle quit\nexpect exit 0\n",
                   t),
              0)
        << t;
}
