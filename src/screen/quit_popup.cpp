// The quit confirmation.
#include "platform/platform.h"
#include "rovadedu.h"
#include "layout.h"
#include "shell/input.h"
#include "shell/modal.h"
#include "format/datafile.h"

void konec_fce()
{
    const Popup& p = popup_konec;
    rest(200);
    auto pod = ukaz_popup(p, obrazek(obj_konec));
    if (cekej_na_stisk(Cekani::konec) == Stisk::ano) {
        is_konec = -1;  // the popup stays until the game's fade-out
        uvolni_mys();
    } else {
        schovej_popup(p, pod.get());  // which frees the pointer again
    }
}
