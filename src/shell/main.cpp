// The program: start-up in its order, the title menu, and the shutdown with its banner.
#include <cstring>
#include <string>
#include <vector>

#include "platform/music.h"
#include "platform/paths.h"
#include "platform/platform.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "format/datafile.h"
#include "shell/language.h"
#include "shell/shell.h"
#include "shell/title.h"
#include "shell/read_aloud.h"

namespace {
// What start-up creates and shutdown releases.
DatafilePtr datafile;
BitmapPtr bitm1, bitm2, memory;
bool zvuk = false;  // the sound system is up and must be shut down

void nacti_hudbu(int argc, char** argv)
{
    // "-nosound" alone silences the game. Our own comforts beside it do not count: the language's pair,
    // and -speech, since a player who listens to the game may well want it without the music.
    std::vector<std::string> ostatni;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-lang") == 0 && i + 1 < argc)
            ++i;
        else if (std::strcmp(argv[i], "-speech") != 0)
            ostatni.emplace_back(argv[i]);
    if (ostatni.size() == 1 && ostatni[0] == "-nosound") {
        is_soundcard = 0;
        return;
    }
    is_game = 0;
    reserve_voices(8, -1);
    if (install_sound(-1, 0, nullptr) < 0) {
        is_soundcard = 0;
        return;
    }
    zvuk = true;
    if (install_mod(8) < 0) {
        is_soundcard = 0;
        return;
    }
    is_soundcard = -1;
    // One missing module silences the whole game; the remaining ones are still loaded.
    Module** handles[] = {&intromod, &music01, &music02, &music03, &music04};
    const char* files[] = {"intro.mod", "music1.mod", "music2.mod", "music3.mod", "music4.mod"};
    for (int i = 0; i < 5; ++i) {
        *handles[i] = load_mod(data_path(files[i]).c_str());
        if (!*handles[i]) is_soundcard = 0;
    }
}

// Modules loaded before another one failed are released too, so nothing is left behind.
void uvolni_hudbu()
{
    if (is_soundcard && is_mod_playing()) stop_mod();
    for (Module** m : {&intromod, &music01, &music02, &music03, &music04}) {
        if (*m) destroy_mod(*m);
        *m = nullptr;
    }
    if (zvuk) remove_sound();
    zvuk = false;
    is_soundcard = 0;
}

void start(int argc, char** argv)
{
    is_konec1 = is_load = is_game = mouse_is_click = 0;
    nastav_jazyk(jazyk_spusteni(argc, argv));  // the settings are not read yet: for the first message
    allegro_init();
    install_keyboard();
    install_timer();
    if (install_mouse() == -1) exitus(slova().nelze_mys);
    find_game_files();
    load_settings();
    nastav_jazyk(jazyk_spusteni(argc, argv));
    datafile = load_datafile(data_path("data.dat"));
    // The second line says why, for a bug report: missing, not a file, or damaged where.
    if (!datafile) exitus((std::string(slova().nelze_data) + "\n" + datafile_error()).c_str());
    data = datafile.get();
}

void start_grafiky()
{
    if (set_gfx_mode_640x480() != 0) exitus(slova().nelze_videomod);
    // The watcher runs on the main thread here, so nothing has to be locked in memory for it.
    bitm1 = create_bitmap(16, 16);
    bitm2 = create_bitmap(16, 16);
    memory = create_bitmap(SCREEN_W, SCREEN_H);
    mouse_bitm1 = bitm1.get();
    mouse_bitm2 = bitm2.get();
    memory_bitmap = memory.get();
    set_mouse_sprite(mouse_bitm1);
    install_int(mouse_click, 100);
    set_press_callback(mouse_press);
    set_keep_callback(uchovej_hru);  // logging out on Windows: the game in progress is kept
    set_before_sleep_callback(zapis_rozehranou);  // a browser's tab may be closed in any sleep
    show_mouse(screen);
    scare_mouse();  // view_intro shows it when the title is complete
}

void konec_programu()
{
    fade_out(1);
    remove_int(mouse_click);
    set_press_callback(nullptr);
    set_keep_callback(nullptr);
    set_before_sleep_callback(nullptr);
    uvolni_hudbu();
    remove_timer();
    remove_keyboard();
    allegro_exit();
}

void uklid()
{
    mouse_bitm1 = mouse_bitm2 = memory_bitmap = nullptr;
    bitm1.reset();
    bitm2.reset();
    memory.reset();
    data = nullptr;
    datafile.reset();
}

void banner()
{
    console_write(slova().banner);
}
}  // namespace

void exitus(const char* text)
{
    uvolni_hudbu();
    allegro_exit();
    console_write(std::string(text) + "\n\n\r");
    show_fatal_box(text);
    throw ProgramExit{1};
}

int kralovanka_main(int argc, char** argv)
{
    int status = 0;
    try {
        try {
            start(argc, argv);
            zacni_predcitat(argc, argv);
            nacti_hudbu(argc, argv);
            start_grafiky();
            if (is_soundcard) play_mod(intromod, 0);
            view_intro();
            titulni_smycka();
        } catch (const QuitRequest&) {
            // The window was closed or the process asked to end: the game in progress is kept, then
            // the same shutdown as Quit.
            uchovej_hru();
            is_game = 0;
            uvolni_mys();
        }
        konec_programu();
        banner();
    } catch (const ProgramExit& e) {
        status = e.status;
    }
    uklid();
    trace("exit " + std::to_string(status));
    return status;
}
