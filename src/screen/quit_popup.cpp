// The quit confirmation.
#include "platform/platform.h"
#include "replay/recorder.h"
#include "rovadedu.h"
#include "layout.h"
#include "shell/modal.h"
#include "format/datafile.h"

void konec_fce()
{
    const Popup& p = popup_konec;
    rest(200);
    auto pod = ukaz_popup(p, data->bitmap(obj_konec));
    cekej_na_klik();
    const bool ano = mouse_x >= konec_ano_x1 && mouse_x <= konec_ano_x2;
    zaznamenej_stisk(ano ? Stisk::ano : Stisk::ne);
    if (ano) {
        is_konec = -1;  // the popup stays until the game's fade-out
        uvolni_mys();
    } else {
        schovej_popup(p, pod.get());  // which frees the pointer again
    }
}
