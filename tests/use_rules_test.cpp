// The uses that end the game or are handled apart, called as Use calls them, on the headless game
// screen with the real tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "shell/shell.h"
#include "game_fixture.h"

namespace {
using Ruce = std::array<int32_t, 10>;

struct UseRules : GameScreen {
    std::vector<Udalost> texts;  // what was written, and when
    void SetUp() override
    {
        GameScreen::SetUp();
        set_trace_sink([this](const std::string& l) {
            if (l.rfind("text: ", 0) == 0) texts.push_back({clock_ms(), l.substr(6)});
        });
    }
    void TearDown() override
    {
        set_trace_sink(nullptr);
        GameScreen::TearDown();
    }
    int use_at(int pos, int item)
    {
        act_pos = pos;
        texts.clear();
        return konechrypou(item);
    }
};

std::string u8(Text t) { return cp1250_to_utf8(t); }
}  // namespace

TEST_F(UseRules, OnlyTheRightItemAtTheRightPlaceIsConcerned)
{
    struct Case {
        int pos, item;
    };
    const Case cases[] = {
        {79, 153},  // the sword at the foot of the mountain, not on the summit
        {24, 32},   // the matches by the fire pit
        {4, 32},    // ... and just outside the cowshed
        {2, 36},    // the flowers in the bedroom
        {43, 72},   // the branch away from the stone
        {54, 116},  // the poisoned meat for the rat
        {53, 115},  // the plain meat away from the rat
        {80, 72},   // something else before the dragon
    };
    pes = 1;
    oblek = 23;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.item << " at " << c.pos);
        EXPECT_EQ(use_at(c.pos, c.item), 0);
        EXPECT_TRUE(texts.empty());
    }
    EXPECT_EQ(pozice[52].veci, pozice1[52].veci);
    EXPECT_EQ(mamkakviti, 0);
}

TEST_F(UseRules, TheCowshedFireAndTheRatsKill)
{
    EXPECT_EQ(use_at(5, 32), 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].radek, u8(pouvec[32].pouzij_text[0]));
    EXPECT_EQ(pozice[5].veci, pozice1[5].veci) << "the hay is not simply used up";

    EXPECT_EQ(use_at(54, 115), 1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].radek, u8(smrt_krysy));
}

TEST_F(UseRules, MotherTakesTheFlowersOnce)
{
    predmety = {5, 36, 1, 36};
    EXPECT_EQ(use_at(1, 36), 2);
    EXPECT_EQ(posledni_text(), u8(pouvec[36].pouzij_text[0]));
    EXPECT_EQ(mamkakviti, 1);
    EXPECT_EQ(pozice[1].mluv_stav, 1) << "her next words are about the buns";
    EXPECT_EQ(predmety, (Ruce{5, 1, 36})) << "the first bunch goes, the rest move up";
    // The inventory panel shows the new state at once: the third row is the flowers, the fourth empty.
    auto row_inked = [](int i) {
        for (int y = 96 + 23 * i; y < 96 + 23 * i + 23; ++y)
            for (int x = 524; x <= 620; ++x)
                if (getpixel(screen, x, y) == 29) return true;
        return false;
    };
    EXPECT_TRUE(row_inked(2));
    EXPECT_FALSE(row_inked(3));

    EXPECT_EQ(use_at(1, 36), 2);
    EXPECT_EQ(posledni_text(), u8(pouvec[36].pouzij_text[1]));
    EXPECT_EQ(predmety, (Ruce{5, 1, 36})) << "a second bunch is not wanted";
}

TEST_F(UseRules, TheStoneBeforeTheCaveAndWhatComesOutOfIt)
{
    for (int32_t wolf : {1, 0}) {
        SCOPED_TRACE(wolf ? "the wolf follows the hero" : "no wolf");
        data_init();
        pes = wolf;
        predmety = {72};
        EXPECT_EQ(use_at(52, 72), wolf ? 2 : 1);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].radek, u8(pouvec[72].pouzij_text[0]));
        EXPECT_EQ(texts[1].radek, u8(wolf ? yes_pes : no_pes));
        // The monster comes out only after the cave has stood open for three seconds.
        const auto& first = pouvec[72].pouzij_text[0];
        EXPECT_EQ(texts[1].cas - texts[0].cas, typing_ms(first) + 3000);
        EXPECT_EQ(pozice[52].veci[0], 132);
        EXPECT_EQ(pozice[52].pomoc_stav, 1);
        EXPECT_EQ(pozice[52].sousede[1], 53) << "Go now offers the cave";
        EXPECT_EQ(predmety, (Ruce{72})) << "the branch stays in his hands";
    }
    // Again with the cave open: the whole thing happens once more, monster included.
    pes = 1;
    EXPECT_EQ(use_at(52, 72), 2);
    EXPECT_EQ(texts.size(), 2u);
}

TEST_F(UseRules, TheDragonNeedsTheGoldenArmour)
{
    struct Case {
        int32_t oblek, obuv;
        bool wins;
    };
    const Case cases[] = {{20, 17, false}, {24, 19, false}, {21, 16, false}, {23, 17, true}, {23, 19, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wearing " << c.oblek << " and " << c.obuv);
        data_init();
        oblek = c.oblek;
        obuv = c.obuv;
        predmety = {153};
        int presses = 0;
        bool held = false;
        headless::set_mouse(mouse_x, mouse_y, 0);  // the last case's press comes up
        std::vector<std::string> screens;
        headless::set_poll_hook([&] {
            // Each press is let go at the next poll, as a player's click is.
            held = !held;
            if (!held) return headless::set_mouse(mouse_x, mouse_y, 0);
            screens.push_back(aktualni_obrazovka());
            ++presses;
            headless::set_mouse(mouse_x, mouse_y, 1);
        });
        const uint64_t t0 = clock_ms();
        EXPECT_EQ(use_at(80, 153), 1);
        headless::set_poll_hook(nullptr);
        if (c.wins) {
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0].radek, u8(sieg1));
            EXPECT_EQ(texts[1].radek, u8(sieg2));
            EXPECT_EQ(texts[1].cas - texts[0].cas, typing_ms(sieg1) + 5000);
            EXPECT_EQ(presses, 2) << "one press after the story, one after the score";
            EXPECT_EQ(screens, (std::vector<std::string>{"victory", "victory"}));
            EXPECT_EQ(ukony, 1) << "the victory screen counts the last blow";
            EXPECT_GE(clock_ms() - t0, 10000u);
        } else {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].radek, u8(nobrneni));
            EXPECT_EQ(presses, 0);
            EXPECT_EQ(ukony, 0);
            EXPECT_EQ(clock_ms() - texts[0].cas, typing_ms(nobrneni) + 3000);
        }
    }
}
