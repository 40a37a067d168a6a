#include "shell/input.h"

#include <algorithm>
#include <utility>

#include "platform/platform.h"
#include "rovadedu.h"
#include "shell/focus.h"
#include "shell/keys.h"
#include "shell/read_aloud.h"
#include "shell/recorder.h"

namespace {
OtevrenaVolba otevrena;
uint64_t otevrenych = 0;  // choice popups opened so far
}  // namespace

int OtevrenaVolba::radek_pod(int y) const
{
    const int n = static_cast<int>(rows.size());
    int k = 0;
    while (k < n && pas(k).y2 < y) ++k;
    return k;
}

const OtevrenaVolba& otevrena_volba() { return otevrena; }

void otevri_volbu(OtevrenaVolba v)
{
    otevrena = std::move(v);
    otevrena.cislo = ++otevrenych;
    otevrena.stisky = left_presses();
}

void zavri_volbu() { otevrena = {}; }

Stisk stisk(Cekani kde)
{
    poll_mouse();
    precti_cekajici();
    zaznamenej_dotaz();
    if (kde == Cekani::nic) return Stisk::zadne;
    sleduj_zamer(kde);
    if (kde == Cekani::volba && (mouse_b & 2)) {  // the right button closes the popup, choosing nothing
        zaznamenej(Stisk::zavrit, 0);
        return Stisk::zavrit;
    }
    // The right button on a row of the settings takes its value before, anywhere in the row's band.
    if (kde == Cekani::nastaveni && (mouse_b & 2) && !(mouse_b & 1)) {
        const int radek = otevrena.radek_pod(mouse_y);
        if (radek == static_cast<int>(otevrena.rows.size())) return Stisk::zadne;
        zaznamenej(Stisk::nastav_zpet, radek);
        return Stisk::nastav_zpet;
    }
    // Its rows answer anywhere in their bands, the pointer's start too: the button still held from
    // the verb that opened the popup is no choice.
    bool stisknuto = (mouse_b & 1) && !(kde == Cekani::volba && left_presses() == otevrena.stisky);
    KeyPress k;
    if (!stisknuto && next_key(k)) {
        // A key moves the focus, or presses: where it brought the pointer, as a click there would.
        const Stisk s = po_klavese(kde, k);
        if (s == Stisk::dal || s == Stisk::zavrit || s == Stisk::nastaveni || s == Stisk::nastav_zpet) {  // not the left button's
            zaznamenej(s, s == Stisk::nastav_zpet ? otevrena.radek_pod(mouse_y) : 0);
            return s;
        }
        stisknuto = s != Stisk::zadne;
    }
    if (!stisknuto) return Stisk::zadne;
    if (kde == Cekani::kdekoli) {
        zaznamenej(Stisk::dal, 0);
        return Stisk::dal;
    }
    if (!mouse_is_click && kde != Cekani::volba && kde != Cekani::nastaveni) return Stisk::zadne;  // rows: the band
    const Stisk s = stisk_pod(kde, mouse_x, mouse_y);
    int radek = 0;
    // The strip under the last band belongs to no row, yet the probe may find the bottom bar's
    // buttons from there: such a press is ignored.
    if (na_radek(s) && (radek = otevrena.radek_pod(mouse_y)) == static_cast<int>(otevrena.rows.size()))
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

KeyPress cekej_na_cokoli()
{
    const uint64_t stisky = left_presses();
    KeyPress k;
    for (;;) {
        poll_mouse();
        if (next_key(k) || left_presses() != stisky) break;
    }
    drop_presses();  // the button that closed it is not held into the screen below
    return k;
}

bool kam_stisknout(Stisk s, int radek, int& x, int& y)
{
    const Tlacitko& t = tlacitko(s);
    Obdelnik o = na_radek(s) ? otevrena.pas(radek) : t.oblast;
    Obdelnik rozsah;
    get_mouse_range(rozsah.x1, rozsah.y1, rozsah.x2, rozsah.y2);
    o = {std::max(o.x1, rozsah.x1), std::max(o.y1, rozsah.y1), std::min(o.x2, rozsah.x2), std::min(o.y2, rozsah.y2)};
    auto zabrano = [&](int px, int py) {
        if (na_radek(s)) return false;  // a row is its band, whatever the table's areas say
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
