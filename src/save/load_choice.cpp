// Load: the kept game or the player's save. With both there the choice popup asks which; with one,
// that one is loaded at once.
#include <optional>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "rovadedu.h"
#include "save/error_popups.h"
#include "save/kept_game.h"
#include "save/load_choice.h"
#include "save/save_file.h"

namespace {
// The game the game screen's Load has picked, for the title to put into the world.
std::optional<UlozenaHra> vybrana;

// "Rozehraná: na rozcestí, 12 úkonů": which game, where the hero stands, how many actions it has.
std::string radek(Text ktera, const UlozenaHra& b)
{
    const int n = b[10] + 256 * b[11];
    const Slova& s = slova();
    const Text slovo = s.ukony[n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2];
    return std::string(ktera) + (*s.kde_stoji)[b[1]] + ", " + std::to_string(n) + slovo;
}
}  // namespace

std::string radek_nahravani(bool rozehrana, const UlozenaHra& b)
{
    return radek(rozehrana ? slova().rozehrana : slova().ulozena, b);
}

Nahrani vyber_hru(bool ze_hry)
{
    vybrana.reset();
    UlozenaHra r{}, u{};
    const bool je_r = nacti_rozehranou(r), je_u = nacti_soubor(save_path(false), u);
    if (ze_hry && !je_u) return Nahrani::nelze;
    if (je_r && je_u) {
        const std::string radky[] = {radek_nahravani(true, r), radek_nahravani(false, u)};
        const int radek = vyber_fce(slova().nahrat, {radky[0].c_str(), radky[1].c_str()}, Forma::hry);
        if (radek < 0) return Nahrani::zavreno;
        vybrana = radek == 0 ? r : u;
    } else if (je_r || je_u) {
        vybrana = je_r ? r : u;
    }
    return vybrana ? Nahrani::vybrana : Nahrani::nelze;
}

int load_game()
{
    data_init();
    if (!vybrana) {
        const Nahrani n = vyber_hru();
        if (n == Nahrani::zavreno) return 0;
        if (n == Nahrani::nelze) {
            chyba_load();
            return 0;
        }
    }
    obnov_hru(*vybrana);
    vybrana.reset();
    return 1;
}
