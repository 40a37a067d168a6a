// Which edition the game speaks: its messages and words, laid on by nastav_jazyk. data_init picks the
// edition's tables itself.
#include "rovadedu.h"
#include "world/en/messages.h"
#include "world/en/screens.h"
#include "world/en/tables.h"
#include "world/en/whereabouts.h"
#include "world/messages.h"
#include "world/texts.h"

namespace {
Jazyk zvoleny = Jazyk::cs;

const Slova cestina{"Jdi"_w,
                    "Vezmi"_w,
                    "Poloz"_w,
                    "Prozkoumej"_w,
                    "Pouzij"_w,
                    "Nahrat"_w,
                    " a "_w,
                    "Rozehraná: "_w,
                    "Uložená: "_w,
                    {" úkon"_w, " úkony"_w, " úkonů"_w},
                    &kde_stoji,
                    "Nelze najit mys.",
                    "Nemohu nahrat soubor data.dat.",
                    "Nemohu nastavit videmod 640x480, 256 barev.",
                    "     KRALOVANKA v.1.0\n\r"
                    "Pohadkova adventura o synovi drevorubce, drakovi a princezne.\n\r"
                    "----------------------------\n\r"
                    "Chybu hlaste v seznamu ukolu projektu KRALOVANKA, s popisem, co jste delali,\n\r"
                    "nejlepe se skriptem pro kralovanka-replay, ktery ji zopakuje."};

const Slova anglictina{en::vyber_jdi,
                       en::vyber_vezmi,
                       en::vyber_poloz,
                       en::vyber_prozkoumej,
                       en::vyber_pouzij,
                       en::vyber_nahrat,
                       en::spojka,
                       "In play: "_w,
                       "Saved: "_w,
                       {" action"_w, " actions"_w, " actions"_w},
                       &en::kde_stoji,
                       en::nelze_mys,
                       en::nelze_data,
                       en::nelze_videomod,
                       en::banner};
}  // namespace

Jazyk jazyk() { return zvoleny; }

const Slova& slova() { return zvoleny == Jazyk::en ? anglictina : cestina; }

void nastav_jazyk(Jazyk j)
{
    zvoleny = j;
    const bool anglicky = j == Jazyk::en;
#define ZPRAVA_VYDANI(n) n = anglicky ? en::n : cs::n;
    KRALOVANKA_ZPRAVY(ZPRAVA_VYDANI)
#undef ZPRAVA_VYDANI
    // A game in progress speaks the edition at once: the rules never change a text, only the numbers
    // beside them, so every text of the working tables is its row's in the edition's tables.
    const auto& mista = anglicky ? pozice1_en : pozice1;
    for (int i = 0; i < pocet_pozic; ++i) {
        pozice[i].nazev = mista[i].nazev;
        dej_texty(pozice[i], mista[i]);
    }
    const auto& veci = anglicky ? pouvec1_en : pouvec1;
    for (int i = 0; i < pocet_veci; ++i) {
        pouvec[i].nazev = veci[i].nazev;
        dej_texty(pouvec[i], veci[i]);
    }
}
