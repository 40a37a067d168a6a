// The session as a replay script, written while it is played: the seeds, each press the game acts
// on (by its button's name where it has one), the waits that matter, and the state it reached. Only
// the window game records; until zacni_nahravat every call here does nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "layout.h"

// Where the session goes: KRALOVANKA_RECORD when it is set (set but empty: nowhere, an empty path),
// else last.replay in ${XDG_STATE_HOME:-~/.local/state}/kralovanka.
std::filesystem::path soubor_nahravky();

// Opens the file (an old last.replay becomes previous.replay) and writes the seeds of both random
// sources and the game's arguments. False when it cannot be written: the game then plays unrecorded.
bool zacni_nahravat(const std::filesystem::path& soubor, uint32_t seed_hra, uint32_t seed_titul,
                    const std::vector<std::string>& args);
// The game has ended with status: the reached state, or its exit, closes the script.
void skonci_nahravani(int status);

// What a press the game acts on meant, told by the loop that took it; the pointer is where it was.
// The title's bands and the game screen's buttons come as the loop has read them off the hit map.
void zaznamenej_titul(TitulniVolba v);
void zaznamenej_tlacitko(HerniTlacitko t);  // a button (never zadne: a click on nothing is not acted on)
enum class Stisk {
    ano, ne,  // the quit confirmation
    chyba,    // the button of the load-error or save-error popup
    kdekoli,  // anywhere, clickable or not: the information and victory screens
};
void zaznamenej_stisk(Stisk kde);
// Row radek of the open choice popup.
void zaznamenej_volbu(int radek);
