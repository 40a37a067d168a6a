// kralovanka-replay SCRIPT [ARG...]: the game without a window, driven by a script.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "replay/replay.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: kralovanka-replay SCRIPT [ARG...]\n";
        return 2;
    }
    // A folder opens like a file here but reads as nothing, which must not pass for an empty script.
    std::error_code ec;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in || std::filesystem::is_directory(argv[1], ec)) {
        std::cerr << "kralovanka-replay: cannot read " << argv[1] << '\n';
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    return prehraj(text.str(), std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr);
}
