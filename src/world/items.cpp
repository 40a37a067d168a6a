// Every item, person, animal and fixed thing at the start of a game: its name, what hides in it, whether
// it can be taken, whether it is a tool, and what using it on what gives. The written texts come from the
// texty_veci_* lists and are joined to these rows by number when the program is compiled.
#include <array>

#include "rovadedu.h"
#include "world/texts.h"
#include "world/texty_veci_001_088.h"
#include "world/texty_veci_089_176.h"
#include "world/en/names.h"
#include "world/en/tables.h"
#include "world/en/texty_veci_001_088.h"
#include "world/en/texty_veci_089_176.h"

namespace {

// One Use pairing: using the item on cil puts vysledek in its place (0 = cil is gone).
struct Par {
    int32_t cil = 0;
    int32_t vysledek = 0;
};

struct Predmet {
    int cislo;                  // written out so that a missing or extra row does not compile
    Text nazev;
    int32_t skryta;
    int32_t pevna;
    int32_t priznak;
    std::array<Par, 3> pouziti;  // entry k pairs with pouzij_text[k]
};

// clang-format off
constexpr std::array<Predmet, pocet_veci> predmety_na_zacatku = {{
    //  #   nazev                  skryta pevna priznak  pairings {cil, vysledek}
    {0,   "kudlu"_w,               0,   0, 0, {}},                                  // placeholder
    {1,   "nůž"_w,                 0,   0, 1, {{{54, 55}, {63, 64}, {73, 74}}}},    // knife: twig, oyster, trimmed branch
    {2,   "stůl"_w,                0,   1, 0, {}},                                  // cottage table; the buns appear in it
    {3,   "pec"_w,                 4,   1, 0, {}},                                  // tiled stove, poker by it
    {4,   "pohrabáč"_w,            0,   0, 1, {}},                                  // poker
    {5,   "noviny"_w,              0,   0, 1, {{{51, 79}}}},                        // newspaper, into the cold fireplace
    {6,   "židle"_w,               0,   1, 0, {}},                                  // chairs
    {7,   "matku"_w,               0,   1, 0, {}},                                  // mother
    {8,   "stolek"_w,              9,   1, 0, {}},                                  // bedside table, photos in the drawer
    {9,   "fotky"_w,               0,   0, 0, {{{41, 42}}}},                        // saucy photos, for the tramp
    {10,  "postel"_w,              0,   1, 0, {}},                                  // parents' bed
    {11,  "zrcadlo"_w,             12,  0, 0, {}},                                  // mirror, lipstick by it
    {12,  "rtěnku"_w,              0,   0, 0, {}},                                  // lipstick
    {13,  "lavičku"_w,             14,  1, 0, {}},                                  // painted bench, brush by it
    {14,  "štětec"_w,              0,   0, 0, {}},                                  // paint brush
    {15,  "sekeru"_w,              0,   0, 0, {{{39, 38}}}},                        // blunt axe, father sharpens it
    {16,  "bagány"_w,              0,   0, 0, {}},                                  // boots with grippy soles
    {17,  "dřeváky"_w,             0,   0, 0, {}},                                  // clogs, worn at the start
    {18,  "střevíce"_w,            0,   0, 0, {}},                                  // dusty shoes
    {19,  "střevíce"_w,            0,   0, 0, {}},                                  // splendid shoes
    {20,  "hadry"_w,               0,   0, 0, {}},                                  // home rags, worn at the start
    {21,  "uniformu"_w,            0,   0, 0, {}},                                  // sergeant's uniform
    {22,  "kutnu"_w,               0,   0, 0, {}},                                  // priest's cassock
    {23,  "brnění"_w,              0,   0, 0, {}},                                  // golden armour
    {24,  "šaty"_w,                0,   0, 0, {}},                                  // fine red clothes
    {25,  "batoh"_w,               0,   0, 0, {}},                                  // backpack
    {26,  "hřeben"_w,              0,   0, 0, {}},                                  // comb, never placed
    {27,  "boudu"_w,               0,   1, 0, {}},                                  // kennel
    {28,  "Gora"_w,                29,  1, 0, {}},                                  // the dog Gor, a flea on him
    {29,  "blechu"_w,              0,   0, 0, {{{137, 138}}}},                      // flea, for the troll
    {30,  "krávu"_w,               0,   1, 0, {}},                                  // cow
    {31,  "seno"_w,                32,  1, 0, {}},                                  // hay, matches in it
    {32,  "zápalky"_w,             0,   0, 1, {{{31, 0}, {52, 80}, {107, 108}}}},   // matches: hay, laid fireplace, torch
    {33,  "slámu"_w,               0,   1, 0, {}},                                  // straw bedding
    {34,  "záchod"_w,              35,  1, 0, {}},                                  // outhouse, toilet paper in it
    {35,  "toaleťák"_w,            0,   0, 0, {}},                                  // toilet paper
    {36,  "kvítí"_w,               0,   0, 0, {{{7, 0}, {}, {87, 88}}}},            // flowers: mother, girl (entry 1 unused)
    {37,  "buchty"_w,              0,   0, 0, {{{69, 70}}}},                        // buns, for the wayfarer
    {38,  "sekeru"_w,              0,   0, 1, {{{44, 45}, {72, 73}, {142, 143}}}},  // sharp axe: tall tree, branch, root
    {39,  "stromy"_w,              0,   1, 0, {}},                                  // beech trees
    {40,  "otce"_w,                0,   1, 0, {}},                                  // father
    {41,  "bezdomovce"_w,          0,   1, 0, {}},                                  // sleeping tramp
    {42,  "bezdomovce"_w,          43,  1, 0, {}},                                  // tramp with the photos, bottle in his pocket
    {43,  "lahev"_w,               0,   0, 0, {{{98, 99}}}},                        // herbal liqueur, for the devil
    {44,  "vysoký strom"_w,        46,  1, 0, {}},                                  // tall pine, cat in it
    {45,  "spadlý strom"_w,        0,   1, 0, {}},                                  // felled tree across the gorge
    {46,  "kočku"_w,               0,   0, 0, {{{58, 59}}}},                        // the witch's cat
    {47,  "pečínku"_w,             0,   0, 0, {{{48, 49}}}},                        // roast carp, for the ferryman
    {48,  "převozníka"_w,          0,   1, 0, {}},                                  // hungry ferryman
    {49,  "loďku"_w,               0,   1, 0, {}},                                  // the ferryman's boat
    {50,  "klestí"_w,              0,   0, 0, {{{79, 52}}}},                        // brushwood, never runs out
    {51,  "ohniště"_w,             0,   0, 0, {}},                                  // cold fireplace
    {52,  "ohniště"_w,             0,   1, 0, {}},                                  // fireplace laid with paper and brushwood
    {53,  "houby"_w,               0,   0, 0, {}},                                  // inedible mushrooms
    {54,  "větvičku"_w,            0,   0, 0, {}},                                  // twig shaped like a child
    {55,  "sošku"_w,               0,   0, 0, {{{93, 93}}}},                        // carved figurine, for the hermit
    {56,  "zahrádku"_w,            0,   1, 0, {}},                                  // herb garden
    {57,  "plot"_w,                0,   1, 0, {}},                                  // fence
    {58,  "čarodějnici"_w,         0,   1, 0, {}},                                  // worried witch
    {59,  "čarodějnici"_w,         0,   1, 0, {}},                                  // smiling witch
    {60,  "masku"_w,               0,   0, 0, {}},                                  // gas mask
    {61,  "jezero"_w,              0,   1, 0, {}},                                  // the lake, at five shores
    {62,  "jezero"_w,              63,  1, 0, {}},                                  // the lake at the cliff, oyster at its edge
    {63,  "ústřici"_w,             0,   0, 0, {}},                                  // oyster
    {64,  "perlu"_w,               0,   0, 0, {{{170, 171}}}},                      // pearl, for the tailor
    {65,  "síť"_w,                 0,   0, 0, {}},                                  // torn net
    {66,  "hadr"_w,                0,   0, 1, {{{18, 19}}}},                        // rag, wipes the dusty shoes
    {67,  "plášť"_w,               68,  0, 0, {}},                                  // rotten cloak, rod tangled in it
    {68,  "udici"_w,               0,   0, 0, {}},                                  // fishing rod
    {69,  "pocestného"_w,          0,   1, 0, {}},                                  // hungry wayfarer
    {70,  "pocestného"_w,          0,   1, 0, {}},                                  // cheerful wayfarer
    {71,  "brýle"_w,               0,   0, 0, {{{121, 122}}}},                      // old glasses, for the mage
    {72,  "větev"_w,               0,   0, 1, {{{131, 132}}}},                      // straight branch, levers the stone
    {73,  "větev"_w,               0,   0, 1, {}},                                  // trimmed branch
    {74,  "tyč"_w,                 0,   0, 0, {{{89, 90}}}},                        // smooth pole, for the farmer
    {75,  "hrníček"_w,             0,   0, 0, {{{76, 77}, {139, 140}}}},            // empty cup: forest spring, hot spring
    {76,  "studánku"_w,            0,   1, 0, {}},                                  // forest spring
    {77,  "studánku"_w,            0,   1, 0, {}},                                  // forest spring, drawn from
    {78,  "hrníček"_w,             0,   0, 1, {}},                                  // cup of spring water
    {79,  "ohniště"_w,             0,   1, 0, {}},                                  // fireplace with the newspaper
    {80,  "oheň"_w,                0,   1, 0, {}},                                  // fire
    {81,  "rohožku"_w,             94,  1, 0, {}},                                  // doormat, poison under it
    {82,  "kompost"_w,             83,  1, 0, {}},                                  // compost heap, earthworm in it
    {83,  "žížalu"_w,              0,   0, 0, {{{68, 84}}}},                        // earthworm, baits the rod
    {84,  "udici"_w,               0,   0, 0, {{{85, 85}}}},                        // baited rod, for the pond
    {85,  "rybník"_w,              0,   1, 0, {}},                                  // fish pond
    {86,  "kapra"_w,               0,   0, 0, {{{80, 51}}}},                        // carp, roasted on the fire
    {87,  "děvečku"_w,             0,   1, 0, {}},                                  // girl washing laundry
    {88,  "řetízek"_w,             0,   0, 1, {}},                                  // silver chain with a cross
    {89,  "sedláka"_w,             0,   1, 0, {}},                                  // farmer with a broken spade handle
    {90,  "kámen"_w,               91,  1, 0, {}},                                  // smooth stone, map under it
    {91,  "mapu"_w,                0,   0, 1, {}},                                  // desert map
    {92,  "mlynáře"_w,             0,   1, 0, {}},                                  // sleeping miller
    {93,  "poustevníka"_w,         0,   1, 0, {}},                                  // lonely mute hermit
    {94,  "jed"_w,                 0,   0, 0, {{{115, 116}}}},                      // rat poison, for the raw meat
    {95,  "kámen"_w,               0,   1, 0, {}},                                  // big stone set in the ground
    {96,  "drahokam"_w,            0,   0, 0, {{{167, 168}}}},                      // gem, for the jeweller
    {97,  "krumpáč"_w,             0,   0, 1, {{{95, 96}, {123, 124}}}},            // pickaxe: stone, rubble
    {98,  "čerta"_w,               0,   1, 0, {}},                                  // freezing devil
    {99,  "čerta"_w,               0,   1, 0, {}},                                  // warmed-up devil
    {100, "elixír"_w,              0,   0, 1, {{{101, 102}}}},                      // invisibility elixir
    {101, "bránu"_w,               0,   1, 0, {}},                                  // castle gate
    {102, "bránu"_w,               0,   1, 0, {}},                                  // castle gate, passed unseen
    {103, "seno"_w,                0,   1, 0, {}},                                  // hay for the horses
    {104, "zlatohříváka"_w,        0,   0, 0, {}},                                  // golden-maned horse
    {105, "prach"_w,               0,   1, 0, {}},                                  // dust
    {106, "špínu"_w,               107, 1, 0, {}},                                  // dirt, torch in it
    {107, "pochodeň"_w,            0,   0, 0, {}},                                  // unlit torch
    {108, "pochodeň"_w,            0,   0, 1, {}},                                  // burning torch
    {109, "rýč"_w,                 0,   0, 1, {{{110, 111}}}},                      // spade, digs the trodden grass
    {110, "trávu"_w,               0,   1, 0, {}},                                  // trodden grass
    {111, "měšec"_w,               0,   0, 0, {{{163, 164}}}},                      // purse of gold, pays the smith
    {112, "pinzetu"_w,             0,   0, 1, {{{113, 114}}}},                      // tweezers, for the wolf's thorn
    {113, "vlka"_w,                0,   0, 0, {}},                                  // wounded wolf
    {114, "deku"_w,                0,   0, 0, {}},                                  // old blanket
    {115, "maso"_w,                0,   0, 0, {{{134, 135}}}},                      // raw meat
    {116, "maso"_w,                0,   0, 0, {{{134, 135}}}},                      // poisoned meat, for the rat
    {117, "bránu"_w,               0,   1, 0, {}},                                  // stone gate with the portcullis
    {118, "bránu"_w,               0,   1, 0, {}},                                  // gate of the warriors' town
    {119, "studeň"_w,              0,   1, 0, {}},                                  // dry well
    {120, "pomník"_w,              21,  1, 0, {}},                                  // marble monument, uniform by it
    {121, "mága"_w,                0,   1, 0, {}},                                  // short-sighted mage
    {122, "mága"_w,                0,   1, 0, {}},                                  // mage with glasses
    {123, "sutiny"_w,              0,   1, 0, {}},                                  // rubble in the mine
    {124, "sutiny"_w,              125, 1, 0, {}},                                  // dug rubble, gold in it
    {125, "zlato"_w,               0,   0, 0, {{{162, 163}}}},                      // lump of gold, for the smith
    {126, "polici"_w,              127, 1, 0, {}},                                  // high shelf, key on it
    {127, "klíč"_w,                0,   0, 0, {{{144, 145}}}},                      // brass key to the forest house
    {128, "hada"_w,                0,   1, 0, {}},                                  // venomous snake
    {129, "stůl"_w,                0,   1, 0, {}},                                  // old oak table
    {130, "zrcátko"_w,             0,   0, 0, {}},                                  // piece of mirror
    {131, "kámen"_w,               0,   1, 0, {}},                                  // flat stone before the cave
    {132, "kámen"_w,               0,   1, 0, {}},                                  // the stone rolled aside
    {133, "kámen"_w,               0,   1, 0, {}},                                  // the stone closing the cave again
    {134, "krysu"_w,               0,   1, 0, {}},                                  // rat
    {135, "krysy"_w,               0,   1, 0, {}},                                  // poisoned rats
    {136, "truhlu"_w,              0,   0, 0, {{{173, 174}}}},                      // chest of gems, for the king
    {137, "trolla"_w,              0,   1, 0, {}},                                  // troll on the bridge
    {138, "trolla"_w,              0,   1, 0, {}},                                  // troll, busy scratching
    {139, "pramen"_w,              0,   1, 0, {}},                                  // hot sulphur spring
    {140, "pramen"_w,              0,   1, 0, {}},                                  // hot sulphur spring, drawn from
    {141, "hrníček"_w,             0,   0, 0, {{{154, 155}}}},                      // cup of sulphur water, for the sick man
    {142, "kořen"_w,               0,   1, 0, {}},                                  // tree root
    {143, "kořen"_w,               0,   0, 0, {}},                                  // cut-off root
    {144, "dům"_w,                 0,   1, 0, {}},                                  // locked house
    {145, "dům"_w,                 0,   1, 0, {}},                                  // unlocked house
    {146, "koberec"_w,             0,   1, 0, {}},                                  // red carpet
    {147, "nábytek"_w,             0,   1, 0, {}},                                  // polished furniture
    {148, "kříž"_w,                0,   0, 0, {{{149, 150}}}},                      // cross, for the holy water
    {149, "vodu"_w,                0,   1, 0, {}},                                  // holy water
    {150, "vodu"_w,                0,   1, 0, {}},                                  // holy water, after the blessing
    {151, "kříž"_w,                0,   0, 0, {}},                                  // blessed cross
    {152, "svícen"_w,              0,   1, 0, {}},                                  // candlestick
    {153, "meč"_w,                 0,   0, 0, {}},                                  // diamond sword
    {154, "nemocného"_w,           0,   1, 0, {}},                                  // sick man
    {155, "nemocného"_w,           0,   1, 0, {}},                                  // cured man
    {156, "oltář"_w,               0,   1, 0, {}},                                  // altar
    {157, "hostinec"_w,            109, 1, 0, {}},                                  // the inn, spade at its back
    {158, "lípy"_w,                0,   1, 0, {}},                                  // lime trees
    {159, "stříbrňáky"_w,          0,   0, 0, {{{160, 161}}}},                      // silver coins, for the shoemaker
    {160, "ševce"_w,               0,   1, 0, {}},                                  // shoemaker
    {161, "ševce"_w,               0,   1, 0, {}},                                  // shoemaker, paid
    {162, "kováře"_w,              0,   1, 0, {}},                                  // smith
    {163, "kováře"_w,              0,   1, 0, {}},                                  // smith with the gold
    {164, "kováře"_w,              0,   1, 0, {}},                                  // smith, paid
    {165, "výheň"_w,               0,   1, 0, {}},                                  // forge
    {166, "kašnu"_w,               0,   1, 0, {}},                                  // fountain
    {167, "klenotníka"_w,          0,   1, 0, {}},                                  // jeweller
    {168, "klenotníka"_w,          0,   1, 0, {}},                                  // jeweller, after the gem
    {169, "strážce"_w,             0,   1, 0, {}},                                  // castle guard
    {170, "krejčího"_w,            0,   1, 0, {}},                                  // royal tailor
    {171, "krejčího"_w,            0,   1, 0, {}},                                  // royal tailor, after the pearl
    {172, "pannu"_w,               0,   1, 0, {}},                                  // tailor's dummy
    {173, "krále"_w,               0,   1, 0, {}},                                  // sad king
    {174, "krále"_w,               0,   1, 0, {}},                                  // hopeful king
    {175, "draka"_w,               0,   1, 0, {}},                                  // the dragon
    {176, "draka"_w,               0,   1, 0, {}},                                  // the dragon, never placed
}};
// clang-format on

// An item's row before its texts: its name in the edition, what hides in it and what Use does.
constexpr Vec radek_veci(const Predmet& p, Text nazev)
{
    Vec r{nazev, p.skryta, ""_w, ""_w, {""_w, ""_w, ""_w}, ""_w, {}, {}, p.pevna, p.priznak};
    for (int k = 0; k < 3; ++k) {
        r.cil[k] = p.pouziti[k].cil;
        r.vysledek[k] = p.pouziti[k].vysledek;
    }
    return r;
}

}  // namespace

constexpr std::array<Vec, pocet_veci> pouvec1 =
    sestav(predmety_na_zacatku, nazvy(predmety_na_zacatku), radek_veci, texty_veci_001_088, texty_veci_089_176);
constexpr std::array<Vec, pocet_veci> pouvec1_en =
    sestav(predmety_na_zacatku, en::nazvy_veci, radek_veci, texty_veci_001_088_en, texty_veci_089_176_en);
