/*
 * Both failure popups run through one blocking routine and differ only in the popup and picture
 * passed in.
 */
#include "save/error_popups.h"

#include "rovadedu.h"
#include "shell/input.h"
#include "shell/modal.h"
#include "format/datafile.h"

namespace {
void chyba(const Popup& p, int cislo)
{
    rest(200);
    // Must stay alive through the wait, since schovej_popup still uses it.
    auto pod = ukaz_popup(p, obrazek(cislo));
    cekej_na_stisk(Cekani::chyba);
    schovej_popup(p, pod.get());  // which frees the pointer again
}
}  // namespace

void chyba_save() { chyba(popup_chyba_save, obj_chyba_save); }

void chyba_load() { chyba(popup_chyba_load, obj_chyba_load); }
