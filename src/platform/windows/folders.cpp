// Windows: the game is a folder unpacked from its zip. Its data lies beside the program; the save
// stays there when the folder may be written, else it goes to the player's %APPDATA%\kralovanka
// (a game under Program Files), where the window's settings always go.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/paths.h"
#include "platform/storage.h"

namespace {
// Only a real write tells: Windows' permissions are not what a folder's attributes show.
bool writable(const std::string& folder)
{
    const std::string probe = (folder.empty() ? std::string(".") : folder) + "\\kralovanka.zkouska";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fclose(f) == 0;
    std::remove(probe.c_str());
    return ok;
}
}  // namespace

// The program's own folder, for a game started from elsewhere (a shortcut, another working folder).
std::string installed_data_folder()
{
    char name[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, name, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    return std::filesystem::path(name).parent_path().string();
}

std::string user_data_folder()
{
    const char* appdata = std::getenv("APPDATA");
    if (appdata == nullptr || appdata[0] == '\0') return {};
    return std::string(appdata) + "\\kralovanka";
}

std::string user_config_folder() { return user_data_folder(); }

std::string user_state_folder() { return user_data_folder(); }

std::string save_folder(const std::string& data_folder)
{
    static const std::string folder = writable(data_folder) ? data_folder : user_data_folder();
    return folder;
}

bool keep_written_files() { return true; }
