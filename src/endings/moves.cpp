// The moves that kill the hero, turn him back or change the world. Go has already set act_pos to the
// destination; old_pos is still the place he is leaving. The first rule whose move matches decides.
#include <algorithm>

#include "platform/platform.h"
#include "rovadedu.h"

namespace {
// Items.
constexpr int bagany = 16, strevice_krasne = 19, uniforma = 21, kutna = 22, saty = 24;
constexpr int spadly_strom = 45, maska = 60, mapa = 91, cert_podplaceny = 99;
constexpr int brana = 101, brana_neviditelny = 102, pochoden = 107, pochoden_hori = 108;
constexpr int kamen_jeskyne = 133, krysa = 134, troll = 137, dum_zamceny = 144, kriz = 151;
constexpr int kral_obdarovany = 174;

bool v_prvnim(int misto, int vec) { return pozice[misto].veci[0] == vec; }

bool mezi(int z, int kam, int a, int b) { return (z == a && kam == b) || (z == b && kam == a); }

int smrt(Text text)
{
    pis_text(text);
    return 1;
}

int zpet(int z, Text text, int pauza)
{
    act_pos = z;
    pis_text(text);
    rest(pauza);
    return 0;
}
}  // namespace

int konechrymove()
{
    const int z = old_pos;
    const int kam = act_pos;

    // A burning torch left lying behind goes out, whatever becomes of the move.
    for (auto& v : pozice[z].veci)
        if (v == pochoden_hori) v = pochoden;

    // The gorge: only over the fallen tree, and only in the boots that grip.
    if (mezi(z, kam, 9, 10)) {
        if (!lezi(9, spadly_strom)) return smrt(nepreskoc);
        return obuv == bagany ? 0 : smrt(noobuv);
    }
    // The lake: nobody swims it; the fed ferryman rows across.
    if (mezi(z, kam, 11, 12)) return lodka ? 0 : smrt(noplav);
    // The devil guards the giant's gate unless the liqueur has won him over.
    if (z == 35 && kam == 36) return v_prvnim(35, cert_podplaceny) ? 0 : smrt(konec_cert);
    // The giant waits inside the gate for whoever he can see.
    if (z == 36 && kam == 37) return v_prvnim(36, brana_neviditelny) ? 0 : smrt(konec_obr);
    // The dragon only with the king's leave.
    if (z == 78 && kam == 79) return v_prvnim(78, kral_obdarovany) ? 0 : zpet(z, kralnodrak, 500);
    // Out of the courtyard the invisibility has worn off: the gate wants the elixir again.
    if (z == 37 && kam == 36) {
        pozice[36].veci[0] = brana;
        return 0;
    }
    // Only a soldier's uniform stands up to the thorns.
    if (mezi(z, kam, 40, 41)) return oblek == uniforma ? 0 : smrt(no_unif);
    // The priest lets only a man in a cassock into the church.
    if (z == 67 && kam == 68) return oblek == kutna ? 0 : zpet(z, nokutna, 500);
    // The guard lets in only the finely dressed and shod.
    if (z == 76 && kam == 78) return oblek == saty && obuv == strevice_krasne ? 0 : zpet(z, nomovezamek, 500);
    // The town gate's portcullis spares only the bearer of the chain.
    if (mezi(z, kam, 42, 43)) return retizek ? 0 : smrt(no_retiz);
    // The desert without the map is the end.
    if (mezi(z, kam, 46, 47)) return nese(mapa) ? 0 : smrt(no_mapa);
    // The mine's gas, without the mask.
    if (kam == 49) return nese(maska) ? 0 : smrt(no_maska);
    // The vampire falls on whoever comes without the blessed cross.
    if (kam == 65) return nese(kriz) ? 0 : smrt(nokriz);
    // Into the cave: the stone rolls back behind the hero and the way out is gone.
    if (z == 52 && kam == 53) {
        pozice[52].veci[0] = kamen_jeskyne;
        pozice[52].pomoc_stav = 2;
        pozice[52].sousede[1] = 0;
        return 0;
    }
    // The troll bars the bridge until the flea has driven him off.
    if (z == 59 && kam == 60) {
        if (v_prvnim(59, troll)) return zpet(z, trollmost, 2000);
        pozice[59].pomoc_stav = 2;
        return 0;
    }
    // The lonely house is locked.
    if (z == 63 && kam == 64) return v_prvnim(63, dum_zamceny) ? zpet(z, dumzamceny, 2000) : 0;
    // The rat lets nobody leave its niche alive.
    if (z == 54) {
        if (v_prvnim(54, krysa)) return smrt(no_jed);
        pozice[54].pomoc_stav = 2;
        return 0;
    }
    // Down the dark passage there is no seeing the hollow without the torch.
    if (kam == 57) return nese(pochoden_hori) ? 0 : smrt(no_pochod);
    // The southern passage leads into the mine, gas and all.
    if (kam == 58) {
        act_pos = 49;
        return nese(maska) ? 0 : smrt(no_maska);
    }
    // Up the dragon's mountain only on the golden-maned horse.
    if (kam == 80) return kun ? 0 : smrt(nokun);
    return 0;
}
