// mkmusic OUTPUT_DIR: writes the game's five music modules into OUTPUT_DIR.
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "modfile.h"
#include "platform/files.h"
#include "songs.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkmusic OUTPUT_DIR\n");
        return 2;
    }
    try {
        for (const mkmusic::Track& t : mkmusic::tracks()) {
            const std::vector<uint8_t> bytes = mkmusic::write_mod(mkmusic::arrange(t.song));
            const std::string path = std::string(argv[1]) + "/" + t.file_name;
            // Written whole, then put in place: a build that stops half-way leaves no broken module.
            if (!write_file_atomically(path, bytes)) throw std::runtime_error("cannot write " + path);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkmusic: %s\n", e.what());
        return 1;
    }
    return 0;
}
