// kralovanka-replay SCRIPT [ARG...]: the game without a window, driven by a script.
#include <iostream>

#include "platform/files.h"
#include "platform/program.h"
#include "replay/replay.h"

namespace {
// A script is text a person can read; a few megabytes hold a thousand sessions' worth of presses.
constexpr size_t longest_script = 4u << 20;
}  // namespace

int main(int argc, char** argv)
{
    console_shows_utf8();  // the trace is Czech
    const std::vector<std::string> args = program_arguments(argc, argv);
    if (args.empty()) {
        std::cerr << "usage: kralovanka-replay SCRIPT [ARG...]\n";
        return 2;
    }
    // Read like the game's own files: a folder, a pipe or a device is refused at once, unread.
    std::vector<uint8_t> bytes;
    const char* why = nullptr;
    switch (read_regular_file(args[0], longest_script, bytes)) {
    case ReadResult::ok: break;
    case ReadResult::missing: why = "it does not exist"; break;
    case ReadResult::not_a_file: why = "it is not a regular file"; break;
    case ReadResult::too_large: why = "it is larger than 4 MB"; break;
    case ReadResult::failed: why = "it cannot be read"; break;
    }
    if (why) {
        std::cerr << "kralovanka-replay: cannot read " << args[0] << ": " << why << '\n';
        return 2;
    }
    return prehraj(std::string(bytes.begin(), bytes.end()), std::vector<std::string>(args.begin() + 1, args.end()),
                   std::cout, std::cerr);
}
