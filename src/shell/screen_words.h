// The words of the screens' buttons and popups in an edition, UTF-8: the Czech ones are their rows' in
// layout.h, the English ones the edition's screen words. mkdata paints them, a popup says its words as
// it opens, and the screen of the keys names the buttons with them.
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

// A button's label.
inline std::string popisek(const Tlacitko& t, Jazyk j)
{
    if (j == Jazyk::cs) return std::string(t.popisek);
    Text e = ""_w;
    switch (t.stisk) {
    case Stisk::titul_nova: e = en::titul_nova; break;
    case Stisk::titul_nahrat: e = en::titul_nahrat; break;
    case Stisk::titul_info: e = en::titul_info; break;
    case Stisk::titul_konec: e = en::titul_konec; break;
    case Stisk::nahrat: e = en::tl_nahrat; break;
    case Stisk::ulozit: e = en::tl_ulozit; break;
    case Stisk::konec: e = en::tl_konec; break;
    case Stisk::pomoc: e = en::tl_pomoc; break;
    case Stisk::mluv: e = en::tl_mluv; break;
    case Stisk::jdi: e = en::tl_jdi; break;
    case Stisk::vezmi: e = en::tl_vezmi; break;
    case Stisk::poloz: e = en::tl_poloz; break;
    case Stisk::prozkoumej: e = en::tl_prozkoumej; break;
    case Stisk::pouzij: e = en::tl_pouzij; break;
    case Stisk::ano: e = en::konec_ano; break;
    case Stisk::ne: e = en::konec_ne; break;
    case Stisk::zpet: e = en::chyba_zpet; break;
    default: break;
    }
    return cp1250_to_utf8(e);
}
