// The moves that kill the hero, turn him back or change the world. Go has already set act_pos to the
// destination; old_pos is still the place he is leaving. The first rule whose move matches decides.
#include <algorithm>

#include "platform/platform.h"
#include "rovadedu.h"
#include "world/rules.h"

namespace {
using enum MistoId;
using enum VecId;

bool v_prvnim(MistoId m, VecId vec) { return misto(m).veci[0] == vec; }

void uloz(const Polozeni& p) { misto(p.misto).veci[0] = cislo(p.vec); }

bool mezi(int z, int kam, MistoId a, MistoId b) { return (z == a && kam == b) || (z == b && kam == a); }

int zpet(int z, Text text, int pauza)
{
    act_pos = z;
    pis_text(text);
    rest(pauza);
    return 0;
}
}  // namespace

int konec_hry(Text text)
{
    hra_skoncila();
    pis_text(text);
    return 1;
}

int konechrymove()
{
    const int z = old_pos;
    const int kam = act_pos;

    // A burning torch left lying behind goes out, whatever becomes of the move.
    for (auto& v : pozice[z].veci)
        if (v == pochoden_zhasne.hori) v = cislo(pochoden_zhasne.zhasne);

    // The gorge: only over the fallen tree, and only in the boots that grip.
    if (mezi(z, kam, strz_bliz, strz_dal)) {
        if (!lezi(strz_bliz, spadly_strom)) return konec_hry(nepreskoc);
        return obuv == bagany ? 0 : konec_hry(noobuv);
    }
    // The lake: nobody swims it; the fed ferryman rows across.
    if (mezi(z, kam, pristav_jih, pristav_sever)) return lodka ? 0 : konec_hry(noplav);
    // The devil guards the giant's gate unless the liqueur has won him over.
    if (z == certuv_kopec && kam == brana_hradu) return v_prvnim(certuv_kopec, cert_podplaceny) ? 0 : konec_hry(konec_cert);
    // The giant waits inside the gate for whoever he can see.
    if (z == brana_hradu && kam == nadvori) return v_prvnim(brana_hradu, brana_neviditelny) ? 0 : konec_hry(konec_obr);
    // The dragon only with the king's leave.
    if (z == trunni_sal && kam == upati) return v_prvnim(trunni_sal, kral_obdarovany) ? 0 : zpet(z, kralnodrak, 500);
    // Out of the courtyard the invisibility has worn off: the gate wants the elixir again.
    if (z == nadvori && kam == brana_hradu) {
        uloz(brana_znovu);
        return 0;
    }
    // Only a soldier's uniform stands up to the thorns.
    if (mezi(z, kam, plan, za_trnim)) return oblek == uniforma ? 0 : konec_hry(no_unif);
    // The priest lets only a man in a cassock into the church.
    if (z == naves && kam == kostel) return oblek == kutna ? 0 : zpet(z, nokutna, 500);
    // The guard lets in only the finely dressed and shod.
    if (z == pred_zamkem && kam == trunni_sal)
        return oblek == saty && obuv == strevice_krasne ? 0 : zpet(z, nomovezamek, 500);
    // The town gate's portcullis spares only the bearer of the chain.
    if (mezi(z, kam, brana_mesta, namesti)) return retizek ? 0 : konec_hry(no_retiz);
    // The desert without the map is the end.
    if (mezi(z, kam, okraj_pouste, oaza)) return nese(mapa) ? 0 : konec_hry(no_mapa);
    // The mine's gas, without the mask.
    if (kam == dul) return nese(maska) ? 0 : konec_hry(no_maska);
    // The vampire falls on whoever comes without the blessed cross.
    if (kam == komora) return nese(kriz_posveceny) ? 0 : konec_hry(nokriz);
    // Into the cave: the stone rolls back behind the hero and the way out is gone.
    if (z == do_jeskyne.z && kam == do_jeskyne.kam) {
        uloz(kamen_za_hrdinou);
        misto(vyvysenina).pomoc_stav = 2;
        misto(do_jeskyne.z).sousede[do_jeskyne.soused] = 0;
        return 0;
    }
    // The troll bars the bridge until the flea has driven him off.
    if (z == predmosti && kam == konec_mostu) {
        if (v_prvnim(predmosti, troll)) return zpet(z, trollmost, 2000);
        misto(predmosti).pomoc_stav = 2;
        return 0;
    }
    // The lonely house is locked.
    if (z == pred_domem && kam == sin) return v_prvnim(pred_domem, dum_zamceny) ? zpet(z, dumzamceny, 2000) : 0;
    // The rat lets nobody leave its niche alive.
    if (z == vyklenek) {
        if (v_prvnim(vyklenek, krysa)) return konec_hry(no_jed);
        misto(vyklenek).pomoc_stav = 2;
        return 0;
    }
    // Down the dark passage there is no seeing the hollow without the torch.
    if (kam == chodba) return nese(pochoden_hori) ? 0 : konec_hry(no_pochod);
    // The southern passage leads into the mine, gas and all.
    if (kam == do_dolu.z) {
        act_pos = cislo(do_dolu.na);
        return nese(maska) ? 0 : konec_hry(no_maska);
    }
    // Up the dragon's mountain only on the golden-maned horse.
    if (kam == vrchol) return kun ? 0 : konec_hry(nokun);
    return 0;
}
