// Examine: the description of anything carried or lying here. The first look with room to spare finds
// what an item hides and puts it down here, even when the item is carried.
#include <vector>

#include "platform/platform.h"
#include "rovadedu.h"

void prozkoum_pr()
{
    Pozice& misto = pozice[act_pos];
    // Carried items first, then those lying here; each row remembers its item.
    std::vector<int> veci;
    for (int i = 0; i < poc_predm && i < static_cast<int>(predmety.size()) && predmety[i] != 0; ++i)
        veci.push_back(predmety[i]);
    for (int v : misto.veci) {
        if (v == 0) break;
        veci.push_back(v);
    }
    if (veci.empty()) {  // nothing carried and nothing lying here
        pis_text(nejde_prozk);
        return;
    }
    std::vector<Text> radky;
    for (int v : veci) radky.push_back(pouvec[v].nazev);

    const int radek = vyber_fce(slova().prozkoumej, radky, Forma::veci);
    if (radek < 0) return;
    const int x = veci[static_cast<size_t>(radek)];
    Vec& vec = pouvec[x];
    if (vec.skryta != 0 && misto.veci[4] == 0) {
        const int nalez = vec.skryta;
        vec.skryta = 0;
        vloz(misto.veci, nalez);
        pis_text(vec.popis_skryta);
        print_popis();
    } else {
        pis_text(vec.popis);
    }
    rest(200);
    ++ukony;
    unscare_mouse();
}
