// save_game and load_game: the slot's file on the disk.
#include "save/save_file.h"

#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "rovadedu.h"
#include "save/error_popups.h"

// Written whole into a new file that then replaces the old one, so that the slot always holds one
// whole save, the old or the new, whatever happens on the way (a failed write, a crash, two games
// saving into one folder at once).
void save_game()
{
    const UlozenaHra b = zapis_hru();
    if (!write_file_atomically(save_path(true), b)) chyba_save();
}

int load_game()
{
    data_init();
    // Only the first 768 bytes count; a longer file is read no further.
    std::vector<uint8_t> bytes;
    const ReadResult r = read_regular_file(save_path(false), velikost_ulozeni, bytes);
    UlozenaHra b{};
    if ((r != ReadResult::ok && r != ReadResult::too_large) || bytes.size() != b.size()) {
        chyba_load();
        return 0;
    }
    std::copy(bytes.begin(), bytes.end(), b.begin());
    if (!platna_hra(b)) {
        chyba_load();
        return 0;
    }
    obnov_hru(b);
    return 1;
}
