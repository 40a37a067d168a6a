// Use: the hero picks something he carries and the game finds out by itself what it is good for here.
// First what merely taking it out does at three places, then the endings and special uses, then
// putting on shoes, clothes or the backpack, and last the item's own targets.
#include <vector>

#include "platform/platform.h"
#include "rovadedu.h"

namespace {
constexpr int prazdny_hrnicek = 75, hrnicek_vody = 78, hrnicek_siry = 141, elixir = 100;
constexpr int studanka = 76, pramen = 139;
constexpr int kviti = 36, batoh = 25, mec = 153;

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
    if (act_pos == 11 && vec == 47) {  // the ferryman has his roast carp: he leaves the boat and sleeps
        lodka = -1;
        pozice[11].mluv_stav = 2;
    }
    if (act_pos == 16 && vec == 46) pozice[16].mluv_stav = 1;  // the witch has her cat back: she will talk
    if (act_pos == 40 && vec == 112) pes = 1;                  // the thorn is out of the wolf's paw
}

// Shoes, clothes and the backpack are put on anywhere and need no target.
bool obleci(int vec)
{
    if (vec < 16 || vec > batoh) return false;
    if (vec == batoh) {  // room for ten things; the backpack itself is on the back, not in the hands
        poc_predm = 10;
        pis_text(pouvec[vec].pouzij_text[0]);
        if (int s = slot_s(vec, 10); s >= 0) predmety[s] = 0;
        zavri_mezery(ruce());
        u_sebe();
        return true;
    }
    int32_t& noseno = vec <= 19 ? obuv : oblek;  // what was worn goes where the new thing was
    if (int s = slot_s(vec, poc_predm); s >= 0) predmety[s] = noseno;
    pis_text(pouvec[vec].pouzij_text[0]);
    noseno = vec;
    u_sebe();
    return true;
}

constexpr int kde_co(int misto, int vec) { return misto * 1000 + vec; }

// What a spent item leaves in the hero's hands at a place, and what else changes with it.
int32_t co_zbude(int vec)
{
    switch (kde_co(act_pos, vec)) {
    case kde_co(22, 37):  // the fed wayfarer leaves his old glasses, and will talk once the witch has
        pozice[9].mluv_stav = 1;
        if (pozice[16].pomoc_stav == 1) pozice[22].mluv_stav = 1;
        return 71;
    case kde_co(23, 75): return hrnicek_vody;  // the cup filled at the forest spring
    case kde_co(61, 75): return hrnicek_siry;  // the cup filled at the hot sulphur spring
    case kde_co(28, 84):  // a carp on the baited rod
        pozice[28].pomoc_stav = 2;
        return 86;
    case kde_co(24, 86): return 47;  // the carp roasted on the fire
    case kde_co(29, 36):  // the girl gives the chain with the cross for the flowers
        pozice[29].pomoc_stav = 2;
        retizek = 1;
        return 88;
    case kde_co(30, 74):  // the farmer has his spade handle and goes to dig
        pozice[30].mluv_stav = 2;
        return 0;
    case kde_co(32, 55):  // the hermit gives his cassock for the figurine
        pozice[32].pomoc_stav = 2;
        return 22;
    case kde_co(47, 71):  // the mage sees again and gives the elixir
        pozice[47].mluv_stav = 1;
        return elixir;
    case kde_co(66, 141):  // the sick man is cured and gives his cross
        pozice[66].mluv_stav = 1;
        return 148;
    case kde_co(68, 148): return 151;  // the cross blessed in the church
    case kde_co(72, 159):  // the shoemaker sells the shoes
        pozice[72].pomoc_stav = 1;
        pozice[72].mluv_stav = 1;
        return 18;
    case kde_co(73, 111):  // the smith forges the golden armour
        pozice[73].mluv_stav = 1;
        return 23;
    case kde_co(75, 96):  // the jeweller pays for the gem in silver
        pozice[75].pomoc_stav = 1;
        return 159;
    case kde_co(77, 64):  // the tailor makes the red clothes for the pearl
        pozice[77].pomoc_stav = 2;
        pozice[77].mluv_stav = 1;
        return 24;
    case kde_co(78, 136):  // the king has his jewels and lets him go for the dragon
        pozice[78].pomoc_stav = 1;
        pozice[78].mluv_stav = 1;
        return 0;
    default: return 0;
    }
}

// Looks for the item's targets, in the order it names them; the hands before the place.
// Returns the index of the target found, or -1.
int najdi_cil(int vec)
{
    Vec& v = pouvec[vec];
    for (int k = 0; k < 3; ++k) {
        const int32_t cil = v.cil[k];
        if (cil == 0) continue;
        if (int s = slot_s(cil, poc_predm); s >= 0) {
            predmety[s] = v.vysledek[k];
            v.vysledek[k] = 0;
            return k;
        }
        for (auto& slot : pozice[act_pos].veci)
            if (slot == cil) {
                if (!(act_pos == 29 && vec == kviti)) slot = v.vysledek[k];  // the girl stays by the brook
                // the cup and the elixir work again and again
                if (vec != prazdny_hrnicek && vec != elixir) v.vysledek[k] = 0;
                return k;
            }
    }
    return -1;
}

void uspech(int vec, int k)
{
    Vec& v = pouvec[vec];
    pis_text(v.pouzij_text[k]);
    if (vec != prazdny_hrnicek && vec != elixir) v.cil[k] = 0;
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
    // A filled cup with nothing to pour it on is poured out, and its spring is fresh again.
    if (vec == hrnicek_vody || vec == hrnicek_siry) {
        if (int s = slot_s(vec, poc_predm); s >= 0) predmety[s] = prazdny_hrnicek;
        if (vec == hrnicek_vody)
            pozice[23].veci[0] = studanka;
        else
            pozice[61].veci[0] = pramen;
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
    const int vec = predmety[vyber_fce("Pouzij", radky, Forma::veci)];

    ucinek_vyberu(vec);
    unscare_mouse();

    if (int konec = konechrypou(vec)) {
        rest(300);
        ++ukony;
        set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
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
    scare_mouse();
    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    unscare_mouse();
}
