// The save file: what it holds, what a load accepts, and that a failed save keeps the old one.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game_fixture.h"
#include "save/save_file.h"

namespace fs = std::filesystem;

namespace {
// Each test works in a folder of its own, as the game works in its working folder.
struct SaveFile : GameScreen {
    ScratchFolder folder{"save", false};
};

void play_a_little()
{
    act_pos = 52;
    old_pos = 43;
    ukony = 70000;  // kept modulo 65536
    predmety = {5, 88, 36, 0, 0, 0, 0, 0, 0, 0};
    poc_predm = 10;
    obuv = 16;
    lodka = -1;
    pouvec[3].skryta = 0;
    pozice[52].pomoc_stav = 1;  // the way to the cave is open
    pozice[52].sousede[1] = 53;
    pozice[4].veci = {27, 28, 1, 0, 0};
}
}  // namespace

TEST_F(SaveFile, RoundTripKeepsTheChangingWorld)
{
    play_a_little();
    UlozenaHra b = zapis_hru();
    ASSERT_TRUE(platna_hra(b));
    data_init();
    EXPECT_EQ(pozice[52].sousede[1], 0);
    obnov_hru(b);
    EXPECT_EQ(act_pos, 52);
    EXPECT_EQ(ukony, 70000 % 65536);
    EXPECT_EQ(predmety[1], 88);
    EXPECT_EQ(poc_predm, 10);
    EXPECT_EQ(obuv, 16);
    EXPECT_EQ(lodka, 255) << "a flag comes back as a byte, still non-zero";
    EXPECT_EQ(pouvec[3].skryta, 0);
    EXPECT_EQ(pozice[4].veci, (std::array<int32_t, 5>{27, 28, 1, 0, 0}));
    EXPECT_EQ(pozice[52].sousede[1], 53) << "the open way to the cave is derived again";
}

// The file is read by offsets, so a field written to the wrong byte (and read back from the same
// wrong byte) would pass a round trip yet spoil every save made by another build.
TEST_F(SaveFile, EveryValueStandsAtItsOffset)
{
    old_pos = 11, act_pos = 12, obuv = 16, oblek = 23, poc_predm = 10;
    mamkakviti = 1, lodka = -1, pes = 1, retizek = 0, kun = 1;
    ukony = 0x1234 + 65536 * 3;
    predmety = {5, 88, 36, 0, 0, 0, 0, 0, 0, 104};
    pouvec[0].skryta = 7;
    pouvec[2].skryta = 37;
    pouvec[176].skryta = 9;
    pozice[0].pomoc_stav = 1, pozice[0].mluv_stav = 2, pozice[0].veci = {61, 62, 63, 64, 65};
    pozice[80].pomoc_stav = 2, pozice[80].mluv_stav = 1, pozice[80].veci = {66, 67, 68, 69, 70};
    const UlozenaHra b = zapis_hru();

    struct Case { int offset; int value; const char* what; };
    for (Case c : {Case{0, 11, "old_pos"}, Case{1, 12, "act_pos"}, Case{2, 16, "obuv"}, Case{3, 23, "oblek"},
                   Case{4, 10, "poc_predm"}, Case{5, 1, "mamkakviti"}, Case{6, 255, "lodka"}, Case{7, 1, "pes"},
                   Case{8, 0, "retizek"}, Case{9, 1, "kun"}, Case{10, 0x34, "ukony, low byte"},
                   Case{11, 0x12, "ukony, high byte"}, Case{12, 5, "slot 0"}, Case{13, 88, "slot 1"},
                   Case{21, 104, "slot 9"}, Case{22, 7, "skryta of item 0"}, Case{24, 37, "skryta of item 2"},
                   Case{198, 9, "skryta of item 176"}, Case{199, 1, "hint state at 0"},
                   Case{200, 2, "talk state at 0"}, Case{201, 61, "first item at 0"},
                   Case{205, 65, "last item at 0"}, Case{199 + 7 * 80, 2, "hint state at 80"},
                   Case{199 + 7 * 80 + 1, 1, "talk state at 80"}, Case{199 + 7 * 80 + 2, 66, "first item at 80"},
                   Case{765, 70, "last item at 80"}})
        EXPECT_EQ(b[c.offset], c.value) << c.what << " at byte " << c.offset;

    uint8_t x = 0;
    for (int i = 0; i < 766; ++i) x ^= b[i];
    EXPECT_EQ(b[767], x) << "the check value is the xor of everything before the check bytes";
    ukony = 1;
    const UlozenaHra other = zapis_hru();
    EXPECT_NE(other[767], b[767]);
    EXPECT_EQ(other[766] ^ other[767], b[766] ^ b[767]) << "the second check byte hides it under one fixed mask";
}

TEST_F(SaveFile, AnyDamagedByteOrImpossibleValueIsRefused)
{
    play_a_little();
    const UlozenaHra good = zapis_hru();
    for (int i = 0; i < 766; ++i) {
        UlozenaHra b = good;
        b[i] ^= 0x01;
        ASSERT_FALSE(platna_hra(b)) << "byte " << i;
    }
    // Either check byte alone is enough.
    UlozenaHra one = good;
    one[766] ^= 0xFF;
    EXPECT_TRUE(platna_hra(one));
    one = good;
    one[767] ^= 0xFF;
    EXPECT_TRUE(platna_hra(one));

    // Values the world cannot hold, with both check bytes made right for them.
    struct Case { int offset; uint8_t value; const char* what; };
    for (Case c : {Case{1, 81, "location 81"}, Case{1, 0, "location 0"}, Case{12, 177, "item 177 carried"},
                   Case{4, 11, "eleven slots"}, Case{22 + 5, 200, "hidden item 200"},
                   Case{199 + 7 * 3, 3, "hint state 3"}, Case{199 + 7 * 80 + 6, 250, "item 250 lying at 80"}}) {
        UlozenaHra b = good;
        b[c.offset] = c.value;
        uint8_t x = 0;
        for (int i = 0; i < 766; ++i) x ^= b[i];
        b[767] = x;
        EXPECT_FALSE(platna_hra(b)) << c.what;
    }
}

TEST_F(SaveFile, SaveWritesExactly768BytesAndLoadReadsThemBack)
{
    play_a_little();
    save_game();
    ASSERT_EQ(fs::file_size("save.ulo"), 768u);
    EXPECT_FALSE(fs::exists("save.ulo.new"));
    data_init();
    EXPECT_EQ(load_game(), 1);
    EXPECT_EQ(act_pos, 52);
    EXPECT_EQ(predmety[2], 36);
}

TEST_F(SaveFile, FailuresShowTheirPopupAndChangeNothingOnDisk)
{
    install_int(mouse_click, 100);
    headless::set_poll_hook([] { press_at(mouse_x, mouse_y); });  // the popups start the pointer on their button

    EXPECT_EQ(load_game(), 0) << "no file";
    {
        std::ofstream("save.ulo", std::ios::binary) << std::string(767, '\0');
    }
    EXPECT_EQ(load_game(), 0) << "one byte short";

    play_a_little();
    save_game();
    const auto saved = fs::file_size("save.ulo");
    fs::create_directory("save.ulo.new");  // the new file cannot be made
    ukony = 5;
    save_game();
    EXPECT_EQ(fs::file_size("save.ulo"), saved);
    fs::remove("save.ulo.new");
    EXPECT_EQ(load_game(), 1) << "the earlier save survives the failed one";
    EXPECT_EQ(ukony, 70000 % 65536);
    EXPECT_EQ(act_pos, 52);
}
