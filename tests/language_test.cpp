// The edition a start speaks: the argument, the setting and the system's language in that order; a
// save made in one edition plays on in the other; the replay's language line and the recorder's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "game_fixture.h"
#include "platform/program.h"
#include "replay/replay.h"
#include "rovadedu.h"
#include "shell/language.h"
#include "shell/recorder.h"
#include "world/en/messages.h"
#include "world/en/tables.h"
#include "world/messages.h"

namespace fs = std::filesystem;

namespace {
// The tests that follow in this process speak Czech again, as a start without arguments does.
struct Czech {
    ~Czech() { nastav_jazyk(Jazyk::cs); }
};

// Sets (or with nullopt unsets) the variables for its lifetime, then puts them back.
class Environment {
public:
    explicit Environment(std::vector<std::pair<const char*, std::optional<std::string>>> vars)
    {
        for (auto& [name, value] : vars) {
            const char* old = std::getenv(name);
            kept_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
            value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        }
    }
    ~Environment()
    {
        for (auto& [name, value] : kept_) value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> kept_;
};

struct Played {
    int status;
    std::string trace;
};
Played play(const std::string& script, const std::vector<std::string>& args = {})
{
    Czech after;
    std::ostringstream out, err;
    const int status = prehraj(script, args, out, err);
    return {status, out.str() + err.str()};
}
}  // namespace

TEST(Language, TheArgumentWinsThenTheSettingThenTheSystem)
{
    using enum Jazyk;
    struct Case {
        std::vector<std::string> args;
        Language setting;
        const char* system;
        Jazyk expected;
    };
    const Case cases[] = {
        {{}, Language::automatic, "cs_CZ.UTF-8", cs},
        {{}, Language::automatic, "sk_SK", cs},
        {{}, Language::automatic, "SK-sk", cs},
        {{}, Language::automatic, "cs", cs},
        {{}, Language::automatic, "en_GB.UTF-8", en},
        {{}, Language::automatic, "de_DE@euro", en},
        {{}, Language::automatic, "C.UTF-8", en},
        {{}, Language::automatic, "csb_PL", en},  // Kashubian is not Czech
        {{}, Language::automatic, "", cs},        // the system says nothing: the game's own
        {{}, Language::en, "cs_CZ", en},
        {{}, Language::cs, "en_US", cs},
        {{"-lang", "en"}, Language::cs, "cs_CZ", en},
        {{"-nosound", "-lang", "cs"}, Language::en, "en_GB", cs},
        {{"-lang", "de"}, Language::automatic, "sk_SK", cs},  // an unknown one is no choice
        {{"-lang"}, Language::en, "cs_CZ", en},
    };
    for (const Case& c : cases) {
        std::string args;
        for (const auto& a : c.args) args += a + " ";
        EXPECT_EQ(zvol_jazyk(c.args, c.setting, c.system), c.expected)
            << args << "/ setting " << static_cast<int>(c.setting) << " / system " << c.system;
    }
}

TEST(Language, TheSystemsLanguageIsTheFirstVariableSet)
{
    using V = std::optional<std::string>;
    struct Case {
        V language, lc_all, lc_messages, lang;
        std::string expected;
    };
    const Case cases[] = {
        {"sk:en", "en_GB.UTF-8", "de_DE", "fr_FR", "sk"},
        {":cs_CZ:en", std::nullopt, std::nullopt, "en_US", "cs_CZ"},  // its first entry that is set
        {"", "en_GB.UTF-8", "cs_CZ", "cs_CZ", "en_GB.UTF-8"},
        {std::nullopt, "", "cs_CZ.UTF-8", "en_US", "cs_CZ.UTF-8"},
        {std::nullopt, std::nullopt, std::nullopt, "sk_SK.UTF-8", "sk_SK.UTF-8"},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        Environment env({{"LANGUAGE", c.language}, {"LC_ALL", c.lc_all}, {"LC_MESSAGES", c.lc_messages}, {"LANG", c.lang}});
        EXPECT_EQ(system_language(), c.expected) << c.language.value_or("(unset)") << " / " << c.lang.value_or("(unset)");
    }
}

// The replay asks no system: the same script plays the same edition everywhere.
TEST(Language, TheReplayPlaysItsScriptsLanguageWhateverTheSystemSays)
{
    ScratchFolder folder{"language-replay"};
    Environment env({{"LANGUAGE", "en"}, {"LANG", "en_GB.UTF-8"}});
    const std::string walk = "title new\ngo\nchoose 1\nexpect pos 3\n";
    struct Case {
        std::string script;
        std::vector<std::string> args;
        const char* popup;
    };
    const Case cases[] = {
        {walk, {}, "popup Jdi: Do ložnice rodičů | Před rodnou chalupu"},
        {"language en\n" + walk, {}, "popup Go: To your parents' bedroom | To the cottage door"},
        {"seed 5\nlanguage en\n" + walk, {"-lang", "cs"}, "popup Jdi:"},  // the replay's own argument wins
    };
    for (const Case& c : cases) {
        const Played p = play(c.script, c.args);
        EXPECT_EQ(p.status, 0) << p.trace;
        EXPECT_NE(p.trace.find(c.popup), std::string::npos) << p.trace;
    }

    // The language is how the game starts: after anything but a seed it is a bad script.
    Played r = play("title new\nlanguage en\n");
    EXPECT_EQ(r.status, 2) << r.trace;
    EXPECT_NE(r.trace.find("line 2"), std::string::npos) << r.trace;
    EXPECT_EQ(play("language de\n").status, 2);
}

// A save holds numbers only: one made in either edition loads in the other, at the same place with
// the same things, and speaks the edition that loads it.
TEST(Language, AGameSavedInOneEditionLoadsInTheOther)
{
    ScratchFolder folder{"language-save"};
    const std::string save = "title new\ngo\nchoose 1\ntake\nchoose 2\nexpect carried 16\nsave\nquit\nyes\ntitle quit\n";
    const std::string load = "title load\nexpect screen game\nexpect pos 3\nexpect ukony 2\nexpect carried 16\n"
                             "expect carried 5\nexpect lies 13\nquit\nyes\ntitle quit\n";
    struct Case {
        const char *saved_in, *loaded_in, *place;
    };
    for (const Case c : {Case{"cs", "en", "location 3: You stand before the door"},
                         Case{"en", "cs", "location 3: Stojíš před dveřmi"}}) {
        fs::remove("save.ulo");
        fs::remove("autosave.ulo");
        Played r = play(save, {"-lang", c.saved_in});
        ASSERT_EQ(r.status, 0) << r.trace;
        fs::remove("autosave.ulo");  // the save itself, not the kept game
        r = play(load, {"-lang", c.loaded_in});
        EXPECT_EQ(r.status, 0) << c.saved_in << " to " << c.loaded_in << ":\n" << r.trace;
        EXPECT_NE(r.trace.find(c.place), std::string::npos) << r.trace;
    }
}

TEST(Language, TheRecordingSaysWhichLanguageItWasPlayedIn)
{
    ScratchFolder folder{"language-recorder", false};
    Czech after;
    for (const Jazyk j : {Jazyk::en, Jazyk::cs}) {
        nastav_jazyk(j);
        ASSERT_TRUE(zacni_nahravat(fs::current_path() / "session.replay", 3, 4, {}));
        skonci_nahravani(0);
        std::stringstream s;
        s << std::ifstream("session.replay").rdbuf();
        EXPECT_NE(s.str().find(j == Jazyk::en ? "\nlanguage en\n" : "\nlanguage cs\n"), std::string::npos) << s.str();
    }
}

// Switched during a game (as a settings popup may), the game goes on in the other edition: its texts
// change, the state of play does not.
TEST(Language, AGameInProgressSpeaksTheEditionLaidOn)
{
    Czech after;
    nastav_jazyk(Jazyk::cs);
    data_init();
    pozice[3].veci = {13, 0, 0, 0, 0};  // the axe and the boots taken
    pozice[3].mluv_stav = 1;
    pouvec[41].skryta = 0;
    const auto mista = pozice;
    const auto veci = pouvec;
    nastav_jazyk(Jazyk::en);
    EXPECT_STREQ(vezmi, en::vezmi);
    for (int p = 1; p < pocet_pozic; ++p) {
        EXPECT_STREQ(pozice[p].popis, pozice1_en[p].popis) << p;
        EXPECT_STREQ(pozice[p].mluv[1], pozice1_en[p].mluv[1]) << p;
        EXPECT_STREQ(pozice[p].nazev, pozice1_en[p].nazev) << p;
        EXPECT_EQ(pozice[p].veci, mista[p].veci) << p;
        EXPECT_EQ(pozice[p].mluv_stav, mista[p].mluv_stav) << p;
        EXPECT_EQ(pozice[p].sousede, mista[p].sousede) << p;
    }
    for (int v = 1; v < pocet_veci; ++v) {
        EXPECT_STREQ(pouvec[v].nazev, pouvec1_en[v].nazev) << v;
        EXPECT_STREQ(pouvec[v].pouzij_text[0], pouvec1_en[v].pouzij_text[0]) << v;
        EXPECT_STREQ(pouvec[v].popis_skryta, pouvec1_en[v].popis_skryta) << v;
        EXPECT_EQ(pouvec[v].skryta, veci[v].skryta) << v;
        EXPECT_EQ(pouvec[v].cil, veci[v].cil) << v;
    }
    nastav_jazyk(Jazyk::cs);
    EXPECT_STREQ(pozice[3].popis, pozice1[3].popis);
    EXPECT_STREQ(pouvec[16].nazev, pouvec1[16].nazev);
    EXPECT_STREQ(vezmi, cs::vezmi);
}
