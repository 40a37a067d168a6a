// The whole program under the replay, in-process: start-up with and without sound, the fatal
// messages, the music of the title and of a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/headless.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "platform/trace.h"
#include "replay/replay.h"
#include "replay/script.h"
#include "rovadedu.h"
#include "layout.h"
#include "game_fixture.h"
#include "shell/focus.h"
#include "shell/input.h"
#include "shell/shell.h"

#include <csignal>
#include <cstdio>

#include <sys/wait.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {
struct Program : ::testing::Test {
    ScratchFolder folder{"shell"};

    // Runs the script; returns the trace.
    std::string run(const std::string& script, std::vector<std::string> args = {}, int want_status = 0)
    {
        std::ostringstream out, err;
        int status = prehraj(script, args, out, err);
        EXPECT_EQ(status, want_status) << out.str() << err.str();
        return out.str();
    }
};

int count(const std::string& s, const std::string& what)
{
    int n = 0;
    for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
    return n;
}

// Each script is refused before anything runs, with a message that says why and quotes at most 200
// characters of its line.
struct Refused {
    std::string script, why;
};
void expect_refused(std::initializer_list<Refused> cases)
{
    for (const Refused& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(prehraj(c.script, {}, out, err), 2) << c.script.substr(0, 100);
        EXPECT_EQ(out.str(), "") << "nothing is run: " << c.script.substr(0, 100);
        EXPECT_NE(err.str().find(c.why), std::string::npos) << err.str().substr(0, 300);
        EXPECT_LT(err.str().size(), 300u) << "a message quotes at most 200 characters of its line";
    }
}

const char* const new_game_and_back = "title new\nwait 200\nquit\nyes\ntitle quit\nexpect exit 0\n";
}  // namespace

TEST_F(Program, IntroPlaysAtStartAndAGameRotatesItsOwnTracks)
{
    std::string t = run(new_game_and_back);
    EXPECT_EQ(t.find("music intro.mod"), t.find("music")) << "the intro is the first music:\n" << t;
    EXPECT_EQ(count(t, "music intro.mod"), 1);
    EXPECT_EQ(count(t, "music music"), 1) << "one in-game track starts once the game screen is up:\n" << t;
    EXPECT_LT(t.find("screen game"), t.find("music music"));
    EXPECT_NE(t.find("\nexit 0"), std::string::npos);
}

TEST_F(Program, NosoundAloneSilencesTheGameButNotWithAnotherArgument)
{
    EXPECT_EQ(count(run(new_game_and_back, {"-nosound"}), "music"), 0);
    EXPECT_EQ(count(run(new_game_and_back, {"-lang", "en", "-nosound"}), "music"), 0);  // the language aside
    const std::string listened = run(new_game_and_back, {"-speech", "-nosound"});  // speech without the music
    EXPECT_EQ(count(listened, "music"), 0);
    EXPECT_GT(count(listened, "said"), 0);
    EXPECT_GT(count(run(new_game_and_back, {"-nosound", "-x"}), "music"), 0);
    EXPECT_GT(count(run(new_game_and_back, {"-x"}), "music"), 0);
}

TEST_F(Program, OneMissingModuleSilencesEverything)
{
    fs::remove("music3.mod");
    std::string t = run(new_game_and_back);
    EXPECT_EQ(count(t, "music"), 0) << t;
    EXPECT_NE(t.find("screen game"), std::string::npos);
}

TEST_F(Program, FatalStartUpErrorsEndWithStatusOne)
{
    fs::remove("data.dat");
    std::string t = run("expect exit 1\n", {}, 0);
    EXPECT_NE(t.find("exit 1"), std::string::npos);
    std::ofstream("data.dat") << "not a datafile";
    run("expect exit 0\n", {}, 1);  // a script that expects otherwise fails
}

TEST_F(Program, UnreadableScriptIsRefusedBeforeAnythingRuns)
{
    run("title new\nfly away\n", {}, 2);
    run("wait soon\n", {}, 2);
    const std::string long_word(100000, 'x');
    expect_refused({{"title new\nwait 86400001\n", "of more than a day"},
                    {"title new\nwait 99999999999999\n", "of more than a day"},
                    {"title new\nsave\nrepeat 1000001\n", "more than a million presses"},
                    {"title new\nexpect pos\0 1\n"s, "NUL byte"},
                    {"title\0 new\n"s, "NUL byte"},
                    {"title new\n" + long_word + "\n", "unknown command"},
                    {"title new\nexpect text a\0b\n"s, "NUL byte"},
                    {"set text.speed slow\n", "no setting 'text.speed' takes 'slow'"},
                    {"set sound.music 55\n", "no setting 'sound.music' takes '55'"},
                    {"set sound.loudness 50\n", "no setting 'sound.loudness'"},
                    {"set speed instant\n", "no setting 'speed'"},
                    {"set text.speed\n", "needs SECTION.KEY and a value"},
                    {"set text.speed instant now\n", "unexpected 'now'"},
                    {"key ctrl+m\n", "no Ctrl key the game answers is called 'ctrl+m'"},  // the window's mute
                    {"key Ctrl+Q\n", "no Ctrl key the game answers"},
                    {"key Ctrl+Tab\n", "no key the game answers is called 'Ctrl+Tab'"}});
    std::ostringstream out, err;
    EXPECT_EQ(prehraj("title new\nwait 86400000\nexpect pos " + long_word + "\n", {}, out, err), 2);
    EXPECT_EQ(err.str().find("more than a day"), std::string::npos) << "a day itself is allowed";
}

// A script from anyone: every number is checked against what it means, 64 bits wide, and every file it
// names lies below the working folder; anything else is refused before the game starts.
TEST_F(Program, NumbersAndNamesOutOfTheirRangeAreABadScript)
{
    const std::string million_days = [] {
        std::string s = "title new\n";
        for (int i = 0; i < 1000000; ++i) s += "wait 86400000\n";
        return s;
    }();
    expect_refused({{"click 4294967616 266\n", "out of range for 'click' (0 to 639)"},  // once 320 266
                    {"click 320 480\n", "out of range for 'click' (0 to 479)"},
                    {"click -1 266\n", "out of range for 'click'"},
                    {"seed 4294967296\n", "out of range for 'seed' (0 to 4294967295)"},  // once seed 0
                    {"seed game 18446744073709551617\n", "out of range for 'seed'"},
                    {"title new\nchoose 20\n", "out of range for 'choose'"},
                    {"title new\nexpect pos 81\n", "out of range for 'expect pos' (1 to 80)"},
                    {"title new\nexpect carried 177\n", "out of range for 'expect carried'"},
                    {"title new\nexpect ukony 2147483648\n", "out of range for 'expect ukony'"},
                    {"title quit\nexpect exit 256\n", "out of range for 'expect exit'"},
                    {"title new\nexpect file save.ulo 99999999999999999999\n", "out of range for 'expect file'"},
                    {"title new\nwait 43200000\nwait 43200001\n", "waits more than a day (86400000 ms) in all"},
                    {"title new\nsave\nrepeat 600000\nrepeat 400000\n", "more than a million presses in all"},
                    {"shot ../outside.png\n", "'shot' writes a .png file below the working folder"},
                    {"shot /tmp/outside.png\n", "'shot' writes a .png file below the working folder"},
                    {"shot shots/../../outside.png\n", "'shot' writes a .png file below the working folder"},
                    {"shot C:\\outside.png\n", "'shot' writes a .png file below the working folder"},
                    {"shot data.dat\n", "'shot' writes a .png file below the working folder"},
                    {"shot save.ulo\n", "'shot' writes a .png file below the working folder"},
                    {"title new\nexpect file /etc/shadow 0\n", "looks below the working folder only"},
                    {"title new\nexpect file ../save.ulo 768\n", "looks below the working folder only"}});
    // Refused as it is read, at its third line (a script the game would play for 110 days).
    EXPECT_EQ(precti_skript(million_days).chyba, "line 3: the script waits more than a day (86400000 ms) in all");
    // The edges themselves are good: the last pixel, the largest seed, a day of waiting in all.
    for (const char* good : {"click 639 479\n", "seed 4294967295\nseed title 0\n", "title new\nwait 43200000\nwait 43200000\n",
                             "title new\nexpect pos 80\nexpect worn 0\nexpect file shots/./a.PNG 0\nshot shots/a.png\n"}) {
        const Skript s = precti_skript(good);
        EXPECT_EQ(s.chyba, "") << good;
    }
    EXPECT_EQ(precti_skript("seed 4294967295\n").radky.at(0).a, 4294967295) << "64 bits wide";
}

// Windows editors begin a UTF-8 file with a byte order mark.
TEST_F(Program, AByteOrderMarkBeforeTheFirstLineIsAccepted)
{
    run("\xEF\xBB\xBFtitle new\nexpect screen game\nquit\nyes\ntitle quit\nexpect exit 0\n");
    std::ostringstream out, err;
    EXPECT_EQ(prehraj("title new\n\xEF\xBB\xBFquit\n", {}, out, err), 2) << "only before the first line";
}

// The replay reads settings.ini where the game does, and `set` changes a key for the rest of the run
// (never in the file).
TEST_F(Program, TheReplayReadsTheSettingsAndSetsThem)
{
    const fs::path config = fs::current_path() / "config";
    fs::create_directories(config / "kralovanka");
    const std::string settings_text = "[sound]\nmusic = 40\n";
    std::ofstream(config / "kralovanka" / "settings.ini") << settings_text;
    const char* old = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = old ? old : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    const std::string t = run("title new\nset sound.music 0\nset sound.music 100\nset text.speed instant\nexamine\n");
    old ? setenv("XDG_CONFIG_HOME", kept.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    load_settings();  // the settings of the tests that follow in this process
    const size_t read = t.find("music volume 40"), silent = t.find("music volume 0"), back = t.find("music volume 100");
    EXPECT_LT(read, t.find("screen title")) << t;
    EXPECT_LT(t.find("screen game"), silent) << t;
    EXPECT_LT(silent, back) << t;
    std::stringstream file;
    file << std::ifstream(config / "kralovanka" / "settings.ini").rdbuf();
    EXPECT_EQ(file.str(), settings_text) << "the replay writes nothing";
}

// The settings popup writes what it changed into settings.ini at once, and the next run starts with
// it; the right button steps back (from the first value round to the last); its presses are the
// popup's own (no `choose` there, no `setting` without it).
TEST_F(Program, TheSettingsPopupKeepsEachChangeForTheNextRun)
{
    const fs::path file = fs::current_path() / "config" / "kralovanka" / "settings.ini";
    run("settings\nsetting 0 Hlasitost hudby: 100 %\nsetting 0\nsetting 0\nsetting 0\n"
        "setting back 2 Rychlost textu: původní\nsetting 3 Obraz: ostrý\nsetting 7 Zpět\n"
        "expect screen title\ntitle quit\nexpect exit 0\n");
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    EXPECT_EQ(text.str(), "# KRALOVANKA: the player's settings\n[sound]\nmusic = 30    ; 0-100, in steps of 10\n"
                          "mute_unfocused = 0    ; 0 or 1\n[text]\nspeed = instant    ; designed, fast or instant\n"
                          "[picture]\nscale = fill    ; sharp or fill\n[language]\nlang = auto    ; auto, cs or en\n"
                          "[speech]\non = 0    ; 0 or 1: the game read aloud\n");
    change_settings({});  // as a new process starts
    const std::string t = run("settings\nsetting 7 Zpět\n");
    load_settings();  // the settings of the tests that follow in this process
    EXPECT_LT(t.find("music volume 30"), t.find("screen title")) << t;
    EXPECT_NE(t.find("popup Nastavení: Hlasitost hudby: 30 % | Ztlumit v pozadí: ne | Rychlost textu: okamžitá | "
                     "Obraz: přes celé okno | Celá obrazovka: ne | Jazyk: automaticky | Předčítání: ne | Zpět"),
              std::string::npos)
        << t;

    struct Case {
        const char *script, *why;
    };
    for (const Case c : {Case{"setting 0\n", "the settings are not open"},
                         Case{"settings\nchoose 0\n", "no choice popup is open"},
                         Case{"title new\nexamine\nsetting 0\n", "the settings are not open"},
                         Case{"settings\nsetting 8\n", "the popup has 8 rows"},
                         Case{"settings\nsetting back 8\n", "the popup has 8 rows"},
                         Case{"settings\nsetting 0 Hlasitost hudby: 90 %\n", "row 0 is 'Hlasitost hudby: 30 %'"}}) {
        const std::string out = run(c.script, {}, 1);
        EXPECT_NE(out.find(c.why), std::string::npos) << c.script << out;
    }
}

// -speech, -lang, -nosound and a script's set hold for their run only: a change of another row in
// the popup writes what the player chose and leaves the file's own value of theirs as it was.
TEST_F(Program, ARunsArgumentsAreNotKeptByAChangeOfAnotherRow)
{
    const fs::path file = fs::current_path() / "config" / "kralovanka" / "settings.ini";
    struct Case {
        std::vector<std::string> args;
        const char* script;  // what comes before the popup
        const char *in_run, *kept;  // what the run shows of the argument, and the file's line of its key
    };
    for (const Case& c : {Case{{"-speech"}, "", "said Nastavení", "\non = 0 "},
                          Case{{"-lang", "en"}, "", "popup Settings:", "\nlang = auto "},
                          Case{{"-nosound"}, "", "popup Nastavení:", "\nmusic = 100 "},
                          Case{{}, "set sound.music 30\n", "popup Nastavení: Hlasitost hudby: 30 %", "\nmusic = 100 "}}) {
        SCOPED_TRACE(c.args.empty() ? c.script : c.args[0]);
        fs::remove(file);
        const std::string t = run(std::string(c.script) + "settings\nsetting 2\nsetting 7\ntitle quit\nexpect exit 0\n", c.args);
        EXPECT_NE(t.find(c.in_run), std::string::npos) << t;
        std::stringstream text;
        text << std::ifstream(file).rdbuf();
        EXPECT_NE(text.str().find("\nspeed = fast "), std::string::npos) << text.str();
        EXPECT_NE(text.str().find(c.kept), std::string::npos) << text.str();
    }
    load_settings();  // the settings of the tests that follow in this process
}

// The language row speaks the new language at once: the popup, what is said, the place, and the
// screen under the popup, drawn as a start in that language draws it (the shots of the same moment
// are the same files); the next start speaks it too. `set language.lang` lays it on as settings.ini
// would, so that -lang still wins there.
TEST_F(Program, TheLanguageRowSpeaksTheNewLanguageAtOnceAndIsKept)
{
    auto file = [](const char* name) {
        std::stringstream s;
        s << std::ifstream(name, std::ios::binary).rdbuf();
        return s.str();
    };
    const std::string t = run("set speech.on 1\nsettings\nsetting 5 Jazyk: automaticky\nsetting 5 Jazyk: čeština\n"
                              "setting 7 Back\nshot title.png\ntitle new\nsettings\nsetting 5 Language: English\n"
                              "setting 5 Jazyk: automaticky\nsetting 5 Jazyk: čeština\nsetting 7 Back\nshot game.png\n"
                              "quit\nyes\ntitle quit\nexpect exit 0\n");
    const size_t english = t.find("popup Settings: Music volume: 100 % | "), on_game = t.find("screen game");
    ASSERT_NE(english, std::string::npos) << t;
    EXPECT_LT(t.find("said Settings"), english) << "its title is said as it opens, as a choice popup's is: " << t;
    EXPECT_LT(t.find("said Settings"), t.find("said Language: English")) << t;
    EXPECT_LT(t.find("said Language: English"), on_game) << t;
    // Back to Czech on the game screen (auto is Czech in a replay): the place is drawn anew before the
    // popup over it; and to English again.
    const size_t place_cs = t.find("location 1: Jsi v hlavní místnosti", on_game), czech = t.find("popup Nastavení: ", on_game);
    EXPECT_LT(place_cs, czech) << t;
    EXPECT_LT(czech, t.find("said Jazyk: automaticky", czech)) << t;
    EXPECT_LT(czech, t.find("location 1: You are in the main room", czech)) << t;

    const std::string title = file("title.png"), game = file("game.png");
    ASSERT_FALSE(title.empty());
    ASSERT_FALSE(game.empty());
    run("settings\nsetting 7 Back\nshot title_en.png\ntitle new\nsettings\nsetting 7 Back\nshot game_en.png\n"
        "set language.lang cs\nsettings\nsetting 7 Back\nquit\nyes\ntitle quit\n",
        {"-lang", "en"});
    EXPECT_TRUE(title == file("title_en.png")) << "the title redrawn in English";
    EXPECT_TRUE(game == file("game_en.png")) << "the game screen redrawn in English";

    const std::string again = run("settings\nsetting 7\n");
    load_settings();  // the settings of the tests that follow in this process
    EXPECT_NE(again.find("popup Settings: "), std::string::npos) << again;
    const std::string laid = run("set language.lang cs\nsettings\nsetting 7\n");
    EXPECT_NE(laid.find("popup Nastavení: "), std::string::npos) << laid;
    EXPECT_EQ(laid.find("popup Settings: "), std::string::npos) << laid;
}

// Reading aloud from its row, by the mouse, the keys and the pad (Y opens the settings, B closes
// them): on at once, saying the row as it now reads; silent at once when off; and on at the next start.
TEST_F(Program, TheReadAloudRowTurnsSpeechOnAndOffByEveryInputAndIsKept)
{
    const std::string t = run("settings\nsetting 6 Předčítání: ne\nkey Left\nkey Up\nkey Down\npad dpright\npad b\n"
                              "pad y\nsetting 7 Zpět\ntitle quit\nexpect exit 0\n");
    const std::string off = "focus 6: Předčítání: ne", on = "focus 6: Předčítání: ano";
    const size_t by_mouse = t.find(on), by_key = t.find(off, by_mouse), by_pad = t.find(on, by_key);
    ASSERT_NE(by_pad, std::string::npos) << t;
    EXPECT_EQ(t.find("said ", by_mouse), t.find("said Předčítání: ano", by_mouse)) << t;
    EXPECT_EQ(t.find("said ", by_key), t.find("said Předčítání zapnuto.", by_key)) << "silent while off: " << t;
    EXPECT_NE(t.find("said Předčítání: ano", by_pad), std::string::npos) << t;
    EXPECT_NE(t.find("said Nastavení", by_pad), std::string::npos) << "Y opens it: " << t;

    const std::string again = run("settings\nsetting 7\n");
    load_settings();  // the settings of the tests that follow in this process
    EXPECT_NE(again.find("Jazyk: automaticky | Předčítání: ano | Zpět"), std::string::npos) << again;
    EXPECT_NE(again.find("said Nastavení"), std::string::npos) << again;
}

// The replay program itself: a folder given as its script is not a script that passes.
TEST(ReplayTool, AFolderIsNoScript)
{
    const std::string command = GAME_DIR "/kralovanka-replay " TEST_DIR " 2>&1";
    FILE* p = ::popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string said;
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) said.append(buf, n);
    const int status = ::pclose(p);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << said;
    EXPECT_NE(said.find("cannot read"), std::string::npos) << said;
}

TEST_F(Program, ExpectationFailureNamesItsLine)
{
    std::string t = run("title new\nexpect pos 1\nexpect ukony 7\nquit\n", {}, 1);
    EXPECT_NE(t.find("FAILED line 3"), std::string::npos) << t;
    EXPECT_NE(t.find("exit 0"), std::string::npos) << "the game still shuts down normally";
}

TEST_F(Program, GameTracksFollowEachOtherAndNeverOverAButton)
{
    // A game long enough for the first track to end: the next one follows it.
    std::string script = "seed 3\ntitle new\n";
    for (int i = 0; i < 10; ++i) script += "wait 60000\n";
    std::string t = run(script);
    EXPECT_GE(count(t, "music music"), 2) << t;
}

// The pointer watcher on its own: the four in-game modules loaded, a screen with one button.
struct Watcher : ::testing::Test {
    std::optional<ShellBitmaps> bitmaps;
    std::vector<std::string> traced;
    void SetUp() override
    {
        select_backend(Backend::headless);
        ASSERT_EQ(allegro_init(), 0);
        ASSERT_EQ(install_sound(-1, 0, nullptr), 0);
        ASSERT_EQ(install_mod(8), 0);
        int k = 0;
        for (Module** m : {&music01, &music02, &music03, &music04}) {
            *m = load_mod((std::string(GAME_DIR "/music") + std::to_string(++k) + ".mod").c_str());
            ASSERT_NE(*m, nullptr);
        }
        bitmaps.emplace();
        // The mouse leading and nothing else on the screen, whatever a test before left: the keys'
        // focus, or its picture's buttons.
        headless::set_mouse(300, 300, 0);
        stisk(Cekani::kdekoli);
        clear_bitmap(screen);
        rectfill(screen, 100, 100, 120, 120, barva_klik);  // a button
        is_soundcard = -1;
        set_trace_sink([this](const std::string& l) { traced.push_back(l); });
    }
    void TearDown() override
    {
        set_trace_sink(nullptr);
        stop_mod();
        for (Module** m : {&music01, &music02, &music03, &music04}) {
            if (*m) destroy_mod(*m);
            *m = nullptr;
        }
        remove_sound();
        is_soundcard = is_game = 0;
        bitmaps.reset();
        allegro_exit();
    }
};

TEST_F(Watcher, NoNewTrackWhileThePointerRestsOnAButton)
{
    is_game = 2;
    headless::set_mouse(95, 95, 0);  // the probe reaches the button from here
    mouse_click();
    EXPECT_EQ(mouse_is_click, -1);
    EXPECT_EQ(mouse_sprite(), mouse_bitm2);
    EXPECT_EQ(is_mod_playing(), 0);
    EXPECT_EQ(is_game, 2);

    headless::set_mouse(90, 95, 0);  // one pixel too far left
    mouse_click();
    EXPECT_EQ(mouse_is_click, 0);
    EXPECT_EQ(mouse_sprite(), mouse_bitm1);
    EXPECT_NE(is_mod_playing(), 0);
    EXPECT_EQ(is_game, 3);
}

// The keyboard's focus always holds the pointer on a button: a player of keys hears the tracks all
// the same, until the mouse is taken up again.
TEST_F(Watcher, TheKeyboardsFocusOnAButtonLetsTheTracksGoOn)
{
    is_game = 2;
    position_mouse(95, 95);  // where the focus brings the pointer
    klavesnice_vede();
    mouse_click();
    EXPECT_EQ(mouse_sprite(), mouse_bitm2);
    EXPECT_NE(is_mod_playing(), 0);
    EXPECT_EQ(is_game, 3);

    headless::set_mouse(300, 300, 0);  // the player's hand: the mouse leads again
    stisk(Cekani::kdekoli);
    EXPECT_FALSE(vede_klavesnice());
}

// Once a track has ended the watcher starts the one is_game names and names the next: 1, 2, 3, 4
// and round to 1 again. While one plays, nothing new starts.
TEST_F(Watcher, TheGameTracksGoRoundFromEachToTheNext)
{
    headless::set_mouse(300, 300, 0);  // over no button
    for (int track = 1; track <= 4; ++track) {
        SCOPED_TRACE("is_game " + std::to_string(track));
        stop_mod();
        traced.clear();
        is_game = track;
        mouse_click();
        EXPECT_EQ(traced, std::vector<std::string>{"music music" + std::to_string(track) + ".mod"});
        EXPECT_EQ(is_game, track % 4 + 1);
        mouse_click();
        EXPECT_EQ(traced.size(), 1u) << "a second track over the first";
        EXPECT_EQ(is_game, track % 4 + 1);
    }
    // Outside a game (is_game 0) and without sound the watcher starts nothing.
    for (int game : {0, 3})
        for (int32_t sound : {-1, 0}) {
            if (game != 0 && sound != 0) continue;
            stop_mod();
            traced.clear();
            is_game = game;
            is_soundcard = sound;
            mouse_click();
            EXPECT_TRUE(traced.empty()) << "is_game " << game << ", sound " << sound;
            EXPECT_EQ(is_game, game);
        }
}

TEST_F(Program, SignalEndsTheGameThroughTheNormalShutdown)
{
    select_backend(Backend::headless);
    std::string screens;
    set_trace_sink([&](const std::string& line) {
        if (line.rfind("screen ", 0) == 0) screens += line.substr(7) + " ";
    });
    headless::set_poll_hook([] {
        if (std::string(aktualni_obrazovka()) == "game") std::raise(SIGTERM);
        else if (mouse_is_click) headless::set_mouse(320, 268, 1);  // Nová hra
        else headless::set_mouse(320, 268, 0);
    });
    char name[] = "kralovanka";
    char* argv[] = {name, nullptr};
    testing::internal::CaptureStdout();
    int status = kralovanka_main(1, argv);
    std::string console = testing::internal::GetCapturedStdout();
    headless::set_poll_hook(nullptr);
    set_trace_sink(nullptr);
    EXPECT_EQ(screens, "title game ");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(console.rfind("     KRALOVANKA v.1.0\n\r", 0), 0u) << console;
    EXPECT_EQ(is_game, 0);
    EXPECT_EQ(memory_bitmap, nullptr) << "everything start-up made is released";
}

TEST_F(Program, TitleComesBackFromAGameWithoutItsMusic)
{
    // A long game, then the title for a few seconds: the intro does not start again on its own at once.
    std::string t = run("title new\nwait 600000\nquit\nyes\nwait 3000\nexpect screen title\n");
    EXPECT_EQ(count(t, "music intro.mod"), 1) << t;
}

namespace {
// A hand that clicks where the title has Quit, once, the moment late_press_when says so: while the
// screen it was made on is still busy going.
bool (*late_press_when)() = nullptr;
int late_press_step = 0;
bool info_took_a_press = false;  // the information screen's last poll saw the button down

void note_info_press() { info_took_a_press = std::string(aktualni_obrazovka()) == "info" && (mouse_b & 1); }

void late_hand()
{
    if (late_press_step >= 2 || (late_press_step == 0 && !late_press_when())) return;
    const BITMAP* title = data->bitmap(obj_titul);
    for (int y = 0; y < SCREEN_H; ++y)
        for (int x = 0; x < SCREEN_W; ++x)
            if (stisk_pod(Cekani::titul, x, y) == Stisk::titul_konec && klik_pod(title, x, y)) {
                headless::set_mouse(x, y, 0);  // whatever the replay still holds comes up first
                if (late_press_step++ == 0) headless::set_mouse(x, y, 1);
                return;
            }
}
}  // namespace

TEST_F(Program, APressBelongsToTheScreenItWasMadeOn)
{
    struct Case {
        const char* what;
        std::string script;
        bool (*when)();
    };
    const Case cases[] = {
        {"the second press of a double-click below the story", "title info\ncontinue\n",
         [] { return info_took_a_press && std::string(aktualni_obrazovka()) == "info"; }},
        {"a click on the death message during its pause",
         "title new\ngo\nchoose 1\ngo\nchoose 3\ngo\nchoose 1\ngo\nchoose 1 Přeskočit strž\n",
         [] { return std::string(aktualni_obrazovka()) == "game" && posledni_text().find("přeskočit") != std::string::npos; }},
        {"a click while the title fades in", "",
         [] { return std::string(aktualni_obrazovka()) == "title" && get_palette() != *data->palette(obj_pal_titul); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select_backend(Backend::headless);
        late_press_when = c.when;
        late_press_step = 0;
        info_took_a_press = false;
        set_poll_observer(note_info_press);
        install_int(late_hand, 16);
        const std::string t = run(c.script + "wait 2000\nexpect screen title\n");
        remove_int(late_hand);
        set_poll_observer(nullptr);
        EXPECT_EQ(late_press_step, 2) << "the late click was made";
        EXPECT_EQ(count(t, "screen title"), c.script.empty() ? 1 : 2) << t;
    }
}

// The story stands centred line under line below its heading, and any press ends the screen.
struct InfoScreen : GameScreen {};

TEST_F(InfoScreen, StoryLinesStandCentredBelowTheHeading)
{
    int polls = 0;
    std::vector<uint64_t> when;
    headless::set_poll_hook([&] {
        when.push_back(clock_ms());
        headless::set_mouse(5, 5, ++polls >= 3 ? 1 : 0);  // no button there
    });
    view_info();
    EXPECT_EQ(polls, 3) << "the first press closes it";
    for (size_t i = 1; i < when.size(); ++i) EXPECT_GE(when[i] - when[i - 1], 10u) << "it looks every 10 ms";
    EXPECT_EQ(get_palette(), black_palette) << "faded out";
    EXPECT_FALSE(mouse_visible());

    const FONT* f = font2();
    auto ink_in = [&](int colour, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = std::max(y1, 0); y <= std::min(y2, SCREEN_H - 1); ++y)
            for (int x = std::max(x1, 0); x <= std::min(x2, SCREEN_W - 1); ++x)
                if (getpixel(screen, x, y) == colour) ++n;
        return n;
    };
    const int head_w = text_length(f, info_text);
    EXPECT_GT(ink_in(10, 320 - head_w / 2, 50, 320 - head_w / 2 + head_w - 1, 50 + f->h - 1), 0);
    EXPECT_EQ(ink_in(10, 0, 0, 639, 479), ink_in(10, 320 - head_w / 2, 50, 320 - head_w / 2 + head_w - 1, 50 + f->h - 1))
        << "the heading is centred on x 320 at y 50";

    // Each line of the story is within its 22-pixel row, centred in x 20-638, and nothing else is written.
    int in_rows = 0, lines = 0;
    for (int n = 1; n <= 17; ++n) {
        const int top = 72 + 22 * n;
        int x1 = SCREEN_W, x2 = -1;
        for (int y = top; y < top + 22; ++y)
            for (int x = 0; x < SCREEN_W; ++x)
                if (getpixel(screen, x, y) == 64) x1 = std::min(x1, x), x2 = std::max(x2, x);
        if (x2 < 0) break;
        ++lines;
        EXPECT_GE(x1, 20) << "line " << n;
        EXPECT_LE(x2, 638) << "line " << n;
        EXPECT_LE(std::abs((x1 + x2) - (20 + 638)), 2 * 6) << "line " << n << " is centred";
        in_rows += ink_in(64, 0, top, 639, top + 21);
    }
    EXPECT_GE(lines, 5) << "the story takes several lines";
    EXPECT_EQ(in_rows, ink_in(64, 0, 0, 639, 479)) << "no story ink outside the rows from y 94";
    EXPECT_EQ(ink_in(64, 0, 0, 639, 93), 0);
}
