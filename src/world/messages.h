// The fixed messages by name, one list for the two editions: the Czech ones live in namespace cs,
// the English in en (world/en/messages.h), and the ones the game shows (rovadedu.h) are the edition's.
#pragma once

#include "rovadedu.h"

#define KRALOVANKA_ZPRAVY(X) X(neni_nic) X(vidis_tu) X(nejde_prozk) X(nejde_vzit) X(nemuz_vzit) X(neni_misto) \
    X(nic_nemas) X(vezmi) X(poloz) X(nevezmes) X(neumim_pomoc1) X(neumim_pomoc2) X(nejde_mluvit1) X(nejde_mluvit2) \
    X(nejde_pouzit) X(nepreskoc) X(noobuv) X(noplav) X(konec_cert) X(konec_obr) X(no_unif) X(no_retiz) X(no_mapa) \
    X(no_maska) X(no_pes) X(yes_pes) X(no_jed) X(smrt_krysy) X(no_pochod) X(trollmost) X(nokriz) X(dumzamceny) \
    X(nokutna) X(nomovezamek) X(kralnodrak) X(nokun) X(nobrneni) X(sieg1) X(sieg2) X(textend01) X(textend02) \
    X(textend03) X(Autor) X(movestrz) X(movejezero) X(movemost) X(info_text) X(info_popis) X(outro_nadpis) \
    X(outro_text)

namespace cs {
#define ZPRAVA_DEKLARACE(n) extern const Text n;
KRALOVANKA_ZPRAVY(ZPRAVA_DEKLARACE)
#undef ZPRAVA_DEKLARACE
}  // namespace cs
