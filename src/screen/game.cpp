// One game: the game screen, the loop that maps clicks to actions, and the redraws on change.
#include "platform/music.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "world/rules.h"
#include "layout.h"
#include "save/error_popups.h"
#include "actions/talk.h"
#include "format/datafile.h"
#include "shell/input.h"
#include "shell/settings_popup.h"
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

// The game screen again in the language just chosen: its buttons, the things carried, the counter
// and the place; the message in the text window stays as it was said.
void prekresli_hru()
{
    const Obdelnik& o = textove_okno;
    auto zprava = create_bitmap(o.x2 - o.x1 + 1, o.y2 - o.y1 + 1);
    blit(screen, zprava.get(), o.x1, o.y1, 0, 0, zprava->w, zprava->h);
    prekresli_pozadi(obj_hra);
    blit(zprava.get(), screen, 0, 0, o.x1, o.y1, zprava->w, zprava->h);
    u_sebe();
    print_ukon();
    print_popis();
}

// What the game screen's presses do.
void proved(Stisk s)
{
    switch (s) {
    case Stisk::nahrat:
        // A save that cannot be loaded must not cost the game being played; beside a save the popup
        // offers this game, kept first, as it stands.
        uchovej_hru();
        switch (vyber_hru(true)) {
        case Nahrani::vybrana: is_load = is_konec = -1; return;
        case Nahrani::nelze: chyba_load(); return;
        case Nahrani::zavreno: return;
        }
        return;
    case Stisk::ulozit: save_game(); return;
    case Stisk::konec: konec_fce(); return;
    case Stisk::pomoc: pomoc(); return;
    case Stisk::mluv: mluv(); return;
    case Stisk::jdi: jdi_do(); return;
    case Stisk::vezmi: vezmi_pr(); return;
    case Stisk::poloz: poloz_pr(); return;
    case Stisk::prozkoumej: prozkoum_pr(); return;
    case Stisk::pouzij: pouzij_pr(); return;
    case Stisk::nastaveni: nastaveni(prekresli_hru); return;
    default: return;
    }
}

void prekresli_zmeny()
{
    if (old_pos != act_pos) {
        // A fire lit by the lime tree has gone out once the hero has left.
        if (old_pos == okraj_lesa && misto(okraj_lesa).veci[0] == ohen_zhasne.hori)
            misto(okraj_lesa).veci[0] = cislo(ohen_zhasne.zhasne);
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
        if (const Stisk s = stisk(Cekani::hra); s != Stisk::zadne) {
            proved(s);
            continue;
        }
        prekresli_zmeny();
    }
    uchovej_hru();  // Quit or Load; an ending has already let the game go

    scare_mouse();
    fade_out(1);
    is_game = 0;  // first, so that the watcher cannot start another track after the stop
    if (is_soundcard && is_mod_playing()) stop_mod();
}
