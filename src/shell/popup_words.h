// What a popup writes in its title strip and under it, UTF-8, in an edition: the Czech words are its
// own in layout.h, the English ones the edition's screen words. mkdata paints them, and the popup says
// them as it opens.
#pragma once

#include <string>

#include "format/cp1250.h"
#include "layout.h"
#include "rovadedu.h"
#include "world/en/screens.h"

struct SlovaPopupu {
    std::string nadpis, zprava;
};

inline SlovaPopupu slova_popupu(const Popup& p, Jazyk j)
{
    if (j == Jazyk::cs) return {std::string(p.nadpis), std::string(p.zprava)};
    if (&p == &popup_konec) return {cp1250_to_utf8(en::konec_nadpis), cp1250_to_utf8(en::konec_otazka)};
    return {cp1250_to_utf8(en::chyba_nadpis), cp1250_to_utf8(&p == &popup_chyba_load ? en::chyba_load : en::chyba_save)};
}
