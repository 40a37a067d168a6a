// The game in a window, its session recorded as a replay script.
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "shell/language.h"
#include "shell/recorder.h"
#include "rovadedu.h"

int main(int argc, char** argv)
{
    select_backend(Backend::window);
    std::random_device zdroj;
    const uint32_t seed_hra = zdroj(), seed_titul = zdroj();
    seed_game_random(seed_hra);
    seed_title_random(seed_titul);
    load_settings();  // before the recording begins, which writes them and the language
    nastav_jazyk(jazyk_spusteni(argc, argv));
    zacni_nahravat(soubor_nahravky(), seed_hra, seed_titul, program_arguments(argc, argv));
    const int status = kralovanka_main(argc, argv);
    skonci_nahravani(status);
    return status;
}
