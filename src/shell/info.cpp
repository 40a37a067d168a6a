// The information screen: the story, until the left button is pressed anywhere.
#include <string>

#include "layout.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "format/datafile.h"
#include "shell/input.h"
#include "shell/read_aloud.h"
#include "shell/shell.h"

void view_info()
{
    oznam_obrazovku("info");
    auto b = create_bitmap(SCREEN_W, SCREEN_H);
    scare_mouse();
    set_palette(black_palette);
    textout_centre(b.get(), font2(), info_text, 320, 50, barva_zlata);
    int n = 0;
    for (const std::string& line : rozdel_radky(font2(), info_popis, 620)) {
        ++n;
        ypos = 72 + 22 * n;
        int x = 20 + (619 - text_length(font2(), line.c_str())) / 2;
        textout(b.get(), font2(), line.c_str(), x, ypos, barva_bila);
    }
    blit(b.get(), screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    fade_in(*data->palette(obj_pal_hra), 1);
    const std::string pribeh = cp1250_to_utf8(info_text) + " " + cp1250_to_utf8(info_popis);
    trace("story " + pribeh);
    precti_pribeh(pribeh);
    nacti_sipky();
    unscare_mouse();
    // Any press closes it, clickable pixel or not, even one still held from the click that opened it.
    while (stisk(Cekani::kdekoli) == Stisk::zadne) rest(10);
    scare_mouse();
    fade_out(1);
}
