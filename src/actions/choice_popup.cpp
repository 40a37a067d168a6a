// The choice popup: a framed list under the verb's title strip; the player clicks one row, or closes
// it without a choice.
#include "actions/choice_popup.h"

#include "layout.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "format/datafile.h"
#include "shell/focus.h"
#include "shell/input.h"

namespace {
constexpr int stred_x = 255;           // both forms stand centred on it
constexpr int pruh_w = 150;            // the title strip picture
constexpr int radky_od = 46;           // top of row 0's text inside the popup
constexpr int rozestup = radkovani;    // rows' pitch
constexpr int ramecek = 3;             // border thickness
constexpr int mys_od_okraje = 4;       // the pointer keeps this far from the sides and the bottom
constexpr int mys_pod_pruhem = 27;     // ... and starts its range just below the title strip

struct Rozmer {
    int w, x0, stred;  // width, left edge on the screen, centre of the texts inside the popup
};
constexpr Rozmer rozmer(Forma f)
{
    switch (f) {
    case Forma::mista: return {300, 105, 150};
    case Forma::hry: return {400, 55, 200};
    case Forma::veci: break;
    }
    return {150, 180, 75};
}

BitmapPtr nakresli(Text nadpis, const std::vector<Text>& radky, const Rozmer& r, int h)
{
    auto b = create_bitmap(r.w, h);
    for (int x = 0; x < r.w; x += pruh_w) blit(data->bitmap(obj_pruh), b.get(), 0, 0, x, 0, pruh_w, 26);
    textout_centre(b.get(), font2(), nadpis, r.stred, 0, barva_modra);
    rectfill(b.get(), 0, 0, ramecek - 1, h - 1, barva_ramecek);
    rectfill(b.get(), r.w - ramecek, 0, r.w - 1, h - 1, barva_ramecek);
    rectfill(b.get(), 0, h - ramecek, r.w - 1, h - 1, barva_ramecek);
    for (size_t k = 0; k < radky.size(); ++k)
        textout_centre(b.get(), font2(), radky[k], r.stred, radky_od + rozestup * static_cast<int>(k), barva_klik);
    return b;
}

// The input knows the popup only while it waits; it forgets it however the wait ends.
struct Zapis {
    Zapis(Text nadpis, const std::vector<Text>& radky, const Rozmer& r, int y0)
    {
        OtevrenaVolba otevrena{r.x0, y0, r.w, y0 + radky_od, rozestup, {}};
        std::string t = "popup " + cp1250_to_utf8(nadpis) + ":";
        for (size_t k = 0; k < radky.size(); ++k) {
            otevrena.rows.push_back(cp1250_to_utf8(radky[k]));
            t += (k ? " | " : " ") + otevrena.rows.back();
        }
        otevren_popup(cp1250_to_utf8(nadpis));
        otevri_volbu(std::move(otevrena));
        if (tracing()) trace(t);
    }
    ~Zapis() { zavri_volbu(); }
    Zapis(const Zapis&) = delete;
    Zapis& operator=(const Zapis&) = delete;
};
}  // namespace

int vyber_fce(Text nadpis, const std::vector<Text>& radky, Forma forma)
{
    const int n = static_cast<int>(radky.size());
    if (n == 0) return -1;  // nothing to offer: there would be no row to click, ever
    const Rozmer r = rozmer(forma);
    const int h = 25 * n + 50;
    const int y0 = SCREEN_H / 2 - h / 2;
    auto obrazek = nakresli(nadpis, radky, r, h);

    scare_mouse();
    auto pod = create_bitmap(r.w, h);
    blit(screen, pod.get(), r.x0, y0, 0, 0, r.w, h);
    blit(obrazek.get(), screen, 0, 0, r.x0, y0, r.w, h);
    set_mouse_range(r.x0 + mys_od_okraje, y0 + mys_pod_pruhem, r.x0 + r.w - mys_od_okraje, y0 + h - mys_od_okraje);
    position_mouse(stred_x, y0 + 35);  // in row 0's band, above its text
    unscare_mouse();
    Zapis zapis(nadpis, radky, r, y0);
    rest(100);

    const bool zavreno = cekej_na_stisk(Cekani::volba) == Stisk::zavrit;
    const int radek = zavreno ? -1 : otevrena_volba().radek_pod(mouse_y);

    scare_mouse();
    blit(pod.get(), screen, 0, 0, r.x0, y0, r.w, h);
    uvolni_mys();  // the pointer is held only while the popup is there
    if (zavreno) unscare_mouse();  // nothing follows a popup closed without a choice
    return radek;
}
