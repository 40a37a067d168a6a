// Linux and the other POSIX systems: the data installed under the program's prefix, the player's
// folders after the XDG base-directory rules, and the save beside a portable game's data.
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "platform/storage.h"

namespace fs = std::filesystem;

namespace {
// An XDG base folder: the variable when it holds an absolute path (a relative one is ignored, as the
// base-directory rules say), else the given place under the home folder.
std::string xdg_folder(const char* variable, const char* under_home)
{
    const char* v = std::getenv(variable);
    if (v != nullptr && v[0] == '/') return std::string(v) + "/kralovanka";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/" + under_home + "/kralovanka";
    return {};
}
}  // namespace

// Where the kernel names the running program (Linux); elsewhere the link is not there.
std::string installed_data_folder()
{
    std::error_code e;
    fs::path program = fs::read_symlink("/proc/self/exe", e);
    if (e || program.empty()) return {};
    return (program.parent_path().parent_path() / "share" / "kralovanka").string();
}

std::string user_data_folder() { return xdg_folder("XDG_DATA_HOME", ".local/share"); }

std::string user_config_folder() { return xdg_folder("XDG_CONFIG_HOME", ".config"); }

std::string user_state_folder() { return xdg_folder("XDG_STATE_HOME", ".local/state"); }

// An installed game keeps the save in the player's folder; with no home to keep it in, or for a
// portable game, it stays in the working folder.
std::string save_folder(const std::string& data_folder) { return data_folder.empty() ? std::string() : user_data_folder(); }

bool keep_written_files() { return true; }

// Nothing but a browser's page offers a save: a player here puts save.ulo where it belongs.
std::string offered_save_path() { return {}; }
