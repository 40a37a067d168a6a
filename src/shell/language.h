// Which edition a start of the game speaks.
#pragma once

#include <string>
#include <vector>

#include "platform/settings.h"
#include "rovadedu.h"

// "-lang cs" or "-lang en" among the arguments wins; else the settings' language, unless it is auto;
// else the system's: Czech for cs and sk ("cs_CZ.UTF-8", "sk-SK"), English for any other, and Czech
// when the system says nothing at all.
Jazyk zvol_jazyk(const std::vector<std::string>& args, Language nastaveni, const std::string& system);
// The same for this start: its arguments, settings.ini as loaded, and the system's language where a
// window plays (a replay plays the same on every system, so it does not ask).
Jazyk jazyk_spusteni(int argc, char** argv);
// Lays on the language as a start would choose it now, from the same arguments and the settings as
// they are (the replay's `set language.lang`): a -lang still wins.
void poloz_jazyk();
// The player has chosen the language in the settings: from now on it wins over -lang, and it is laid
// on at once.
void jazyk_zvolen();
