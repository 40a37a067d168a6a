// The keys: their names and the one translation from SDL's codes, the focus going round the game
// screen with the pointer on each button, the mouse taking the focus, and the choice popup's keys.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "shell/focus.h"
#include "shell/input.h"
#include "shell/shell.h"
#include "game_fixture.h"

namespace {
KeyPress named(const char* name)
{
    KeyPress k;
    EXPECT_TRUE(key_named(name, k)) << name;
    return k;
}
}  // namespace

TEST(Keys, NamesAsTheReplayWritesThemAreTheWindowsKeys)
{
    struct Case { const char* name; KeyPress key; };
    const Case cases[] = {
        {"Return", {Key::enter}},        {"Keypad Enter", {Key::enter}}, {"space", {Key::space}},
        {"Escape", {Key::escape}},       {"Tab", {Key::tab}},            {"Shift+Tab", {Key::tab, 0, true}},
        {"Down", {Key::down}},           {"PageUp", {Key::page_up}},     {"End", {Key::end}},
        {"F1", {Key::f1}},               {"F5", {Key::f5}},              {"F9", {Key::f9}},
        {"3", {Key::digit, 3}},          {"0", {Key::digit, 0}},         {"j", {Key::letter, 'j'}},
        {"J", {Key::letter, 'j'}},
    };
    for (const Case& c : cases) EXPECT_EQ(named(c.name), c.key) << c.name;
    KeyPress k;
    for (const char* none : {"F11", "Nonsense", "", "Shift+", "ě"}) EXPECT_FALSE(key_named(none, k)) << none;
}

TEST(Keys, DigitsAreReadByTheirPlaceAndTheWindowsOwnKeysAreNotTheGames)
{
    struct Case { int32_t sym; int scancode; uint16_t mod; bool answered; KeyPress key; };
    const Case cases[] = {
        {0x11B, SDL_SCANCODE_2, 0, true, {Key::digit, 2}},  // a Czech keyboard's 2 types 'ě'
        {0xE9, SDL_SCANCODE_0, 0, true, {Key::digit, 0}},   // and its 0 'é'
        {SDLK_KP_7, SDL_SCANCODE_KP_7, 0, true, {Key::digit, 7}},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, false, {}},  // fullscreen
        {SDLK_m, SDL_SCANCODE_M, KMOD_LCTRL, false, {}},          // mute
        {SDLK_m, SDL_SCANCODE_M, 0, true, {Key::letter, 'm'}},
        {SDLK_F11, SDL_SCANCODE_F11, 0, false, {}},
    };
    for (const Case& c : cases) {
        KeyPress k;
        EXPECT_EQ(platform_detail::translate_key(c.sym, c.scancode, c.mod, k), c.answered) << c.sym;
        if (c.answered) {
            EXPECT_EQ(k, c.key) << c.sym;
        }
    }
}

namespace {
struct KeysOnTheGameScreen : WatchedGameScreen {
    void SetUp() override
    {
        WatchedGameScreen::SetUp();
        set_mouse_sprite(mouse_bitm1);
        oznam_obrazovku("game");  // a screen built anew: the focus starts afresh
        headless::set_mouse(600, 200, 0);
        stisk(Cekani::hra);
    }
    // One key, and the press the game screen's wait takes at that poll.
    static Stisk key(const char* name)
    {
        headless::press_key(named(name));
        return stisk(Cekani::hra);
    }
};
}  // namespace

TEST_F(KeysOnTheGameScreen, TabGoesRoundInReadingOrderWithThePointerOnEachButton)
{
    const Stisk order[] = {Stisk::vezmi, Stisk::poloz, Stisk::prozkoumej, Stisk::pouzij, Stisk::mluv,
                           Stisk::pomoc, Stisk::nahrat, Stisk::ulozit, Stisk::konec, Stisk::jdi};
    EXPECT_EQ(zamereno().stisk, Stisk::jdi) << "the focus starts on Go";
    for (const Stisk s : order) {
        EXPECT_EQ(key("Tab"), Stisk::zadne) << "Tab presses nothing";
        EXPECT_EQ(zamereno().stisk, s);
        EXPECT_EQ(stisk_pod(Cekani::hra, mouse_x, mouse_y), s) << "the pointer is on " << tlacitko(s).slovo;
        EXPECT_TRUE(tlacitko(s).obrazek.obsahuje(mouse_x, mouse_y)) << "on the button itself: " << tlacitko(s).slovo;
        EXPECT_TRUE(klik_pod(screen, mouse_x, mouse_y));
        EXPECT_EQ(mouse_sprite(), mouse_bitm2) << "the second sprite shows on " << tlacitko(s).slovo;
    }
    for (const char* back : {"Shift+Tab", "Left", "Up"}) {
        key(back);
        EXPECT_EQ(zamereno().stisk, Stisk::konec) << back;
        key("Right");
    }
    EXPECT_EQ(key("Return"), Stisk::jdi);
    EXPECT_EQ(key("space"), Stisk::jdi);
}

TEST_F(KeysOnTheGameScreen, TheMouseTakesTheFocusAndKeysGoOnFromThere)
{
    const Tlacitko& pouzij = tlacitko(Stisk::pouzij);
    headless::set_mouse((pouzij.obrazek.x1 + pouzij.obrazek.x2) / 2, pouzij.obrazek.y1 + 5, 0);
    stisk(Cekani::hra);
    EXPECT_EQ(zamereno().stisk, Stisk::pouzij);
    EXPECT_FALSE(vede_klavesnice());
    const int x = mouse_x, y = mouse_y;
    headless::advance(200);  // the watcher looks: the pointer stays where the player put it
    stisk(Cekani::hra);
    EXPECT_EQ(mouse_x, x);
    EXPECT_EQ(mouse_y, y);
    key("Tab");
    EXPECT_EQ(zamereno().stisk, Stisk::mluv);
    EXPECT_TRUE(vede_klavesnice());
    // Off every button the mouse leaves the focus where it was.
    headless::set_mouse(600, 200, 0);
    stisk(Cekani::hra);
    EXPECT_EQ(zamereno().stisk, Stisk::mluv);
    EXPECT_FALSE(vede_klavesnice());
}

TEST_F(KeysOnTheGameScreen, LettersAndFunctionKeysPressTheirButtons)
{
    struct Case { const char* key; Stisk press; };
    const Case cases[] = {
        {"J", Stisk::jdi},     {"V", Stisk::vezmi},  {"P", Stisk::poloz},  {"R", Stisk::prozkoumej},
        {"U", Stisk::pouzij},  {"M", Stisk::mluv},   {"O", Stisk::pomoc},  {"N", Stisk::nahrat},
        {"L", Stisk::ulozit},  {"K", Stisk::konec},  {"F5", Stisk::ulozit}, {"F9", Stisk::nahrat},
        {"Escape", Stisk::konec}, {"A", Stisk::zadne}, {"2", Stisk::zadne},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(key(c.key), c.press) << c.key;
        if (c.press != Stisk::zadne) {
            EXPECT_EQ(zamereno().stisk, c.press) << "the focus stays on what was pressed";
        }
        stisk(Cekani::hra);
    }
}

namespace {
struct KeysInTheChoicePopup : WatchedGameScreen {
    // The popup of n rows driven by one key a poll from keys; the row it returns.
    int run(int n, std::vector<const char*> keys, std::function<void()> after_each = [] {})
    {
        static const Text names[] = {"nůž"_w, "stůl"_w, "pec"_w, "pohrabáč"_w, "noviny"_w};
        std::vector<Text> rows;
        for (int i = 0; i < n; ++i) rows.push_back(names[i % 5]);
        size_t next = 0;
        int poll = 0;
        headless::set_poll_hook([&] {
            if (++poll > 1000) throw QuitRequest{};
            if (poll % 2) return;
            if (next > 0) after_each();
            if (next < keys.size()) headless::press_key(named(keys[next++]));
        });
        int r = -2;
        EXPECT_NO_THROW(r = vyber_fce("Vezmi", rows, Forma::veci)) << "the popup never closed";
        headless::set_poll_hook(nullptr);
        return r;
    }
};

// Whether the frame of the focus stands around row k of the open popup.
bool framed(int k)
{
    const Obdelnik p = otevrena_volba().pas(k);
    return getpixel(screen, p.x1 + 6, (p.y1 + p.y2) / 2) == barva_ramecek;
}
}  // namespace

TEST_F(KeysInTheChoicePopup, KeysChooseMoveAndClose)
{
    struct Case { int rows; std::vector<const char*> keys; int chosen; };
    const Case cases[] = {
        {3, {"Return"}, 0},                      // the focus starts on row 0
        {3, {"2"}, 1},                           // a digit chooses at once
        {12, {"0"}, 9},                          // 0 is the tenth row
        {3, {"9", "0", "3"}, 2},                 // beyond the rows, nothing
        {3, {"Down", "Down", "Down", "Return"}, 0},   // round again
        {3, {"Up", "Return"}, 2},
        {3, {"Tab", "Shift+Tab", "Tab", "space"}, 1},
        {12, {"PageDown", "PageDown", "Return"}, 10},
        {12, {"End", "PageUp", "Return"}, 6},
        {12, {"End", "Home", "Return"}, 0},
        {3, {"Escape"}, -1},                     // closed without a choice
        {3, {"F5", "J", "Escape"}, -1},          // the game screen's keys do nothing here
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.rows, c.keys), c.chosen) << c.keys.back() << " of " << c.keys.size();
        EXPECT_TRUE(otevrena_volba().rows.empty());
    }
}

TEST_F(KeysInTheChoicePopup, TheFocusedRowIsFramedAndTheMouseMovesTheFrame)
{
    std::vector<int> frames;
    auto look = [&] {
        int f = -1;
        for (int k = 0; k < static_cast<int>(otevrena_volba().rows.size()); ++k)
            if (framed(k)) f = f == -1 ? k : -2;  // -2: two frames at once
        frames.push_back(f);
    };
    run(4, {"Down", "Down", "Up", "Return"}, look);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 1}));

    frames.clear();
    int poll = 0;
    headless::set_poll_hook([&] {
        ++poll;
        const OtevrenaVolba& v = otevrena_volba();
        if (poll == 5) headless::set_mouse(v.x0 + 20, v.pas(3).y1 + 2, 0);  // over row 3's band, beside its word
        if (poll == 10) look();
        if (poll == 11) headless::set_mouse(mouse_x, mouse_y, 2);  // the right button closes it
        if (poll > 1000) throw QuitRequest{};
    });
    EXPECT_EQ(vyber_fce("Vezmi", {"nůž"_w, "stůl"_w, "pec"_w, "noviny"_w}, Forma::veci), -1);
    headless::set_poll_hook(nullptr);
    EXPECT_EQ(frames, (std::vector<int>{3}));
    EXPECT_EQ(zamereno().radek, 3);
}

TEST_F(KeysOnTheGameScreen, TheQuitQuestionStartsOnNoAndEscAnswersIt)
{
    struct Case { std::vector<const char*> keys; int32_t quits; };
    const Case cases[] = {{{"Escape"}, 0}, {{"Return"}, 0}, {{"Left", "Return"}, -1}, {{"A"}, -1}, {{"Tab", "space"}, -1}};
    for (const Case& c : cases) {
        is_konec = 0;
        stisk(Cekani::hra);  // the game screen waits between two questions
        size_t next = 0;
        int poll = 0;
        Zamer first;
        std::string title;
        headless::set_poll_hook([&] {
            if (++poll > 2000) throw QuitRequest{};
            if (poll == 2) {  // the popup's first poll has put the focus in it
                first = zamereno();
                title = otevreny_popup();
                EXPECT_TRUE(tlacitko(Stisk::ne).obrazek.obsahuje(mouse_x, mouse_y)) << "the pointer is on Ne";
            }
            if (poll > 2 && poll % 2 && next < c.keys.size()) headless::press_key(named(c.keys[next++]));
        });
        klavesnice_vede();  // as Esc that asked leaves it
        EXPECT_NO_THROW(konec_fce()) << c.keys.back();
        headless::set_poll_hook(nullptr);
        EXPECT_EQ(first.stisk, Stisk::ne);
        EXPECT_EQ(title, "Konec hry: Opravdu chceš skončit?");
        EXPECT_EQ(is_konec, c.quits) << c.keys.back();
    }
}
