// The title screen and its menu: new game, load, information, quit.
#include "platform/music.h"
#include "platform/platform.h"
#include "rovadedu.h"
#include "layout.h"
#include "format/datafile.h"
#include "shell/input.h"
#include "shell/settings_popup.h"
#include "shell/shell.h"
#include "shell/title.h"

void view_intro()
{
    oznam_obrazovku("title");
    ukaz_pozadi(obj_titul, obj_pal_titul);
    unscare_mouse();
    drop_presses();  // nor is a press made while it faded in taken for a choice
    prijmi_nabidnutou();  // Load then finds it, or the player learns at once that it is no save
}

namespace {
// Once the intro has ended it comes back only at a random moment. The chance is taken once for every
// millisecond the title waits, so it does not depend on how often the loop happens to pass.
void mozna_znovu_intro(uint64_t& posledni)
{
    uint64_t ted = clock_ms();
    for (; posledni < ted; ++posledni) {
        if (title_rand() % 10 <= 2 && title_rand() % 1000000 == 99) {
            play_mod(intromod, 0);
            posledni = ted;
            return;
        }
    }
}

void prekresli_titul() { prekresli_pozadi(obj_titul); }

void zastav_hudbu()
{
    if (is_soundcard && is_mod_playing()) stop_mod();
}

void nahrat()
{
    is_load = 0;
    if (load_game() == 1) {
        fade_out(1);
        zastav_hudbu();
        play_game();
        view_intro();
    }
    rest(500);
}
}  // namespace

void titulni_smycka()
{
    uint64_t posledni = clock_ms();
    do {
        // A load asked for in the game comes first, and takes no press.
        const Stisk s = stisk(is_load ? Cekani::nic : Cekani::titul);
        if (!is_load && is_soundcard && !is_mod_playing())
            mozna_znovu_intro(posledni);
        else
            posledni = clock_ms();

        if (is_load) {
            nahrat();
            posledni = clock_ms();
        } else if (s != Stisk::zadne) {
            switch (s) {
            case Stisk::titul_nova:
                fade_out(1);
                data_init();
                zastav_hudbu();
                play_game();
                view_intro();
                break;
            case Stisk::titul_nahrat:
                nahrat();
                break;
            case Stisk::nastaveni:
                nastaveni(prekresli_titul);
                break;
            case Stisk::titul_info:
                fade_out(1);
                view_info();
                view_intro();
                break;
            default:  // the rest of the screen is Quit
                is_konec1 = -1;
                break;
            }
            posledni = clock_ms();  // the time spent in a game or a screen is not the title's waiting
        }
    } while (!is_konec1);
}
