#include "shell/keys.h"

#include <algorithm>
#include <vector>

#include "rovadedu.h"
#include "shell/focus.h"
#include "shell/input.h"
#include "shell/shell.h"

namespace {
constexpr int stranka = 5;  // rows Page Up and Page Down move by

bool potvrzuje(const KeyPress& k) { return k.key == Key::enter || k.key == Key::space; }
bool vpred(const KeyPress& k)
{
    return (k.key == Key::tab && !k.shift) || k.key == Key::right || k.key == Key::down;
}
bool zpet(const KeyPress& k) { return (k.key == Key::tab && k.shift) || k.key == Key::left || k.key == Key::up; }

// The focus made the press, shown: the press, or none when it cannot be made now.
Stisk stiskni(Cekani kde, Stisk s, int radek = 0)
{
    klavesnice_vede();
    zamer(kde, s, radek);
    if (!ukaz_zamer() || stisk_pod(kde, mouse_x, mouse_y) != s) return Stisk::zadne;
    return s;
}

// A popup's rows: the choice popup's, or the settings', where Left and Right change the focused
// row's value (Right and Enter take the next one, Left the one before) and Esc is the last row, Zpět.
Stisk v_nabidce(Cekani kde, const KeyPress& k)
{
    const Stisk radek_s = kde == Cekani::volba ? Stisk::volba : Stisk::nastav;
    const int n = static_cast<int>(otevrena_volba().rows.size());
    const int ted = zamereno().radek;
    if (n == 0) return Stisk::zadne;
    if (k.key == Key::escape) return kde == Cekani::volba ? Stisk::zavrit : stiskni(kde, radek_s, n - 1);
    if (kde == Cekani::nastaveni && (k.key == Key::left || k.key == Key::right)) {
        const Stisk s = stiskni(kde, radek_s, ted);
        return s == Stisk::zadne || k.key == Key::right ? s : Stisk::nastav_zpet;
    }
    if (k.key == Key::digit) {
        const int radek = k.value == 0 ? 9 : k.value - 1;  // 1-9 and 0 are the first ten rows
        return radek < n ? stiskni(kde, radek_s, radek) : Stisk::zadne;
    }
    if (potvrzuje(k)) return stiskni(kde, radek_s, ted);
    int kam = ted;
    if (vpred(k)) kam = (ted + 1) % n;
    else if (zpet(k)) kam = (ted + n - 1) % n;
    else if (k.key == Key::page_down) kam = std::min(n - 1, ted + stranka);
    else if (k.key == Key::page_up) kam = std::max(0, ted - stranka);
    else if (k.key == Key::home) kam = 0;
    else if (k.key == Key::end) kam = n - 1;
    else return Stisk::zadne;
    klavesnice_vede();
    zamer(kde, radek_s, kam);
    return Stisk::zadne;
}

// The press a key names outright where kde waits, besides the focused one: a letter, F5, F9, Esc.
Stisk jmenuje(Cekani kde, const KeyPress& k)
{
    if (k.key == Key::letter)
        for (const Tlacitko& t : tlacitka)
            if (t.kde == kde && t.pismeno == k.value) return t.stisk;
    switch (kde) {
    case Cekani::hra:
        if (k.key == Key::f5) return Stisk::ulozit;
        if (k.key == Key::f9) return Stisk::nahrat;
        if (k.key == Key::escape) return Stisk::konec;  // asks to quit
        break;
    case Cekani::konec:
        if (k.key == Key::escape) return Stisk::ne;
        break;
    case Cekani::chyba:
        if (k.key == Key::escape) return Stisk::zpet;
        break;
    default:
        break;
    }
    return Stisk::zadne;
}
}  // namespace

Stisk po_klavese(Cekani kde, const KeyPress& k)
{
    // F2 opens the settings where there are presses, also from the screen of the keys.
    const bool nastaveni = kde == Cekani::titul || kde == Cekani::hra;
    if (k.key == Key::f1) return ukaz_klavesy().key == Key::f2 && nastaveni ? Stisk::nastaveni : Stisk::zadne;
    if (k.key == Key::f2) return nastaveni ? Stisk::nastaveni : Stisk::zadne;
    switch (kde) {
    case Cekani::nic: return Stisk::zadne;
    case Cekani::kdekoli: return potvrzuje(k) || k.key == Key::escape ? Stisk::dal : Stisk::zadne;
    case Cekani::volba:
    case Cekani::nastaveni: return v_nabidce(kde, k);
    default: break;
    }
    if (const Stisk s = jmenuje(kde, k); s != Stisk::zadne) return stiskni(kde, s);
    if (potvrzuje(k)) return stiskni(kde, zamereno().stisk);
    const std::vector<Stisk> p = poradi(kde);
    const auto i = std::find(p.begin(), p.end(), zamereno().stisk);
    if (p.empty() || !(vpred(k) || zpet(k))) return Stisk::zadne;
    const auto n = static_cast<std::ptrdiff_t>(p.size());
    std::ptrdiff_t kam = i == p.end() ? 0 : (i - p.begin() + (vpred(k) ? 1 : n - 1)) % n;
    klavesnice_vede();
    zamer(kde, p[static_cast<size_t>(kam)]);
    return Stisk::zadne;
}
