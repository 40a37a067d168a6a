// kralovanka-replay [--folder DIR] SCRIPT [ARG...]: the game without a window, driven by a script.
// Outside a folder that holds data.dat it plays in a folder of its own, never in the player's files.
#include <filesystem>
#include <iostream>
#include <random>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "replay/replay.h"

namespace fs = std::filesystem;

namespace {
// A script is text a person can read; a few megabytes hold a thousand sessions' worth of presses.
constexpr size_t longest_script = 4u << 20;

// A new, empty folder under the system's temporary folder.
fs::path new_temporary_folder()
{
    std::error_code ec;
    const fs::path base = fs::temp_directory_path(ec);
    std::random_device random;
    for (int attempt = 0; attempt < 100 && !ec; ++attempt) {
        const fs::path folder = base / ("kralovanka-replay-" + std::to_string(random() % 1000000000u));
        if (fs::create_directory(folder, ec)) return folder;
    }
    return {};
}
}  // namespace

int main(int argc, char** argv)
{
    console_shows_utf8();  // the trace is Czech
    std::vector<std::string> args = program_arguments(argc, argv);
    fs::path folder;
    if (args.size() > 1 && args[0] == "--folder") {
        folder = path_of(args[1]);
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        std::cerr << "usage: kralovanka-replay [--folder DIR] SCRIPT [ARG...]\n";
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

    // The script's own files (shots, expected files) and the game's save are kept in the folder it
    // plays in; the game's data is read from where it is installed when that folder has none.
    std::error_code ec;
    if (folder.empty() && !fs::is_regular_file("data.dat", ec)) {
        folder = new_temporary_folder();
        if (folder.empty()) {
            std::cerr << "kralovanka-replay: no data.dat here, and no temporary folder to play in\n";
            return 2;
        }
        std::cerr << "kralovanka-replay: no data.dat here: playing in " << name_of(folder)
                  << ", which keeps the save and the script's files\n";
    }
    if (!folder.empty()) {
        fs::create_directories(folder, ec);
        fs::current_path(folder, ec);
        if (ec) {
            std::cerr << "kralovanka-replay: cannot play in " << name_of(folder) << '\n';
            return 2;
        }
        keep_save_in_working_folder();
    }
    return prehraj(std::string(bytes.begin(), bytes.end()), std::vector<std::string>(args.begin() + 1, args.end()),
                   std::cout, std::cerr);
}
