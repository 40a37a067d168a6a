// Hints and talking, with the events that talking sets off at three places.
#include "platform/platform.h"
#include "rovadedu.h"
#include "world/rules.h"
#include "actions/talk.h"

namespace {
using enum MistoId;
using enum VecId;

// The traveller has told where the horse is and goes; the things left close up, one a second.
void odchod_poutnika()
{
    Pozice& p = misto(palouk);
    p.mluv_stav = 2;
    p.pomoc_stav = 1;
    p.veci[0] = 0;
    for (int i = 0; i < 4; ++i) {
        if (p.veci[i] == 0) {
            p.veci[i] = p.veci[i + 1];
            p.veci[i + 1] = 0;
        }
        rest(1000);
        old_pos = cislo(chatrc);  // the next pass redraws the clearing without him
    }
}

void po_rozhovoru()
{
    switch (act_pos) {
    case cislo(palouk):  // the traveller's second words: he leaves
        if (misto(palouk).mluv_stav == 1) odchod_poutnika();
        break;
    case cislo(chalupa):  // mother has heard he is leaving and bakes him buns: they wait on the table
        if (misto(chalupa).mluv_stav == 1) {
            predmet(buchty_na_stole.kde).skryta = cislo(buchty_na_stole.vec);
            misto(chalupa).mluv_stav = 0;
        }
        break;
    case cislo(carodejnice):  // the witch has given her advice
        if (misto(carodejnice).mluv_stav == 1) {
            misto(temny_les).pomoc_stav = 2;
            misto(pred_carodejnici).pomoc_stav = 1;
            misto(carodejnice).pomoc_stav = 1;
            // the traveller, fed already, now knows what to tell
            if (misto(strz_bliz).mluv_stav == 1) misto(palouk).mluv_stav = 1;
        }
        break;
    default:
        break;
    }
}
}  // namespace

void pomoc()
{
    glob1 = pozice[act_pos].pomoc_stav;
    ++ukony;
    if (glob1 == 0 || glob1 == 1)
        pis_text(pozice[act_pos].pomoc[glob1]);
    else
        pis_text(game_rand() % 2 ? neumim_pomoc1 : neumim_pomoc2);
}

void mluv()
{
    glob2 = pozice[act_pos].mluv_stav;
    ++ukony;
    if (glob2 != 0 && glob2 != 1) {
        pis_text(game_rand() % 2 ? nejde_mluvit1 : nejde_mluvit2);
        return;
    }
    pis_text(pozice[act_pos].mluv[glob2]);
    po_rozhovoru();
}
