// Where the game's files are, decided once at start-up (see paths.h).
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
// Empty: the working folder, as a portable game has it.
std::string data_folder;

bool holds_data(const fs::path& folder)
{
    std::error_code e;
    return fs::is_regular_file(folder / "data.dat", e);
}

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

std::string in_folder(const std::string& folder, const char* name, bool make_folder)
{
    if (make_folder) {
        std::error_code e;
        fs::create_directories(folder, e);  // a failure shows when the file cannot be written
    }
    return folder + "/" + name;
}
}  // namespace

std::string installed_data_folder()
{
#if defined(__linux__)
    std::error_code e;
    fs::path program = fs::read_symlink("/proc/self/exe", e);
    if (e || program.empty()) return {};
    return (program.parent_path().parent_path() / "share" / "kralovanka").string();
#else
    return {};
#endif
}

std::string user_data_folder()
{
#if defined(__linux__) || defined(__unix__) || defined(__APPLE__)
    return xdg_folder("XDG_DATA_HOME", ".local/share");
#else
    return {};
#endif
}

std::string user_config_folder()
{
#if defined(__linux__) || defined(__unix__) || defined(__APPLE__)
    return xdg_folder("XDG_CONFIG_HOME", ".config");
#else
    return {};
#endif
}

void find_game_files()
{
    data_folder.clear();
    if (holds_data(".")) return;
    std::string installed = installed_data_folder();
    if (!installed.empty() && holds_data(installed)) data_folder = installed;
}

std::string data_path(const std::string& name) { return data_folder.empty() ? name : data_folder + "/" + name; }

// The one place that decides where the save lives; each platform's rule for an installed game goes here.
std::string save_path(bool make_folder)
{
    if (data_folder.empty()) return "save.ulo";
    std::string folder = user_data_folder();
    if (folder.empty()) return "save.ulo";  // no home to keep it in: the working folder, as before
    return in_folder(folder, "save.ulo", make_folder);
}

std::string window_settings_path(bool make_folder)
{
    std::string folder = user_config_folder();
    return folder.empty() ? std::string() : in_folder(folder, "window.ini", make_folder);
}
