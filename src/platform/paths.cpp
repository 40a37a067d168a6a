// Where the game's files are, decided once at start-up (see paths.h).
#include "platform/paths.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace {
// Empty: the working folder, as a portable game has it.
std::string data_folder;
// Once set it stays set for the run, and it outranks whatever folder find_game_files has chosen.
bool save_here = false;

bool holds_data(const std::string& folder)
{
    std::error_code e;
    // With the error code passed in, a folder that is missing or cannot be read counts as one
    // without data instead of throwing.
    return fs::is_regular_file(path_of(folder) / "data.dat", e);
}

std::string in_folder(const std::string& folder, const char* name, bool make_folder)
{
    if (make_folder) {
        std::error_code e;
        fs::create_directories(path_of(folder), e);  // a failure shows when the file cannot be written
    }
    return folder + "/" + name;
}
}  // namespace

void find_game_files()
{
    data_folder.clear();
    // The working folder is tried first, so a portable copy wins over an installed one;
    // data_folder stays empty.
    if (holds_data(".")) return;
    std::string installed = installed_data_folder();
    if (!installed.empty() && holds_data(installed)) data_folder = installed;
}

std::string data_path(const std::string& name) { return data_folder.empty() ? name : data_folder + "/" + name; }

void keep_save_in_working_folder() { save_here = true; }

namespace {
std::string beside_save(const char* name, bool make_folder)
{
    // An empty folder leads to the bare name, relative to the working folder, and then make_folder
    // creates nothing.
    const std::string folder = save_here ? std::string() : save_folder(data_folder);
    return folder.empty() ? name : in_folder(folder, name, make_folder);
}
}  // namespace

std::string save_path(bool make_folder) { return beside_save("save.ulo", make_folder); }

std::string kept_game_path(bool make_folder) { return beside_save("autosave.ulo", make_folder); }

namespace {
std::string config_path(const char* name, bool make_folder)
{
    std::string folder = user_config_folder();
    // Unlike beside_save, this hands back an empty path when there is no folder, so settings never
    // land in the working folder; callers must check for it.
    return folder.empty() ? std::string() : in_folder(folder, name, make_folder);
}
}  // namespace

std::string window_settings_path(bool make_folder) { return config_path("window.ini", make_folder); }

std::string settings_path(bool make_folder) { return config_path("settings.ini", make_folder); }
