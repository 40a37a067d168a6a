// The location panel (description and the sentence of items lying there) and the inventory panel.
#include <string>

#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "shell/read_aloud.h"
#include "screen/panels.h"

std::string veta_o_vecech(const std::array<int32_t, 5>& veci)
{
    int pocet = 0;
    for (int32_t v : veci)
        if (v != 0) ++pocet;
    if (pocet == 0) return neni_nic;
    std::string s = vidis_tu;
    for (int i = 0; i < pocet; ++i) {
        if (i > 0) s += i == pocet - 1 ? slova().spojka : ", ";
        s += pouvec[veci[i]].nazev;
    }
    return s + ".";
}

void print_popis()
{
    const Obdelnik& p = panel_mista;
    scare_mouse();
    rectfill(screen, p.x1, p.y1, p.x2, p.y2, 0);
    const std::string text = std::string(pozice[act_pos].popis) + veta_o_vecech(pozice[act_pos].veci);
    const std::string slovy = cp1250_to_utf8(text);
    trace("location " + std::to_string(act_pos) + ": " + slovy);
    precti_misto(slovy);

    // Drawn into a copy of the panel, so that a text too long for it is cut off at its edges.
    auto panel = create_bitmap(p.x2 - p.x1 + 1, p.y2 - p.y1 + 1);
    int n = 0;
    for (const std::string& line : rozdel_radky(font2(), text.c_str(), sirka_textu)) {
        ypos = radkovani * n++;
        textout(panel.get(), font2(), line.c_str(), text_x - p.x1, popis_y + ypos - p.y1, barva_pergamen);
    }
    blit(panel.get(), screen, 0, 0, p.x1, p.y1, panel->w, panel->h);
    unscare_mouse();
}

void u_sebe()
{
    const Obdelnik& p = panel_veci;
    auto panel = create_bitmap(p.x2 - p.x1 + 1, p.y2 - p.y1 + 1);
    scare_mouse();
    for (int i = 0; i < poc_predm && i < static_cast<int>(predmety.size()); ++i) {
        int32_t v = predmety[i];
        if (v == 0) break;
        textout_centre(panel.get(), font2(), pouvec[v].nazev, 48, radkovani * i, barva_zelena);
    }
    blit(panel.get(), screen, 0, 0, p.x1, p.y1, panel->w, panel->h);
    unscare_mouse();
}
