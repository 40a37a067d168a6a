// The platform layer on the headless backend: pointer, clock, drawing, text, palettes, quitting.
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {
struct Headless : ::testing::Test {
    void SetUp() override
    {
        select_backend(Backend::headless);
        ASSERT_EQ(allegro_init(), 0);
        set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
        headless::set_poll_hook(nullptr);
    }
    void TearDown() override { allegro_exit(); }
};

int ticks = 0;
void count_tick() { ++ticks; }

FONT two_glyph_font()
{
    FONT f;
    f.h = 3;
    f.glyphs['A'] = {2, {1, 0, 0, 1, 1, 1}};     // 2 wide
    f.glyphs['B'] = {3, {1, 1, 1, 0, 0, 0, 1, 0, 1}};  // 3 wide
    return f;
}
}  // namespace

TEST_F(Headless, HidingThePointerNests)
{
    show_mouse(screen);
    scare_mouse();
    scare_mouse();  // the inner hide finds it hidden already
    EXPECT_FALSE(mouse_visible());
    unscare_mouse();
    EXPECT_FALSE(mouse_visible()) << "the inner show must restore what its hide found: hidden";
    unscare_mouse();
    EXPECT_TRUE(mouse_visible());
    unscare_mouse();  // an unmatched show changes nothing
    EXPECT_TRUE(mouse_visible());

    show_mouse(nullptr);
    scare_mouse();
    unscare_mouse();
    EXPECT_FALSE(mouse_visible()) << "a show cannot reveal a pointer that was hidden before its hide";
}

TEST_F(Headless, PointerCannotLeaveItsRange)
{
    position_mouse(300, 300);
    set_mouse_range(183, 253, 319, 277);
    EXPECT_EQ(mouse_x, 300);
    EXPECT_EQ(mouse_y, 277) << "narrowing the range pulls the pointer in";
    struct Case { int x, y, want_x, want_y; };
    for (Case c : {Case{0, 0, 183, 253}, Case{639, 479, 319, 277}, Case{200, 260, 200, 260}, Case{-50, 265, 183, 265}}) {
        position_mouse(c.x, c.y);
        EXPECT_EQ(mouse_x, c.want_x);
        EXPECT_EQ(mouse_y, c.want_y);
        headless::set_mouse(c.x, c.y, 0);  // motion from the device is clamped the same way
        EXPECT_EQ(mouse_x, c.want_x);
        EXPECT_EQ(mouse_y, c.want_y);
    }
    set_mouse_range(0, 0, 639, 479);
    headless::set_mouse(639, 479, 1);
    EXPECT_EQ(mouse_x, 639);
    EXPECT_EQ(mouse_b, 1);
}

int presses = 0;
void count_press() { ++presses; }

// A tap (press and release before the game looks) shows as a press to one poll, however soon another
// tap follows, and where it was made; a held button shows to every poll; each press runs the press
// callback at once.
TEST_F(Headless, EveryPressShowsToAPollAndAHeldOneToEvery)
{
    presses = 0;
    set_press_callback(count_press);
    auto tap = [] {
        headless::set_mouse(10, 10, 1);
        headless::set_mouse(10, 10, 0);
    };
    std::vector<int> seen;
    auto poll = [&] {
        poll_mouse();
        seen.push_back(mouse_b & 1);
    };
    tap();
    EXPECT_EQ(presses, 1) << "at the press, before any poll";
    poll();
    tap();  // while the first tap's release still waits for a poll
    poll();
    poll();
    tap();
    rest(50);  // a tap during a pause is kept for the poll after it
    poll();
    poll();
    headless::set_mouse(10, 10, 1);
    poll();
    poll();
    poll();
    headless::set_mouse(10, 10, 0);
    poll();
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 0, 1, 0, 1, 1, 1, 0}));
    EXPECT_EQ(presses, 4);

    // The pointer moved on after a tap the game has not seen yet: the poll shows the press where it was.
    headless::set_mouse(40, 50, 1);
    headless::set_mouse(300, 200, 0);
    poll_mouse();
    EXPECT_EQ(mouse_b & 1, 1);
    EXPECT_EQ(mouse_x, 40);
    EXPECT_EQ(mouse_y, 50);
    set_press_callback(nullptr);
}

TEST_F(Headless, IntervalRunsAtEveryBoundaryThroughRestAndPolls)
{
    ticks = 0;
    install_int(count_tick, 100);
    rest(99);
    EXPECT_EQ(ticks, 0);
    rest(1);
    EXPECT_EQ(ticks, 1);
    rest(1000);  // one long pause crosses ten boundaries: each gets its call
    EXPECT_EQ(ticks, 11);
    for (int i = 0; i < 250; ++i) poll_mouse();  // each poll is 1 ms
    EXPECT_EQ(ticks, 13);
    EXPECT_EQ(clock_ms(), 1350u);
    remove_int(count_tick);
    rest(500);
    EXPECT_EQ(ticks, 13);
}

TEST_F(Headless, PollHookSeesEveryPass)
{
    int calls = 0;
    headless::set_poll_hook([&] { ++calls; });
    poll_mouse();
    poll_mouse();
    rest(50);  // a pause is not a poll
    EXPECT_EQ(calls, 2);
}

TEST_F(Headless, BlitClipsAndGetpixelIsSafeOutside)
{
    auto src = create_bitmap(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) putpixel(src.get(), x, y, 10 + y * 4 + x);
    auto dst = create_bitmap(5, 5);
    blit(src.get(), dst.get(), 0, 0, -2, 3, 4, 4);  // hangs off the left and the bottom
    EXPECT_EQ(getpixel(dst.get(), 0, 3), 12);  // source (2, 0)
    EXPECT_EQ(getpixel(dst.get(), 1, 4), 17);  // source (3, 1)
    EXPECT_EQ(getpixel(dst.get(), 2, 3), 0);
    EXPECT_EQ(getpixel(dst.get(), 0, 2), 0);
    blit(src.get(), dst.get(), 3, 3, 4, 4, 10, 10);  // source corner onto destination corner
    EXPECT_EQ(getpixel(dst.get(), 4, 4), 25);
    blit(src.get(), dst.get(), 0, 0, 9, 9, 4, 4);  // entirely outside: nothing happens
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 5}, {100000, 3}}) EXPECT_EQ(getpixel(dst.get(), x, y), -1);
    putpixel(dst.get(), 7, 7, 99);  // outside: ignored, not a crash
    rectfill(dst.get(), -10, -10, 1, 1, 7);
    EXPECT_EQ(getpixel(dst.get(), 0, 0), 7);
    EXPECT_EQ(getpixel(dst.get(), 1, 1), 7);
    EXPECT_EQ(getpixel(dst.get(), 2, 2), 0);
}

TEST_F(Headless, TextMeasuresAdvancesAndLeavesTheBackground)
{
    FONT f = two_glyph_font();
    EXPECT_EQ(text_length(&f, "ABBA"), 10);
    EXPECT_EQ(text_length(&f, ""), 0);
    auto b = create_bitmap(12, 4);
    clear_to_color(b.get(), 5);
    textout(b.get(), &f, "AB", 1, 1, 64);
    // Ink in colour 64; every other pixel keeps its colour 5.
    const char* want[] = {
        "55555555555",
        "56566655555",
        "55655555555",
        "56665655555",
    };
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 11; ++x) {
            int c = getpixel(b.get(), x, y);
            EXPECT_EQ(c == 64 ? '6' : c == 5 ? '5' : '?', want[y][x]) << "at " << x << "," << y;
        }
    clear_bitmap(b.get());
    textout_centre(b.get(), &f, "AB", 6, 0, 1);  // 5 wide, centred on 6: starts at 4
    EXPECT_EQ(getpixel(b.get(), 4, 0), 1);
    EXPECT_EQ(getpixel(b.get(), 3, 0), 0);
    textprintf(b.get(), &f, 0, 0, 2, "%s", "B");
    EXPECT_EQ(getpixel(b.get(), 2, 0), 2);
}

TEST_F(Headless, FadesEndOnTheirTargetAndTakeAboutASecond)
{
    PALETTE p{};
    for (int i = 0; i < 256; ++i) p[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 77};
    set_palette(black_palette);
    uint64_t t0 = clock_ms();
    fade_in(p, 1);
    EXPECT_EQ(get_palette(), p);
    EXPECT_GE(clock_ms() - t0, 900u);
    EXPECT_LE(clock_ms() - t0, 1100u);
    t0 = clock_ms();
    fade_out(64);
    EXPECT_EQ(get_palette(), black_palette);
    EXPECT_LE(clock_ms() - t0, 20u);
}

TEST_F(Headless, QuitSignalUnwindsOnceOutOfRestOrPoll)
{
    std::raise(SIGTERM);
    EXPECT_THROW(rest(10), QuitRequest);
    EXPECT_NO_THROW(rest(1000)) << "the shutdown that follows must be able to fade out";
    allegro_exit();
    ASSERT_EQ(allegro_init(), 0);
    std::raise(SIGINT);
    EXPECT_THROW(poll_mouse(), QuitRequest);
    EXPECT_NO_THROW(poll_mouse());
}

TEST_F(Headless, DisplayedScreenShowsTheSpriteAtItsHotSpot)
{
    auto sprite = create_bitmap(16, 16);
    putpixel(sprite.get(), 1, 1, 200);
    putpixel(sprite.get(), 2, 1, 201);
    set_mouse_sprite(sprite.get());
    position_mouse(100, 50);
    clear_to_color(screen, 3);
    show_mouse(screen);
    auto shown = displayed_screen();
    EXPECT_EQ(getpixel(shown.get(), 100, 50), 200);
    EXPECT_EQ(getpixel(shown.get(), 101, 50), 201);
    EXPECT_EQ(getpixel(shown.get(), 99, 49), 3) << "colour 0 of the sprite is transparent";
    EXPECT_EQ(getpixel(screen, 100, 50), 3) << "the pointer is never drawn into the screen itself";
    scare_mouse();
    EXPECT_EQ(getpixel(displayed_screen().get(), 100, 50), 3);
}
