// Use on the headless game screen with the real tables: what choosing does by itself, the order in
// which targets are found, tools against spent items, the cups, wearing, and how the endings take over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/choice_popup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "game_fixture.h"

namespace {
using Veci = std::array<int32_t, 5>;
using Ruce = std::array<int32_t, 10>;

struct Use : VerbScreen {
    // Uses the item in inventory slot k; the button is held on row k's text while the popup is open,
    // and pressed again after it (a victory screen waits for it).
    void use(int k)
    {
        traced.clear();
        run(pouzij_pr, k, true);
    }

    bool redrawn(const std::string& what) const
    {
        for (const Udalost& u : traced)
            if (u.radek.rfind(what, 0) == 0) return true;
        return false;
    }
    uint64_t when_written() const
    {
        for (const Udalost& u : traced)
            if (u.radek.rfind("text: ", 0) == 0) return u.cas;
        ADD_FAILURE() << "nothing was written";
        return 0;
    }

};

std::string u8(Text t) { return cp1250_to_utf8(t); }
}  // namespace

TEST_F(Use, WithEmptyHandsThereIsNothingToChoose)
{
    predmety = {};
    const uint64_t t0 = clock_ms();
    use(0);
    EXPECT_EQ(posledni_text(), u8(nejde_pouzit));
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(ukony, 0);
    EXPECT_EQ(clock_ms() - t0, 200 + 30 * std::string(nejde_pouzit).size() + 200);
}

TEST_F(Use, ChoosingAloneActsAtThreePlacesEvenWhenTheUseFails)
{
    struct Case {
        int pos, item;
        int32_t* flag;
        int32_t flag_wanted;
        int talk_at, talk_wanted;
    };
    const Case cases[] = {
        {11, 47, &lodka, -1, 11, 2},  // the roast carp: the ferryman is gone, the boat is there
        {16, 46, nullptr, 0, 16, 1},  // the cat: the witch will give her advice
        {40, 112, &pes, 1, 0, 0},     // the tweezers: the wolf's thorn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        data_init();
        act_pos = c.pos;
        pozice[c.pos].veci = {};  // nobody there to use it on
        predmety = {5, c.item};
        use(1);
        EXPECT_EQ(posledni_text(), u8(pouvec[c.item].nejde_text));
        if (c.flag) {
            EXPECT_EQ(*c.flag, c.flag_wanted);
        }
        if (c.talk_at) {
            EXPECT_EQ(pozice[c.talk_at].mluv_stav, c.talk_wanted);
        }
        EXPECT_EQ(predmety, (Ruce{5, c.item})) << "a failed use spends nothing";
        EXPECT_EQ(ukony, 1) << "a failed use still costs an action";
        EXPECT_FALSE(redrawn("location")) << "a failed use redraws no panel";
    }
    data_init();
    act_pos = 12;
    predmety = {47};
    use(0);
    EXPECT_EQ(lodka, 0) << "anywhere else the carp does nothing by being chosen";
}

TEST_F(Use, TargetsAreTriedInTheirOrderAndTheHandsBeforeThePlace)
{
    // The knife carves the twig, opens the oyster and smooths the trimmed branch.
    act_pos = 14;  // the dark forest: a twig and mushrooms lie here
    predmety = {1, 73, 63, 54};
    use(0);
    EXPECT_EQ(posledni_text(), u8(pouvec[1].pouzij_text[0]));
    EXPECT_EQ(predmety, (Ruce{1, 73, 63, 55})) << "the twig in the hands, not the one on the ground";
    EXPECT_EQ(pozice[14].veci, pozice1[14].veci);
    EXPECT_TRUE(redrawn("location 14"));

    use(0);  // the twig is done with: the oyster comes before the branch, though both are carried
    EXPECT_EQ(posledni_text(), u8(pouvec[1].pouzij_text[1]));
    EXPECT_EQ(predmety, (Ruce{1, 73, 64, 55}));
    use(0);
    EXPECT_EQ(predmety, (Ruce{1, 74, 64, 55}));

    predmety[1] = 73;  // a second trimmed branch: that use is spent too
    pozice[14].veci = {54, 63};
    use(0);
    EXPECT_EQ(posledni_text(), u8(pouvec[1].nejde_text));
    EXPECT_EQ(predmety, (Ruce{1, 73, 64, 55}));
    EXPECT_EQ(pozice[14].veci, (Veci{54, 63}));
    EXPECT_EQ(ukony, 4);
    EXPECT_EQ(pouvec[1].cil, (std::array<int32_t, 3>{0, 0, 0}));
    EXPECT_EQ(pouvec1[1].cil, (std::array<int32_t, 3>{54, 63, 73})) << "only the working table is changed";
}

TEST_F(Use, WhatAUseMakesIsNotTakenForOneOfItsTargets)
{
    // The carved twig (what the knife makes of the twig) lies beside the knife's targets in the table:
    // with none of the targets there, the knife has nothing to work on, in the hands or on the ground.
    ASSERT_EQ(pouvec1[1].vysledek[0], 55);
    struct Case {
        const char* where;
        Ruce hands;
        Veci ground;
    };
    for (const Case& c : {Case{"carried", {1, 55}, {}}, Case{"on the ground", {1}, {55}}}) {
        SCOPED_TRACE(c.where);
        data_init();
        act_pos = 14;
        predmety = c.hands;
        pozice[14].veci = c.ground;
        use(0);
        EXPECT_EQ(posledni_text(), u8(pouvec[1].nejde_text));
        EXPECT_EQ(predmety, c.hands);
        EXPECT_EQ(pozice[14].veci, c.ground);
        EXPECT_EQ(pouvec[1].cil, pouvec1[1].cil);
        EXPECT_EQ(pouvec[1].vysledek, pouvec1[1].vysledek);
    }
}

TEST_F(Use, SpentItemsLeaveWhatThePlaceGives)
{
    struct Case {
        const char* what;
        int pos;
        Veci veci;
        int item, k;
        int32_t left;
        Veci veci_after;
        bool (*state)();
    };
    const Case cases[] = {
        {"the photos wake the tramp: nothing is left", 8, {41}, 9, 0, 0, {42}, [] { return true; }},
        {"the buns for the wayfarer leave his glasses; he waits for the witch", 22, {69}, 37, 0, 71, {70},
         [] { return pozice[9].mluv_stav == 1 && pozice[22].mluv_stav == 0; }},
        {"the girl stays and gives the chain for the flowers", 29, {87}, 36, 2, 88, {87},
         [] { return retizek == 1 && pozice[29].pomoc_stav == 2; }},
        {"the pole for the farmer", 30, {89}, 74, 0, 0, {90}, [] { return pozice[30].mluv_stav == 2; }},
        {"the king takes the chest", 78, {173}, 136, 0, 0, {174},
         [] { return pozice[78].pomoc_stav == 1 && pozice[78].mluv_stav == 1; }},
        {"the shoemaker sells the shoes for the silver", 72, {160}, 159, 0, 18, {161},
         [] { return pozice[72].pomoc_stav == 1 && pozice[72].mluv_stav == 1; }},
        {"the smith forges the armour", 73, {163, 165}, 111, 0, 23, {164, 165},
         [] { return pozice[73].mluv_stav == 1; }},
        {"the tailor sews the clothes", 77, {170, 172}, 64, 0, 24, {171, 172},
         [] { return pozice[77].pomoc_stav == 2 && pozice[77].mluv_stav == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data_init();
        act_pos = c.pos;
        pozice[c.pos].veci = c.veci;
        predmety = {c.item, 5, 1};
        use(0);
        EXPECT_EQ(posledni_text(), u8(pouvec[c.item].pouzij_text[c.k]));
        EXPECT_EQ(pozice[c.pos].veci, c.veci_after);
        if (c.left)
            EXPECT_EQ(predmety, (Ruce{c.left, 5, 1}));
        else
            EXPECT_EQ(predmety, (Ruce{5, 1})) << "the emptied slot is closed up at once";
        EXPECT_TRUE(c.state());
        EXPECT_TRUE(redrawn("location"));
        EXPECT_EQ(ukony, 1);
    }
}

TEST_F(Use, TheWayfarerFedAfterTheWitchHasSpokenTellsAtOnce)
{
    act_pos = 22;
    pozice[16].pomoc_stav = 1;
    predmety = {37};
    use(0);
    EXPECT_EQ(pozice[9].mluv_stav, 1);
    EXPECT_EQ(pozice[22].mluv_stav, 1);
}

TEST_F(Use, TheCupIsFilledPouredOutAndFilledAgain)
{
    act_pos = 23;  // the forest spring
    predmety = {5, 75};
    use(1);
    EXPECT_EQ(predmety, (Ruce{5, 78}));
    EXPECT_EQ(pozice[23].veci[0], 77) << "the spring has been drawn from";

    act_pos = 22;  // the cup of water has nothing to go to here: it is poured out
    use(1);
    EXPECT_EQ(posledni_text(), "Vylil jsi vodu z hrníčku na zem.");
    EXPECT_EQ(predmety, (Ruce{5, 75}));
    EXPECT_EQ(pozice[23].veci[0], 76) << "the spring is fresh again";
    EXPECT_FALSE(redrawn("location"));

    act_pos = 23;
    use(1);
    EXPECT_EQ(predmety, (Ruce{5, 78})) << "the empty cup can be filled again and again";
    EXPECT_EQ(pouvec[75].cil, pouvec1[75].cil);
    EXPECT_EQ(pouvec[75].vysledek, pouvec1[75].vysledek);

    data_init();
    act_pos = 61;  // the hot sulphur spring, then poured out far away
    predmety = {75};
    use(0);
    EXPECT_EQ(predmety, (Ruce{141}));
    EXPECT_EQ(pozice[61].veci[0], 140);
    act_pos = 1;
    use(0);
    EXPECT_EQ(posledni_text(), "Vylil jsi vodu z hrníčku na zem.");
    EXPECT_EQ(predmety, (Ruce{75}));
    EXPECT_EQ(pozice[61].veci[0], 139);
    EXPECT_EQ(pozice[1].veci, pozice1[1].veci);
}

TEST_F(Use, TheElixirWorksAgainAndAgain)
{
    act_pos = 36;  // the giant's gate
    predmety = {100};
    use(0);
    EXPECT_EQ(pozice[36].veci[0], 102);
    EXPECT_EQ(predmety, (Ruce{100})) << "a tool stays in the hands";
    pozice[36].veci[0] = 101;  // the gate is watched again
    use(0);
    EXPECT_EQ(pozice[36].veci[0], 102);
    EXPECT_EQ(posledni_text(), u8(pouvec[100].pouzij_text[0]));
}

TEST_F(Use, ShoesAndClothesAreSwappedInTheirSlotAnywhere)
{
    act_pos = 2;
    const Veci here = pozice[2].veci;
    predmety = {5, 16, 1, 23};
    use(1);
    EXPECT_EQ(obuv, 16);
    EXPECT_EQ(predmety, (Ruce{5, 17, 1, 23})) << "the clogs go where the boots were";
    EXPECT_EQ(posledni_text(), u8(pouvec[16].pouzij_text[0]));
    use(3);
    EXPECT_EQ(oblek, 23);
    EXPECT_EQ(predmety, (Ruce{5, 17, 1, 20}));
    use(1);
    EXPECT_EQ(obuv, 17);
    EXPECT_EQ(predmety, (Ruce{5, 16, 1, 20}));
    EXPECT_EQ(pozice[2].veci, here);
    EXPECT_EQ(ukony, 3);
    EXPECT_FALSE(redrawn("location"));
}

TEST_F(Use, TheBackpackMakesRoomForTenAndIsNotCarried)
{
    predmety = {5, 25, 1, 4, 9};
    use(1);
    EXPECT_EQ(poc_predm, 10);
    EXPECT_EQ(predmety, (Ruce{5, 1, 4, 9}));
    EXPECT_EQ(posledni_text(), u8(pouvec[25].pouzij_text[0]));
    EXPECT_EQ(ukony, 1);
    EXPECT_EQ(clock_ms() - when_written(), typing_ms(pouvec[25].pouzij_text[0]) + 200);
    expect_pointer_free();
}

TEST_F(Use, EndingsTakeTheUseOverAndCountItOnce)
{
    struct Case {
        const char* what;
        int pos, item;
        int32_t armour;
        int32_t konec;
        Text said;
        uint64_t after_text;  // from the end of the typing to the return
        Ruce left;
    };
    const Case cases[] = {
        {"the second gift of flowers", 1, 36, 20, 0, pouvec[36].pouzij_text[1], 300, {36, 5}},
        {"the cowshed burns down", 5, 32, 20, -1, pouvec[32].pouzij_text[0], 300 + 3000, {32, 5}},
        {"the dragon, without the armour", 80, 153, 20, -1, nobrneni, 3000 + 300, {153, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data_init();
        is_konec = 0;
        mamkakviti = 1;
        act_pos = c.pos;
        oblek = c.armour;
        predmety = {c.item, 5};
        use(0);
        EXPECT_EQ(is_konec, c.konec);
        EXPECT_EQ(ukony, 1);
        EXPECT_EQ(predmety, c.left);
        EXPECT_EQ(posledni_text(), u8(c.said));
        EXPECT_EQ(clock_ms() - when_written(), typing_ms(c.said) + c.after_text);
        EXPECT_FALSE(redrawn("location"));
        int x1, y1, x2, y2;
        get_mouse_range(x1, y1, x2, y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 639, 479}));
    }
    EXPECT_EQ(oblek, 20) << "nothing was put on";
}
