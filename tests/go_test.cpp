// Go on the headless backend with the real world: what the list offers, what each outcome costs, and
// what becomes of the pointer.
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
struct Go : WatchedGameScreen {
    // Go from where the hero stands, choosing row k.
    void jdi(int z, int k) { run_at(jdi_do, z, k); }
};

std::vector<int> range()
{
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    return {x1, y1, x2, y2};
}
const std::vector<int> whole_screen = {0, 0, 639, 479};

// What the pointer is like during the pause after a move, seen from a timer tick.
std::vector<bool> visible_during;
std::vector<std::vector<int>> range_during;
void watch_pointer()
{
    visible_during.push_back(mouse_visible());
    range_during.push_back(range());
}
}  // namespace

TEST_F(Go, ListOffersTheNeighboursWithTheCrossingsLabelled)
{
    struct Case { int z; std::vector<std::string> rows; };
    const Case cases[] = {
        {9, {"Na rozcestí", "Přeskočit strž"}},
        {10, {"Přeskočit strž", "Do skal"}},
        {11, {"Na rozcestí", "Přeplavat jezero", "Před rybářovu chatu"}},
        {12, {"Přeplavat jezero", "Na pláž", "K útesu", "Na kopec"}},
        {59, {"K pomníku", "Přejít most"}},
        {60, {"Přejít most", "Do lesa", "Na kraj propasti"}},
        {3, {"Do hlavní místnosti", "Za rodnou chalupu", "Za otcem do lesa", "Na rozcestí"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        data_init();
        traced.clear();
        lodka = 1;  // so that the lake lets him across and back
        jdi(c.z, 0);
        EXPECT_EQ(seen.rows, c.rows);
        EXPECT_EQ(seen.x0, 105);
        EXPECT_EQ(seen.w, 300);
        ASSERT_FALSE(traced.empty());
        EXPECT_EQ(traced[0].rfind("popup Jdi: ", 0), 0u) << traced[0];
    }
}

TEST_F(Go, ListIsReadFromTheWorkingTableAndEndsAtTheFirstGap)
{
    pozice[1].sousede = {2, 0, 3, 0};
    jdi(1, 0);
    EXPECT_EQ(seen.rows, std::vector<std::string>{"Do ložnice rodičů"});

    // The passage into the cave shows as soon as it is open.
    data_init();
    pozice[52].sousede[1] = 53;
    jdi(52, 1);
    EXPECT_EQ(seen.rows, (std::vector<std::string>{"Ke studni", "Na kraj jeskyně"}));
    EXPECT_EQ(act_pos, 53);
}

TEST_F(Go, MountainTopAndPlacesWithoutAWayOutOfferNothing)
{
    for (int z : {80, 58}) {
        act_pos = old_pos = z;
        traced.clear();
        const uint64_t t0 = clock_ms();
        jdi_do();
        EXPECT_EQ(act_pos, z);
        EXPECT_EQ(ukony, 0);
        EXPECT_TRUE(traced.empty()) << "no popup, no text";
        EXPECT_EQ(clock_ms(), t0);
    }
}

TEST_F(Go, EveryChosenMoveCostsOneAction)
{
    struct Case { const char* co; int z, k, nese, kde, konec; const char* text; };
    const Case cases[] = {
        {"stands", 1, 1, 0, 3, 0, ""},
        {"refused", 67, 1, 0, 67, 0, "Chtěl jsi vejít do kostela"},
        {"redirected into the mine", 57, 1, 60, 49, 0, ""},
        {"redirected, no mask", 57, 1, 0, 49, -1, "Vstoupil jsi do dolu"},
        {"deadly", 9, 1, 0, 10, -1, "Rozběhl ses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.co);
        data_init();
        predmety[1] = c.nese;
        is_konec = 0;
        pis_text(notext);
        jdi(c.z, c.k);
        EXPECT_EQ(ukony, 1);
        EXPECT_EQ(act_pos, c.kde);
        EXPECT_EQ(old_pos, c.z) << "Go leaves the redraw to the game loop";
        EXPECT_EQ(is_konec, c.konec);
        EXPECT_EQ(posledni_text().rfind(c.text, 0), 0u) << posledni_text();
        EXPECT_TRUE(mouse_visible());
        EXPECT_EQ(range(), whole_screen);
    }
}

TEST_F(Go, AfterADeathThePointerIsFreeButHiddenThroughThePause)
{
    act_pos = old_pos = 9;
    int poll = 0;
    uint64_t chosen = 0;
    headless::set_poll_hook([&] {
        ++poll;
        press_row(1);  // over the gorge
        chosen = clock_ms();
    });
    visible_during.clear();
    range_during.clear();
    install_int(watch_pointer, 100);
    jdi_do();
    const uint64_t done = clock_ms();
    remove_int(watch_pointer);
    headless::set_poll_hook(nullptr);

    EXPECT_EQ(is_konec, -1);
    EXPECT_GE(done - chosen, 3300u) << "300 ms, the text, then 3 s";
    // The last 3 s are about 30 ticks: all with the pointer free and hidden.
    ASSERT_GE(visible_during.size(), 30u);
    for (size_t i = visible_during.size() - 29; i < visible_during.size(); ++i) {
        EXPECT_FALSE(visible_during[i]) << i;
        EXPECT_EQ(range_during[i], whole_screen) << i;
    }
    EXPECT_TRUE(mouse_visible());
}
