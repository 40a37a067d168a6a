// Use: the hero picks something he carries and the game finds out by itself what it is good for here.
// First what merely taking it out does at three places, then the endings and special uses, then
// putting on shoes, clothes or the backpack, and last the item's own targets.
#include <iterator>
#include <vector>

#include "platform/platform.h"
#include "rovadedu.h"
#include "world/rules.h"

namespace {
using enum MistoId;
using enum VecId;

// The first usable inventory slot holding the item, or -1.
int slot_s(int vec, int slotu)
{
    for (int s = 0; s < slotu; ++s)
        if (predmety[s] == vec) return s;
    return -1;
}

// Taking it out is enough at these places, whatever comes of the use itself.
void ucinek_vyberu(int vec)
{
    // the ferryman has his roast carp: he leaves the boat and sleeps
    if (act_pos == pristav_jih && vec == pecinka) {
        lodka = -1;
        misto(pristav_jih).mluv_stav = 2;
    }
    // the witch has her cat back: she will talk
    if (act_pos == carodejnice && vec == kocka) misto(carodejnice).mluv_stav = 1;
    if (act_pos == plan && vec == pinzeta) pes = 1;  // the thorn is out of the wolf's paw
}

// Shoes, clothes and the backpack are put on anywhere and need no target.
bool obleci(int vec)
{
    if (vec < cislo(bagany) || vec > cislo(batoh)) return false;
    if (vec == batoh) {  // room for ten things; the backpack itself is on the back, not in the hands
        poc_predm = 10;
        pis_text(pouvec[vec].pouzij_text[0]);
        if (int s = slot_s(vec, 10); s >= 0) predmety[s] = 0;
        zavri_mezery(ruce());
        u_sebe();
        return true;
    }
    int32_t& noseno = vec <= cislo(strevice_krasne) ? obuv : oblek;  // what was worn goes where the new thing was
    if (int s = slot_s(vec, poc_predm); s >= 0) predmety[s] = noseno;
    pis_text(pouvec[vec].pouzij_text[0]);
    noseno = vec;
    u_sebe();
    return true;
}

// What a spent item leaves in the hero's hands at a place, and what else changes with it.
int32_t co_zbude(int vec)
{
    for (const Vymena& v : vymeny) {
        if (act_pos != v.kde || vec != v.vec) continue;
        Pozice& p = misto(v.kde);
        if (v.pomoc_stav >= 0) p.pomoc_stav = v.pomoc_stav;
        if (v.mluv_stav >= 0) p.mluv_stav = v.mluv_stav;
        if (vec == buchty) {  // the fed wayfarer will talk once the witch has
            misto(strz_bliz).mluv_stav = 1;
            if (misto(carodejnice).pomoc_stav == 1) misto(palouk).mluv_stav = 1;
        }
        if (vec == kviti) retizek = 1;  // the chain with the cross is carried
        return cislo(v.zbude);
    }
    return 0;
}

// Looks for the item's targets, in the order it names them; the hands before the place.
// Returns the index of the target found, or -1.
int najdi_cil(int vec)
{
    Vec& v = pouvec[vec];
    for (int k = 0; k < std::ssize(v.cil); ++k) {
        const int32_t cil = v.cil[k];
        if (cil == 0) continue;
        if (int s = slot_s(cil, poc_predm); s >= 0) {
            predmety[s] = v.vysledek[k];
            v.vysledek[k] = 0;
            return k;
        }
        for (auto& slot : pozice[act_pos].veci)
            if (slot == cil) {
                if (!(act_pos == potok && vec == kviti)) slot = v.vysledek[k];  // the girl stays by the brook
                if (!opakuje_se(vec)) v.vysledek[k] = 0;
                return k;
            }
    }
    return -1;
}

void uspech(int vec, int k)
{
    Vec& v = pouvec[vec];
    pis_text(v.pouzij_text[k]);
    if (!opakuje_se(vec)) v.cil[k] = 0;
    if (v.priznak == 0) {
        const int32_t zbude = co_zbude(vec);
        if (int s = slot_s(vec, poc_predm); s >= 0) predmety[s] = zbude;
        zavri_mezery(ruce());
    }
    print_popis();
    u_sebe();
}

void nezdar(int vec)
{
    for (const Vyliti& v : vyliti)
        if (vec == v.plny) {
            if (int s = slot_s(vec, poc_predm); s >= 0) predmety[s] = cislo(v.prazdny);
            misto(v.kde).veci[0] = cislo(v.zdroj);
        }
    pis_text(pouvec[vec].nejde_text);
}
}  // namespace

void pouzij_pr()
{
    if (predmety[0] == 0) {
        pis_text(nejde_pouzit);
        rest(200);
        return;
    }
    int n = 0;
    std::vector<Text> radky;
    while (n < poc_predm && predmety[n] != 0) radky.push_back(pouvec[predmety[n++]].nazev);
    const int radek = vyber_fce(slova().pouzij, radky, Forma::veci);
    if (radek < 0) return;
    const int vec = predmety[static_cast<size_t>(radek)];

    ucinek_vyberu(vec);
    unscare_mouse();

    if (int konec = konechrypou(vec)) {
        rest(300);
        ++ukony;
        if (konec == 1) {
            is_konec = -1;
            if (vec != mec) rest(3000);  // the dragon fight has made its own pauses
        }
        return;
    }

    if (!obleci(vec)) {
        if (int k = najdi_cil(vec); k >= 0)
            uspech(vec, k);
        else
            nezdar(vec);
    }

    rest(200);
    ++ukony;
}
