// The world's names: every place and every item that a rule of the game names, once. Places and items
// are different types, so that place 80 (the summit) cannot be read as item 80 (the fire): the tables
// are reached through misto() and predmet(), which each take only their own kind. No name is used by
// both, so a rule file may say `using enum MistoId; using enum VecId;` and write them bare.
#pragma once

#include <cstdint>

// Places, by their row in the map.
enum class MistoId : int32_t {
    chalupa = 1,            // main room of the cottage, mother darning
    chlev = 5,              // cowshed
    louka = 6,              // flowering pasture, where the flowers grow
    strz_bliz = 9,          // near edge of the gorge; its talk state records the fed wayfarer
    strz_dal = 10,          // far edge of the gorge
    pristav_jih = 11,       // south landing, the ferryman
    pristav_sever = 12,     // north landing
    skaly = 13,             // hot dead rocks, where the brushwood grows
    temny_les = 14,         // dark damp forest
    pred_carodejnici = 15,  // clearing before the witch's cottage
    carodejnice = 16,       // inside, the witch
    chatrc = 21,            // inside the rotting hut
    palouk = 22,            // clearing, the wayfarer
    u_studanky = 23,        // forest spring
    okraj_lesa = 24,        // forest edge, cold fireplace
    rybnik = 28,            // fish pond
    potok = 29,             // brook, the girl
    statek = 30,            // farmhouse, the farmer
    poustevna = 32,         // hermit's log cabin
    certuv_kopec = 35,      // devil's hill
    brana_hradu = 36,       // the giant's castle gate
    nadvori = 37,           // castle courtyard
    plan = 40,              // bleak plateau, the wolf
    za_trnim = 41,          // robbers' clearing beyond the thorns
    brana_mesta = 42,       // stone gate of the deserted town
    namesti = 43,           // town square with the well
    okraj_pouste = 46,      // edge of the desert
    oaza = 47,              // oasis, the mage
    dul = 49,               // inside the gassy mine
    vyvysenina = 52,        // rise before the cave
    jeskyne = 53,           // cave edge, no way back
    vyklenek = 54,          // niche, the rat
    chodba = 57,            // dry passage, dark without the torch
    chodba_do_dolu = 58,    // passage into the mine
    predmosti = 59,         // bridgehead, the troll
    konec_mostu = 60,       // forest end of the bridge
    u_pramene = 61,         // dense forest, hot spring
    pred_domem = 63,        // before the lonely house
    sin = 64,               // the house's hall
    komora = 65,            // side room, the diamond sword and its vampire
    okraj_mesta = 66,       // edge of the royal town, the sick man
    naves = 67,             // village green
    kostel = 68,            // church
    svec = 72,              // shoemaker
    kovarna = 73,           // smithy
    klenotnik = 75,         // jeweller
    pred_zamkem = 76,       // before the royal castle, the guard
    krejci = 77,            // royal tailor
    trunni_sal = 78,        // throne hall, the king
    upati = 79,             // foot of the dragon's mountain
    vrchol = 80,            // the summit, the dragon: no way on, no way back
};

// Items, persons, animals and fixed things, by their row in the item table.
enum class VecId : int32_t {
    stul = 2,                // cottage table; the buns appear in it
    noviny = 5,              // newspaper, the hero's only thing at the start
    bagany = 16,             // boots with grippy soles: the first of the shoes
    drevaky = 17,            // clogs, worn at the start
    strevice = 18,           // dusty shoes
    strevice_krasne = 19,    // splendid shoes: the last of the shoes
    hadry = 20,              // home rags, worn at the start
    uniforma = 21,           // sergeant's uniform
    kutna = 22,              // priest's cassock
    zlate_brneni = 23,       // golden armour
    saty = 24,               // fine red clothes
    batoh = 25,              // backpack: the last of the things worn
    zapalky = 32,            // matches
    kviti = 36,              // flowers
    buchty = 37,             // buns
    spadly_strom = 45,       // felled tree across the gorge
    kocka = 46,              // the witch's cat
    pecinka = 47,            // roast carp
    klesti = 50,             // brushwood
    ohniste = 51,            // cold fireplace
    soska = 55,              // carved figurine
    maska = 60,              // gas mask
    perla = 64,              // pearl
    bryle = 71,              // old glasses
    vetev = 72,              // straight branch
    tyc = 74,                // smooth pole
    prazdny_hrnicek = 75,    // empty cup
    studanka = 76,           // forest spring
    hrnicek_vody = 78,       // cup of spring water
    ohen = 80,               // fire
    udice = 84,              // baited rod
    kapr = 86,               // carp
    stribrny_retizek = 88,   // silver chain with a cross
    mapa = 91,               // desert map
    drahokam = 96,           // gem
    cert_podplaceny = 99,    // warmed-up devil
    elixir = 100,            // invisibility elixir
    brana = 101,             // castle gate
    brana_neviditelny = 102, // castle gate, passed unseen
    zlatohrivak = 104,       // golden-maned horse
    pochoden = 107,          // unlit torch
    pochoden_hori = 108,     // burning torch
    mesec = 111,             // purse of gold
    pinzeta = 112,           // tweezers
    maso = 115,              // raw meat
    odvaleny_kamen = 132,    // the stone rolled aside
    kamen_jeskyne = 133,     // the stone closing the cave again
    krysa = 134,             // rat
    truhla = 136,            // chest of gems
    troll = 137,             // troll on the bridge
    pramen = 139,            // hot sulphur spring
    hrnicek_siry = 141,      // cup of sulphur water
    dum_zamceny = 144,       // locked house
    kriz = 148,              // cross
    kriz_posveceny = 151,    // blessed cross
    mec = 153,               // diamond sword
    stribrnaky = 159,        // silver coins
    kral_obdarovany = 174,   // hopeful king
};

// The row number, for the int32_t fields of the tables and the player's state.
constexpr int32_t cislo(MistoId m) { return static_cast<int32_t>(m); }
constexpr int32_t cislo(VecId v) { return static_cast<int32_t>(v); }

// A field holding a place or an item compared with a name.
constexpr bool operator==(int32_t a, MistoId m) { return a == cislo(m); }
constexpr bool operator==(int32_t a, VecId v) { return a == cislo(v); }
