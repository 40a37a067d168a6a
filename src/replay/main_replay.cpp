// kralovanka-replay SCRIPT [ARG...]: the game without a window, driven by a script.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/files.h"
#include "platform/program.h"
#include "replay/replay.h"

int main(int argc, char** argv)
{
    console_shows_utf8();  // the trace is Czech
    const std::vector<std::string> args = program_arguments(argc, argv);
    if (args.empty()) {
        std::cerr << "usage: kralovanka-replay SCRIPT [ARG...]\n";
        return 2;
    }
    // A folder opens like a file here but reads as nothing, which must not pass for an empty script.
    const std::filesystem::path script = path_of(args[0]);
    std::error_code ec;
    std::ifstream in(script, std::ios::binary);
    if (!in || std::filesystem::is_directory(script, ec)) {
        std::cerr << "kralovanka-replay: cannot read " << args[0] << '\n';
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    return prehraj(text.str(), std::vector<std::string>(args.begin() + 1, args.end()), std::cout, std::cerr);
}
