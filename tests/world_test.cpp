// The world model: a new game's state, the initial tables' shape and a sample of their rows, and the
// fixed messages whose exact bytes the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "rovadedu.h"

namespace {

// A Text turned into a string_view runs up to its terminating zero, so comparisons look at
// contents. Comparing two Text values directly would compare addresses.
std::string_view bytes(Text t) { return t; }
// Expected texts are typed in UTF-8 while the tables hold Windows-1250, so a literal with accents
// must pass through here before its bytes can match.
std::string w(std::string_view utf8) { return utf8_to_cp1250(utf8); }
std::string show(Text t) { return cp1250_to_utf8(t); }

// Zero ends a list: nothing but zeros may follow the first one. {43, 0, 0, 0} passes and {43, 0,
// 5, 0} fails. A full array has no zero, which leaves an empty range to check, and passes.
template <std::size_t N>
bool packed(const std::array<int32_t, N>& a)
{
    auto first_zero = std::find(a.begin(), a.end(), 0);
    return std::all_of(first_zero, a.end(), [](int32_t x) { return x == 0; });
}

// Looks through the whole array, the zero padding included, so asking for 0 finds any free slot.
// Ask only for real numbers from 1 up.
template <std::size_t N>
bool has(const std::array<int32_t, N>& a, int32_t x)
{
    return std::find(a.begin(), a.end(), x) != a.end();
}

}  // namespace

// ---- A new game -------------------------------------------------------------------------------------

TEST(DataInit, SetsUpTheHeroForANewGameAndLeavesTheLoopsFlagsAlone)
{
    // Each value here except old_ukony differs from the one expected after data_init(), so a field
    // it forgot to reset shows up.
    act_pos = 44, old_pos = 33, ukony = 999, old_ukony = 998;
    predmety = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    poc_predm = 10, obuv = 16, oblek = 23;
    lodka = -1, pes = 1, retizek = 1, kun = 1, mamkakviti = 1;
    // These must survive data_init() unchanged. None of them is zero, so a blanket clearing of the
    // globals would be caught.
    is_konec = -1, is_konec1 = 7, is_load = 5, is_game = 3, glob1 = 1, glob2 = 2, ypos = 123;

    data_init();

    EXPECT_EQ(predmety, (std::array<int32_t, 10>{5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // the newspaper only
    EXPECT_EQ(act_pos, 1);
    EXPECT_EQ(old_pos, 0);
    EXPECT_EQ(ukony, 0);
    // Five is expected although just one slot of predmety is filled, so poc_predm is not a count
    // of the things carried.
    EXPECT_EQ(poc_predm, 5);
    EXPECT_EQ(obuv, 17);
    EXPECT_EQ(oblek, 20);
    EXPECT_EQ(lodka, 0);
    EXPECT_EQ(pes, 0);
    EXPECT_EQ(retizek, 0);
    EXPECT_EQ(kun, 0);
    EXPECT_EQ(mamkakviti, 0);
    // The game loop and the title menu set these themselves.
    EXPECT_EQ(old_ukony, 998);
    EXPECT_EQ(is_konec, -1);
    EXPECT_EQ(is_konec1, 7);
    EXPECT_EQ(is_load, 5);
    EXPECT_EQ(is_game, 3);
    EXPECT_EQ(glob1, 1);
    EXPECT_EQ(glob2, 2);
    EXPECT_EQ(ypos, 123);
}

TEST(DataInit, RestoresEveryFieldOfBothTablesAfterAGame)
{
    // The first call puts the working tables into a known state, so that the second one has to
    // undo exactly the damage done in between.
    data_init();
    // What a game does: a revealed hidden item, a spent pairing, the cave opened, items moved.
    pouvec[44].skryta = 0;
    // Target and result of one entry go to zero together. Entry 1 of item 1 is the pair 63 -> 64,
    // and the checks at the end want both numbers back.
    pouvec[1].cil[1] = 0;
    pouvec[1].vysledek[1] = 0;
    // The new neighbour goes into the first free slot, after 43, which keeps the list packed.
    pozice[52].sousede[1] = 53;
    pozice[52].pomoc_stav = 1;
    pozice[1].veci = {2, 3, 6, 7, 37};
    // And worse: every field of every record overwritten.
    for (auto& p : pozice) p = Pozice{"x", {9, 9, 9, 9}, "x", 7, {"x", "x"}, {9, 9, 9, 9, 9}, 7, {"x", "x"}};
    // The text pointers are overwritten too, so a data_init() that restored only the numbers would
    // fail the comparison below.
    for (auto& v : pouvec) v = Vec{"x", 9, "x", "x", {"x", "x", "x"}, "x", {9, 9, 9}, {9, 9, 9}, 7, 7};

    data_init();

    // Every field, texts compared as references: the working tables point at the initial tables' texts.
    for (int i = 0; i < pocet_pozic; ++i) EXPECT_TRUE(pozice[i] == pozice1[i]) << "location " << i;
    for (int i = 0; i < pocet_veci; ++i) EXPECT_TRUE(pouvec[i] == pouvec1[i]) << "item " << i;
    // Against the values themselves too, not only against the initial table.
    EXPECT_EQ(pouvec[44].skryta, 46);
    // Had the game's changes reached pouvec1 as well, both tables would be equally wrong and the
    // loops above would still pass. The written-out numbers catch that.
    EXPECT_EQ(pouvec[1].cil, (std::array<int32_t, 3>{54, 63, 73}));
    EXPECT_EQ(pouvec[1].vysledek, (std::array<int32_t, 3>{55, 64, 74}));
    EXPECT_EQ(pozice[52].sousede, (std::array<int32_t, 4>{43, 0, 0, 0}));
    EXPECT_EQ(pozice[1].veci, (std::array<int32_t, 5>{2, 3, 6, 7, 0}));
}

// ---- The shape of the tables ------------------------------------------------------------------------

TEST(LocationTable, ListsArePackedAndPointAtRealPlacesAndThings)
{
    for (int p = 0; p < pocet_pozic; ++p) {
        SCOPED_TRACE("location " + std::to_string(p));
        const Pozice& r = pozice1[p];
        EXPECT_TRUE(packed(r.sousede));
        EXPECT_TRUE(packed(r.veci));
        // Zero marks an empty slot, so location 0 can never be named as a neighbour. A location
        // may not list itself either.
        for (int32_t s : r.sousede) EXPECT_TRUE(s == 0 || (s >= 1 && s < pocet_pozic && s != p)) << s;
        for (int32_t v : r.veci) EXPECT_TRUE(v >= 0 && v < pocet_veci) << v;
        // A new game starts from 0 or 2 only. The value 1 belongs to play, as in the DataInit test
        // that sets pomoc_stav to 1 before restoring it.
        EXPECT_TRUE(r.pomoc_stav == 0 || r.pomoc_stav == 2);
        EXPECT_TRUE(r.mluv_stav == 0 || r.mluv_stav == 2);
        if (p > 0) {
            EXPECT_GT(std::strlen(r.nazev), 0u);
            // The limit counts bytes. "Do hlavní místnosti" has 19 in Windows-1250 but would have
            // 21 in UTF-8, and so would fail if stored unconverted.
            EXPECT_LE(std::strlen(r.nazev), 20u) << show(r.nazev);  // Windows-1250: a byte a character
        }
    }
}

TEST(LocationTable, EveryPassageLeadsBackExceptTheOneWayOnes)
{
    // Into the mine's passage, and on to the dragon: no way back. The cave (52 -> 53) opens only in play.
    const std::set<std::pair<int, int>> one_way = {{57, 58}, {78, 79}, {79, 80}};
    // Collects the exceptions really met, so that an entry of one_way which matches no passage is
    // noticed after the loop.
    std::set<std::pair<int, int>> seen_one_way;
    for (int a = 1; a < pocet_pozic; ++a)
        for (int32_t b : pozice1[a].sousede) {
            // Stopping at the first zero is enough because the lists are packed, which the test
            // before this one checks.
            if (b == 0) break;
            if (one_way.count({a, b})) {
                seen_one_way.insert({a, b});
                // An exception has to be truly one-way: 79 lists 80, and the list of 80 is empty.
                // Adding a way back means taking the pair out of one_way.
                EXPECT_FALSE(has(pozice1[b].sousede, a)) << b << " leads back to " << a;
            } else {
                // From 52 the neighbour is 43, so the list of 43 must contain 52.
                EXPECT_TRUE(has(pozice1[b].sousede, a)) << a << " -> " << b << " has no way back";
            }
        }
    EXPECT_EQ(seen_one_way, one_way);
    EXPECT_FALSE(has(pozice1[52].sousede, 53));
    // The far side of the cave leads on to 54 alone, so even after 52 gains its passage to 53 this
    // row offers no return.
    EXPECT_EQ(pozice1[53].sousede, (std::array<int32_t, 4>{54, 0, 0, 0}));
}

TEST(ItemTable, NamesLinksAndFlagsHoldTogether)
{
    // The complete set of items with priznak 1, checked in both directions. Having targets does
    // not imply the flag: item 75 has two pairings and priznak 0. A new flagged item must be added
    // here.
    const std::set<int> tools = {1, 4, 5, 32, 38, 66, 72, 73, 78, 88, 91, 97, 100, 108, 109, 112};
    for (int v = 0; v < pocet_veci; ++v) {
        SCOPED_TRACE("item " + std::to_string(v));
        const Vec& r = pouvec1[v];
        EXPECT_GT(std::strlen(r.nazev), 0u);
        // Twelve bytes is reached exactly by "zlatohříváka", and it is also the number of blanks
        // reserved at the end of nevezmes.
        EXPECT_LE(std::strlen(r.nazev), 12u) << show(r.nazev);
        // A nonzero skryta is the number of another item, as 44 holds 46. It cannot be the item's
        // own number.
        EXPECT_TRUE(r.skryta == 0 || (r.skryta >= 1 && r.skryta < pocet_veci && r.skryta != v)) << r.skryta;
        EXPECT_TRUE(r.pevna == 0 || r.pevna == 1);
        EXPECT_EQ(r.priznak, tools.count(v) ? 1 : 0);
        bool pairs = false;
        // All three entries are visited, with no stop at a zero, because pairings need not be
        // packed: item 36 has targets {7, 0, 87}.
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(r.cil[k] >= 0 && r.cil[k] < pocet_veci);
            EXPECT_TRUE(r.vysledek[k] >= 0 && r.vysledek[k] < pocet_veci);
            if (r.cil[k] == 0) {
                EXPECT_EQ(r.vysledek[k], 0) << "a result without a target, entry " << k;
            }
            // Only the hay burnt with the matches and the flowers given to mother leave nothing behind.
            if (r.cil[k] != 0 && r.vysledek[k] == 0) {
                // Item 32 used on 31 and item 36 used on 7 give result 0, both in entry 0. Any
                // other target needs a nonzero result.
                EXPECT_TRUE((v == 32 || v == 36) && k == 0) << "entry " << k << " leaves nothing";
            }
            pairs = pairs || r.cil[k] != 0;
        }
        if (pairs) {
            EXPECT_EQ(r.pevna, 0) << "a fixed thing cannot be used";
        }
    }
}

TEST(ItemTable, TheLakeLiesAtFiveShoresAndLocation0RepeatsTheCottage)
{
    std::vector<int> lake;
    for (int p = 1; p < pocet_pozic; ++p)
        if (has(pozice1[p].veci, 61)) lake.push_back(p);
    // One item number may stand in several locations' lists. The loop climbs through the
    // locations, so the expected numbers must be in ascending order.
    EXPECT_EQ(lake, (std::vector<int>{11, 12, 17, 18, 20}));
    // Location 0 repeats two things of the cottage; it is never entered.
    EXPECT_EQ(pozice1[0].veci, (std::array<int32_t, 5>{3, 2, 0, 0, 0}));
    EXPECT_TRUE(has(pozice1[1].veci, 3) && has(pozice1[1].veci, 2));
}

// ---- A sample of rows, chosen where a shifted or mistyped row would show -----------------------------

TEST(LocationTable, SampleRows)
{
    struct Row {
        int p;
        const char* nazev;  // UTF-8
        std::array<int32_t, 4> sousede;
        std::array<int32_t, 5> veci;
        int32_t pomoc_stav, mluv_stav;
    };
    // Short lists are filled up with zeros by the initialisation, so {2, 3} compares as {2, 3, 0,
    // 0} and {} as an all-zero array.
    const Row rows[] = {
        {1, "Do hlavní místnosti", {2, 3}, {2, 3, 6, 7}, 0, 0},
        {4, "Za rodnou chalupu", {3, 5, 6}, {34, 27, 28, 1}, 2, 0},
        {8, "Na rozcestí", {3, 9, 11, 14}, {41}, 0, 0},
        {10, "Na okraj strže", {9, 13}, {45, 72}, 2, 2},
        {25, "K myslivcově srubu", {23, 24, 22}, {81}, 2, 2},
        {26, "Na louku", {24, 27, 28, 29}, {}, 0, 2},
        {47, "Do pouště", {46}, {121}, 2, 0},
        {51, "Do slaměného domu", {43}, {129, 75, 112}, 2, 2},
        {52, "Na vyvýšeninu", {43}, {131}, 0, 2},
        {55, "Na rozcestí", {54, 56, 57}, {}, 2, 2},
        {58, "Na jih", {}, {}, 2, 2},
        {64, "Do hlavní místnosti", {63, 65}, {146, 147}, 0, 2},
        {79, "Na draka", {80}, {}, 0, 2},
        {80, "Na draka", {}, {175}, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("location " + std::to_string(r.p));
        const Pozice& t = pozice1[r.p];
        EXPECT_EQ(bytes(t.nazev), w(r.nazev));
        EXPECT_EQ(t.sousede, r.sousede);
        EXPECT_EQ(t.veci, r.veci);
        EXPECT_EQ(t.pomoc_stav, r.pomoc_stav);
        EXPECT_EQ(t.mluv_stav, r.mluv_stav);
    }
}

TEST(ItemTable, SampleRows)
{
    struct Row {
        int v;
        const char* nazev;  // UTF-8
        int32_t skryta, pevna, priznak;
        std::array<int32_t, 3> cil, vysledek;
    };
    // Targets and results match by position: item 1 turns 54 into 55, 63 into 64 and 73 into 74. A
    // result may equal its target, as with item 55 on 93.
    const Row rows[] = {
        {0, "kudlu", 0, 0, 0, {}, {}},
        {1, "nůž", 0, 0, 1, {54, 63, 73}, {55, 64, 74}},
        {32, "zápalky", 0, 0, 1, {31, 52, 107}, {0, 80, 108}},
        {36, "kvítí", 0, 0, 0, {7, 0, 87}, {0, 0, 88}},  // the middle entry stays empty
        {44, "vysoký strom", 46, 1, 0, {}, {}},
        {50, "klestí", 0, 0, 0, {79}, {52}},
        {51, "ohniště", 0, 0, 0, {}, {}},  // the cold fireplace can be carried off
        {55, "sošku", 0, 0, 0, {93}, {93}},
        {61, "jezero", 0, 1, 0, {}, {}},
        {75, "hrníček", 0, 0, 0, {76, 139}, {77, 140}},
        {104, "zlatohříváka", 0, 0, 0, {}, {}},
        {115, "maso", 0, 0, 0, {134}, {135}},
        {116, "maso", 0, 0, 0, {134}, {135}},
        {157, "hostinec", 109, 1, 0, {}, {}},
        {159, "stříbrňáky", 0, 0, 0, {160}, {161}},
        {176, "draka", 0, 1, 0, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE("item " + std::to_string(r.v));
        const Vec& t = pouvec1[r.v];
        EXPECT_EQ(bytes(t.nazev), w(r.nazev));
        EXPECT_EQ(t.skryta, r.skryta);
        EXPECT_EQ(t.pevna, r.pevna);
        EXPECT_EQ(t.priznak, r.priznak);
        EXPECT_EQ(t.cil, r.cil);
        EXPECT_EQ(t.vysledek, r.vysledek);
    }
}

// ---- Texts ------------------------------------------------------------------------------------------

TEST(TableTexts, NoTextIsNullAndEveryEmptyOneIsNotext)
{
    // Each text is kept with its owner's label, since the checks run in one common loop after both
    // tables have been gathered.
    std::vector<std::pair<std::string, Text>> all;
    for (int p = 0; p < pocet_pozic; ++p) {
        const Pozice& r = pozice1[p];
        for (Text t : {r.nazev, r.popis, r.pomoc[0], r.pomoc[1], r.mluv[0], r.mluv[1]})
            all.push_back({"location " + std::to_string(p), t});
    }
    for (int v = 0; v < pocet_veci; ++v) {
        const Vec& r = pouvec1[v];
        for (Text t : {r.nazev, r.popis_skryta, r.popis, r.pouzij_text[0], r.pouzij_text[1], r.pouzij_text[2],
                       r.nejde_text})
            all.push_back({"item " + std::to_string(v), t});
    }
    for (const auto& [where, t] : all) {
        // ASSERT leaves the test on a null pointer, before the next line would read through it.
        ASSERT_NE(t, nullptr) << where;
        if (*t == 0) {
            // Addresses are compared here, so an empty literal of its own in a table row is not
            // accepted: it must be notext itself.
            EXPECT_EQ(t, notext) << where;
        }
    }
}

TEST(Messages, ExactBytesWhereTheGameDependsOnThem)
{
    const std::pair<Text, std::string> exact[] = {
        // Stored with room for the name after the prefix's own closing blank.
        {vezmi, w("O.K. Vzal jsi ") + std::string(16, ' ')},
        {poloz, w("O.K. Položil jsi ") + std::string(16, ' ')},
        {nevezmes, w("Jsi normální? To bych rád věděl, jak chceš vzít ") + std::string(12, ' ')},
        // Appended straight to the location's description.
        {neni_nic, w(" Jinak tu není už nic, co by tě zaujalo.")},
        {vidis_tu, w(" Vidíš tu ")},
        {nic_nemas, w("Nemáš nic, co by jsi mohl položit")},  // no full stop
        {textend01, w("K dokončení hry jsi potřeboval ")},
        {outro_nadpis, w("BLAHOPŘEJI !!!")},
        {movestrz, w("Přeskočit strž")},
        {movejezero, w("Přeplavat jezero")},
        {movemost, w("Přejít most")},
        {info_text, w("INFORMACE O HŘE")},
        {Autor, "Autor"},
        {notext, ""},
    };
    // Whole contents are compared, so a lost leading or trailing blank fails just like a wrong
    // letter.
    for (const auto& [t, want] : exact) EXPECT_EQ(bytes(t), want) << show(t);
    // The prefix takes 14 bytes and the padding 16. For poloz it is 17 and 16, for nevezmes 48 and
    // 12.
    EXPECT_EQ(bytes(vezmi).size(), 30u);
    EXPECT_EQ(bytes(poloz).size(), 33u);
    EXPECT_EQ(bytes(nevezmes).size(), 60u);
    EXPECT_EQ(bytes(neni_nic).size(), 40u);

    // The two verdicts follow the number directly.
    EXPECT_TRUE(bytes(textend02).starts_with(
        w(" úkonů. To není špatné, ale pokud si zkusíš hru ještě jednou a budeš víc přemýšlet, uvidíš, že to "
          "příště bude ještě lepší!")));
    // Only the beginning is compared, including the blank that separates it from the number.
    // Whatever follows may change without failing here.
    EXPECT_TRUE(bytes(textend03).starts_with(w(" úkonů. To je úctyhodný výkon a svědčí o tom, že při hraní opravdu "
                                               "uvažuješ.")));
    // The dragon's death text ends in exactly one blank.
    EXPECT_TRUE(bytes(nobrneni).ends_with(". "));
}
