// Take and Drop: an item lying here goes into the hero's hands, or one he carries is put down here.
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rovadedu.h"
#include "world/rules.h"

namespace {
using enum MistoId;
using enum VecId;

// The stored message is its prefix and blanks to make room for a name: prefix, name, full stop.
std::string se_jmenem(Text sablona, int vec)
{
    std::string s(sablona);
    s.erase(s.find_last_not_of(' ') + 1);
    return s + ' ' + pouvec[vec].nazev + '.';
}

int pocet_plnych(const int32_t* sloty, int nejvic)
{
    int n = 0;
    while (n < nejvic && sloty[n] != 0) ++n;
    return n;
}

// The end of a Take or Drop that moved something: both panels redrawn, one action, the pointer free.
void po_presunu()
{
    rest(500);
    u_sebe();
    print_popis();
    ++ukony;
    unscare_mouse();
}

std::vector<Text> jmena(const int32_t* sloty, int pocet)
{
    std::vector<Text> radky;
    for (int i = 0; i < pocet; ++i) radky.push_back(pouvec[sloty[i]].nazev);
    return radky;
}
}  // namespace

void vezmi_pr()
{
    auto& veci = pozice[act_pos].veci;
    if (veci[0] == 0) {
        pis_text(nejde_vzit);
        return;
    }
    if (predmety[poc_predm - 1] != 0) {  // asked before the list, also where nothing can be taken
        pis_text(nemuz_vzit);
        return;
    }
    const int n = pocet_plnych(veci.data(), static_cast<int>(veci.size()));
    const int radek = vyber_fce(slova().vezmi, jmena(veci.data(), n), Forma::veci);
    if (radek < 0) return;
    const int x = veci[radek];

    if (pouvec[x].pevna) {  // persons, furniture, scenery
        pis_text(se_jmenem(nevezmes, x).c_str());
        rest(500);
        unscare_mouse();
        return;
    }
    if (!nedochazi(x)) veci[radek] = 0;

    if (x == zlatohrivak) {  // the horse is untied and runs off until it is needed: no action
        zavri_mezery(veci);
        kun = 1;
        pis_text(predmet(zlatohrivak).pouzij_text[0]);
        rest(500);
        print_popis();
        unscare_mouse();
        return;
    }

    pis_text(se_jmenem(vezmi, x).c_str());
    vloz(ruce(), x);
    if (x == stribrny_retizek) retizek = 1;
    zavri_mezery(veci);
    po_presunu();
}

void poloz_pr()
{
    auto& veci = pozice[act_pos].veci;
    if (veci[4] != 0) {
        pis_text(neni_misto);
        return;
    }
    if (predmety[0] == 0) {
        pis_text(nic_nemas);
        return;
    }
    const int n = pocet_plnych(predmety.data(), poc_predm);
    const int radek = vyber_fce(slova().poloz, jmena(predmety.data(), n), Forma::veci);
    if (radek < 0) return;
    const int x = predmety[radek];
    predmety[radek] = 0;

    pis_text(se_jmenem(poloz, x).c_str());
    // Flowers back on the meadow and brushwood back on the rocks merge into what grows there.
    bool do_zasoby = false;
    for (const Zasoba& z : zasoby) do_zasoby = do_zasoby || (x == z.vec && act_pos == z.kde);
    if (!do_zasoby) vloz(veci, x);
    if (x == stribrny_retizek) retizek = 0;
    zavri_mezery(ruce());
    po_presunu();
}
