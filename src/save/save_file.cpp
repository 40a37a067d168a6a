// save_game and load_game: the slot's file on the disk.
#include "save/save_file.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/storage.h"
#include "rovadedu.h"
#include "save/error_popups.h"

// Written whole into a new file that then replaces the old one, so that the slot always holds one
// whole save, the old or the new, whatever happens on the way (a failed write, a crash, two games
// saving into one folder at once).
void save_game()
{
    const UlozenaHra b = zapis_hru();
    // A save lasts only once the system has kept it (a browser copies it into IndexedDB).
    if (!write_file_atomically(save_path(true), b) || !keep_written_files()) chyba_save();
}

namespace {
// save.ulo read and accepted, or false. Only the first 768 bytes count; a longer file is read no
// further.
bool nacti(UlozenaHra& b)
{
    std::vector<uint8_t> bytes;
    refresh_kept_files();  // another run may have saved since (a browser's other tab)
    const ReadResult r = read_regular_file(save_path(false), velikost_ulozeni, bytes);
    if ((r != ReadResult::ok && r != ReadResult::too_large) || bytes.size() != b.size()) return false;
    std::copy(bytes.begin(), bytes.end(), b.begin());
    return platna_hra(b);
}
}  // namespace

bool lze_nahrat()
{
    UlozenaHra b{};
    return nacti(b);
}

int load_game()
{
    data_init();
    UlozenaHra b{};
    if (!nacti(b)) {
        chyba_load();
        return 0;
    }
    obnov_hru(b);
    return 1;
}
