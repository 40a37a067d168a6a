// What the rules hand out, put down and redirect beyond the items' own Use tables: read by the rules
// that do it and by the save's check of the states a game can reach (save/reachable.cpp), so that a
// rule and the check cannot drift apart.
#pragma once

#include "world/ids.h"

// A new game: what the hero carries and wears.
struct Vybava {
    VecId v_rukou, obuv, oblek;
};
inline constexpr Vybava pocatecni{VecId::noviny, VecId::drevaky, VecId::hadry};

// What a spent item (one that is not a tool) leaves in his hands at a place, where it leaves any, and
// the place's hint and talk states after it (-1: as they were).
struct Vymena {
    MistoId kde;
    VecId vec, zbude;
    int pomoc_stav = -1, mluv_stav = -1;
};
inline constexpr Vymena vymeny[] = {
    {MistoId::palouk, VecId::buchty, VecId::bryle},                      // the fed wayfarer's old glasses
    {MistoId::u_studanky, VecId::prazdny_hrnicek, VecId::hrnicek_vody},  // filled at the forest spring
    {MistoId::u_pramene, VecId::prazdny_hrnicek, VecId::hrnicek_siry},   // filled at the hot sulphur spring
    {MistoId::rybnik, VecId::udice, VecId::kapr, 2},                     // a carp on the baited rod
    {MistoId::okraj_lesa, VecId::kapr, VecId::pecinka},                  // the carp roasted on the fire
    {MistoId::potok, VecId::kviti, VecId::stribrny_retizek, 2},          // the girl's chain for the flowers
    {MistoId::statek, VecId::tyc, VecId{}, -1, 2},                       // the farmer goes to dig with the handle
    {MistoId::poustevna, VecId::soska, VecId::kutna, 2},                 // the hermit's cassock for the figurine
    {MistoId::oaza, VecId::bryle, VecId::elixir, -1, 1},                 // the mage sees again
    {MistoId::okraj_mesta, VecId::hrnicek_siry, VecId::kriz, -1, 1},     // the cured man's cross
    {MistoId::kostel, VecId::kriz, VecId::kriz_posveceny},               // the cross blessed
    {MistoId::svec, VecId::stribrnaky, VecId::strevice, 1, 1},           // the shoemaker's shoes
    {MistoId::kovarna, VecId::mesec, VecId::zlate_brneni, -1, 1},        // the smith's golden armour
    {MistoId::klenotnik, VecId::drahokam, VecId::stribrnaky, 1},         // the jeweller's silver for the gem
    {MistoId::krejci, VecId::perla, VecId::saty, 2, 1},                  // the tailor's red clothes for the pearl
    {MistoId::trunni_sal, VecId::truhla, VecId{}, 1, 1},                 // the king has his jewels: on to the dragon
};

// Uses that work again and again: the cup and the elixir keep their targets and results.
inline constexpr VecId opakovane[] = {VecId::prazdny_hrnicek, VecId::elixir};
constexpr bool opakuje_se(int vec)
{
    for (VecId o : opakovane)
        if (vec == o) return true;
    return false;
}

// A filled cup with nothing to pour it on is poured out, and its spring is fresh again.
struct Vyliti {
    VecId plny, prazdny;
    MistoId kde;
    VecId zdroj;
};
inline constexpr Vyliti vyliti[] = {
    {VecId::hrnicek_vody, VecId::prazdny_hrnicek, MistoId::u_studanky, VecId::studanka},
    {VecId::hrnicek_siry, VecId::prazdny_hrnicek, MistoId::u_pramene, VecId::pramen},
};

// What never runs out where it lies, and merges into what grows at its place when put back there.
struct Zasoba {
    VecId vec;
    MistoId kde;
};
inline constexpr Zasoba zasoby[] = {{VecId::kviti, MistoId::louka}, {VecId::klesti, MistoId::skaly}};
constexpr bool nedochazi(int vec)
{
    for (const Zasoba& z : zasoby)
        if (vec == z.vec) return true;
    return false;
}

// What goes out once he has left it: a burning torch lying behind him, the fire by the lime tree.
struct Zhasnuti {
    VecId hori, zhasne;
};
inline constexpr Zhasnuti zhasnuti[] = {{VecId::pochoden_hori, VecId::pochoden}, {VecId::ohen, VecId::ohniste}};
inline constexpr const Zhasnuti& pochoden_zhasne = zhasnuti[0];
inline constexpr const Zhasnuti& ohen_zhasne = zhasnuti[1];

// Fixed things the move and use rules put into a place's first slot.
struct Polozeni {
    MistoId misto;
    VecId vec;
};
inline constexpr Polozeni polozeni[] = {
    {MistoId::vyvysenina, VecId::kamen_jeskyne},   // into the cave: the stone rolls back behind him
    {MistoId::vyvysenina, VecId::odvaleny_kamen},  // the branch levers the stone off the cave
    {MistoId::brana_hradu, VecId::brana},          // out of the courtyard: the gate wants the elixir again
};
inline constexpr const Polozeni& kamen_za_hrdinou = polozeni[0];
inline constexpr const Polozeni& odvaleny = polozeni[1];
inline constexpr const Polozeni& brana_znovu = polozeni[2];

// Things the rules hide in another: the buns mother bakes wait on the table.
struct Schovani {
    VecId kde, vec;
};
inline constexpr Schovani schovani[] = {{VecId::stul, VecId::buchty}};
inline constexpr const Schovani& buchty_na_stole = schovani[0];

// The way into the cave, a neighbour slot of its own that the branch opens and the stone closes.
struct Cesta {
    MistoId z, kam;
    int soused;
};
inline constexpr Cesta do_jeskyne{MistoId::vyvysenina, MistoId::jeskyne, 1};
// A move into the southern passage ends in the mine.
struct Presmerovani {
    MistoId z, na;
};
inline constexpr Presmerovani do_dolu{MistoId::chodba_do_dolu, MistoId::dul};
