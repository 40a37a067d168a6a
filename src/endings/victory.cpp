// The victory screen over the game screen: how the story ends, then the score with its verdict.
#include <string>

#include "platform/platform.h"
#include "platform/trace.h"
#include "layout.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "shell/input.h"
#include "shell/read_aloud.h"
#include "shell/shell.h"

namespace {
constexpr int pocet_dobre = 800;  // this many actions or fewer earns the praise

void vymaz(int x, int y, int w, int h)
{
    rectfill(screen, x, y, x + w - 1, y + h - 1, 0);
}

// Centred in the location panel, top at ypos + 120. A line is at most 479 pixels wide, so it never
// reaches into the panel's frame.
void na_stred(const char* radek, int barva)
{
    const int x = 19 + (479 - text_length(font2(), radek)) / 2;
    textout(screen, font2(), radek, x, ypos + popis_y, barva);
}

void odstavec(const char* text)
{
    for (const std::string& radek : rozdel_radky(font2(), text, sirka_textu)) {
        ypos += radkovani;
        na_stred(radek.c_str(), barva_pergamen);
    }
}

// What the page now shows, for the trace and the speech.
void ukaz_pribeh(const std::string& pribeh)
{
    trace("story " + pribeh);
    precti_pribeh(pribeh);
}
}  // namespace

void view_outro()
{
    oznam_obrazovku("victory");
    pis_text(notext);
    ++ukony;  // the last blow counts too
    print_ukon();

    scare_mouse();
    vymaz(19, 119, 479, 276);
    ypos = -radkovani;
    na_stred(outro_nadpis, barva_zlata);
    ypos += radkovani;
    odstavec(outro_text);
    unscare_mouse();
    ukaz_pribeh(cp1250_to_utf8(outro_nadpis) + " " + cp1250_to_utf8(outro_text));
    uvolni_mys();
    cekej_na_stisk(Cekani::kdekoli);

    scare_mouse();
    vymaz(19, 119, 479, 276);  // the story goes, the title stays
    const std::string zprava =
        std::string(textend01) + std::to_string(ukony) + (ukony <= pocet_dobre ? textend03 : textend02);
    ypos = 0;
    odstavec(zprava.c_str());
    ypos += radkovani * 2;
    textout(screen, font2(), Autor, 379, ypos + popis_y, barva_bila);
    unscare_mouse();
    ukaz_pribeh(cp1250_to_utf8(zprava) + " " + cp1250_to_utf8(Autor));
    rest(500);
}
