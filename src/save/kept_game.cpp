// The kept game: the game in progress, written by the game itself into a file of its own beside
// save.ulo, so that however the program ends the player can go on where he was. The player's own save
// is never touched here.
#include "save/kept_game.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/storage.h"
#include "rovadedu.h"

namespace {
// Changes that come faster than this are written together: a killed game loses at most this much.
constexpr uint64_t odstup_ms = 1000;

bool hlidana = false;       // a game is in progress that is to be kept
UlozenaHra stav{};          // the game as the game loop's last pass left it, between two actions
bool zapsano = false;       // the kept file holds zapsana
UlozenaHra zapsana{};
bool uchovana = false;      // and the system keeps it (a browser: in IndexedDB too)
uint64_t dalsi_zapis = 0;   // no write before this time

void zapis()
{
    if (zapsano && uchovana && zapsana == stav) return;
    dalsi_zapis = clock_ms() + odstup_ms;
    // A failed write is tried again a second later; the game goes on either way.
    zapsano = write_file_atomically(kept_game_path(true), stav);
    if (zapsano) zapsana = stav;
    uchovana = zapsano && keep_written_files();
}
}  // namespace

void hlidej_hru()
{
    hlidana = true;
    stav = zapis_hru();
    if (clock_ms() >= dalsi_zapis) zapis();
}

// Asked in the middle of an action (a text still being typed), the game is kept as the action has left
// it so far, when that is a state the game can load; else as it stood before the action.
void uchovej_hru()
{
    if (!hlidana) return;
    if (const UlozenaHra ted = zapis_hru(); platna_hra(ted)) stav = ted;
    zapis();
}

// Only the file, not kept: a system that may drop the program asleep keeps it as it drops it (a
// browser's closed tab). Every sleep comes here, and almost every one finds the game as it was.
void zapis_rozehranou()
{
    if (!hlidana) return;
    const UlozenaHra ted = zapis_hru();
    if ((zapsano && zapsana == ted) || !platna_hra(ted)) return;
    zapsano = write_file_atomically(kept_game_path(true), ted);
    uchovana = false;
    if (zapsano) zapsana = ted;
}

void hra_skoncila()
{
    hlidana = false;
    zahod_rozehranou();
}

void zahod_rozehranou()
{
    zapsano = false;
    dalsi_zapis = 0;  // the next game is kept from its first pass
    std::error_code e;
    if (std::filesystem::remove(kept_game_path(false), e)) keep_written_files();
}

bool nacti_rozehranou(UlozenaHra& b)
{
    const std::string cesta = kept_game_path(false);
    if (nacti_soubor(cesta, b)) return true;
    std::error_code e;
    if (std::filesystem::is_regular_file(cesta, e)) zahod_rozehranou();
    return false;
}
