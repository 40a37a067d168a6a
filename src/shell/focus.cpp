#include "shell/focus.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/input.h"
#include "shell/read_aloud.h"
#include "shell/shell.h"

namespace {
Zamer zamer_ted;
bool klavesnice = false;
uint64_t pohyby_mysi = 0;       // the player's pointer moves seen so far
uint64_t obrazovka = 0;           // the screen the remembered focus belongs to
uint64_t volba_cislo = 0;         // the choice popup the focus is in
int oramovany = -1;               // the row framed in the open choice popup
std::string popup;                // the popup opened last on this screen
// The focus each wait had when it was last left, on this screen.
std::array<Zamer, kolik_cekani> pamet{};

constexpr int barva_oramovani = barva_ramecek;
constexpr int odsazeni = 6;  // the frame keeps clear of the popup's border

void oramuj(int radek, int barva)
{
    const OtevrenaVolba& v = otevrena_volba();
    if (radek < 0 || radek >= static_cast<int>(v.rows.size())) return;
    const Obdelnik p = v.pas(radek);
    rectfill(screen, p.x1 + odsazeni, p.y1, p.x2 - odsazeni, p.y1, barva);
    rectfill(screen, p.x1 + odsazeni, p.y2, p.x2 - odsazeni, p.y2, barva);
    rectfill(screen, p.x1 + odsazeni, p.y1, p.x1 + odsazeni, p.y2, barva);
    rectfill(screen, p.x2 - odsazeni, p.y1, p.x2 - odsazeni, p.y2, barva);
}

// Where the pointer shows the focus: the clickable pixel nearest the middle of the button's picture
// (of the row's band), that a press there means it; else where the replay would press.
bool misto(const Zamer& z, int& x, int& y)
{
    const Tlacitko& t = tlacitko(z.stisk);
    Obdelnik o = na_radek(z.stisk) ? otevrena_volba().pas(z.radek) : t.obrazek.x2 >= t.obrazek.x1 ? t.obrazek : t.oblast;
    Obdelnik r;
    get_mouse_range(r.x1, r.y1, r.x2, r.y2);
    o = {std::max(o.x1, r.x1), std::max(o.y1, r.y1), std::min(o.x2, r.x2), std::min(o.y2, r.y2)};
    const int sx = (o.x1 + o.x2) / 2, sy = (o.y1 + o.y2) / 2;
    long nejblize = -1;
    for (int py = o.y1; py <= o.y2; ++py)
        for (int px = o.x1; px <= o.x2; ++px) {
            const long d = static_cast<long>(px - sx) * (px - sx) + static_cast<long>(py - sy) * (py - sy) * 16;
            if (nejblize >= 0 && d >= nejblize) continue;
            if (stisk_pod(z.kde, px, py) != z.stisk || !klik_pod(screen, px, py)) continue;
            if (na_radek(z.stisk) && otevrena_volba().radek_pod(py) != z.radek) continue;
            nejblize = d;
            x = px;
            y = py;
        }
    return nejblize >= 0 || kam_stisknout(z.stisk, z.radek, x, y);
}


Zamer zacatek(Cekani kde)
{
    switch (kde) {
    case Cekani::titul: return {kde, Stisk::titul_nova};
    case Cekani::hra: return {kde, Stisk::jdi};
    case Cekani::konec: return {kde, Stisk::ne};  // the answer that keeps playing
    case Cekani::chyba: return {kde, Stisk::zpet};
    case Cekani::volba: return {kde, Stisk::volba, 0};
    case Cekani::kdekoli: return {kde, Stisk::dal};
    case Cekani::nastaveni: return {kde, Stisk::nastav, 0};
    case Cekani::nic: break;
    }
    return {};
}
}  // namespace

const Zamer& zamereno() { return zamer_ted; }

void otevren_popup(std::string nadpis)
{
    popup = std::move(nadpis);
    precti_popup(popup);
}

const std::string& otevreny_popup() { return popup; }

bool ukaz_zamer()
{
    if (zamer_ted.stisk == Stisk::zadne || zamer_ted.stisk == Stisk::dal) return false;
    int x = 0, y = 0;
    if (!misto(zamer_ted, x, y)) return false;
    position_mouse(x, y);
    mouse_press();  // the probe at once: the second sprite, and a press here lands
    return mouse_is_click != 0;
}

bool vede_klavesnice() { return klavesnice; }

void klavesnice_vede() { klavesnice = true; }

std::vector<Stisk> poradi(Cekani kde)
{
    if (kde == Cekani::hra)
        return {Stisk::jdi, Stisk::vezmi, Stisk::poloz, Stisk::prozkoumej, Stisk::pouzij,
                Stisk::mluv, Stisk::pomoc, Stisk::nahrat, Stisk::ulozit, Stisk::konec};
    std::vector<Stisk> p;
    if (kde == Cekani::titul || kde == Cekani::konec || kde == Cekani::chyba)
        for (const Tlacitko& t : tlacitka)
            if (t.kde == kde) p.push_back(t.stisk);
    return p;
}

void zamer(Cekani kde, Stisk s, int radek)
{
    const bool v_popupu = kde == Cekani::volba || kde == Cekani::nastaveni;
    if (oramovany >= 0 && (!v_popupu || radek != oramovany)) {
        oramuj(oramovany, 0);
        oramovany = -1;
    }
    zamer_ted = {kde, s, v_popupu ? radek : 0};
    if (v_popupu && oramovany < 0) {
        oramuj(radek, barva_oramovani);
        oramovany = radek;
        const auto& rows = otevrena_volba().rows;
        if (tracing() && radek >= 0 && radek < static_cast<int>(rows.size()))
            trace("focus " + std::to_string(radek) + ": " + rows[static_cast<size_t>(radek)]);
    }
    pamet[static_cast<size_t>(kde)] = zamer_ted;
    if (klavesnice) ukaz_zamer();
    precti_zamer(kde, s, zamer_ted.radek);
}

void sleduj_zamer(Cekani kde)
{
    if (obrazovka != obrazovek_postaveno()) {  // a screen built anew starts afresh
        obrazovka = obrazovek_postaveno();
        pamet = {};
        zamer_ted = {};
        oramovany = -1;
        popup.clear();
    }
    const OtevrenaVolba& v = otevrena_volba();
    const bool novy_popup = (kde == Cekani::volba || kde == Cekani::nastaveni) && v.cislo != volba_cislo;
    if (kde != zamer_ted.kde || novy_popup) {
        if (novy_popup) {
            volba_cislo = v.cislo;
            oramovany = -1;  // the new popup's picture has no frame yet
        }
        const Zamer& z = pamet[static_cast<size_t>(kde)];
        // The game screen and the settings (drawn anew at each change) keep the focus where it was.
        const Zamer start = (kde == Cekani::hra || kde == Cekani::nastaveni) && z.kde == kde ? z : zacatek(kde);
        zamer(kde, start.stisk, start.radek);
    }
    if (pointer_moves() == pohyby_mysi) return;
    pohyby_mysi = pointer_moves();
    klavesnice = false;  // the hand is on the mouse again
    if (kde == Cekani::volba || kde == Cekani::nastaveni) {
        const int radek = v.radek_pod(mouse_y);
        if (radek < static_cast<int>(v.rows.size()) && radek != zamer_ted.radek)
            zamer(kde, kde == Cekani::volba ? Stisk::volba : Stisk::nastav, radek);
    } else if (const Stisk s = stisk_pod(kde, mouse_x, mouse_y);
               s != Stisk::zadne && s != zamer_ted.stisk && kde != Cekani::kdekoli && klik_pod(screen, mouse_x, mouse_y)) {
        zamer(kde, s);
    }
}
