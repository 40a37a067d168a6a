// The console: the fatal messages and the closing banner.
#include <cstdio>

#include "platform/platform.h"

namespace {
bool at_line_start = true;
}

void console_write(const std::string& s)
{
    if (s.empty()) return;
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fflush(stdout);
    at_line_start = s.back() == '\n' || s.back() == '\r';
}

bool console_at_line_start() { return at_line_start; }
