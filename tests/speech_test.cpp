// The game read aloud: what is said, in what order, what cuts what, and the keys that read again.
// The headless backend keeps each utterance with whether it cut the ones before it.
#include <fstream>
#include <sstream>

#include "game_fixture.h"
#include "window_fixture.h"
#include "platform/settings.h"
#include "platform/settings_file.h"
#include "platform/speech.h"
#include "replay/replay.h"
#include "shell/input.h"
#include "shell/read_aloud.h"
#include "shell/shell.h"

namespace {
using enum VecId;

struct Spoken : WatchedGameScreen {
    void SetUp() override
    {
        WatchedGameScreen::SetUp();
        ASSERT_TRUE(set_setting("speech.on", "1"));
        ASSERT_TRUE(set_setting("text.speed", "instant"));
        zacni_predcitat(0, nullptr);
    }
    void TearDown() override
    {
        set_setting("speech.on", "0");
        set_setting("text.speed", "designed");
        WatchedGameScreen::TearDown();
    }
    // The pointer onto s's button, and one pass of a loop waiting in kde.
    static void point_at(Stisk s, Cekani kde)
    {
        int x = 0, y = 0;
        ASSERT_TRUE(kam_stisknout(s, 0, x, y));
        headless::set_mouse(x, y, 0);
        stisk(kde);
    }
    // Checks what was said from the nth utterance on: each starts with its text, and cuts or waits.
    static void heard_from(size_t n, const std::vector<std::pair<std::string, bool>>& expected)
    {
        const std::vector<Utterance>& u = utterances_heard();
        std::string all;
        for (size_t i = n; i < u.size(); ++i) all += (u[i].interrupt ? "\n  cut:  " : "\n  wait: ") + u[i].text;
        ASSERT_EQ(u.size() - n, expected.size()) << all;
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(u[n + i].text.substr(0, expected[i].first.size()), expected[i].first) << all;
            EXPECT_EQ(u[n + i].interrupt, expected[i].second) << expected[i].first << all;
        }
    }
};

constexpr bool cut = true, wait = false;

TEST_F(Spoken, AFocusMoveCutsWhatIsSaidAndWhatTheGameSaysWaitsItsTurn)
{
    oznam_obrazovku("game");
    print_popis();
    point_at(Stisk::jdi, Cekani::hra);
    point_at(Stisk::vezmi, Cekani::hra);
    point_at(Stisk::vezmi, Cekani::hra);  // still there: nothing more
    headless::set_mouse(600, 20, 0);      // off every button
    stisk(Cekani::hra);
    point_at(Stisk::jdi, Cekani::hra);
    pis_text(nejde_vzit);
    act_pos = 3;
    print_popis();
    print_popis();  // the same place drawn again, as after a Take: read once only
    point_at(Stisk::pouzij, Cekani::hra);
    point_at(Stisk::konec, Cekani::hra);
    heard_from(0, {{"Hra.", wait},
                   {"V rodné chalupě. Jsi v hlavní místnosti", wait},
                   {"Jdi", wait},  // where the screen's focus starts, after the place
                   {"Vezmi", cut},
                   {"Jdi", cut},
                   {cp1250_to_utf8(nejde_vzit), wait},
                   {"Před rodnou chalupou. Stojíš před dveřmi", wait},  // does not cut the message
                   {"Použij", cut},  // the player moves on: the place gives way
                   {"Konec", cut}});
}

TEST_F(Spoken, APopupSaysItsTitleThenEachRowTheFocusReaches)
{
    act_pos = old_pos = 3;
    int poll = 0;
    headless::set_poll_hook([&] {
        int x = 0, y = 0;
        if (++poll > 100000) throw QuitRequest{};
        if (poll == 2 && ink_of_row(2, x, y)) headless::set_mouse(x, y, 0);
        if (poll > 2) press_row(1);
    });
    const size_t n = utterances_heard().size();
    EXPECT_NO_THROW(jdi_do());
    headless::set_poll_hook(nullptr);
    const auto& k = pozice[3].sousede;
    EXPECT_EQ(act_pos, k[1]);
    auto row = [&](int r) { return cp1250_to_utf8(pozice[k[static_cast<size_t>(r)]].nazev); };
    // The focus starts on the first row, after the title; the mouse then takes it.
    heard_from(n, {{"Jdi", cut}, {row(0), wait}, {row(2), cut}, {row(1), cut}});
}

TEST_F(Spoken, TheKeysReadThePlaceTheThingsTheCounterAndTheMessageAgain)
{
    oznam_obrazovku("game");
    print_popis();
    predmety = {cislo(batoh)};
    obuv = cislo(bagany);
    oblek = 0;
    ukony = 7;
    pis_text(nejde_vzit);
    struct Case {
        char key;
        const char* said;
    };
    for (const Case& c : {Case{'p', "V rodné chalupě. Jsi v hlavní místnosti"},
                          Case{'i', "Máš u sebe: batoh. Máš na sobě: bagány."},
                          Case{'u', "Úkony: 7"},
                          Case{'z', ""}}) {
        SCOPED_TRACE(c.key);
        const size_t n = utterances_heard().size();
        EXPECT_TRUE(speech_ctrl_key(c.key));
        heard_from(n, {{*c.said ? c.said : cp1250_to_utf8(nejde_vzit), cut}});
    }
    const size_t n = utterances_heard().size();
    EXPECT_FALSE(speech_ctrl_key('q'));
    EXPECT_TRUE(speech_ctrl_key('s'));  // off: what is said stops
    EXPECT_FALSE(speech_enabled());
    EXPECT_TRUE(speech_ctrl_key('p'));  // asked for while off: nothing
    EXPECT_TRUE(speech_ctrl_key('s'));
    EXPECT_TRUE(speech_enabled());
    heard_from(n, {{"", cut}, {"Předčítání zapnuto.", cut}});
}

TEST_F(Spoken, TheWordsAndTheVoiceFollowTheGamesLanguage)
{
    struct Case {
        const char *lang, *tag, *screen, *counter, *take, *quit;
    };
    for (const Case& c : {Case{"en", "en-GB", "The game.", "Actions: 3", "Take", "Quit"},
                          Case{"cs", "cs-CZ", "Hra.", "Úkony: 3", "Vezmi", "Konec"}}) {
        SCOPED_TRACE(c.lang);
        nastav_jazyk(std::string_view(c.lang) == "en" ? Jazyk::en : Jazyk::cs);
        ukony = 3;
        const size_t n = utterances_heard().size();
        oznam_obrazovku("game");
        EXPECT_EQ(speech_language(), c.tag);
        speech_ctrl_key('u');
        point_at(Stisk::vezmi, Cekani::hra);  // the buttons are named as the edition paints them
        point_at(Stisk::konec, Cekani::hra);
        heard_from(n, {{c.screen, wait}, {c.counter, cut}, {c.take, cut}, {c.quit, cut}});
    }
}

TEST(SpeechSettings, TheSpeechIsOneKeyOfSettingsIni)
{
    namespace file = platform_detail::settings_file;
    EXPECT_FALSE(Settings{}.speech);
    struct Case {
        const char* text;
        bool read, on;
    };
    for (const Case& c : {Case{"[speech]\non = 1\n", true, true}, Case{"[speech]\non = 0 ; quiet\n", true, false},
                          Case{"[speech]\non = yes\n", false, false}, Case{"[sound]\non = 1\n", true, false}}) {
        SCOPED_TRACE(c.text);
        const auto p = file::parse(c.text);
        ASSERT_EQ(p.has_value(), c.read);
        if (p) {
            EXPECT_EQ(p->values.speech, c.on);
        }
    }
}

std::string read_file(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The window's keys: Ctrl+S turns speech on and off and writes settings.ini; the others ask the
// game to read again only while speech is on; the letters alone are the game's.
std::vector<SpeechRequest> asked;

TEST(SpeechWindow, CtrlKeysTurnSpeechOnAndOffAndAskForTextsAgain)
{
    OwnWindowIni ini{"speech-window"};
    select_backend(Backend::window);
    ASSERT_EQ(allegro_init(), 0);
    ASSERT_EQ(set_gfx_mode_640x480(), 0) << SDL_GetError();
    asked.clear();
    set_speech_request_callback([](SpeechRequest r) { asked.push_back(r); });
    auto press = [](SDL_Keycode k, uint16_t mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = k;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
        pump();
    };
    const auto file = ini.config / "kralovanka" / "settings.ini";
    press(SDLK_p, KMOD_LCTRL);  // while off: nothing to read
    press(SDLK_s, KMOD_NONE);
    EXPECT_FALSE(speech_enabled());
    press(SDLK_s, KMOD_LCTRL);
    EXPECT_TRUE(speech_enabled());
    EXPECT_NE(read_file(file.string()).find("[speech]\non = 1"), std::string::npos);
    for (SDL_Keycode k : {SDLK_p, SDLK_i, SDLK_u, SDLK_z}) press(k, KMOD_RCTRL);
    press(SDLK_s, KMOD_LCTRL);
    EXPECT_FALSE(speech_enabled());
    EXPECT_NE(read_file(file.string()).find("[speech]\non = 0"), std::string::npos);
    EXPECT_EQ(asked, (std::vector<SpeechRequest>{SpeechRequest::toggled, SpeechRequest::place, SpeechRequest::carried,
                                                 SpeechRequest::counter, SpeechRequest::message, SpeechRequest::toggled}));
    set_speech_request_callback(nullptr);
    allegro_exit();
}

// A place as the speech names it on arrival, in the edition's words: "Na rozcestí." / "At the crossroads."
std::string name_on_arrival(int place)
{
    std::string n = cp1250_to_utf8((*slova().kde_stoji)[static_cast<size_t>(place)]);
    n[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(n[0])));
    return n + ".";
}

std::string said_name(int place) { return "said " + name_on_arrival(place); }

// The winning game played with speech on, by the mouse and by the keys alone: at each arrival the
// first thing said is the place's name, and the tale and the verdict of the victory are said too.
class SpeechGame : public ::testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Scripts, SpeechGame, ::testing::Values("victory", "victory_keys"));

TEST_P(SpeechGame, TheWinningGameSaysEachPlaceItArrivesAtAndTheVictory)
{
    ScratchFolder folder{"speech-victory"};
    // -speech is for one run: in this process the tests that follow begin without it.
    struct KeepSettings {
        Settings before = settings();
        ~KeepSettings() { change_settings(before); }
    } keep;
    std::ostringstream out, err;
    const std::string script = read_file(std::string(TEST_DIR "/replays/") + GetParam() + ".replay");
    ASSERT_EQ(prehraj(script, {"-speech"}, out, err), 0) << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0) << err.str();
    std::istringstream lines(out.str());
    std::vector<std::string> trace;
    for (std::string l; std::getline(lines, l);) trace.push_back(l);
    int at = 0, arrivals = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (!trace[i].starts_with("location ")) continue;
        const int place = std::stoi(trace[i].substr(9));
        if (place == at) continue;
        at = place;
        ++arrivals;
        size_t j = i + 1;
        while (j < trace.size() && !trace[j].starts_with("said ")) ++j;
        ASSERT_LT(j, trace.size()) << trace[i];
        EXPECT_TRUE(trace[j].starts_with(said_name(place))) << trace[i] << "\n" << trace[j];
    }
    EXPECT_GT(arrivals, 60);
    for (Text t : {outro_nadpis, textend01})
        EXPECT_NE(out.str().find("said " + cp1250_to_utf8(t)), std::string::npos) << cp1250_to_utf8(t);
}
// Walks a trace and returns each thing the game showed that was not said before it showed the next:
// a screen, the place arrived at (its name, description and what lies there), a message as the text
// window types it, a popup's title (said as it opens) and each row the focus frames, the quit question
// or an error, a story page.
// The counter is read on demand only; the music is heard anyway.
std::vector<std::string> shown_unsaid(const std::string& trace)
{
    std::vector<std::string> unsaid;
    std::string shown, owed;  // the thing shown last, and what it must be heard as ("" anything)
    bool owing = false;
    std::vector<std::string> heard;  // since the last thing shown
    int at = 0;
    std::istringstream lines(trace);
    for (std::string l; std::getline(lines, l);) {
        if (l.starts_with("said ")) {
            heard.push_back(l.substr(5));
            if (owing && (owed.empty() || heard.back() == owed)) owing = false;
            continue;
        }
        const size_t colon = l.find(": ");
        std::string said;
        if (l.starts_with("text: ") || l.starts_with("story ") || l.starts_with("alert ")) {
            said = l.substr(6);
        } else if (l.starts_with("focus ")) {
            said = l.substr(colon + 2);
        } else if (l.starts_with("location ")) {
            const int place = std::stoi(l.substr(9));
            if (place == at) continue;  // drawn again as it changed: the message says what changed
            at = place;
            said = name_on_arrival(place) + " " + l.substr(colon + 2);
        } else if (l.starts_with("popup ")) {
            if (heard.empty() || heard.back() != l.substr(6, colon - 6)) unsaid.push_back(l + " (its title)");
        } else if (l.starts_with("screen ")) {
            at = 0;  // a screen built anew reads its place again
        } else {
            continue;
        }
        if (owing) unsaid.push_back(shown);
        shown = l;
        owed = said;
        owing = !l.starts_with("popup ");
        heard.clear();
    }
    if (owing) unsaid.push_back(shown);
    return unsaid;
}

// The winning games, by the mouse and by the keys alone, and the game read aloud from the title's
// information to the quit question, with the settings popup on the way, in both editions: everything
// shown on the way is said, in the game's language.
struct Game {
    const char* script;
    Jazyk lang;
    std::vector<const char*> kinds;  // of what is shown: the walk must meet each
};
const std::vector<const char*> winning{"\nscreen victory", "\nlocation 80", "\ntext: ", "\npopup ", "\nfocus ", "\nstory "};
std::vector<const char*> reading(const char* settings)
{
    return {"\nstory ", "\nlocation 3", "\ntext: ", "\npopup ", "\nfocus ", "\nalert ", settings};
}
void PrintTo(const Game& g, std::ostream* os) { *os << g.script << (g.lang == Jazyk::en ? " in English" : " in Czech"); }
class EverythingSaid : public ::testing::TestWithParam<Game> {
protected:
    void TearDown() override { nastav_jazyk(Jazyk::cs); }
};
INSTANTIATE_TEST_SUITE_P(Scripts, EverythingSaid,
                         ::testing::Values(Game{"victory", Jazyk::cs, winning}, Game{"victory_keys", Jazyk::cs, winning},
                                           Game{"victory", Jazyk::en, winning}, Game{"victory_keys", Jazyk::en, winning},
                                           Game{"speech", Jazyk::cs, reading("\npopup Nastavení: ")},
                                           Game{"speech", Jazyk::en, reading("\npopup Settings: ")}),
                         [](const auto& info) {
                             return std::string(info.param.script) + (info.param.lang == Jazyk::en ? "_en" : "_cs");
                         });

TEST_P(EverythingSaid, TheGameSaysAllItShows)
{
    ScratchFolder folder{"speech-everything"};
    const bool en = GetParam().lang == Jazyk::en;
    // In English the Czech rows' labels and texts are not looked for, as in the English replays.
    std::string script;
    std::istringstream in(read_file(std::string(TEST_DIR "/replays/") + GetParam().script + ".replay"));
    for (std::string l; std::getline(in, l);) {
        if (en && (l.starts_with("expect text") || l.starts_with("expect said"))) continue;
        if (en && (l.starts_with("choose ") || l.starts_with("setting ")))
            l = l.substr(0, l.find(' ', l.find_first_of("0123456789")));
        script += l + "\n";
    }
    std::ostringstream out, err;
    std::vector<std::string> args{"-speech"};
    if (en) args.insert(args.end(), {"-lang", "en"});
    ASSERT_EQ(prehraj(script, args, out, err), 0) << out.str().substr(out.str().size() > 3000 ? out.str().size() - 3000 : 0) << err.str();
    nastav_jazyk(GetParam().lang);  // the place names of the edition played
    const std::string trace = out.str();
    for (const std::string& u : shown_unsaid(trace)) ADD_FAILURE() << "shown and not said: " << u;
    // The walk above met every kind of thing the script shows.
    for (const char* kind : GetParam().kinds) EXPECT_NE(trace.find(kind), std::string::npos) << kind;
}
}  // namespace
