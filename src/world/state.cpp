// The working tables and the player's state, and data_init, which puts them into a new game.
// Everything starts at zero; no game code reads them before the first data_init.
#include "rovadedu.h"
#include "world/en/tables.h"
#include "world/rules.h"

std::array<Pozice, pocet_pozic> pozice{};
std::array<Vec, pocet_veci> pouvec{};

int32_t act_pos = 0, old_pos = 0, ukony = 0, old_ukony = 0;
std::array<int32_t, 10> predmety{};
int32_t poc_predm = 0, obuv = 0, oblek = 0;
int32_t lodka = 0, pes = 0, retizek = 0, kun = 0, mamkakviti = 0;
int32_t is_konec = 0, is_konec1 = 0, is_load = 0, is_game = 0;
int32_t glob1 = 0, glob2 = 0, ypos = 0;

void data_init()
{
    // The hero sets out with yesterday's newspaper only.
    predmety[0] = cislo(pocatecni.v_rukou);
    for (int i = 1; i < 10; ++i) predmety[i] = 0;

    old_pos = 0;  // differs from act_pos, so the game loop draws the cottage at once
    act_pos = cislo(MistoId::chalupa);
    obuv = cislo(pocatecni.obuv);
    oblek = cislo(pocatecni.oblek);
    poc_predm = 5;
    mamkakviti = 0;
    lodka = 0;
    pes = 0;
    retizek = 0;
    kun = 0;
    ukony = 0;

    // The edition's tables: the same map and numbers, its own words.
    const bool anglicky = jazyk() == Jazyk::en;
    pouvec = anglicky ? pouvec1_en : pouvec1;
    pozice = anglicky ? pozice1_en : pozice1;
    // The game loop's own flags (is_konec, old_ukony, is_game, glob1, glob2, is_load, is_konec1, ypos)
    // are the caller's business and stay as they are.
}
