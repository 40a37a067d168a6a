// The save images on the disk: save.ulo and the kept game beside it, written and read the same way.
#include "save/save_file.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/storage.h"
#include "rovadedu.h"
#include "save/error_popups.h"

namespace {
// What this game last wrote into save.ulo, and the system kept: a held Save asks for it again at every
// pass.
UlozenaHra zapsana{};
std::string zapsana_kam;

// The first 768 bytes of the file, or false; a longer file is read no further.
bool precti(const std::string& cesta, UlozenaHra& b)
{
    std::vector<uint8_t> bytes;
    const ReadResult r = read_regular_file(cesta, velikost_ulozeni, bytes);
    if ((r != ReadResult::ok && r != ReadResult::too_large) || bytes.size() != b.size()) return false;
    std::copy(bytes.begin(), bytes.end(), b.begin());
    return true;
}
}  // namespace

// Written whole into a new file that then replaces the old one, so that the file always holds one
// whole image, the old or the new, whatever happens on the way (a failed write, a crash, two games
// writing into one folder at once). An image lasts only once the system has kept it (a browser copies
// it into IndexedDB).
bool zapis_soubor(const std::string& cesta, const UlozenaHra& b)
{
    return write_file_atomically(cesta, b) && keep_written_files();
}

bool nacti_soubor(const std::string& cesta, UlozenaHra& b)
{
    refresh_kept_files();  // another run may have saved since (a browser's other tab)
    return precti(cesta, b) && platna_hra(b);
}

// The image just written, still in the file (no other game has saved over it since), is not written
// again.
void save_game()
{
    const UlozenaHra b = zapis_hru();
    const std::string kam = save_path(true);
    UlozenaHra v_souboru{};
    if (kam == zapsana_kam && b == zapsana && precti(kam, v_souboru) && v_souboru == b) return;
    zapsana_kam.clear();
    if (!zapis_soubor(kam, b)) {
        chyba_save();
        return;
    }
    zapsana = b;
    zapsana_kam = kam;
}

// The offered file is gone either way, so that it is judged once.
void prijmi_nabidnutou()
{
    const std::string odkud = offered_save_path();
    std::error_code e;
    if (odkud.empty() || !std::filesystem::exists(odkud, e)) return;
    UlozenaHra b{};
    const bool platna = precti(odkud, b) && platna_hra(b);
    std::filesystem::remove(odkud, e);
    if (!platna)
        chyba_load();
    else if (!zapis_soubor(save_path(true), b))
        chyba_save();
}
