// The edition a start of the game speaks, chosen once at start-up.
#include "shell/language.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/program.h"

Jazyk zvol_jazyk(const std::vector<std::string>& args, Language nastaveni, const std::string& system)
{
    for (size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "-lang" && (args[i + 1] == "cs" || args[i + 1] == "en"))
            return args[i + 1] == "cs" ? Jazyk::cs : Jazyk::en;
    if (nastaveni != Language::automatic) return nastaveni == Language::cs ? Jazyk::cs : Jazyk::en;
    if (system.empty()) return Jazyk::cs;
    // The language is the part before the territory, the code set and the modifier.
    std::string kod = system.substr(0, system.find_first_of("_-.@"));
    std::transform(kod.begin(), kod.end(), kod.begin(), [](unsigned char c) { return std::tolower(c); });
    return kod == "cs" || kod == "sk" ? Jazyk::cs : Jazyk::en;
}

namespace {
std::vector<std::string> argumenty;  // this start's, for the language laid on again later

std::string jazyk_systemu() { return current_backend() == Backend::window ? system_language() : std::string(); }
}  // namespace

Jazyk jazyk_spusteni(int argc, char** argv)
{
    argumenty = program_arguments(argc, argv);
    return zvol_jazyk(argumenty, settings().lang, jazyk_systemu());
}

void poloz_jazyk() { nastav_jazyk(zvol_jazyk(argumenty, settings().lang, jazyk_systemu())); }

void jazyk_zvolen()
{
    argumenty.clear();
    poloz_jazyk();
}
