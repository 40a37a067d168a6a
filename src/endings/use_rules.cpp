// The uses that end the game or must not go the ordinary way: the cowshed fire, the flowers for
// mother, the stone before the cave, the rat, and the dragon.
#include "platform/platform.h"
#include "rovadedu.h"
#include "world/rules.h"
#include "shell/input.h"

namespace {
using enum MistoId;
using enum VecId;

// The flowers leave his hands and the gap they leave closes.
void dej_kviti_mamince()
{
    for (int s = 0; s < poc_predm; ++s)
        if (predmety[s] == kviti) {
            predmety[s] = 0;
            break;
        }
    zavri_mezery(ruce());
}

int boj_s_drakem()
{
    if (oblek != zlate_brneni) {  // brave, but nothing stops the flames
        konec_hry(nobrneni);
        rest(3000);
        return 1;
    }
    konec_hry(sieg1);  // won: nothing is left to go on with
    rest(5000);
    pis_text(sieg2);
    rest(5000);
    view_outro();
    uvolni_mys();
    cekej_na_stisk(Cekani::kdekoli);  // the score stays until the player presses the button
    return 1;
}
}  // namespace

int konechrypou(int vec)
{
    if (vec == zapalky && act_pos == chlev) {  // the hay catches fire and the cottage burns down
        return konec_hry(predmet(zapalky).pouzij_text[0]);
    }
    if (vec == kviti && act_pos == chalupa) {  // flowers for mother: she sings and will bake buns
        if (mamkakviti) {
            pis_text(predmet(kviti).pouzij_text[1]);
            return 2;
        }
        mamkakviti = 1;
        pis_text(predmet(kviti).pouzij_text[0]);
        misto(chalupa).mluv_stav = 1;
        dej_kviti_mamince();
        u_sebe();
        return 2;
    }
    if (vec == vetev && act_pos == vyvysenina) {  // the branch levers the stone off the cave
        pis_text(predmet(vetev).pouzij_text[0]);
        misto(odvaleny.misto).veci[0] = cislo(odvaleny.vec);
        misto(vyvysenina).pomoc_stav = 1;
        misto(do_jeskyne.z).sousede[do_jeskyne.soused] = cislo(do_jeskyne.kam);
        rest(3000);
        // the monster of the cave rushes out; only the wolf he once helped can save him
        if (pes) {
            pis_text(yes_pes);
            return 2;
        }
        return konec_hry(no_pes);
    }
    if (vec == maso && act_pos == vyklenek) {  // the smell of raw meat brings the whole pack of rats
        return konec_hry(smrt_krysy);
    }
    if (vec == mec && act_pos == vrchol) return boj_s_drakem();
    return 0;
}
