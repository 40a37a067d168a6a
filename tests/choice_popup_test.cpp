// The choice popup on the headless backend with the real data.dat: where it stands, where the pointer
// may go, which row a press chooses, which presses it ignores, and that it leaves no trace.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/choice_popup.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "game_fixture.h"

namespace {
struct Bod {
    int x = -1, y = -1;
};

struct ChoicePopup : WatchedGameScreen {
    // Runs the popup; step(poll) drives the mouse at every poll of its wait.
    int run(const std::vector<Text>& rows, Forma f, std::function<void(int)> step)
    {
        int poll = 0;
        headless::set_poll_hook([&] {
            if (poll > 100000) throw QuitRequest{};  // a popup that never closes fails, it does not hang
            step(poll++);
        });
        int r = -2;
        try {
            r = vyber_fce("Vezmi", rows, f);
        } catch (QuitRequest) {
            ADD_FAILURE() << "the popup never returned";
        }
        headless::set_poll_hook(nullptr);
        return r;
    }
    // Holds the button on row k's text.
    static void press_row(int k) { ASSERT_TRUE(::press_row(k)) << "row " << k << " shows no clickable text"; }
};

std::vector<Text> rows_of(int n)
{
    static const Text names[] = {"nůž"_w, "stůl"_w, "pec"_w, "pohrabáč"_w, "noviny"_w};
    std::vector<Text> r;
    for (int i = 0; i < n; ++i) r.push_back(names[i % 5]);
    return r;
}
}  // namespace

TEST_F(ChoicePopup, StandsCentredWithThePointerHeldInsideIt)
{
    struct Case { Forma f; int n, x0, w, y0, h; };
    const Case cases[] = {
        {Forma::veci, 1, 180, 150, 203, 75},
        {Forma::veci, 15, 180, 150, 28, 425},
        {Forma::mista, 4, 105, 300, 165, 150},
        {Forma::hry, 2, 55, 400, 190, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        OtevrenaVolba seen;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Bod start;
        bool visible = false;
        int r = run(rows_of(c.n), c.f, [&](int poll) {
            if (poll == 0) {
                seen = otevrena_volba();
                get_mouse_range(x1, y1, x2, y2);
                start = {mouse_x, mouse_y};
                visible = mouse_visible();
            }
            press_row(c.n - 1);
        });
        EXPECT_EQ(r, c.n - 1);
        EXPECT_EQ(seen.x0, c.x0);
        EXPECT_EQ(seen.w, c.w);
        EXPECT_EQ(seen.y0, c.y0);
        EXPECT_EQ(seen.prvni_y, c.y0 + 46);
        EXPECT_EQ(seen.rozestup, 23);
        ASSERT_EQ(seen.rows.size(), static_cast<size_t>(c.n));
        EXPECT_EQ(seen.rows[0], "nůž");
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({c.x0 + 4, c.y0 + 27, c.x0 + c.w - 4, c.y0 + c.h - 4}));
        EXPECT_EQ(start.x, 255);
        EXPECT_EQ(start.y, c.y0 + 35);
        EXPECT_TRUE(visible);

        // On return: the registry is empty, the pointer hidden for the verb's drawing, and free again
        // with the popup gone.
        EXPECT_TRUE(otevrena_volba().rows.empty());
        EXPECT_FALSE(mouse_visible());
        int a1, b1, a2, b2;
        get_mouse_range(a1, b1, a2, b2);
        EXPECT_EQ(std::vector<int>({a1, b1, a2, b2}), std::vector<int>({0, 0, SCREEN_W - 1, SCREEN_H - 1}));
        unscare_mouse();
    }
}

TEST_F(ChoicePopup, PictureHasTitleStripBorderAndClickableRows)
{
    BitmapPtr shown;
    run(rows_of(2), Forma::mista, [&](int poll) {
        if (poll == 0) shown = displayed_screen();
        press_row(0);
    });
    ASSERT_TRUE(shown);
    const int x0 = 105, y0 = 240 - 100 / 2, w = 300, h = 100;
    const BITMAP* pruh = data->bitmap(obj_pruh);
    // The strip is repeated in the right half; the title "Vezmi" is centred between them.
    for (int y = 0; y < 26; ++y)
        for (int x = 3; x < 94; ++x) {
            ASSERT_EQ(getpixel(shown.get(), x0 + x, y0 + y), getpixel(pruh, x, y)) << x << "," << y;
            ASSERT_EQ(getpixel(shown.get(), x0 + 150 + x + 50, y0 + y), getpixel(pruh, x + 50, y)) << x << "," << y;
        }
    bool title = false;
    for (int x = 130; x < 170; ++x)
        for (int y = 0; y < 26; ++y) title |= getpixel(shown.get(), x0 + x, y0 + y) == 70;
    EXPECT_TRUE(title);
    for (int y = 0; y < h; y += 9)
        for (int t = 0; t < 3; ++t) {
            ASSERT_EQ(getpixel(shown.get(), x0 + t, y0 + y), 172);
            ASSERT_EQ(getpixel(shown.get(), x0 + w - 1 - t, y0 + y), 172);
        }
    for (int x = 0; x < w; x += 7) ASSERT_EQ(getpixel(shown.get(), x0 + x, y0 + h - 3), 172) << x;
    EXPECT_EQ(getpixel(shown.get(), x0 + 10, y0 + 30), 0) << "no top border below the strip";
    // The rows' texts are the only clickable colour, centred on the screen's x 255.
    int left = SCREEN_W, right = -1;
    for (int y = y0 + 46; y < y0 + 69; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (getpixel(shown.get(), x, y) == barva_klik) left = std::min(left, x), right = std::max(right, x);
    ASSERT_LE(left, right);
    EXPECT_NEAR((left + right) / 2.0, 255, 2.0);
}

TEST_F(ChoicePopup, RowFollowsThePointersYNotTheTextTheProbeTouches)
{
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        int r = run(rows_of(3), Forma::veci, [&](int) {
            int ink_x = -1, ink_y = -1;
            ASSERT_TRUE(ink_of_row(k, ink_x, ink_y));
            const int band_top = otevrena_volba().prvni_y + 23 * k;
            ASSERT_GT(ink_y - 7, band_top - 23) << "the font's ink starts too low for this case";
            ASSERT_LT(ink_y - 7, band_top) << "the font's ink starts too low for this case";
            GameScreen::press_at(ink_x, ink_y - 7);  // the probe reaches 7 pixels down onto row k's text
        });
        EXPECT_EQ(r, k - 1);
        unscare_mouse();
    }
}

TEST_F(ChoicePopup, APressBelowTheLastRowIsIgnored)
{
    // Fifteen rows: the strip under the last band lies just above the bottom bar, whose Save button
    // the probe reaches from there.
    bool probed_a_button = false;
    const int hold = 300;
    int r = run(rows_of(15), Forma::veci, [&](int poll) {
        if (poll < hold) {
            // The pointer rests there a moment, so that the watcher has looked, then the button goes down.
            const bool down = poll >= 150;
            headless::set_mouse(240, 448, down ? 1 : 0);
            if (down && mouse_is_click) probed_a_button = true;
        } else {
            press_row(3);
        }
    });
    EXPECT_EQ(r, 3);
    EXPECT_TRUE(probed_a_button);
}

TEST_F(ChoicePopup, ARowReactsAcrossItsWholeBand)
{
    // Fifteen rows from y 28: row k's band is y 74 + 23k to 96 + 23k, the pointer kept 4 pixels
    // inside the sides; a press beside a short word, on no clickable pixel, chooses its row.
    struct Case { int x, y, row; };
    const Case cases[] = {
        {184, 78, 0},    // beside row 0's text, by the left border
        {326, 148, 3},   // against the right border
        {200, 55, 0},    // between the title strip and row 0's text
        {300, 74 + 23 * 14 + 22, 14},  // the last row's band, to its bottom line
    };
    for (const Case& c : cases) {
        int r = run(rows_of(15), Forma::veci, [&](int poll) { headless::set_mouse(c.x, c.y, poll > 150 ? 1 : 0); });
        EXPECT_EQ(r, c.row) << c.x << "," << c.y;
        headless::set_mouse(c.x, c.y, 0);
    }
}

TEST_F(ChoicePopup, ButtonStillHeldFromTheVerbChoosesNothing)
{
    mouse_is_click = -1;  // the verb button was under the pointer
    headless::set_mouse(100, 400, 1);
    poll_mouse();  // the game loop has taken the verb's press
    const uint64_t t0 = clock_ms();
    int r = run(rows_of(2), Forma::veci, [&](int) {
        if (clock_ms() - t0 < 1000)
            headless::set_mouse(mouse_x, mouse_y, 1);  // held where the popup put the pointer
        else
            press_row(1);
    });
    EXPECT_EQ(r, 1);
    EXPECT_GE(clock_ms() - t0, 1000u);
}

TEST_F(ChoicePopup, ClosingLeavesNoTraceAndTheReplaySeesItsRows)
{
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x) putpixel(screen, x, y, (x * 3 + y * 5) % 140);
    const BITMAP before = *screen;
    bool popup_shown = false;
    run({"nůž"_w, "stůl"_w}, Forma::veci, [&](int poll) {
        if (poll == 150) popup_shown = screen->pixels != before.pixels;
        if (poll > 150) press_row(0);
    });
    EXPECT_TRUE(popup_shown) << "the popup stays shown while it waits";
    EXPECT_EQ(screen->pixels, before.pixels);
    EXPECT_EQ(traced, (std::vector<std::string>{"popup Vezmi: nůž | stůl", "focus 0: nůž"}));
}

TEST_F(ChoicePopup, WithNoRowsItReturnsAtOnceAndDrawsNothing)
{
    // There would be no row to click, ever: the popup must not open and wait for one.
    const BITMAP before = *screen;
    set_mouse_range(10, 20, 300, 400);
    const uint64_t t0 = clock_ms();
    int polls = 0;
    const int r = run({}, Forma::veci, [&](int) { ++polls; });
    EXPECT_EQ(r, -1);
    EXPECT_EQ(polls, 0);
    EXPECT_EQ(clock_ms(), t0);
    EXPECT_EQ(screen->pixels, before.pixels);
    EXPECT_TRUE(mouse_visible()) << "the pointer is neither hidden nor left hidden";
    int x1, y1, x2, y2;
    get_mouse_range(x1, y1, x2, y2);
    EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({10, 20, 300, 400}));
    EXPECT_TRUE(traced.empty());
    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
}
