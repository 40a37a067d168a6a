// The session as a replay script, written while it is played: the seeds, each press the game acts
// on (by its row's word), the waits that matter, and the state it reached. Only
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

// Called by the input (shell/input.h) at every poll, and with every press the game acts on; the
// pointer is where it was. radek is the row of a choice popup's press.
void zaznamenej_dotaz();
void zaznamenej(Stisk s, int radek);
