// Which states a game played by the rules can reach, worked out once from the initial tables and
// what the rules of the verbs and the endings add to them; a save outside them was not written by
// the game.
#include "save/reachable.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

#include "rovadedu.h"
#include "world/rules.h"

namespace {
using enum MistoId;
using enum VecId;

constexpr int mnoho = 1 << 20;  // copies without a limit

// What can be worn: footwear and clothing.
constexpr int obuv_od = cislo(bagany), obuv_do = cislo(strevice_krasne);
constexpr int oblek_od = cislo(hadry), oblek_do = cislo(saty);

struct Pravidla {
    std::array<int, pocet_veci> kopii{};                       // how many copies of each item can exist
    std::array<std::bitset<pocet_pozic>, pocet_veci> kde{};     // where each fixed thing can lie
    std::array<bool, pocet_veci> v_rukou{};                     // whether it can end up in the hands
    std::array<int, pocet_veci> schovava{};                     // what the rules hide in it beyond the tables
    std::bitset<pocet_pozic> dosazitelna;                       // the positions moves lead to
};

void pridej(int& n, int kolik) { n = std::min(mnoho, n + kolik); }

Pravidla odvod()
{
    Pravidla r;
    for (int p = 0; p < pocet_pozic; ++p)
        for (int v : pozice1[p].veci)
            if (v != 0) {
                pridej(r.kopii[v], 1);
                r.kde[v].set(p);
            }
    for (const Vec& v : pouvec1)
        if (v.skryta != 0) pridej(r.kopii[v.skryta], 1);
    for (const Schovani& s : schovani) {
        r.schovava[cislo(s.kde)] = cislo(s.vec);
        pridej(r.kopii[cislo(s.vec)], 1);
    }
    for (int v = 0; v < pocet_veci; ++v)
        for (int k = 0; k < 3; ++k)
            if (pouvec1[v].cil[k] != 0 && pouvec1[v].vysledek[k] != 0)
                pridej(r.kopii[pouvec1[v].vysledek[k]], opakuje_se(v) ? mnoho : 1);
    // Items the rules hand the hero (or put back where they grow): those of a new game, what spent
    // items leave in his hands (again and again from a use that repeats), the cup poured out, what has
    // gone out, and what never runs out.
    auto do_rukou = [&](VecId vec, int kolikrat) {
        pridej(r.kopii[cislo(vec)], kolikrat);
        r.v_rukou[cislo(vec)] = true;
    };
    for (VecId vec : {pocatecni.v_rukou, pocatecni.obuv, pocatecni.oblek}) do_rukou(vec, 1);
    for (const Vymena& v : vymeny)
        if (v.zbude != VecId{}) do_rukou(v.zbude, opakuje_se(cislo(v.vec)) ? mnoho : 1);
    for (const Vyliti& v : vyliti) {
        do_rukou(v.prazdny, mnoho);
        r.kde[cislo(v.zdroj)].set(cislo(v.kde));  // the spring fresh again
    }
    for (const Zhasnuti& z : zhasnuti) do_rukou(z.zhasne, mnoho);
    for (const Zasoba& z : zasoby) do_rukou(z.vec, mnoho);
    for (const Polozeni& p : polozeni) r.kde[cislo(p.vec)].set(cislo(p.misto));
    for (int v = 0; v < pocet_veci; ++v)
        if (!pouvec1[v].pevna) r.v_rukou[v] = true;

    // Until nothing changes: what can be carried can be put down anywhere; a hidden thing is found
    // where its hiding place is; a use leaves its result where the target was, in the hands too.
    for (bool zmena = true; zmena;) {
        zmena = false;
        auto sjednot = [&](int v, const std::bitset<pocet_pozic>& s, bool ruka) {
            const auto pred = r.kde[v];
            const bool pred_ruka = r.v_rukou[v];
            r.kde[v] |= s;
            r.v_rukou[v] = r.v_rukou[v] || ruka;
            if (r.v_rukou[v]) r.kde[v].set();
            zmena = zmena || pred != r.kde[v] || pred_ruka != r.v_rukou[v];
        };
        for (int v = 0; v < pocet_veci; ++v) {
            if (r.v_rukou[v]) sjednot(v, {}, true);
            for (const int s : {pouvec1[v].skryta, r.schovava[v]})
                if (s != 0) sjednot(s, r.kde[v], false);
            for (int k = 0; k < 3; ++k) {
                const int cil = pouvec1[v].cil[k], vysledek = pouvec1[v].vysledek[k];
                if (cil != 0 && vysledek != 0) sjednot(vysledek, r.kde[cil], r.v_rukou[cil]);
            }
        }
    }

    std::vector<int> fronta = {cislo(chalupa)};
    r.dosazitelna.set(cislo(chalupa));
    while (!fronta.empty()) {
        const int z = fronta.back();
        fronta.pop_back();
        std::vector<int> kam(pozice1[z].sousede.begin(), pozice1[z].sousede.end());
        if (z == do_jeskyne.z) kam.push_back(cislo(do_jeskyne.kam));
        for (int k : kam) {
            if (k == do_dolu.z) k = cislo(do_dolu.na);
            if (k == 0 || r.dosazitelna.test(k)) continue;
            r.dosazitelna.set(k);
            fronta.push_back(k);
        }
    }
    return r;
}

const Pravidla& pravidla()
{
    static const Pravidla r = odvod();
    return r;
}
}  // namespace

bool dosazitelny_stav(const UlozenaHra& b)
{
    const Pravidla& r = pravidla();
    const int act_pos = b[1], obuv = b[2], oblek = b[3], poc_predm = b[4];
    const uint8_t* ruce = &b[12];
    if (!r.dosazitelna.test(act_pos)) return false;
    if (obuv < obuv_od || obuv > obuv_do || oblek < oblek_od || oblek > oblek_do) return false;
    if (poc_predm != 5 && poc_predm != 10) return false;
    for (int i = poc_predm; i < 10; ++i)
        if (ruce[i] != 0) return false;

    std::array<int, pocet_veci> kopii{};
    for (int i = 0; i < 10; ++i) ++kopii[ruce[i]];
    ++kopii[obuv];
    ++kopii[oblek];
    for (int v = 0; v < pocet_veci; ++v) {
        const int skryta = b[skryte_od + v];
        if (skryta != 0 && skryta != pouvec1[v].skryta && skryta != r.schovava[v]) return false;
        ++kopii[skryta];
    }
    for (int p = 0; p < pocet_pozic; ++p)
        for (int i = 0; i < 5; ++i) {
            const int v = b[mista_od + 7 * p + 2 + i];
            ++kopii[v];
            if (v != 0 && pouvec1[v].pevna && !r.kde[v].test(p)) return false;
        }
    for (int i = 0; i < 10; ++i)
        if (ruce[i] != 0 && !r.v_rukou[ruce[i]]) return false;
    for (int v = 1; v < pocet_veci; ++v)
        if (!pouvec1[v].pevna && kopii[v] > r.kopii[v]) return false;
    return true;
}
