// The words of the screens' buttons and popups in an edition, UTF-8: the Czech ones are their rows' in
// layout.h, the English ones the edition's screen words. mkdata paints them, a popup says its words as
// it opens, and the screen of the keys names the buttons with them.
#pragma once

#include <array>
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

// The settings popup's words (Windows-1250, as the font draws them): its title, each row's name in
// the popup's order, the values of the rows that have words (a language is named in its own), and the
// row that closes it.
struct SlovaNastaveni {
    Text nadpis;
    Text hudba, pozadi, rychlost, obraz, obrazovka, jazyk, cteni;
    std::array<Text, 2> ne_ano;
    std::array<Text, 3> rychlosti;
    std::array<Text, 2> obrazy;
    std::array<Text, 3> jazyky;
    Text zpet;
};

inline const SlovaNastaveni& slova_nastaveni(Jazyk j)
{
    static constexpr SlovaNastaveni cs{"Nastavení"_w,
                                       "Hlasitost hudby"_w,
                                       "Ztlumit v pozadí"_w,
                                       "Rychlost textu"_w,
                                       "Obraz"_w,
                                       "Celá obrazovka"_w,
                                       "Jazyk"_w,
                                       "Předčítání"_w,
                                       {"ne"_w, "ano"_w},
                                       {"původní"_w, "rychlá"_w, "okamžitá"_w},
                                       {"ostrý"_w, "přes celé okno"_w},
                                       {"automaticky"_w, "čeština"_w, "English"_w},
                                       "Zpět"_w};
    static constexpr SlovaNastaveni en{en::nastaveni_nadpis,
                                       en::nastaveni_hudba,
                                       en::nastaveni_pozadi,
                                       en::nastaveni_rychlost,
                                       en::nastaveni_obraz,
                                       en::nastaveni_obrazovka,
                                       en::nastaveni_jazyk,
                                       en::nastaveni_cteni,
                                       {en::nastaveni_ne, en::nastaveni_ano},
                                       {en::rychlost_puvodni, en::rychlost_rychla, en::rychlost_okamzita},
                                       {en::obraz_ostry, en::obraz_cele_okno},
                                       {en::jazyk_automaticky, "čeština"_w, "English"_w},
                                       en::chyba_zpet};
    return j == Jazyk::en ? en : cs;
}
