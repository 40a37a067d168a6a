// The browser: the page preloads the game's files into the working folder; the save folder is an
// IndexedDB file system that the page mounts and reads before the game starts (save_folder.js), and
// a save lasts only once it has been copied back into IndexedDB. A save is read as IndexedDB has it
// then, which another tab may have written since. A page keeps no window settings.
#include <emscripten.h>

#include "platform/paths.h"
#include "platform/storage.h"

namespace {
// Resolves to 1 when the copy reached IndexedDB; without IndexedDB nothing can be kept. The copy is
// asked for before anything is awaited (save_folder.js), so that it lasts also when the page is left
// now and no reply reaches it.
EM_ASYNC_JS(int, copy_save_folder_to_indexeddb, (), {
    if (!Module.saveFolderInIndexedDB) return 0;
    return await Module.copySaveFolder();
});

// Another tab may have saved since this one read the folder.
EM_ASYNC_JS(void, copy_save_folder_from_indexeddb, (), {
    if (!Module.saveFolderInIndexedDB) return;
    await new Promise((resolve) => Module.readSaveFolder(resolve));
});
}  // namespace

std::string installed_data_folder() { return {}; }

std::string user_data_folder() { return "/save"; }  // the mount point in save_folder.js

std::string user_config_folder() { return {}; }

// No session is recorded in the browser.
std::string user_state_folder() { return {}; }

std::string save_folder(const std::string&) { return user_data_folder(); }

bool keep_written_files() { return copy_save_folder_to_indexeddb() == 1; }

void refresh_kept_files() { copy_save_folder_from_indexeddb(); }

// In the browser's own folder, which the page does not keep: the player's upload, put there by the
// page before the game starts (save_transfer.js).
std::string offered_save_path() { return "/nahrana.ulo"; }
