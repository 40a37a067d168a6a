// The English edition against the Czech one: the same entries with the same empty and non-empty
// fields, every name and message there with the blanks the game's composition relies on, and the words
// of the screens, the browser page and the Windows README fitted and spelt. The texts' fit and spelling
// are checked with the Czech ones in texts_test.cpp.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <regex>
#include <span>
#include <sstream>

#include "format/cp1250.h"
#include "format/datafile.h"
#include "layout.h"
#include "mkdata/words.h"
#include "shell/screen_words.h"
#include "rovadedu.h"
#include "text_editions.h"
#include "world/en/names.h"
#include "world/en/screens.h"
#include "world/en/tables.h"
#include "world/en/texty_mist_01_40.h"
#include "world/en/texty_mist_41_80.h"
#include "world/en/texty_veci_001_088.h"
#include "world/en/texty_veci_089_176.h"
#include "world/texty_mist_01_40.h"
#include "world/texty_mist_41_80.h"
#include "world/texty_veci_001_088.h"
#include "world/texty_veci_089_176.h"

namespace {
bool empty(Text t) { return *t == 0; }

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The entry numbers of a text list, up to its closing 0.
template <class T>
std::vector<int> numbers(std::span<const T> list)
{
    std::vector<int> n;
    for (const T& t : list) n.push_back(t.cislo);
    return n;
}
}  // namespace

TEST(EnglishTexts, EachListHasTheCzechEntriesInTheCzechOrder)
{
    EXPECT_EQ(numbers<TextyMista>(texty_mist_01_40_en), numbers<TextyMista>(texty_mist_01_40));
    EXPECT_EQ(numbers<TextyMista>(texty_mist_41_80_en), numbers<TextyMista>(texty_mist_41_80));
    EXPECT_EQ(numbers<TextyVeci>(texty_veci_001_088_en), numbers<TextyVeci>(texty_veci_001_088));
    EXPECT_EQ(numbers<TextyVeci>(texty_veci_089_176_en), numbers<TextyVeci>(texty_veci_089_176));
}

TEST(EnglishTexts, EveryFieldIsEmptyExactlyWhereTheCzechOneIs)
{
    // A missing hint or an extra use text would show the player nothing, or a text the Czech never has.
    std::string wrong;
    auto same = [&](Text cs, Text en, const std::string& what) {
        if (empty(cs) != empty(en)) wrong += what + (empty(en) ? " has no English\n" : " has English but no Czech\n");
    };
    for (int p = 0; p < pocet_pozic; ++p) {
        const Pozice &c = pozice1[p], &e = pozice1_en[p];
        const std::string n = "location " + std::to_string(p);
        same(c.nazev, e.nazev, n + " nazev");
        same(c.popis, e.popis, n + " popis");
        for (int k = 0; k < 2; ++k) {
            same(c.pomoc[k], e.pomoc[k], n + " pomoc[" + std::to_string(k) + "]");
            same(c.mluv[k], e.mluv[k], n + " mluv[" + std::to_string(k) + "]");
        }
    }
    for (int v = 0; v < pocet_veci; ++v) {
        const Vec &c = pouvec1[v], &e = pouvec1_en[v];
        const std::string n = "item " + std::to_string(v);
        same(c.nazev, e.nazev, n + " nazev");
        same(c.popis, e.popis, n + " popis");
        same(c.popis_skryta, e.popis_skryta, n + " popis_skryta");
        for (int k = 0; k < 3; ++k) same(c.pouzij_text[k], e.pouzij_text[k], n + " pouzij_text[" + std::to_string(k) + "]");
        same(c.nejde_text, e.nejde_text, n + " nejde_text");
    }
    EXPECT_EQ(wrong, "");
}

TEST(EnglishTexts, EveryFixedMessageHasItsEnglishWithTheCzechBlanksAndEnding)
{
    // Every message rovadedu.h declares is in the pair list (but the empty text, which is no words).
    std::string declared = read_file(TEST_DIR "/../src/rovadedu.h");
    const size_t from = declared.find("extern Text neni_nic");
    ASSERT_NE(from, std::string::npos);
    declared = declared.substr(from + std::string("extern Text").size());
    declared = declared.substr(0, declared.find(';'));
    std::set<std::string> names, paired;
    const std::regex word("[A-Za-z_0-9]+");
    for (auto i = std::sregex_iterator(declared.begin(), declared.end(), word); i != std::sregex_iterator(); ++i)
        names.insert(i->str());
    names.erase("notext");
    for (const MessagePair& m : message_pairs()) paired.insert(m.name);
    EXPECT_EQ(paired, names);

    // The panel appends after a sentence, the name messages leave room for a name, the victory's
    // score is three pieces: their blanks and their last character must stay where the Czech has them.
    std::string wrong;
    for (const MessagePair& m : message_pairs()) {
        const std::string c = m.cs, e = m.en;
        if (e.empty()) {
            wrong += std::string(m.name) + " is empty\n";
            continue;
        }
        // The last character: the same stop, or none where the Czech has none.
        auto stop = [](const std::string& s) {
            const char c = s[s.find_last_not_of(' ')];
            return std::strchr(".!?:", c) ? c : 0;
        };
        if ((c.front() == ' ') != (e.front() == ' ') || (c.back() == ' ') != (e.back() == ' ') || stop(c) != stop(e))
            wrong += std::string(m.name) + ": \"" + cp1250_to_utf8(e) + "\"\n";
    }
    EXPECT_EQ(wrong, "");
}

namespace {
struct Screens : ::testing::Test {
    static DatafilePtr df;
    static void SetUpTestSuite() { df = load_datafile(GAME_DIR "/data.dat"); }
    static void TearDownTestSuite() { df.reset(); }
    void SetUp() override { ASSERT_TRUE(df) << datafile_error(); }
    int width(Text t) const { return text_length(df->font(obj_font), t); }
};
DatafilePtr Screens::df;

struct Placed {
    std::string name;
    std::string text;  // Windows-1250, as painted
    int room;          // the pixels it may take
};
constexpr int sirka(const Obdelnik& r) { return r.x2 - r.x1 + 1; }

// The words mkdata paints in an edition, each with the room its place gives it: a button's inside, a
// popup's width within its borders, the screen across.
std::vector<Placed> painted_words(Jazyk j)
{
    const int popup = popup_w - 8;
    const Words& w = words(j);
    std::vector<Placed> all = {
        {"the title band", w.pruh, 620}, {"the inventory's heading", w.mas_u_sebe, sirka(panel_veci)},
        // Right-aligned before the counter, clear of the Quit button's frame and gap.
        {"the counter's heading", w.ukony, pocitadlo.x1 - 10 - (tlacitko(Stisk::konec).obrazek.x2 + 12)},
    };
    for (const Popup* p : {&popup_konec, &popup_chyba_load, &popup_chyba_save}) {
        const SlovaPopupu s = slova_popupu(*p, j);
        all.push_back({"a popup's title", utf8_to_cp1250(s.nadpis), popup});
        all.push_back({"a popup's line", utf8_to_cp1250(s.zprava), popup});
    }
    for (const Tlacitko& t : tlacitka) {
        const Obdelnik& a = t.stisk == Stisk::zpet ? chyba_save_tl : t.obrazek;
        if (a.x2 >= a.x1) all.push_back({std::string(t.slovo) + " button", label(t, j), sirka(a) - 4});
    }
    return all;
}

// The string values of the browser page's English texts.
std::vector<std::string> page_texts()
{
    const std::string json = read_file(TEST_DIR "/../src/platform/web/texts.en.json");
    std::vector<std::string> values;
    const std::regex pair("\"([a-z_]+)\": \"([^\"]*)\"");
    for (auto i = std::sregex_iterator(json.begin(), json.end(), pair); i != std::sregex_iterator(); ++i)
        if ((*i)[1] != "lang") values.push_back((*i)[2]);
    return values;
}
}  // namespace

TEST_F(Screens, ThePaintedWordsOfBothEditionsFitTheirPlaces)
{
    std::string too_wide;
    for (const Jazyk j : {Jazyk::cs, Jazyk::en})
        for (const Placed& p : painted_words(j))
            if (int w = width(p.text.c_str()); w > p.room || w == 0)
                too_wide += p.name + " (" + cp1250_to_utf8(p.text) + "): " + std::to_string(w) + " px of " +
                            std::to_string(p.room) + "\n";
    EXPECT_EQ(too_wide, "");
}

TEST(EnglishTexts, TheScreensThePageAndTheReadmeAreSpeltInBritishEnglish)
{
    std::vector<std::string> lines;
    for (const Placed& p : painted_words(Jazyk::en)) lines.push_back(cp1250_to_utf8(p.text));
    nastav_jazyk(Jazyk::en);
    const Slova& s = slova();
    for (Text t : {s.jdi, s.vezmi, s.poloz, s.prozkoumej, s.pouzij, s.nahrat, s.rozehrana, s.ulozena})
        lines.push_back(cp1250_to_utf8(t));
    nastav_jazyk(Jazyk::cs);
    for (const char* t : {s.nelze_mys, s.nelze_data, s.nelze_videomod, s.banner}) lines.push_back(t);
    const std::vector<std::string> page = page_texts();
    EXPECT_GE(page.size(), 10u) << "the page's texts were not read";
    lines.insert(lines.end(), page.begin(), page.end());
    const std::string readme = read_file(TEST_DIR "/../src/platform/windows/README.en.txt");
    EXPECT_NE(readme.find("save.ulo"), std::string::npos) << "the README was not read";
    lines.push_back(readme);
    std::string list;
    for (const auto& w : unknown_words(edition("en"), lines)) list += w + " ";
    EXPECT_EQ(list, "") << "unknown words";
}
