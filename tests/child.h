// Child processes for the tests of what could wait for ever (a pipe, a signal): the child is killed
// when it takes too long, so a fault fails its test instead of stopping the suite.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "text_file.h"

#include <sys/wait.h>
#include <unistd.h>

// Runs f in a child process; its exit status, -1 when it had not ended after `seconds`, -2 when a
// signal ended it.
inline int in_child(const std::function<int()>& f, int seconds = 10)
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

