// The words each edition's pictures carry: the title band, the headings, the popups' lines and every
// button's label, in Windows-1250 as the font draws them.
#pragma once

#include <string>

#include "format/cp1250.h"
#include "layout.h"
#include "rovadedu.h"
#include "world/en/screens.h"

struct Words {
    Text pruh, mas_u_sebe, ukony;  // the popups' words are shell/popup_words.h's
};

inline const Words& words(Jazyk j)
{
    static const Words cs{"Pohádka o drakovi, princezně a půlce království"_w, "Máš u sebe:"_w, "Úkony:"_w};
    static const Words en{en::titul_pruh, en::mas_u_sebe, en::ukony};
    return j == Jazyk::en ? en : cs;
}

// A button's label: the Czech one is its row's in the table of presses.
inline std::string label(const Tlacitko& t, Jazyk j)
{
    if (j == Jazyk::cs) return utf8_to_cp1250(t.popisek);
    switch (t.stisk) {
    case Stisk::titul_nova: return en::titul_nova;
    case Stisk::titul_nahrat: return en::titul_nahrat;
    case Stisk::titul_info: return en::titul_info;
    case Stisk::titul_konec: return en::titul_konec;
    case Stisk::nahrat: return en::tl_nahrat;
    case Stisk::ulozit: return en::tl_ulozit;
    case Stisk::konec: return en::tl_konec;
    case Stisk::pomoc: return en::tl_pomoc;
    case Stisk::mluv: return en::tl_mluv;
    case Stisk::jdi: return en::tl_jdi;
    case Stisk::vezmi: return en::tl_vezmi;
    case Stisk::poloz: return en::tl_poloz;
    case Stisk::prozkoumej: return en::tl_prozkoumej;
    case Stisk::pouzij: return en::tl_pouzij;
    case Stisk::ano: return en::konec_ano;
    case Stisk::ne: return en::konec_ne;
    case Stisk::zpet: return en::chyba_zpet;
    default: return {};
    }
}
