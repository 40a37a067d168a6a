// mkmusic OUTPUT_DIR: writes the game's five music modules into OUTPUT_DIR.
#include <cstdio>
#include <exception>
#include <string>

#include "modfile.h"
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
            const std::string temporary = path + ".tmp";
            FILE* f = std::fopen(temporary.c_str(), "wb");
            bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
            if (f != nullptr && std::fclose(f) != 0) ok = false;
            // Written whole, then put in place: a build that stops half-way leaves no broken module.
            if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
                std::fprintf(stderr, "mkmusic: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkmusic: %s\n", e.what());
        return 1;
    }
    return 0;
}
