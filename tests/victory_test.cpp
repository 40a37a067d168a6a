// The victory screen: the story page, the score page with its two verdicts, and the whole ending as a
// player meets it, from a game saved before the dragon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "replay/replay.h"
#include "rovadedu.h"
#include "save/save_file.h"
#include "shell/lines.h"
#include "shell/shell.h"
#include "game_fixture.h"

namespace fs = std::filesystem;

namespace {
// Lines centred in the panel, 23 pixels apart from y 143; returns the y of the line after the last.
int lay_out(BITMAP& b, const std::string& text)
{
    int y = 143;
    for (const std::string& line : rozdel_radky(font2(), text.c_str(), 480)) {
        textout(&b, font2(), line.c_str(), 19 + (479 - text_length(font2(), line.c_str())) / 2, y, 133);
        y += 23;
    }
    return y;
}

// The story over the game screen: the text window cleared, the story area cleared, the title above it.
BITMAP story_page(const BITMAP& before)
{
    BITMAP b = before;
    rectfill(&b, 19, 319, 497, 410, 0);
    rectfill(&b, 19, 119, 497, 394, 0);
    textout(&b, font2(), outro_nadpis, 19 + (479 - text_length(font2(), outro_nadpis)) / 2, 97, 10);
    lay_out(b, outro_text);
    return b;
}

// The score over the story: all of the story goes, the title stays, the author signs one line lower.
BITMAP score_page(const BITMAP& story, const std::string& text)
{
    BITMAP b = story;
    rectfill(&b, 19, 119, 497, 394, 0);
    textout(&b, font2(), Autor, 379, lay_out(b, text) + 23, 64);
    return b;
}

// The action counter is drawn anew with the last blow; it is checked apart.
bool same_but_the_counter(const BITMAP& a, const BITMAP& b)
{
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if (!(x >= 541 && x <= 600 && y >= 444 && y <= 465) && a.line(y)[x] != b.line(y)[x]) return false;
    return true;
}

struct VictoryScreen : GameScreen {
    BITMAP before;
    std::vector<BITMAP> at_press;  // screen at each press of the button
    std::vector<std::string> traced;
    bool held = false;

    void SetUp() override
    {
        GameScreen::SetUp();
        show_mouse(screen);
        print_ukon();
        pis_text("Drak byl silný."_w);
        before = *screen;
        set_trace_sink([this](const std::string& l) { traced.push_back(l); });
        // Presses the button whenever it is up, and lets it go at the next poll.
        headless::set_poll_hook([this] {
            held = !held;
            if (!held) return headless::set_mouse(mouse_x, mouse_y, 0);
            EXPECT_STREQ(aktualni_obrazovka(), "victory");
            at_press.push_back(*screen);
            headless::set_mouse(mouse_x, mouse_y, 1);
        });
    }
    void TearDown() override
    {
        set_trace_sink(nullptr);
        GameScreen::TearDown();
    }
};
}  // namespace

TEST_F(VictoryScreen, StoryThenTheScoreWithTheVerdictForTheCount)
{
    struct Case {
        int32_t before;
        const char* shown;
        Text verdict;
    };
    // The last blow is counted before the score is shown.
    const Case cases[] = {
        {0, "1", textend03}, {799, "800", textend03}, {800, "801", textend02}, {12344, "12345", textend02}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        at_press.clear();
        traced.clear();
        ukony = c.before;
        blit(&before, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
        view_outro();

        EXPECT_EQ(ukony, c.before + 1);
        EXPECT_NE(std::find(traced.begin(), traced.end(), std::string("counter ") + c.shown), traced.end());
        EXPECT_EQ(posledni_text(), "") << "the text window has been cleared";
        ASSERT_EQ(at_press.size(), 1u) << "the screen waits for one press, between the story and the score";

        const BITMAP story = story_page(before);
        EXPECT_TRUE(same_but_the_counter(at_press[0], story)) << "the story page";
        // Even the longest lines keep off the frame around the panel, on both pages.
        for (const BITMAP* b : {static_cast<const BITMAP*>(&at_press[0]), static_cast<const BITMAP*>(screen)})
            for (int y = 97; y <= 418; ++y)
                for (int x : {0, 5, 10, 14, 18, 498, 502, 506, 510})
                    ASSERT_EQ(b->line(y)[x], before.line(y)[x]) << x << "," << y;

        const std::string score = std::string(textend01) + c.shown + c.verdict;
        const Text other_verdict = c.verdict == textend02 ? textend03 : textend02;
        const std::string other = std::string(textend01) + c.shown + other_verdict;
        EXPECT_TRUE(same_but_the_counter(*screen, score_page(story, score))) << "the score page";
        EXPECT_FALSE(same_but_the_counter(*screen, score_page(story, other)));
        int x1, y1, x2, y2;
        get_mouse_range(x1, y1, x2, y2);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 639, 479}));
        EXPECT_TRUE(mouse_visible());
    }
}

namespace {
// The whole program in a folder of its own holding the game's files and a game saved on the summit.
struct EndingFromASave : ::testing::Test {
    ScratchFolder folder{"victory"};
    // Saves a game standing before the dragon with the sword, in the given clothes, after n actions.
    static void save_on_the_summit(int32_t clothes, int32_t n)
    {
        data_init();
        act_pos = 80;
        old_pos = 79;
        oblek = clothes;
        obuv = 19;
        kun = 1;
        predmety = {153, 5};
        pozice[65].veci = {152};  // the sword was taken from the vampire's crypt
        ukony = n;
        const UlozenaHra b = zapis_hru();
        std::ofstream("save.ulo", std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    std::string run(const std::string& script)
    {
        std::ostringstream out, err;
        EXPECT_EQ(prehraj(script, {}, out, err), 0) << out.str() << err.str();
        return out.str();
    }
};
}  // namespace

TEST_F(EndingFromASave, TheDragonSlainInTheArmourShowsTheScoreAndReturnsToTheTitle)
{
    save_on_the_summit(23, 799);
    const std::string t = run(
        "title load\n"
        "expect screen game\n"
        "expect pos 80\n"
        "use\n"
        "choose 0 meč\n"
        "expect screen victory\n"
        "expect ukony 800\n"
        "continue\n"
        "expect screen victory\n"
        "continue\n"
        "expect screen title\n"
        "expect ukony 801\n"
        "title quit\n"
        "expect exit 0\n");
    const size_t sieg = t.find("text: " + cp1250_to_utf8(sieg2));
    EXPECT_NE(sieg, std::string::npos) << t;
    EXPECT_LT(sieg, t.find("screen victory"));
    EXPECT_LT(t.find("screen victory"), t.find("screen title", sieg));
}

TEST_F(EndingFromASave, TheDragonFoughtInRagsEndsTheGame)
{
    save_on_the_summit(20, 10);
    const std::string t = run(
        "title load\n"
        "use\n"
        "choose 0 meč\n"
        "expect screen title\n"
        "expect ukony 11\n"
        "title quit\n"
        "expect exit 0\n");
    EXPECT_NE(t.find("text: " + cp1250_to_utf8(nobrneni)), std::string::npos) << t;
    EXPECT_EQ(t.find("screen victory"), std::string::npos);
}
