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

#include "game_fixture.h"
#include "platform/files.h"
#include "replay/replay.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Runs f in a child process; its exit status, or -1 when it had not ended after `seconds`.
int in_child(const std::function<int()>& f, int seconds = 10)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(f());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

std::string read_text(const char* path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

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
    EXPECT_NE(t.find("Nemohu nahrat soubor data.dat."), std::string::npos) << t;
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
