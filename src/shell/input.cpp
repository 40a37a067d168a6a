#include "shell/input.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "rovadedu.h"
#include "shell/recorder.h"

namespace {
OtevrenaVolba otevrena;
}  // namespace

int OtevrenaVolba::radek_pod(int y) const
{
    const int n = static_cast<int>(rows.size());
    int k = 0;
    while (k < n && pas(k).y2 < y) ++k;
    return k;
}

const OtevrenaVolba& otevrena_volba() { return otevrena; }

void otevri_volbu(OtevrenaVolba v) { otevrena = std::move(v); }

void zavri_volbu() { otevrena = {}; }

Stisk stisk(Cekani kde)
{
    poll_mouse();
    zaznamenej_dotaz();
    if (kde == Cekani::nic || !(mouse_b & 1)) return Stisk::zadne;
    if (kde == Cekani::kdekoli) {
        zaznamenej(Stisk::dal, 0);
        return Stisk::dal;
    }
    if (!mouse_is_click) return Stisk::zadne;
    const Stisk s = stisk_pod(kde, mouse_x, mouse_y);
    int radek = 0;
    // The strip under the last band belongs to no row, yet the probe may find the bottom bar's
    // buttons from there: such a press is ignored.
    if (s == Stisk::volba && (radek = otevrena.radek_pod(mouse_y)) == static_cast<int>(otevrena.rows.size()))
        return Stisk::zadne;
    if (s != Stisk::zadne) zaznamenej(s, radek);
    return s;
}

Stisk cekej_na_stisk(Cekani kde)
{
    Stisk s;
    do s = stisk(kde);
    while (s == Stisk::zadne);
    return s;
}

bool kam_stisknout(Stisk s, int radek, int& x, int& y)
{
    const Tlacitko& t = tlacitko(s);
    Obdelnik o = s == Stisk::volba ? otevrena.pas(radek) : t.oblast;
    Obdelnik rozsah;
    get_mouse_range(rozsah.x1, rozsah.y1, rozsah.x2, rozsah.y2);
    o = {std::max(o.x1, rozsah.x1), std::max(o.y1, rozsah.y1), std::min(o.x2, rozsah.x2), std::min(o.y2, rozsah.y2)};
    auto zabrano = [&](int px, int py) {
        for (const Tlacitko* r = tlacitka.data(); r != &t; ++r)
            if (r->kde == t.kde && r->oblast.obsahuje(px, py)) return true;
        return false;
    };
    for (int py = o.y1; py <= o.y2; ++py)
        for (int px = o.x1; px <= o.x2; ++px)
            if (!zabrano(px, py) && klik_pod(screen, px, py)) {
                x = px;
                y = py;
                return true;
            }
    return false;
}
