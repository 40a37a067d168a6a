// The game screen on the headless backend with the real data.dat: text window, panels, the quit
// confirmation, the game loop's rules and the events of talking.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "rovadedu.h"
#include "shell/lines.h"
#include "screen/panels.h"
#include "actions/talk.h"
#include "format/datafile.h"
#include "game_fixture.h"

namespace {
// Both corners are inside the rectangle and the scan stops at the first match, so a false result
// means that not one pixel in it has the colour. The wiping checks below rest on that.
bool has_colour(const BITMAP* b, int x1, int y1, int x2, int y2, int colour)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (getpixel(b, x, y) == colour) return true;
    return false;
}

// Every glyph is one row high and 10 pixels wide, except 'b' at 9. That single odd width lets a
// test bring a line to exactly 479 or 480 pixels, either side of the limit.
FONT fixed_font()
{
    FONT f;
    f.h = 1;
    for (auto& g : f.glyphs) g = {10, std::vector<uint8_t>(10, 1)};
    f.glyphs['b'] = {9, std::vector<uint8_t>(9, 1)};
    return f;
}
}  // namespace

TEST(Lines, CutAtTheLastSpaceOnceALineReaches480Pixels)
{
    FONT f = fixed_font();  // every glyph 10 wide, 'b' 9
    // 20 + 1 + 26 glyphs make 47, so 470 pixels: a further 'b' gives 479 and any other letter 480.
    const std::string head = std::string(20, 'a') + " " + std::string(26, 'a');  // 470 px
    EXPECT_EQ(rozdel_radky(&f, (head + "b").c_str(), 480), std::vector<std::string>{head + "b"}) << "479 px stays";
    EXPECT_EQ(rozdel_radky(&f, (head + "c").c_str(), 480),
              (std::vector<std::string>{std::string(20, 'a'), std::string(26, 'a') + "c"}))
        << "at 480 px the line is cut at its space, which is dropped";
    // An empty text still yields one empty line, not an empty list.
    EXPECT_EQ(rozdel_radky(&f, "", 480), std::vector<std::string>{""});
    // A space in the first place is not a place to cut; a word without one is cut where it overflows.
    auto lines = rozdel_radky(&f, (" " + std::string(60, 'a')).c_str(), 480);
    ASSERT_EQ(lines.size(), 2u);
    // The 61 characters would take 610 pixels. 47 of them take 470 and the 48th would reach 480,
    // so the cut falls after 47 and leaves 14 for the second line, with nothing dropped since no
    // space was cut at.
    EXPECT_EQ(lines[0].size(), 47u);
    EXPECT_EQ(lines[0] + lines[1], " " + std::string(60, 'a'));
}

TEST_F(GameScreen, TextIsTypedAfterAPauseAndReplacesThePreviousOne)
{
    // This text has to wrap: its second line, from y 343 down, is what the short text must wipe
    // although it writes nothing there itself.
    pis_text("Dlouhý text, který vyplní okno až do kraje a ještě dál, aby se musel zalomit na druhý řádek."_w);
    uint64_t t0 = clock_ms();
    pis_text("Krátký."_w);
    EXPECT_EQ(clock_ms() - t0, 200u + 30u * 7u) << "200 ms, then 30 ms a character";
    EXPECT_EQ(posledni_text(), "Krátký.");
    EXPECT_FALSE(has_colour(screen, 19, 343, 497, 410, 64)) << "the second line of the first text is gone";
    EXPECT_TRUE(has_colour(screen, 20, 320, 100, 342, 64));

    t0 = clock_ms();
    pis_text(notext);
    // An empty text has no characters to wait for, but the pause stays and the window is still
    // cleared.
    EXPECT_EQ(clock_ms() - t0, 200u);
    EXPECT_FALSE(has_colour(screen, 19, 319, 497, 410, 64));
}

namespace {
// The timer callback takes no arguments, so the test hands it the tick to press at through these
// globals. Both must be set before the callback is installed.
int tick = 0, press_at_tick = 0;
// A hand on the button at the watcher's given tick (100 ms each), and off it at the next.
void press_on_a_tick()
{
    ++tick;
    if (tick == press_at_tick) headless::set_mouse(mouse_x, mouse_y, 1);
    if (tick == press_at_tick + 1) headless::set_mouse(mouse_x, mouse_y, 0);
}

// Copies the window's pixels row by row, corners included, so that two states of it can be
// compared with a plain ==.
std::vector<uint8_t> text_window_of(const BITMAP* b)
{
    std::vector<uint8_t> out;
    for (int y = textove_okno.y1; y <= textove_okno.y2; ++y)
        for (int x = textove_okno.x1; x <= textove_okno.x2; ++x) out.push_back(static_cast<uint8_t>(getpixel(b, x, y)));
    return out;
}
}  // namespace

// Each text speed types at its own pace; at each a press while the text comes shows all of it at
// once, and no loop that polls afterwards sees that press.
TEST_F(GameScreen, TextSpeedsAndThePressThatFinishesTheText)
{
    const Text t = "Dlouhý text, který vyplní okno až do kraje a ještě dál, aby se musel zalomit na druhý řádek."_w;
    // Turns typing_ms back into a count of the characters written, which leaves out the spaces
    // dropped at line breaks. The other speeds' times are built from it.
    const uint64_t znaku = (typing_ms(t) - 200) / 30;
    struct Case {
        const char* speed;
        uint64_t per_char, ms;  // a character's wait, the whole text without a press
        int press_tick;
    };
    // Tick 4 is 400 ms in, past the 200 ms pause and amid the typing at the first two speeds. The
    // instant text is over after 200 ms, so its press has to come at tick 1, during the pause.
    for (const Case& c : {Case{"designed", 30, 200 + 30 * znaku, 4}, Case{"fast", 10, 200 + 10 * znaku, 4},
                          Case{"instant", 0, 200, 1}}) {
        SCOPED_TRACE(c.speed);
        ASSERT_TRUE(set_setting("text.speed", c.speed));
        uint64_t t0 = clock_ms();
        pis_text(t);
        EXPECT_EQ(clock_ms() - t0, c.ms);
        const std::vector<uint8_t> whole = text_window_of(screen);
        // The window is emptied after the reference is taken, otherwise the comparison below could
        // pass on pixels left by the first run.
        pis_text(notext);

        tick = 0;
        press_at_tick = c.press_tick;
        const uint64_t presses = left_presses();
        // Installed right before the typing so that the ticks and t0 count from the same moment.
        install_int(press_on_a_tick, 100);
        t0 = clock_ms();
        pis_text(t);
        const uint64_t took = clock_ms() - t0;
        EXPECT_EQ(left_presses(), presses + 1) << "the press came while the text was typed";
        // For the designed speed the bound is 400 + 30 = 430 ms, for the fast one 400 + 10 = 410,
        // and for the instant one the 200 ms pause is the larger value.
        EXPECT_LE(took, std::max<uint64_t>(200, 100 * c.press_tick + c.per_char)) << "only the character being typed is waited out";
        EXPECT_EQ(text_window_of(screen), whole) << "the whole text shows";
        // At the designed and fast speeds the text ends by 430 ms while the hand lets go only at
        // tick 5, 500 ms in. The button is thus still held here, and a fresh poll must report it
        // as up all the same.
        poll_mouse();
        EXPECT_EQ(mouse_b & 1, 0) << "the press does nothing else";
        // Lets the releasing tick pass before the callback is removed.
        rest(200);
        remove_int(press_on_a_tick);
        headless::set_mouse(mouse_x, mouse_y, 0);
        poll_mouse();
    }
    // The setting outlasts the test, and other tests here count on 30 ms a character.
    set_setting("text.speed", "designed");
}

TEST_F(GameScreen, TextLongerThanTheWindowStaysInsideIt)
{
    std::string longer;
    for (int i = 0; i < 40; ++i) longer += "slovo slovo ";
    // Taken by value: screen is a pointer, and the bitmap behind it is about to be drawn on.
    auto before = *screen;
    pis_text(longer.c_str());
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if (!textove_okno.obsahuje(x, y)) {
                // ASSERT ends the test at the first wrong pixel, where EXPECT could report
                // thousands.
                ASSERT_EQ(getpixel(screen, x, y), before.line(y)[x]) << x << "," << y;
            }
}

// The items are named in slot order up to the first 0, with commas between them and "a" before the
// last. The leading space is part of the sentence, because it is joined straight onto the
// location's description.
TEST_F(GameScreen, ItemSentenceForNoneOneTwoAndThreeItems)
{
    struct Case { std::array<int32_t, 5> veci; const char* want; };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, " Jinak tu není už nic, co by tě zaujalo."},
        {{1, 0, 0, 0, 0}, " Vidíš tu nůž."},
        {{1, 2, 0, 0, 0}, " Vidíš tu nůž a stůl."},
        {{1, 2, 3, 0, 0}, " Vidíš tu nůž, stůl a pec."},
    };
    for (const Case& c : cases) EXPECT_EQ(cp1250_to_utf8(veta_o_vecech(c.veci)), c.want);
}

TEST_F(GameScreen, LocationPanelIsWipedAndWrittenLineUnderLineFromItsCorner)
{
    // Colour 77 is neither the panel's background 0 nor its text colour 133, so any spot left
    // unwiped shows up in the comparison.
    rectfill(screen, 19, 119, 497, 302, 77);  // whatever the last location left there
    rectfill(screen, 19, 319, 497, 410, 64);  // a text in the window
    const BITMAP before = *screen;
    act_pos = 1;
    print_popis();

    // The panel as it must look: line n of the cut text at (20, 120 + 23 n), on colour 0.
    const std::string text = std::string(pozice[1].popis) + veta_o_vecech(pozice[1].veci);
    const auto lines = rozdel_radky(font2(), text.c_str(), 480);
    // With a single line the step of 23 pixels between lines would go untested; the second line
    // belongs at y 143.
    ASSERT_GE(lines.size(), 2u);
    auto want = create_bitmap(SCREEN_W, SCREEN_H);
    for (int n = 0; n < static_cast<int>(lines.size()); ++n)
        textout(want.get(), font2(), lines[n].c_str(), 20, 120 + 23 * n, 133);
    for (int y = 119; y <= 302; ++y)
        for (int x = 19; x <= 497; ++x)
            ASSERT_EQ(getpixel(screen, x, y), getpixel(want.get(), x, y)) << x << "," << y << " (the panel is cleared first)";
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if (!panel_mista.obsahuje(x, y)) {
                ASSERT_EQ(getpixel(screen, x, y), before.line(y)[x]) << x << "," << y << ": only the panel changes";
            }
}

TEST_F(GameScreen, InventoryStopsAtTheFirstEmptySlotAndAtTheUsableSlots)
{
    // Row i takes 21 pixels from y 96 + 23 i, for example 188 to 208 for row 4. Colour 29 there
    // stands for the item's name.
    auto row_has_text = [](int i) { return has_colour(screen, 524, 96 + 23 * i, 620, 96 + 23 * i + 20, 29); };
    predmety = {5, 1, 0, 2, 0, 0, 0, 0, 0, 0};
    poc_predm = 5;
    u_sebe();
    EXPECT_TRUE(row_has_text(0));
    EXPECT_TRUE(row_has_text(1));
    EXPECT_FALSE(row_has_text(3)) << "slot 3 comes after an empty slot";

    // Seven items against five usable slots: slot 4 is the last one drawn, and the items in slots
    // 5 and 6 stay out.
    predmety = {5, 1, 2, 3, 4, 6, 7, 0, 0, 0};
    poc_predm = 5;
    u_sebe();
    EXPECT_TRUE(row_has_text(4));
    EXPECT_FALSE(row_has_text(5)) << "slots beyond the usable ones are never shown";

    predmety = {};
    u_sebe();
    EXPECT_FALSE(has_colour(screen, 524, 96, 620, 365, 29));
}

TEST_F(GameScreen, RefusedQuitRestoresExactlyWhatItCovered)
{
    // The pattern changes with both x and y, so a background put back a pixel off, or not at all,
    // differs from the copy.
    for (int y = 150; y < 330; ++y)
        for (int x = 120; x < 400; ++x) putpixel(screen, x, y, (x * 7 + y) % 140);
    const BITMAP before = *screen;
    // press_at holds the button only while mouse_is_click is set, which depends on this watcher
    // running.
    install_int(mouse_click, 100);
    headless::set_poll_hook([] { press_at(300, 265); });  // the refusing button
    konec_fce();
    EXPECT_EQ(is_konec, 0);
    EXPECT_EQ(screen->pixels, before.pixels);
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 639, 479}));

    headless::set_poll_hook([] { press_at(200, 265); });  // the confirming one
    konec_fce();
    EXPECT_NE(is_konec, 0);
    EXPECT_NE(screen->pixels, before.pixels) << "a confirmed quit leaves the popup until the fade-out";
}

TEST_F(GameScreen, HeldButtonRepeatsTheActionAtOnce)
{
    ScratchFolder folder{"game-screen", false};  // the game in progress is kept in the working folder
    install_int(mouse_click, 100);
    int released = 0;
    headless::set_poll_hook([&] {
        press_at(300, 62);  // Hint
        if (mouse_b == 0 && ukony > 0) ++released;
        // The hook leaves play_game by throwing, so the test needs no walk through the quit popup.
        // That is why the exception is expected below.
        if (ukony == 3) throw QuitRequest{};
    });
    EXPECT_THROW(play_game(), QuitRequest);
    EXPECT_EQ(ukony, 3);
    EXPECT_EQ(released, 0) << "the button was never let go between the hints";
}

TEST_F(GameScreen, FireByTheLimeTreeGoesOutOnceTheHeroHasLeft)
{
    ScratchFolder folder{"game-screen", false};  // the game in progress is kept in the working folder
    install_int(mouse_click, 100);
    act_pos = 24;
    pozice[24].veci[0] = 80;
    headless::set_poll_hook([] {
        // Equal positions mean the loop has taken in the arrival. Changing act_pos then makes this
        // branch false, and old_pos turning 23 shows that the departure has been handled too.
        if (old_pos == 24 && act_pos == 24) {
            EXPECT_EQ(pozice[24].veci[0], 80) << "it burns while he is there";
            act_pos = 23;  // as a walk would
        } else if (old_pos == 23) {
            throw QuitRequest{};
        }
    });
    EXPECT_THROW(play_game(), QuitRequest);
    EXPECT_EQ(pozice[24].veci[0], 51);
}

TEST_F(GameScreen, ArrivingAtAPlaceClearsTheTextWindow)
{
    ScratchFolder folder{"game-screen", false};
    act_pos = 24;
    int step = 0;
    headless::set_poll_hook([&step] {
        if (step == 0 && old_pos == 24) {
            // pis_text calls this same hook while it types. Step 1 matches neither branch, so the
            // nested calls do nothing; without it the hook would call itself over and over.
            step = 1;  // typing polls too
            pis_text("Krátký."_w);
            act_pos = 23;  // as a walk would, with the message still standing
            step = 2;
        } else if (step == 2 && old_pos == 23) {
            throw QuitRequest{};
        }
    });
    EXPECT_THROW(play_game(), QuitRequest);
    EXPECT_EQ(posledni_text(), "");
    EXPECT_FALSE(has_colour(screen, 19, 323, 497, 410, 64)) << "the message of the place left is gone";
}

TEST_F(GameScreen, TravellerLeavesAfterHisSecondWords)
{
    act_pos = 22;
    pozice[22].mluv_stav = 1;
    pozice[22].veci = {69, 5, 6, 0, 0};
    uint64_t t0 = clock_ms();
    mluv();
    EXPECT_GE(clock_ms() - t0, 4000u);
    // Item 69 is taken out and the two behind it move up a slot, leaving no gap at the front.
    EXPECT_EQ(pozice[22].veci, (std::array<int32_t, 5>{5, 6, 0, 0, 0}));
    EXPECT_EQ(pozice[22].mluv_stav, 2);
    EXPECT_EQ(pozice[22].pomoc_stav, 1);
    EXPECT_EQ(old_pos, 21) << "the clearing is drawn again without him";
    EXPECT_EQ(ukony, 1);
}

TEST_F(GameScreen, MothersSecondTalkPutsTheBunsOnTheTable)
{
    act_pos = 1;
    mluv();
    EXPECT_EQ(pouvec[2].skryta, 0) << "the first talk changes nothing";
    // Set by hand, so the second talk is reached whatever state the first one left.
    pozice[1].mluv_stav = 1;
    mluv();
    // The buns become what item 2 hides; they are not put into the location's own list, so they
    // still have to be found by examining it.
    EXPECT_EQ(pouvec[2].skryta, 37);
    EXPECT_EQ(pozice[1].mluv_stav, 0);
}

TEST_F(GameScreen, WitchsAdviceMovesTheHintsAndWakesTheFedTraveller)
{
    act_pos = 16;
    pozice[16].mluv_stav = 1;
    mluv();
    EXPECT_EQ(pozice[14].pomoc_stav, 2);
    EXPECT_EQ(pozice[15].pomoc_stav, 1);
    EXPECT_EQ(pozice[16].pomoc_stav, 1);
    EXPECT_NE(pozice[22].mluv_stav, 1) << "the traveller has not been fed yet";
    // The same talk at place 16 now has one more effect: this state of place 9 is the condition
    // for waking the traveller at 22.
    pozice[9].mluv_stav = 1;  // he has had the buns
    mluv();
    EXPECT_EQ(pozice[22].mluv_stav, 1);
    EXPECT_EQ(ukony, 2);
}

// Hint and Talk say the place's own words for the state it is in (the first words of Talk, before
// anything it changes draws the screen anew).
TEST_F(GameScreen, HintAndTalkSayThePlacesWordsForItsState)
{
    std::vector<std::string> texts;
    set_trace_sink([&](const std::string& l) {
        if (l.rfind("text: ", 0) == 0) texts.push_back(l.substr(6));
    });
    struct Case { int place, state; };
    for (Case c : {Case{1, 0}, Case{1, 1}, Case{16, 0}, Case{16, 1}, Case{72, 0}, Case{72, 1}}) {
        SCOPED_TRACE("place " + std::to_string(c.place) + ", state " + std::to_string(c.state));
        // A talk can change other places, as the one at 16 changes the hints of 14 and 15, so each
        // case starts from a new world.
        data_init();
        act_pos = old_pos = c.place;
        pozice[c.place].pomoc_stav = pozice[c.place].mluv_stav = c.state;
        texts.clear();
        pomoc();
        mluv();
        // The hint comes first and gives one text, so the talk's first words are at index 1; a
        // talk may add more after them.
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[0], cp1250_to_utf8(pozice1[c.place].pomoc[c.state]));
        EXPECT_EQ(texts[1], cp1250_to_utf8(pozice1[c.place].mluv[c.state]));
        EXPECT_NE(texts[0], texts[1]);
    }
    // The sink refers to the local list, so it must be gone before the list is.
    set_trace_sink(nullptr);
}

TEST_F(GameScreen, RefusalsWhereNobodyListensOrNoHintIsLeft)
{
    act_pos = 2;  // the parents' bedroom: neither hint nor talk
    const std::string hints[] = {cp1250_to_utf8(neumim_pomoc1), cp1250_to_utf8(neumim_pomoc2)};
    const std::string talks[] = {cp1250_to_utf8(nejde_mluvit1), cp1250_to_utf8(nejde_mluvit2)};
    bool seen[4] = {};
    for (int i = 0; i < 12; ++i) {
        pomoc();
        seen[posledni_text() == hints[0] ? 0 : 1] = true;
        // The line above counts any text other than the first refusal as the second, so this check
        // is what rules out a third text.
        EXPECT_TRUE(posledni_text() == hints[0] || posledni_text() == hints[1]);
        mluv();
        seen[posledni_text() == talks[0] ? 2 : 3] = true;
        EXPECT_TRUE(posledni_text() == talks[0] || posledni_text() == talks[1]);
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]) << "both refusals of each kind turn up";
    // Refusals cost an action as well: 12 rounds of one hint and one talk make 24.
    EXPECT_EQ(ukony, 24);
}
