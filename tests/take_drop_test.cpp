// Take and Drop on the headless game screen with the real tables: the refusals, what moves where, the
// items with rules of their own, the messages and what costs an action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/choice_popup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "game_fixture.h"

namespace {
using Veci = std::array<int32_t, 5>;
using Ruce = std::array<int32_t, 10>;

struct TakeDrop : VerbScreen {};

// Game texts are in Windows-1250 and the recorded text is compared as UTF-8, so a table text is
// converted before the comparison.
std::string u8(Text t) { return cp1250_to_utf8(t); }
}  // namespace

// Each row sets up one blocked state and names its refusal. The rows also fix which check wins:
// with the ground full and the hands empty, Drop answers neni_misto, not nic_nemas.
TEST_F(TakeDrop, RefusalsChangeNothingAndCostNothing)
{
    struct Case {
        const char* what;
        void (*verb)();
        // slots is how many entries of the hands are usable, 5 or 10; the array has ten either
        // way, so five items fill the hands only when slots is 5.
        int pos, slots;
        Veci veci;
        Ruce ruce;
        Text want;
    };
    const Case cases[] = {
        {"nothing lies here", vezmi_pr, 2, 5, {}, {5}, nejde_vzit},
        {"hands full", vezmi_pr, 1, 5, {2, 3, 6, 7, 1}, {5, 4, 9, 12, 14}, nemuz_vzit},
        {"hands full where only fixed things lie", vezmi_pr, 1, 5, {2, 3}, {5, 4, 9, 12, 14}, nemuz_vzit},
        {"ten slots full with the backpack", vezmi_pr, 3, 10, {15}, {5, 4, 9, 12, 14, 1, 11, 16, 18, 19}, nemuz_vzit},
        {"no room on the ground", poloz_pr, 1, 5, {2, 3, 6, 7, 1}, {5}, neni_misto},
        {"no room, and empty hands", poloz_pr, 1, 5, {2, 3, 6, 7, 1}, {}, neni_misto},
        {"nothing to put down", poloz_pr, 1, 5, {2}, {}, nic_nemas},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes before the row's own state, which it would otherwise overwrite, and
        // keeps one row's changes from reaching the next.
        data_init();
        popups.clear();
        act_pos = c.pos;
        poc_predm = c.slots;
        pozice[c.pos].veci = c.veci;
        predmety = c.ruce;
        run(c.verb);
        EXPECT_EQ(posledni_text(), u8(c.want));
        EXPECT_TRUE(popups.empty()) << "a refusal opens no popup";
        EXPECT_EQ(pozice[c.pos].veci, c.veci);
        EXPECT_EQ(predmety, c.ruce);
        EXPECT_EQ(ukony, 0);
    }
}

TEST_F(TakeDrop, TakeMovesTheChosenItemIntoTheFirstFreeSlotAndClosesTheGap)
{
    act_pos = 3;  // before the cottage: bench, axe, boots
    // Slot 2 is the first free one, so item 15 must land there; on the ground {13, 15, 16} loses
    // index 1 and 16 moves up behind 13.
    predmety = {5, 1, 0};
    run(vezmi_pr, 1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], (std::vector<std::string>{"lavičku", "sekeru", "bagány"}));
    EXPECT_EQ(posledni_text(), "O.K. Vzal jsi sekeru.");
    EXPECT_EQ(predmety, (Ruce{5, 1, 15}));
    EXPECT_EQ(pozice[3].veci, (Veci{13, 16}));
    EXPECT_EQ(ukony, 1);
    expect_pointer_free();

    // The message is typed out whole; half a second later the panels show the new state.
    ASSERT_EQ(traced.size(), 3u);
    EXPECT_EQ(traced[1].radek, "text: O.K. Vzal jsi sekeru.");
    EXPECT_EQ(traced[2].radek.rfind("location 3: ", 0), 0u);
    EXPECT_NE(traced[2].radek.find("Vidíš tu lavičku a bagány."), std::string::npos) << traced[2].radek;
    // The text has 21 characters, all ASCII, so the literal's bytes equal its characters: 200 + 30
    // * 21 = 830 ms of typing, and the panels follow 1330 ms after the text starts.
    const uint64_t typed = 200 + 30 * (sizeof("O.K. Vzal jsi sekeru.") - 1);
    EXPECT_EQ(traced[2].cas - traced[1].cas, typed + 500);
}

TEST_F(TakeDrop, FixedThingsAndPersonsStayWhereTheyAre)
{
    // Unlike the refusals above, this one comes only after a choice: the popup offers the mother
    // like anything else, and picking her costs no action.
    run(vezmi_pr, 3);  // the mother, in the main room
    EXPECT_EQ(posledni_text(), "Jsi normální? To bych rád věděl, jak chceš vzít matku.");
    EXPECT_EQ(pozice[1].veci, pozice1[1].veci);
    EXPECT_EQ(predmety, (Ruce{5}));
    EXPECT_EQ(ukony, 0);
    expect_pointer_free();
}

TEST_F(TakeDrop, FlowersAndBrushwoodNeverRunOutWhereTheyGrow)
{
    act_pos = 6;  // the meadow: backpack, flowers
    run(vezmi_pr, 1);
    run(vezmi_pr, 1);
    // Equal items do not stack in the hands: each take fills a slot of its own.
    EXPECT_EQ(predmety, (Ruce{5, 36, 36}));
    EXPECT_EQ(pozice[6].veci, (Veci{25, 36}));
    EXPECT_EQ(ukony, 2);

    run(poloz_pr, 1);  // back onto the meadow: they merge into what grows there
    EXPECT_EQ(posledni_text(), "O.K. Položil jsi kvítí.");
    EXPECT_EQ(predmety, (Ruce{5, 36}));
    EXPECT_EQ(pozice[6].veci, (Veci{25, 36}));

    act_pos = 2;  // elsewhere they are put down, and from then on they never run out there either
    run(poloz_pr, 1);
    EXPECT_EQ(pozice[2].veci, (Veci{8, 10, 11, 36}));
    run(vezmi_pr, 3);
    EXPECT_EQ(pozice[2].veci, (Veci{8, 10, 11, 36}));
    EXPECT_EQ(predmety, (Ruce{5, 36}));
    // Merging belongs to the place where they grow, not to finding a 36 on the ground: one already
    // lies here, and the drop still adds a second.
    run(poloz_pr, 1);
    EXPECT_EQ(pozice[2].veci, (Veci{8, 10, 11, 36, 36})) << "dropping there again adds a further entry";

    act_pos = 13;  // the brushwood on the rocks
    predmety = {50};
    run(poloz_pr, 0);
    EXPECT_EQ(pozice[13].veci, (Veci{50}));
    EXPECT_EQ(predmety, (Ruce{}));
    run(vezmi_pr, 0);
    EXPECT_EQ(pozice[13].veci, (Veci{50}));
    EXPECT_EQ(predmety, (Ruce{50}));
    // Four takes and four drops: a take that leaves the ground as it was and a drop that merges
    // still cost an action each.
    EXPECT_EQ(ukony, 8);
}

TEST_F(TakeDrop, TheHorseIsUntiedNotCarried)
{
    act_pos = 38;  // the stable: hay, the horse
    pozice[38].veci = {104, 103};
    run(vezmi_pr, 0);
    EXPECT_EQ(posledni_text(), u8(pouvec[104].pouzij_text[0]));
    EXPECT_NE(posledni_text().find("Odvázal jsi koně"), std::string::npos);
    EXPECT_EQ(kun, 1);
    EXPECT_EQ(pozice[38].veci, (Veci{103}));
    EXPECT_EQ(predmety, (Ruce{5}));
    EXPECT_EQ(ukony, 0);
    expect_pointer_free();
    ASSERT_FALSE(traced.empty());
    EXPECT_EQ(traced.back().radek.rfind("location 38: ", 0), 0u) << "the stable is drawn without him";

    data_init();
    act_pos = 38;
    predmety = {5, 1, 4, 9, 12};
    run(vezmi_pr, 1);
    EXPECT_EQ(posledni_text(), u8(nemuz_vzit)) << "with full hands he is not even untied";
    EXPECT_EQ(kun, 0);
    EXPECT_EQ(pozice[38].veci, pozice1[38].veci);
}

TEST_F(TakeDrop, TheChainIsHeldUntilItIsPutDown)
{
    act_pos = 29;
    pozice[29].veci = {87, 88};
    run(vezmi_pr, 1);
    EXPECT_EQ(retizek, 1);
    EXPECT_EQ(predmety, (Ruce{5, 88}));
    // The chain goes down somewhere other than where it was taken, because retizek follows the
    // hands and not the place.
    act_pos = 2;
    run(poloz_pr, 1);
    EXPECT_EQ(retizek, 0);
    EXPECT_EQ(pozice[2].veci, (Veci{8, 10, 11, 88}));
}

TEST_F(TakeDrop, DropFromTheFrontMovesTheRestUpInOrder)
{
    act_pos = 2;
    // The zero in slot 4 gets no row, so the popup lists four names although five slots are
    // usable.
    predmety = {5, 1, 4, 9, 0};
    run(poloz_pr, 0);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], (std::vector<std::string>{"noviny", "nůž", "pohrabáč", "fotky"}));
    EXPECT_EQ(posledni_text(), "O.K. Položil jsi noviny.");
    EXPECT_EQ(predmety, (Ruce{1, 4, 9}));
    EXPECT_EQ(pozice[2].veci, (Veci{8, 10, 11, 5}));
    EXPECT_EQ(ukony, 1);
    expect_pointer_free();

    // The last usable slot is offered and put down as any other.
    predmety = {1, 4, 9, 12, 14};
    run(poloz_pr, 4);
    EXPECT_EQ(popups.back().size(), 5u);
    EXPECT_EQ(predmety, (Ruce{1, 4, 9, 12}));
    // Item 14 takes the fifth and last place on the ground; a further drop here would be refused
    // with neni_misto.
    EXPECT_EQ(pozice[2].veci, (Veci{8, 10, 11, 5, 14}));
}
