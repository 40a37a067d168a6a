// Hints and talking, with the events that talking sets off at three places.
#include "platform/platform.h"
#include "rovadedu.h"
#include "screen/talk.h"

namespace {
constexpr int palouk = 22, chalupa = 1, carodejnice = 16, strz = 9;
constexpr int stul = 2, buchty = 37;

// The traveller has told where the horse is and goes; the things left close up, one a second.
void odchod_poutnika()
{
    Pozice& p = pozice[palouk];
    p.mluv_stav = 2;
    p.pomoc_stav = 1;
    p.veci[0] = 0;
    for (int i = 0; i < 4; ++i) {
        if (p.veci[i] == 0) {
            p.veci[i] = p.veci[i + 1];
            p.veci[i + 1] = 0;
        }
        rest(1000);
        old_pos = 21;  // the next pass redraws the clearing without him
    }
}

void po_rozhovoru()
{
    switch (act_pos) {
    case palouk:  // the traveller's second words: he leaves
        if (pozice[palouk].mluv_stav == 1) odchod_poutnika();
        break;
    case chalupa:  // mother has heard he is leaving and bakes him buns: they wait on the table
        if (pozice[chalupa].mluv_stav == 1) {
            pouvec[stul].skryta = buchty;
            pozice[chalupa].mluv_stav = 0;
        }
        break;
    case carodejnice:  // the witch has given her advice
        if (pozice[carodejnice].mluv_stav == 1) {
            pozice[14].pomoc_stav = 2;
            pozice[15].pomoc_stav = 1;
            pozice[16].pomoc_stav = 1;
            // the traveller, fed already, now knows what to tell
            if (pozice[strz].mluv_stav == 1) pozice[palouk].mluv_stav = 1;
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
