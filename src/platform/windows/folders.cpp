// Windows: the game is a folder unpacked from its zip. Its data lies beside the program; the save
// stays there when the folder may be written, else it goes to the player's %APPDATA%\kralovanka
// (a game under Program Files), where the window's settings always go. Every folder is asked for in
// UTF-16, whatever letters its name has.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/storage.h"

namespace {
// Only a real write tells: Windows' permissions are not what a folder's attributes show.
bool writable(const std::string& folder)
{
    const std::string probe = (folder.empty() ? std::string(".") : folder) + "\\kralovanka.zkouska";
    std::FILE* f = open_file(probe, "wb");
    if (!f) return false;
    bool ok = std::fclose(f) == 0;
    DeleteFileW(path_of(probe).c_str());
    return ok;
}
}  // namespace

// The program's own folder, for a game started from elsewhere (a shortcut, another working folder).
std::string installed_data_folder()
{
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (n == 0) return {};
        if (n < name.size()) return name_of(std::filesystem::path(name.data()).parent_path());
        if (name.size() >= 32768) return {};  // longer than any path Windows has
        name.resize(name.size() * 2);
    }
}

std::string user_data_folder()
{
    const wchar_t* appdata = _wgetenv(L"APPDATA");
    if (appdata == nullptr || appdata[0] == L'\0') return {};
    return name_of(std::filesystem::path(appdata)) + "\\kralovanka";
}

std::string user_config_folder() { return user_data_folder(); }

std::string user_state_folder() { return user_data_folder(); }

std::string save_folder(const std::string& data_folder)
{
    static const std::string folder = writable(data_folder) ? data_folder : user_data_folder();
    return folder;
}

bool keep_written_files() { return true; }

// Nothing but a browser's page offers a save: a player here puts save.ulo where it belongs.
std::string offered_save_path() { return {}; }
