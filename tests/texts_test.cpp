// The world's written texts: in both editions each fits where it is shown (measured with the game's
// font and the game's own line cutting) and passes its language's spelling dictionary; the Czech is
// there exactly where the game needs a text, at about its intended length (the English follows the
// Czech's shape, english_texts_test.cpp).
#include <gtest/gtest.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "format/cp1250.h"
#include "rovadedu.h"
#include "shell/keys_screen.h"
#include "shell/lines.h"
#include "format/datafile.h"
#include "save/load_choice.h"
#include "shell/screen_words.h"
#include "text_editions.h"
#include "game_fixture.h"
#include "replay/replay.h"

namespace {
// Each check runs over both editions, named by their language.
struct Texts : ::testing::TestWithParam<std::string> {
    static DatafilePtr df;
    static void SetUpTestSuite() { df = load_datafile(GAME_DIR "/data.dat"); }
    static void TearDownTestSuite() { df.reset(); }
    void SetUp() override { ASSERT_TRUE(df) << datafile_error(); }
    const FONT* font() const { return df->font(obj_font); }
    const Edition& e() const { return edition(GetParam()); }
    int lines(const std::string& s) const { return static_cast<int>(rozdel_radky(font(), s.c_str(), 480).size()); }
};
DatafilePtr Texts::df;

std::string utf8(Text t) { return cp1250_to_utf8(t); }
size_t length(Text t) { return std::string(t).size(); }  // one byte a character in Windows-1250

bool portable_with_refusal(int v)
{
    if (pouvec1[v].pevna) return false;
    return !(v >= 16 && v <= 25) && v != 104 && v != 51 && v != 113;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Editions, Texts, ::testing::Values("cs", "en"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

TEST_P(Texts, EveryTextWindowTextFitsFourLines)
{
    std::string too_long;
    for (const Named& t : text_window_texts(e()))
        if (int n = lines(t.text); n > 4) too_long += t.name + ": " + std::to_string(n) + " lines\n";
    // The composed messages, with the widest name.
    std::string widest;
    for (int v = 1; v < pocet_veci; ++v)
        if (text_length(font(), e().veci[v].nazev) > text_length(font(), widest.c_str())) widest = e().veci[v].nazev;
    for (const char* n : {"vezmi", "poloz", "nevezmes"}) {
        const std::string t = e().message(n);
        std::string s = t.substr(0, t.find_last_not_of(' ') + 2) + widest + ".";
        if (int k = lines(s); k > 4) too_long += std::string(n) + " with " + utf8(widest.c_str()) + ": " + std::to_string(k) + " lines\n";
    }
    EXPECT_EQ(too_long, "");
}

TEST_P(Texts, EveryDescriptionFitsThePanelWithTheWidestItemSentence)
{
    // The five widest names of portable things: the longest sentence any state of play can make.
    std::vector<int> portable;
    for (int v = 1; v < pocet_veci; ++v)
        if (!e().veci[v].pevna) portable.push_back(v);
    std::sort(portable.begin(), portable.end(), [&](int a, int b) {
        return text_length(font(), e().veci[a].nazev) > text_length(font(), e().veci[b].nazev);
    });
    std::string sentence = e().message("vidis_tu");
    for (int i = 0; i < 5; ++i) sentence += std::string(i == 0 ? "" : i == 4 ? e().spojka : ", ") + e().veci[portable[i]].nazev;
    sentence += ".";
    std::string too_long;
    for (int p = 1; p < pocet_pozic; ++p)
        if (int n = lines(std::string(e().pozice[p].popis) + sentence); n > 8)
            too_long += "location " + std::to_string(p) + ": " + std::to_string(n) + " lines\n";
    EXPECT_EQ(too_long, "");
}

TEST_P(Texts, EveryCharacterTheTextsUseIsDrawnFromTheFontFile)
{
    // A character missing from the font file would come out as FreeType's empty box: the Czech
    // quotation marks round direct speech, say.
    std::set<unsigned char> used;
    for (const Named& t : all_texts(e()))
        for (const char* p = t.text; *p; ++p) used.insert(static_cast<unsigned char>(*p));
    if (GetParam() == "cs") {
        ASSERT_TRUE(used.count(0x84) && used.count(0x93)) << "the texts quote direct speech in „ and “";
    }
    FT_Library lib;
    FT_Face face;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    ASSERT_EQ(FT_New_Face(lib, GAME_FONT, 0, &face), 0) << GAME_FONT;
    std::string missing;
    for (unsigned char c : used) {
        if (c == ' ') continue;
        char32_t cp = cp1250_to_unicode(c);
        const std::vector<uint8_t>& ink = font()->glyphs[c].ink;
        if (cp == 0 || FT_Get_Char_Index(face, cp) == 0 || std::count(ink.begin(), ink.end(), 1) == 0)
            missing += cp1250_to_utf8(std::string(1, static_cast<char>(c))) + " ";
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    EXPECT_EQ(missing, "");
}

TEST_P(Texts, NamesFitTheInventoryAndLabelsTheGoList)
{
    std::string too_wide;
    for (int v = 1; v < pocet_veci; ++v)
        if (int w = text_length(font(), e().veci[v].nazev); w > 97)
            too_wide += "item " + std::to_string(v) + " " + utf8(e().veci[v].nazev) + ": " + std::to_string(w) + " px\n";
    for (int p = 1; p < pocet_pozic; ++p)
        if (int w = text_length(font(), e().pozice[p].nazev); w > 292)
            too_wide += "location " + std::to_string(p) + ": " + std::to_string(w) + " px\n";
    for (const char* n : {"movestrz", "movejezero", "movemost"})
        if (int w = text_length(font(), e().message(n)); w > 292) too_wide += std::string(n) + ": " + std::to_string(w) + " px\n";
    EXPECT_EQ(too_wide, "");
}

TEST_P(Texts, VictoryAndInformationTextsFitTheirScreens)
{
    // Victory: lines from y 143, 23 apart, inside the cleared rectangle that ends at y 394.
    EXPECT_LE(lines(e().message("outro_text")), 10) << "outro_text";
    for (int ukony : {800, 65535}) {
        std::string score = std::string(e().message("textend01")) + std::to_string(ukony) +
                            e().message(ukony > 800 ? "textend02" : "textend03");
        EXPECT_LE(lines(score), 9) << "score message with " << ukony << " (and the signature two lines below)";
    }
    // Information: lines 22 apart from y 94, cut at 620 px, on the 480-pixel screen.
    EXPECT_LE(rozdel_radky(font(), e().message("info_popis"), 620).size(), 17u) << "info_popis";
}

// The screen of the keys as it lays itself out: every line inside the screen with a margin of 20
// pixels at the sides and above the bottom edge, and every word in the edition's dictionary.
TEST_P(Texts, KeysScreenLinesFitTheScreenAndAreSpelled)
{
    nastav_jazyk(GetParam() == "cs" ? Jazyk::cs : Jazyk::en);
    const std::vector<RadekKlaves> rozvrh = rozvrh_klaves(font());
    nastav_jazyk(Jazyk::cs);
    std::string outside;
    std::vector<std::string> lines;
    for (const RadekKlaves& r : rozvrh) {
        const int w = text_length(font(), r.text.c_str());
        if (r.x < 20 || r.x + w > SCREEN_W - 20 || r.y + font()->h > SCREEN_H)
            outside += utf8(r.text.c_str()) + ": x " + std::to_string(r.x) + "-" + std::to_string(r.x + w) + ", y " +
                       std::to_string(r.y) + "-" + std::to_string(r.y + font()->h) + "\n";
        lines.push_back(utf8(r.text.c_str()));
    }
    EXPECT_EQ(outside, "");
    EXPECT_GT(rozvrh.size(), 10u) << "the heading, the keys and the buttons' letters";
    // The keys are named as their caps are labelled, and a button's letter is no word.
    const std::set<std::string> key_caps{"Alt", "Ctrl", "End", "Esc", "F1", "F2", "F5", "F9", "F11",
                                         "Home", "PgDn", "PgUp", "Shift", "Tab"};
    std::string list;
    for (const auto& w : unknown_words(e(), lines))
        if (!key_caps.count(w) && w.size() > 1) list += w + " ";
    EXPECT_EQ(list, "") << "unknown words";
}

// Every word of every text through hunspell with the edition's dictionary, and our own short list of
// names and words.
TEST_P(Texts, EveryWordIsInTheDictionary)
{
    std::vector<std::string> lines;
    for (const Named& t : all_texts(e())) lines.push_back(utf8(t.text));
    std::string list;
    for (const auto& w : unknown_words(e(), lines)) list += w + " ";
    EXPECT_EQ(list, "") << "unknown words";
}

TEST(TextsPresent, EachTextIsThereExactlyWhereTheGameShowsOne)
{
    // The hints and talk texts that exist; every other one is empty.
    const std::set<std::string> spoken = {
        "1p0", "1p1", "1m0", "1m1", "3p0", "4m0", "5m0", "7m0", "8p0", "8m0", "8m1", "9p0", "9m0", "9m1", "11p0",
        "11m0", "12p0", "14p0", "15p0", "15p1", "16p0", "16p1", "16m0", "16m1", "18p0", "20p0", "21p0", "22p0",
        "22p1", "22m0", "22m1", "23p0", "24p0", "26p0", "27p0", "28p0", "29p0", "29m0", "30p0", "30m0", "31p0",
        "31m0", "32p0", "32m0", "35p0", "35m0", "36p0", "37p0", "38p0", "39p0", "40p0", "41p0", "42p0", "46p0",
        "47m0", "47m1", "48p0", "52p0", "52p1", "53p0", "54p0", "56p0", "57p0", "59p0", "61p0", "63p0", "64p0",
        "66m0", "66m1", "67p0", "68m0", "69p0", "70m0", "71p0", "71m0", "72p0", "72p1", "72m0", "72m1", "73p0",
        "73m0", "73m1", "75p0", "75p1", "75m0", "76p0", "76m0", "77p0", "77m0", "77m1", "78p0", "78p1", "78m0",
        "78m1", "79p0", "80p0", "80m0",
    };
    std::string wrong;
    auto check = [&](bool want, Text t, const std::string& what) {
        if (want != (*t != 0)) wrong += what + (want ? " is empty\n" : " should be empty\n");
    };
    for (int p = 0; p < pocet_pozic; ++p) {
        check(p != 0, pozice1[p].popis, "location " + std::to_string(p) + " popis");
        for (int k = 0; k < 2; ++k) {
            std::string id = std::to_string(p) + "p" + std::to_string(k), im = std::to_string(p) + "m" + std::to_string(k);
            check(spoken.count(id) > 0, pozice1[p].pomoc[k], "location " + std::to_string(p) + " pomoc[" + std::to_string(k) + "]");
            check(spoken.count(im) > 0, pozice1[p].mluv[k], "location " + std::to_string(p) + " mluv[" + std::to_string(k) + "]");
        }
    }
    for (int v = 0; v < pocet_veci; ++v) {
        const Vec& r = pouvec1[v];
        const std::string n = "item " + std::to_string(v);
        check(v != 0, r.popis, n + " popis");
        check(v != 0 && (r.skryta != 0 || v == 2), r.popis_skryta, n + " popis_skryta");
        for (int k = 0; k < 3; ++k) {
            bool want = r.cil[k] != 0 && v != 115;
            if (k == 0 && ((v >= 16 && v <= 25) || v == 104)) want = true;  // wearing, the backpack, the horse
            if (k == 1 && v == 36) want = true;                            // flowers for mother a second time
            check(want, r.pouzij_text[k], n + " pouzij_text[" + std::to_string(k) + "]");
        }
        check(v != 0 && portable_with_refusal(v), r.nejde_text, n + " nejde_text");
    }
    EXPECT_EQ(wrong, "");
}

TEST(TextsPresent, LengthsAreAboutWhatTheyShouldBe)
{
    // Each kind of text within about a fifth of its intended range.
    struct Range { size_t lo, hi; };
    auto within = [](Text t, Range r) {
        size_t n = length(t);
        return n == 0 || (n * 5 >= r.lo * 4 && n * 5 <= r.hi * 6);
    };
    std::string wrong;
    auto check = [&](Text t, Range r, const std::string& what) {
        if (!within(t, r)) wrong += what + ": " + std::to_string(length(t)) + " characters\n";
    };
    for (int p = 1; p < pocet_pozic; ++p) {
        if (p != 58) check(pozice1[p].popis, {60, 325}, "location " + std::to_string(p) + " popis");
        for (int k = 0; k < 2; ++k) {
            check(pozice1[p].pomoc[k], {17, 153}, "location " + std::to_string(p) + " pomoc");
            check(pozice1[p].mluv[k], {25, 138}, "location " + std::to_string(p) + " mluv");
        }
    }
    for (int v = 1; v < pocet_veci; ++v) {
        const Vec& r = pouvec1[v];
        check(r.popis, {27, 148}, "item " + std::to_string(v) + " popis");
        check(r.popis_skryta, {52, 105}, "item " + std::to_string(v) + " popis_skryta");
        for (Text t : r.pouzij_text) check(t, {20, 165}, "item " + std::to_string(v) + " pouzij_text");
        check(r.nejde_text, {23, 101}, "item " + std::to_string(v) + " nejde_text");
    }
    // Messages written from a gist, with their stated lengths.
    const std::pair<const char*, std::pair<Text, size_t>> stated[] = {
        {"nepreskoc", {nepreskoc, 123}}, {"noplav", {noplav, 183}}, {"konec_obr", {konec_obr, 123}},
        {"no_unif", {no_unif, 130}}, {"no_retiz", {no_retiz, 138}}, {"no_maska", {no_maska, 146}},
        {"no_pochod", {no_pochod, 132}}, {"nokun", {nokun, 154}}, {"yes_pes", {yes_pes, 182}},
        {"smrt_krysy", {smrt_krysy, 121}}, {"nobrneni", {nobrneni, 175}}, {"sieg1", {sieg1, 168}},
        {"outro_text", {outro_text, 398}}, {"textend02", {textend02, 207}}, {"textend03", {textend03, 207}},
        {"info_popis", {info_popis, 787}},
    };
    for (auto [n, s] : stated) {
        if (length(s.first) == 0) wrong += std::string(n) + " is empty\n";
        check(s.first, {s.second, s.second}, n);
    }
    EXPECT_EQ(wrong, "");
}

// The load popup's rows of both editions, the kept game's and the save's, with every place and the
// largest count: inside the 400-pixel frame, and every word in the edition's dictionary.
TEST_P(Texts, LoadRowsFitThePopupForEveryPlaceAndAreSpelled)
{
    DatafilePtr df = load_datafile(GAME_DIR "/data.dat");
    ASSERT_TRUE(df) << datafile_error();
    const FONT* font = df->font(obj_font);
    nastav_jazyk(GetParam() == "cs" ? Jazyk::cs : Jazyk::en);
    std::string too_wide;
    std::vector<std::string> lines;
    UlozenaHra b{};
    for (int p = 1; p < pocet_pozic; ++p) {
        if (const Text t = (*slova().kde_stoji)[p]; t == nullptr || *t == 0)
            too_wide += "location " + std::to_string(p) + " has no name\n";
        b[1] = static_cast<uint8_t>(p);
        for (int n : {1, 2, 5, 65535})
            for (bool kept : {true, false}) {
                b[10] = static_cast<uint8_t>(n);
                b[11] = static_cast<uint8_t>(n / 256);
                const std::string row = radek_nahravani(kept, b);
                if (int w = text_length(font, row.c_str()); w > 392)
                    too_wide += utf8(row.c_str()) + ": " + std::to_string(w) + " px\n";
                if (p == 1 || n == 65535) lines.push_back(utf8(row.c_str()));
            }
    }
    nastav_jazyk(Jazyk::cs);
    EXPECT_EQ(too_wide, "");
    std::string list;
    for (const auto& w : unknown_words(edition(GetParam()), lines)) list += w + " ";
    EXPECT_EQ(list, "") << "unknown words";
}

// The settings popup's rows with every value each can take, as the popup shows them (opened, and
// each row framed as it changes) in each edition: the name on the left and the value on the right of the 400-pixel frame never meet, and
// every word is spelled. The language row's values are shown by settings.ini's key, which -lang
// overrides, so that the popup stays in the edition.
TEST_P(Texts, SettingsRowsFitThePopupWithEveryValueAndAreSpelled)
{
    ScratchFolder folder{"settings-rows"};
    std::string script = "settings\n";
    for (const auto& [row, values] : {std::pair{0, 11}, {1, 2}, {2, 3}, {3, 2}, {4, 2}, {6, 2}})
        for (int k = 0; k < values; ++k) script += "setting " + std::to_string(row) + "\n";
    script += "setting 7\n";
    for (const char* lang : {"cs", "en"}) script += std::string("set language.lang ") + lang + "\nsettings\nsetting 7\n";
    std::ostringstream out, err;
    ASSERT_EQ(prehraj(script, {"-lang", GetParam()}, out, err), 0) << out.str() << err.str();

    std::set<std::string> rows;
    std::istringstream trace(out.str());
    const std::string popup = "popup " + utf8(slova_nastaveni(GetParam() == "en" ? Jazyk::en : Jazyk::cs).nadpis) + ": ";
    for (std::string line; std::getline(trace, line);) {
        if (line.starts_with("focus ")) {  // a row framed, as each change shows it
            rows.insert(line.substr(line.find(": ") + 2));
            continue;
        }
        if (line.rfind("popup ", 0) != 0) continue;
        EXPECT_EQ(line.rfind(popup, 0), 0u) << line;
        for (size_t at = popup.size(); at != std::string::npos;) {
            const size_t end = line.find(" | ", at);
            rows.insert(line.substr(at, end - at));
            at = end == std::string::npos ? end : end + 3;
        }
    }
    EXPECT_EQ(rows.size(), 11u + 2 + 3 + 2 + 2 + 3 + 2 + 1) << "every value of every row once, and the row that closes it";
    std::string too_wide;
    for (const std::string& row : rows) {
        const size_t colon = row.find(": ");
        if (colon == std::string::npos) continue;  // Zpět
        const std::string name = utf8_to_cp1250(row.substr(0, colon)), value = utf8_to_cp1250(row.substr(colon + 2));
        if (int w = text_length(font(), name.c_str()) + 12 + text_length(font(), value.c_str()); w > 400 - 2 * 16)
            too_wide += row + ": " + std::to_string(w) + " px\n";
    }
    EXPECT_EQ(too_wide, "");
    std::string list;
    for (const auto& w : unknown_words(e(), std::vector<std::string>(rows.begin(), rows.end()))) list += w + " ";
    EXPECT_EQ(list, "") << "unknown words";
}
