// A POSIX system (and the browser) speaks UTF-8 already, and a program's messages reach its console
// or the page's.
#include "platform/program.h"

#include <cstdlib>

std::vector<std::string> program_arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

void console_shows_utf8() {}

void show_fatal_box(const std::string&) {}

void watch_session_end(SDL_Window*) {}
