// Examine on the headless backend with the real world: the list, what each row describes, the finds
// and when there is no room for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/choice_popup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "screen/panels.h"
#include "game_fixture.h"

namespace {
struct Examine : WatchedGameScreen {
    // Examines row k of the list at location z.
    void prozkoumej(int z, int k)
    {
        traced.clear();
        run_at(prozkoum_pr, z, k);
    }
    bool panel_redrawn() const
    {
        for (const auto& l : traced)
            if (l.rfind("location ", 0) == 0) return true;
        return false;
    }
};

std::string popis(int v) { return cp1250_to_utf8(pouvec[v].popis); }
std::string popis_skryta(int v) { return cp1250_to_utf8(pouvec[v].popis_skryta); }
}  // namespace

TEST_F(Examine, NothingCarriedAndNothingHereIsRefusedFree)
{
    predmety = {};
    act_pos = 26;  // the mown meadow: nothing lies there
    ASSERT_EQ(pozice[26].veci[0], 0);
    prozkoum_pr();
    EXPECT_EQ(posledni_text(), "Nemáš nic, co by jsi mohl prozkoumat.");
    EXPECT_EQ(ukony, 0);
    EXPECT_TRUE(otevrena_volba().rows.empty());
    for (const auto& l : traced) EXPECT_NE(l.rfind("popup", 0), 0u) << l;
}

TEST_F(Examine, CarriedItemsComeFirstThenThoseLyingHere)
{
    // Ten carried and five lying here: fifteen rows, the tallest popup.
    predmety = {5, 1, 4, 9, 12, 14, 15, 16, 18, 19};
    poc_predm = 10;
    pozice[3].veci = {13, 15, 16, 21, 22};
    struct Case { int k, vec; };
    for (const Case c : {Case{9, 19}, Case{10, 13}, Case{14, 22}, Case{0, 5}}) {
        SCOPED_TRACE(c.k);
        prozkoumej(3, c.k);
        ASSERT_EQ(seen.rows.size(), 15u);
        EXPECT_EQ(seen.y0, 28);
        EXPECT_EQ(seen.rows[0], "noviny");
        EXPECT_EQ(seen.rows[10], "lavičku");
        EXPECT_EQ(posledni_text(), popis(c.vec)) << "the bench keeps its brush: no room here";
    }
    EXPECT_EQ(ukony, 4) << "every examination that reaches the list costs one action";

    // Only the usable slots are listed, and the list stops at the first gap.
    predmety = {5, 1, 0, 9, 0, 4, 0, 0, 0, 0};
    poc_predm = 5;
    prozkoumej(26, 0);
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"noviny", "nůž"}));
}

TEST_F(Examine, FirstLookFindsWhatTheStoveHidesThenItIsJustAStove)
{
    // At home: the stove is row 2 (after the newspaper and the table).
    prozkoumej(1, 2);
    ASSERT_EQ(seen.rows, (std::vector<std::string>{"noviny", "stůl", "pec", "židle", "matku"}));
    EXPECT_EQ(posledni_text(), popis_skryta(3));
    EXPECT_EQ(pozice[1].veci, (std::array<int32_t, 5>{2, 3, 6, 7, 4})) << "the poker lies in the first free slot";
    EXPECT_EQ(pouvec[3].skryta, 0);
    EXPECT_TRUE(panel_redrawn());
    EXPECT_EQ(ukony, 1);
    EXPECT_TRUE(mouse_visible());
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 639, 479}));

    prozkoumej(1, 2);
    EXPECT_EQ(posledni_text(), popis(3));
    EXPECT_EQ(pozice[1].veci, (std::array<int32_t, 5>{2, 3, 6, 7, 4}));
    EXPECT_FALSE(panel_redrawn()) << "a plain description leaves the panel alone";
    EXPECT_EQ(ukony, 2);
}

TEST_F(Examine, CarriedCloakDropsItsRodWhereTheHeroStands)
{
    predmety = {5, 67, 0, 0, 0, 0, 0, 0, 0, 0};
    // Everything in the inventory panel's place is marked: Examine must not redraw it.
    rectfill(screen, 524, 96, 620, 365, 77);
    prozkoumej(26, 1);
    EXPECT_EQ(posledni_text(), popis_skryta(67));
    EXPECT_EQ(pozice[26].veci, (std::array<int32_t, 5>{68, 0, 0, 0, 0}));
    EXPECT_EQ(predmety[1], 67) << "the cloak stays carried";
    for (int y = 96; y <= 365; y += 5)
        for (int x = 524; x <= 620; x += 4) ASSERT_EQ(getpixel(screen, x, y), 77) << x << "," << y;
}

TEST_F(Examine, NoRoomHereKeepsTheSecretForLater)
{
    predmety = {11, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // the mirror, the lipstick by it
    pozice[5].veci = {30, 31, 33, 1, 9};         // the cowshed, full
    prozkoumej(5, 0);
    EXPECT_EQ(posledni_text(), popis(11));
    EXPECT_EQ(pouvec[11].skryta, 12);
    EXPECT_EQ(pozice[5].veci, (std::array<int32_t, 5>{30, 31, 33, 1, 9}));
    EXPECT_FALSE(panel_redrawn());

    pozice[5].veci[4] = 0;  // room again
    prozkoumej(5, 0);
    EXPECT_EQ(posledni_text(), popis_skryta(11));
    EXPECT_EQ(pozice[5].veci[4], 12);
    EXPECT_EQ(pouvec[11].skryta, 0);
    EXPECT_EQ(ukony, 2);
}
