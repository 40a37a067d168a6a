// One game: the game screen, the loop that maps clicks to actions, and the redraws on change.
#include "platform/music.h"
#include "platform/platform.h"
#include "replay/recorder.h"
#include "rovadedu.h"
#include "layout.h"
#include "save/error_popups.h"
#include "actions/talk.h"
#include "format/datafile.h"
#include "shell/shell.h"

namespace {
using enum MistoId;
using enum VecId;

void postav_obrazovku()
{
    oznam_obrazovku("game");
    scare_mouse();
    ukaz_pozadi(obj_hra, obj_pal_hra);
    u_sebe();
    print_ukon();
    unscare_mouse();
}

// The first matching row of the hit map is carried out; false when the click meant nothing.
bool proved(HerniTlacitko t)
{
    if (t != HerniTlacitko::zadne) zaznamenej_tlacitko(t);
    switch (t) {
    case HerniTlacitko::nahrat:
        // A save that cannot be loaded must not cost the game being played; the popup offers this
        // game, kept first, as it stands.
        uchovej_hru();
        if (vyber_hru())
            is_load = is_konec = -1;
        else
            chyba_load();
        return true;
    case HerniTlacitko::ulozit: save_game(); return true;
    case HerniTlacitko::konec: konec_fce(); return true;
    case HerniTlacitko::pomoc: pomoc(); return true;
    case HerniTlacitko::mluv: mluv(); return true;
    case HerniTlacitko::jdi: jdi_do(); return true;
    case HerniTlacitko::vezmi: vezmi_pr(); return true;
    case HerniTlacitko::poloz: poloz_pr(); return true;
    case HerniTlacitko::prozkoumej: prozkoum_pr(); return true;
    case HerniTlacitko::pouzij: pouzij_pr(); return true;
    case HerniTlacitko::zadne: return false;
    }
    return false;
}

void prekresli_zmeny()
{
    if (old_pos != act_pos) {
        // A fire lit by the lime tree has gone out once the hero has left.
        if (old_pos == okraj_lesa && misto(okraj_lesa).veci[0] == ohen) misto(okraj_lesa).veci[0] = cislo(ohniste);
        print_popis();
        pis_text(notext);
        old_pos = act_pos;
    }
    if (ukony != old_ukony) {
        print_ukon();
        old_ukony = ukony;
    }
}
}  // namespace

void play_game()
{
    is_konec = 0;
    old_pos = 0;
    is_game = game_rand() % 4 + 1;
    old_ukony = ukony;
    postav_obrazovku();

    while (!is_konec) {
        hlidej_hru();  // here, between two actions, whichever way the last pass went
        poll_mouse();
        if ((mouse_b & 1) && mouse_is_click && proved(herni_hit(mouse_x, mouse_y))) continue;
        prekresli_zmeny();
    }
    uchovej_hru();  // Quit or Load; an ending has already let the game go

    scare_mouse();
    fade_out(1);
    is_game = 0;  // first, so that the watcher cannot start another track after the stop
    if (is_soundcard && is_mod_playing()) stop_mod();
}
