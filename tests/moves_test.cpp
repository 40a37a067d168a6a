// The move rules, on the real world tables: which moves kill, which turn the hero back (and how long
// the refusal stays before the game goes on), which change the world, and the torch left behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/platform.h"
#include "rovadedu.h"
#include "game_fixture.h"

namespace {
// How long pis_text takes for a text, so that a rule's own pause can be told apart.
uint64_t doba_textu(Text t)
{
    const uint64_t t0 = clock_ms();
    pis_text(t);
    return clock_ms() - t0;
}

struct Moves : GameScreen {
    // One move from z to kam after data_init and the case's own set-up.
    int tahni(int z, int kam)
    {
        old_pos = z;
        act_pos = kam;
        return konechrymove();
    }
};

void dej_do_ruky(int vec) { predmety[1] = vec; }

struct Tah {
    const char* co;
    int z, kam;
    std::function<void()> predtim;
    enum { projde, smrt, zpet } jak;
    Text text;      // the death or refusal text; null when the move passes
    int pauza = 0;  // a refusal's pause after its text
    int kde = 0;    // act_pos afterwards when it is not the destination (refusal: the origin)
};
}  // namespace

TEST_F(Moves, EachRuleKillsRefusesOrLetsThrough)
{
    auto nic = [] {};
    const Tah tahy[] = {
        // The gorge: the tree must lie at the near edge, and the boots must grip.
        {"gorge, no tree at 9", 9, 10, nic, Tah::smrt, nepreskoc},
        {"gorge back, the tree only at 10", 10, 9, nic, Tah::smrt, nepreskoc},
        {"gorge, tree but clogs", 9, 10, [] { pozice[9].veci[2] = 45; }, Tah::smrt, noobuv},
        {"gorge back, tree in slot 3 and boots", 10, 9, [] { pozice[9].veci[3] = 45; obuv = 16; }, Tah::projde, nullptr},
        {"lake without the ferryman", 11, 12, nic, Tah::smrt, noplav},
        {"lake back with the boat, as loaded", 12, 11, [] { lodka = 255; }, Tah::projde, nullptr},
        {"devil not won over", 35, 36, nic, Tah::smrt, konec_cert},
        {"devil won over", 35, 36, [] { pozice[35].veci[0] = 99; }, Tah::projde, nullptr},
        {"devil's token not in slot 0", 35, 36, [] { pozice[35].veci[1] = 99; }, Tah::smrt, konec_cert},
        {"giant sees the hero", 36, 37, nic, Tah::smrt, konec_obr},
        {"invisible through the gate", 36, 37, [] { pozice[36].veci[0] = 102; }, Tah::projde, nullptr},
        {"dragon without the king's leave", 78, 79, nic, Tah::zpet, kralnodrak, 500, 78},
        {"dragon with the king's leave", 78, 79, [] { pozice[78].veci[0] = 174; }, Tah::projde, nullptr},
        {"thorns in rags", 41, 40, nic, Tah::smrt, no_unif},
        {"thorns in uniform", 40, 41, [] { oblek = 21; }, Tah::projde, nullptr},
        {"church without the cassock", 67, 68, nic, Tah::zpet, nokutna, 500, 67},
        {"church in the cassock", 67, 68, [] { oblek = 22; }, Tah::projde, nullptr},
        {"palace in fine clothes but clogs", 76, 78, [] { oblek = 24; }, Tah::zpet, nomovezamek, 500, 76},
        {"palace dressed and shod", 76, 78, [] { oblek = 24; obuv = 19; }, Tah::projde, nullptr},
        {"portcullis without the chain", 43, 42, nic, Tah::smrt, no_retiz},
        {"portcullis with the chain", 42, 43, [] { retizek = 1; }, Tah::projde, nullptr},
        {"desert without the map", 46, 47, nic, Tah::smrt, no_mapa},
        {"desert back with the map", 47, 46, [] { dej_do_ruky(91); }, Tah::projde, nullptr},
        {"map beyond the usable slots", 46, 47, [] { predmety[5] = 91; }, Tah::smrt, no_mapa},
        {"mine without the mask", 48, 49, nic, Tah::smrt, no_maska},
        {"mine with the mask", 48, 49, [] { dej_do_ruky(60); }, Tah::projde, nullptr},
        {"vampire without the cross", 64, 65, nic, Tah::smrt, nokriz},
        {"vampire with the cross", 64, 65, [] { dej_do_ruky(151); }, Tah::projde, nullptr},
        {"troll on the bridge", 59, 60, nic, Tah::zpet, trollmost, 2000, 59},
        {"troll driven off", 59, 60, [] { pozice[59].veci[0] = 138; }, Tah::projde, nullptr},
        {"back over the bridge past the troll", 60, 59, nic, Tah::projde, nullptr},
        {"locked house", 63, 64, nic, Tah::zpet, dumzamceny, 2000, 63},
        {"house opened", 63, 64, [] { pozice[63].veci[0] = 145; }, Tah::projde, nullptr},
        {"leaving the rat's niche", 54, 55, nic, Tah::smrt, no_jed},
        {"leaving the niche the other way", 54, 53, nic, Tah::smrt, no_jed},
        {"the rat gone", 54, 55, [] { pozice[54].veci[0] = 135; }, Tah::projde, nullptr},
        {"dark passage without a flame", 55, 57, [] { dej_do_ruky(107); }, Tah::smrt, no_pochod},
        {"dark passage with the torch burning", 55, 57, [] { dej_do_ruky(108); }, Tah::projde, nullptr},
        {"south passage lands in the mine", 57, 58, nic, Tah::smrt, no_maska, 0, 49},
        {"south passage with the mask", 57, 58, [] { dej_do_ruky(60); }, Tah::projde, nullptr, 0, 49},
        {"mountain on foot", 79, 80, nic, Tah::smrt, nokun},
        {"mountain on the horse", 79, 80, [] { kun = 1; }, Tah::projde, nullptr},
        // The first matching rule decides alone: the mask rule comes before the rat's.
        {"into the mine from the niche", 54, 49, [] { dej_do_ruky(60); }, Tah::projde, nullptr},
        {"an ordinary move", 1, 3, nic, Tah::projde, nullptr},
    };
    for (const Tah& t : tahy) {
        SCOPED_TRACE(t.co);
        data_init();
        pis_text(notext);
        t.predtim();
        const uint64_t text_ms = t.text ? doba_textu(t.text) : 0;
        pis_text(notext);
        const uint64_t t0 = clock_ms();
        const int r = tahni(t.z, t.kam);
        EXPECT_EQ(r, t.jak == Tah::smrt ? 1 : 0);
        EXPECT_EQ(act_pos, t.kde ? t.kde : t.kam);
        EXPECT_EQ(old_pos, t.z) << "the rules never touch old_pos";
        EXPECT_EQ(posledni_text(), t.text ? cp1250_to_utf8(t.text) : "");
        EXPECT_EQ(clock_ms() - t0, text_ms + t.pauza);
    }
}

TEST_F(Moves, MovesThatChangeTheWorld)
{
    // Out of the courtyard the gate needs the elixir again.
    pozice[36].veci[0] = 102;
    EXPECT_EQ(tahni(37, 36), 0);
    EXPECT_EQ(pozice[36].veci[0], 101);

    // Into the cave: the stone is back and the way out closed, for good.
    data_init();
    pozice[52].veci[0] = 132;
    pozice[52].pomoc_stav = 1;
    pozice[52].sousede[1] = 53;
    EXPECT_EQ(tahni(52, 53), 0);
    EXPECT_EQ(act_pos, 53);
    EXPECT_EQ(pozice[52].veci[0], 133);
    EXPECT_EQ(pozice[52].pomoc_stav, 2);
    EXPECT_EQ(pozice[52].sousede, (std::array<int32_t, 4>{43, 0, 0, 0}));

    // Past the troll and out of the rat's niche, the hints there stop.
    data_init();
    pozice[59].veci[0] = 138;
    EXPECT_EQ(tahni(59, 60), 0);
    EXPECT_EQ(pozice[59].pomoc_stav, 2);
    pozice[54].veci[0] = 135;
    EXPECT_EQ(tahni(54, 53), 0);
    EXPECT_EQ(pozice[54].pomoc_stav, 2);

    // A refused or fatal move changes nothing but the torch.
    data_init();
    const auto pred = pozice;
    EXPECT_EQ(tahni(59, 60), 0);
    EXPECT_EQ(tahni(9, 10), 1);
    for (int i = 0; i < pocet_pozic; ++i) {
        EXPECT_EQ(pozice[i].veci, pred[i].veci) << i;
        EXPECT_EQ(pozice[i].pomoc_stav, pred[i].pomoc_stav) << i;
    }
}

TEST_F(Moves, TorchLeftBehindGoesOutWhateverBecomesOfTheMove)
{
    struct Case { int z, kam, vysledek; };
    const Case cases[] = {{1, 3, 0}, {63, 64, 0} /* refused */, {9, 10, 1} /* fatal */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        data_init();
        const int prvni = pozice[c.z].veci[0];  // what the rule of the move looks at stays
        pozice[c.z].veci = {prvni, 108, 5, 108, 108};
        pozice[c.kam].veci[4] = 108;
        EXPECT_EQ(tahni(c.z, c.kam), c.vysledek);
        EXPECT_EQ(pozice[c.z].veci, (std::array<int32_t, 5>{prvni, 107, 5, 107, 107}));
        EXPECT_EQ(pozice[c.kam].veci[4], 108) << "the one where he arrives burns on";
    }
    // Carried, it burns on.
    data_init();
    dej_do_ruky(108);
    EXPECT_EQ(tahni(1, 3), 0);
    EXPECT_EQ(predmety[1], 108);
}
