// The kralovanka-replay program as a maintainer runs it on a script from a stranger: the script file
// is read like the game's own files, and a signal or a closed standard output ends it through the
// game's normal shutdown.
#include <gtest/gtest.h>

#include <fcntl.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "child.h"
#include "game_fixture.h"

namespace fs = std::filesystem;

namespace {
const char* const replay = GAME_DIR "/kralovanka-replay";

// Replaces the child with the replay program, its standard output and error going to files.
int exec_replay(const char* script, const char* out = "out.txt")
{
    if (!std::freopen(out, "w", stdout) || !std::freopen("err.txt", "w", stderr)) return 99;
    // What the tests' own process ignores (allegro_init ignores SIGPIPE) the program must not inherit.
    std::signal(SIGPIPE, SIG_DFL);
    ::execl(replay, replay, script, "-nosound", static_cast<char*>(nullptr));
    return 98;
}
}  // namespace

// A pipe, a device or a huge file as the script: refused at once, unread.
TEST(ReplayTool, OnlyARegularScriptOfAFewMegabytesIsRead)
{
    ScratchFolder folder{"tool-script", false};
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    std::ofstream("huge");
    fs::resize_file("huge", uint64_t{1} << 30);  // a gigabyte, sparse
    struct Case {
        const char* script;
        const char* why;
    };
    for (const Case& c : {Case{"pipe", "is not a regular file"}, Case{"/dev/zero", "is not a regular file"},
                          Case{"huge", "is larger than 4 MB"}, Case{".", "is not a regular file"},
                          Case{"missing", "does not exist"}}) {
        EXPECT_EQ(in_child([&] { return exec_replay(c.script); }), 2) << c.script << ": " << read_text("err.txt");
        EXPECT_NE(read_text("err.txt").find(c.why), std::string::npos) << c.script << ": " << read_text("err.txt");
        EXPECT_EQ(read_text("out.txt"), "") << "nothing is run";
    }
}

// Whatever signal asks it to end, the game shuts down as from a closed window (its banner, its exit
// traced) and the tool says so in its status, 128 and the signal.
TEST(ReplayTool, SignalsEndItThroughTheNormalShutdown)
{
    ScratchFolder folder{"tool-signals"};
    std::ofstream("script") << "title new\nwait 86400000\n";  // many seconds of polls
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        fs::remove("out.txt");
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(exec_replay("script"));
        while (read_text("out.txt").find("screen game") == std::string::npos) {
            ASSERT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "ended before the game screen: " << read_text("out.txt");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);
        const std::string out = read_text("out.txt");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sig)
            << strsignal(sig) << (WIFSIGNALED(status) ? ": killed by it" : "") << "\n" << read_text("err.txt");
        EXPECT_NE(out.find("     KRALOVANKA v.1.0"), std::string::npos) << strsignal(sig) << ": " << out;
        EXPECT_EQ(out.substr(out.size() - 7), "exit 0\n") << strsignal(sig) << ": " << out;
    }
}

// A reader that has gone (a pager quit early) costs only the output.
TEST(ReplayTool, AClosedStandardOutputDoesNotEndIt)
{
    ScratchFolder folder{"tool-pipe"};
    std::ofstream("script") << "title new\nexpect screen game\nquit\nyes\nexpect screen title\ntitle quit\nexpect exit 0\n";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const int status = in_child([&] {
        ::dup2(ends[1], STDOUT_FILENO);
        if (!std::freopen("err.txt", "w", stderr)) return 99;
        std::signal(SIGPIPE, SIG_DFL);
        ::execl(replay, replay, "script", "-nosound", static_cast<char*>(nullptr));
        return 98;
    });
    ::close(ends[1]);
    EXPECT_EQ(status, 0) << (status == -2 ? "killed by SIGPIPE" : read_text("err.txt"));
}
