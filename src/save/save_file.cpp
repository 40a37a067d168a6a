// save_game and load_game: the slot's file on the disk.
#include "save/save_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/storage.h"
#include "rovadedu.h"
#include "save/error_popups.h"

namespace {
// What this game last wrote where, and the system kept: a held Save asks for it again at every pass.
UlozenaHra zapsana{};
std::string zapsana_kam;

// The first 768 bytes of save.ulo, or false; a longer file is read no further.
bool precti(const std::string& cesta, UlozenaHra& b)
{
    std::vector<uint8_t> bytes;
    const ReadResult r = read_regular_file(cesta, velikost_ulozeni, bytes);
    if ((r != ReadResult::ok && r != ReadResult::too_large) || bytes.size() != b.size()) return false;
    std::copy(bytes.begin(), bytes.end(), b.begin());
    return true;
}

// save.ulo read and accepted, or false.
bool nacti(UlozenaHra& b)
{
    refresh_kept_files();  // another run may have saved since (a browser's other tab)
    return precti(save_path(false), b) && platna_hra(b);
}
}  // namespace

// Written whole into a new file that then replaces the old one, so that the slot always holds one
// whole save, the old or the new, whatever happens on the way (a failed write, a crash, two games
// saving into one folder at once). The image just written, still in the file (no other game has
// saved over it since), is not written again.
void save_game()
{
    const UlozenaHra b = zapis_hru();
    const std::string kam = save_path(true);
    UlozenaHra v_souboru{};
    if (kam == zapsana_kam && b == zapsana && precti(kam, v_souboru) && v_souboru == b) return;
    zapsana_kam.clear();
    // A save lasts only once the system has kept it (a browser copies it into IndexedDB).
    if (!write_file_atomically(kam, b) || !keep_written_files()) {
        chyba_save();
        return;
    }
    zapsana = b;
    zapsana_kam = kam;
}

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
