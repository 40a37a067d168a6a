// Go: the player picks a neighbour, the hero is there at once, and the move rules have their say. The
// game loop draws the new place in its next pass.
#include <vector>

#include "platform/platform.h"
#include "rovadedu.h"

namespace {
using enum MistoId;

struct Prechod {
    MistoId a, b;
    const Text* popisek;
};
// Crossings whose two ends carry the same label get a label of their own, in either direction.
const Prechod prechody[] = {
    {strz_bliz, strz_dal, &movestrz}, {pristav_jih, pristav_sever, &movejezero}, {predmosti, konec_mostu, &movemost}};

Text radek_cesty(int odkud, int kam)
{
    for (const Prechod& p : prechody)
        if ((odkud == p.a && kam == p.b) || (odkud == p.b && kam == p.a)) return *p.popisek;
    return pozice[kam].nazev;
}
}  // namespace

void jdi_do()
{
    if (act_pos == vrchol) return;  // no way on, no way back
    const int odkud = act_pos;
    const auto sousede = pozice[odkud].sousede;
    std::vector<Text> radky;
    for (int s : sousede) {
        if (s == 0) break;
        radky.push_back(radek_cesty(odkud, s));
    }
    if (radky.empty()) return;  // a place with no way out offers nothing, like the mountain top

    const int radek = vyber_fce(slova().jdi, radky, Forma::mista);
    if (radek < 0) return;
    act_pos = sousede[static_cast<size_t>(radek)];
    if (konechrymove()) {
        rest(300);
        ++ukony;
        is_konec = -1;
        rest(3000);
        unscare_mouse();
        return;
    }
    ++ukony;
    rest(500);
    unscare_mouse();
}
