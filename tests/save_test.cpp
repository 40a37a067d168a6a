// The save file: what it holds, what a load accepts, and that a failed save keeps the old one.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <iterator>
#include <sstream>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "game_fixture.h"
#include "replay/replay.h"
#include "save/kept_game.h"
#include "save/save_file.h"

namespace fs = std::filesystem;

namespace {
// Each test works in a folder of its own, as the game works in its working folder.
struct SaveFile : GameScreen {
    ScratchFolder folder{"save", false};
};

// A state a game reaches: the boots on, the backpack on the back, the poker found and left in the
// yard, the chain and the flowers carried, the ferryman asleep, the way to the cave open.
void play_a_little()
{
    act_pos = 52;
    old_pos = 43;
    ukony = 1234;
    predmety = {5, 88, 36, 0, 0, 0, 0, 0, 0, 0};
    poc_predm = 10;
    pozice[6].veci = {36, 0, 0, 0, 0};
    obuv = 16;
    pozice[3].veci = {13, 15, 0, 0, 0};
    lodka = -1;
    pouvec[3].skryta = 0;
    pozice[52].pomoc_stav = 1;  // the way to the cave is open
    pozice[52].sousede[1] = 53;
    pozice[4].veci = {27, 28, 1, 4, 0};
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
    EXPECT_EQ(ukony, 1234);
    EXPECT_EQ(predmety[1], 88);
    EXPECT_EQ(poc_predm, 10);
    EXPECT_EQ(obuv, 16);
    EXPECT_EQ(lodka, 255) << "a flag comes back as a byte, still non-zero";
    EXPECT_EQ(pouvec[3].skryta, 0);
    EXPECT_EQ(pozice[4].veci, (std::array<int32_t, 5>{27, 28, 1, 4, 0}));
    EXPECT_EQ(pozice[52].sousede[1], 53) << "the open way to the cave is derived again";
}

// The file is read by offsets, so a field written to the wrong byte (and read back from the same
// wrong byte) would pass a round trip yet spoil every save made by another build.
TEST_F(SaveFile, EveryValueStandsAtItsOffset)
{
    old_pos = 11, act_pos = 12, obuv = 16, oblek = 23, poc_predm = 10;
    mamkakviti = 1, lodka = -1, pes = 1, retizek = 0, kun = 1;
    ukony = 0x1234;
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

// A held Save asks again at every pass: the file is written once, and again only when it would change.
TEST_F(SaveFile, AHeldSaveWritesOnlyWhatIsNotInTheFileYet)
{
    play_a_little();
    save_game();
    const UlozenaHra ours = zapis_hru();
    auto written_again = [] {
        save_game();
        // A save replaces the file: the name leaves the inode that "seen" keeps.
        const bool again = !fs::equivalent("save.ulo", "seen");
        fs::remove("seen");
        fs::create_hard_link("save.ulo", "seen");
        return again;
    };
    fs::create_hard_link("save.ulo", "seen");
    for (int pass = 0; pass < 100; ++pass) ASSERT_FALSE(written_again()) << "pass " << pass;

    data_init();
    const UlozenaHra other = zapis_hru();
    obnov_hru(ours);
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    };
    for (const Case& c : {Case{"the game has changed", [] { ++ukony; }},
                          Case{"another game has saved over it", [&] {
                              fs::remove("save.ulo");
                              std::ofstream("save.ulo", std::ios::binary)
                                  .write(reinterpret_cast<const char*>(other.data()), other.size());
                              fs::remove("seen");
                              fs::create_hard_link("save.ulo", "seen");
                          }},
                          Case{"the file has gone", [] { fs::remove("save.ulo"); }}}) {
        SCOPED_TRACE(c.what);
        c.meanwhile();
        EXPECT_TRUE(written_again());
        UlozenaHra b{};
        std::ifstream("save.ulo", std::ios::binary).read(reinterpret_cast<char*>(b.data()), b.size());
        EXPECT_EQ(b, zapis_hru());
        EXPECT_FALSE(written_again()) << "and then not again";
    }
}

TEST_F(SaveFile, FailuresShowTheirPopupAndChangeNothingOnDisk)
{
    install_int(mouse_click, 100);
    int polls = 0;  // a popup waits for its click
    headless::set_poll_hook([&polls] {
        ++polls;
        press_at(mouse_x, mouse_y);  // the popups start the pointer on their button
    });

    EXPECT_EQ(load_game(), 0) << "no file";
    {
        std::ofstream("save.ulo", std::ios::binary) << std::string(767, '\0');
    }
    EXPECT_EQ(load_game(), 0) << "one byte short";

    play_a_little();
    save_game();
    const auto saved = fs::file_size("save.ulo");
    // A disk that takes only 100 more bytes: the write of the new file fails part-way.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    struct rlimit small = before;
    small.rlim_cur = 100;
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    ukony = 5;
    polls = 0;
    save_game();
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_GT(polls, 0) << "the save-error popup was shown";
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(fs::file_size("save.ulo"), saved);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "no temporary file is left";
    EXPECT_EQ(load_game(), 1) << "the earlier save survives the failed one";
    EXPECT_EQ(ukony, 1234);
    EXPECT_EQ(act_pos, 52);
}

namespace {
// The action counter in the kept game on the disk; -1 while there is none.
int kept_ukony()
{
    std::ifstream f("autosave.ulo", std::ios::binary);
    std::string b((std::istreambuf_iterator<char>(f)), {});
    return b.size() == 768 ? static_cast<uint8_t>(b[10]) + 256 * static_cast<uint8_t>(b[11]) : -1;
}
}  // namespace

// Five actions in half a second are written together, a second after the first write; the game
// asked to end then writes the one that came after, at once; a death removes it.
TEST_F(SaveFile, KeptGameFollowsThePlayAtMostOnceASecond)
{
    hra_skoncila();  // whatever an earlier game in this process left
    install_int(mouse_click, 100);
    struct Write { uint64_t at; int ukony; };
    std::vector<Write> writes;
    uint64_t start = 0;
    int actions = 0;
    headless::set_poll_hook([&] {
        if (int k = kept_ukony(); writes.empty() || writes.back().ukony != k) writes.push_back({clock_ms(), k});
        if (start == 0) start = clock_ms();
        const uint64_t t = clock_ms() - start;
        if (actions < 5 && t >= 100u * (actions + 1)) {  // as five quick actions would
            ++ukony;
            ++actions;
        }
        if (actions == 5 && t >= 3000) {  // and one more, just before the end
            ++ukony;
            throw QuitRequest{};
        }
    });
    EXPECT_THROW(play_game(), QuitRequest);
    uchovej_hru();  // as the shutdown does
    EXPECT_EQ(kept_ukony(), 6) << "the last action is kept on the way out";
    ASSERT_EQ(writes.size(), 2u) << "one write of the new game, one of the five quick actions, nothing more";
    EXPECT_EQ(writes[0].ukony, 0) << "the new game is kept from its first pass";
    EXPECT_EQ(writes[1].ukony, 5) << "the five quick ones go in one write";
    EXPECT_GE(writes[1].at - start, 1000u);
    EXPECT_LE(writes[1].at - start, 1100u);
    EXPECT_FALSE(fs::exists("save.ulo")) << "only Save writes the save";

    hra_skoncila();
    EXPECT_EQ(kept_ukony(), -1);
}

// Before each sleep of a page that may be closed in it, the game is written as it stands in the middle
// of an action, within the second that the game loop waits; a state no game can load, or a game that
// has ended, is not.
TEST_F(SaveFile, BeforeASleepTheKeptGameIsWrittenAsItStandsWhileAGameIsOn)
{
    hra_skoncila();
    play_a_little();
    hlidej_hru();
    ASSERT_EQ(kept_ukony(), 1234);
    ++ukony;  // an action under way, its text still being typed
    hlidej_hru();
    EXPECT_EQ(kept_ukony(), 1234) << "the game loop waits a second";
    zapis_rozehranou();
    EXPECT_EQ(kept_ukony(), 1235);

    const int here = act_pos;
    act_pos = 0;  // halfway through a move, nowhere
    ++ukony;
    zapis_rozehranou();
    EXPECT_EQ(kept_ukony(), 1235) << "a state that cannot be loaded is not kept";
    act_pos = here;

    hra_skoncila();
    EXPECT_EQ(kept_ukony(), -1);
    zapis_rozehranou();
    EXPECT_EQ(kept_ukony(), -1) << "a game that has ended is not brought back";
}

// A kept game that cannot be loaded gives way to the save at once, without the popup, and is removed.
TEST_F(SaveFile, ADamagedKeptGameGivesWayToTheSave)
{
    play_a_little();
    save_game();
    std::ofstream("autosave.ulo", std::ios::binary) << std::string(768, '\xFF');
    ASSERT_EQ(vyber_hru(), Nahrani::vybrana);
    EXPECT_FALSE(fs::exists("autosave.ulo"));
    EXPECT_EQ(load_game(), 1);
    EXPECT_EQ(ukony, 1234);
    EXPECT_EQ(act_pos, 52);
}

namespace {
// The image with one change made to it and both check bytes set right for it.
UlozenaHra changed(UlozenaHra b, const std::function<void(UlozenaHra&)>& change)
{
    change(b);
    uint8_t x = 0;
    for (int i = 0; i < 766; ++i) x ^= b[i];
    b[767] = x;
    b[766] = x ^ (zapis_hru()[766] ^ zapis_hru()[767]);
    return b;
}
constexpr int slot0 = 12, skryta_of = 22;
constexpr int lying_at(int p, int i) { return 199 + 7 * p + 2 + i; }
}  // namespace

// States with good check bytes and values in range that no game played by the rules can reach.
TEST_F(SaveFile, StatesNoGameCanReachAreRefused)
{
    play_a_little();
    const UlozenaHra good = zapis_hru();
    ASSERT_TRUE(platna_hra(good));
    struct Case {
        const char* what;
        std::function<void(UlozenaHra&)> change;
    };
    const Case cases[] = {
        {"ten axes in a bag with room for ten",
         [](UlozenaHra& b) { for (int i = 0; i < 10; ++i) b[slot0 + i] = 15; b[lying_at(3, 1)] = 0; }},
        {"seven slots", [](UlozenaHra& b) { b[4] = 7; }},
        {"an item beyond the five slots without the backpack",
         [](UlozenaHra& b) { b[4] = 5; b[slot0 + 7] = 65; b[lying_at(20, 0)] = 0; }},
        {"the knife carried and still lying in the yard", [](UlozenaHra& b) { b[slot0 + 3] = 1; }},
        {"the poker carried and still hidden by the stove",
         [](UlozenaHra& b) { b[skryta_of + 3] = 4; b[lying_at(4, 3)] = 0; b[slot0 + 3] = 4; }},
        {"the boots worn and lying before the cottage", [](UlozenaHra& b) { b[lying_at(3, 2)] = 16; }},
        {"the rags worn as footwear and as clothing", [](UlozenaHra& b) { b[2] = 20; }},
        {"the newspaper worn", [](UlozenaHra& b) { b[3] = 5; b[slot0] = 20; }},
        {"boots worn as clothing", [](UlozenaHra& b) { b[3] = 16; b[2] = 17; b[slot0 + 3] = 20; }},
        {"a dragon at every place but his own",
         [](UlozenaHra& b) { for (int p = 1; p < 80; ++p) b[lying_at(p, 4)] = 175; }},
        {"the dragon outside the king's hall", [](UlozenaHra& b) { b[lying_at(78, 4)] = 175; }},
        {"a lake in the yard", [](UlozenaHra& b) { b[lying_at(4, 4)] = 61; }},
        {"the slain dragon anywhere", [](UlozenaHra& b) { b[lying_at(80, 1)] = 176; }},
        {"the mother in the hands", [](UlozenaHra& b) { b[slot0 + 3] = 7; }},
        {"the stove hiding the dragon", [](UlozenaHra& b) { b[skryta_of + 3] = 175; }},
        {"the hero where no move leads (58)", [](UlozenaHra& b) { b[1] = 58; }},
        {"the hero in the cave's unused corner 0", [](UlozenaHra& b) { b[1] = 0; }},
    };
    for (const Case& c : cases) EXPECT_FALSE(platna_hra(changed(good, c.change))) << c.what;

    // What the tables and the rules do allow.
    const Case allowed[] = {
        {"flowers by the armful", [](UlozenaHra& b) { for (int i = 3; i < 10; ++i) b[slot0 + i] = 36; }},
        {"the stone that closed the cave behind the hero", [](UlozenaHra& b) { b[lying_at(52, 0)] = 133; b[1] = 53; }},
        {"the fireplace, carried, lit in the hands and put down at home",
         [](UlozenaHra& b) { b[lying_at(24, 0)] = 0; b[lying_at(1, 4)] = 79; }},
        {"the hero on the dragon's mountain", [](UlozenaHra& b) { b[1] = 80; }},
    };
    for (const Case& c : allowed) EXPECT_TRUE(platna_hra(changed(good, c.change))) << c.what;
}

TEST_F(SaveFile, CounterStopsAtTheLargestTheFileHolds)
{
    for (int32_t n : {65535, 65536, 70000, 1 << 30}) {
        data_init();
        ukony = n;
        const UlozenaHra b = zapis_hru();
        ASSERT_TRUE(platna_hra(b));
        data_init();
        obnov_hru(b);
        EXPECT_EQ(ukony, 65535) << n << " actions";
    }
}

TEST_F(SaveFile, ALinkPlantedBesideTheSaveIsNeverWrittenThrough)
{
    std::ofstream("victim") << "keep me";
    fs::create_symlink("victim", "save.ulo.new");
    play_a_little();
    save_game();
    std::ifstream in("victim");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
    EXPECT_EQ(fs::file_size("save.ulo"), 768u);
    EXPECT_TRUE(fs::is_symlink("save.ulo.new")) << "a name that is not ours is left alone";
}

TEST_F(SaveFile, TemporariesOfAKilledGameAreNeverReadAndGoWithTheNextSave)
{
    const std::string stale = "save.ulo.0a1b2c3d.tmp", busy = "save.ulo.99999999.tmp";
    play_a_little();
    const UlozenaHra b = zapis_hru();
    std::ofstream(stale, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
    std::ofstream(busy, std::ios::binary) << "being written";
    std::ofstream("save.ulo.keep") << "someone else's";
    int held = ::open(busy.c_str(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);  // as the writer of another running game holds it

    install_int(mouse_click, 100);
    headless::set_poll_hook([] { press_at(mouse_x, mouse_y); });
    EXPECT_EQ(load_game(), 0) << "only save.ulo is a save";
    play_a_little();
    save_game();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(busy)) << "a temporary still being written is left to its writer";
    EXPECT_TRUE(fs::exists("save.ulo.keep"));
    ::close(held);
    EXPECT_EQ(load_game(), 1);
}

// Two games saving into one folder as fast as they can while a third reads: the save is always one of
// the two, whole.
TEST_F(SaveFile, TwoGamesSavingAtOnceAlwaysLeaveOneWholeSave)
{
    data_init();
    const UlozenaHra first = zapis_hru();
    play_a_little();
    const UlozenaHra second = zapis_hru();
    save_game();
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            data_init();
            if (w == 1) play_a_little();
            headless::set_poll_hook([] { ::_exit(3); });  // the save-error popup
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (std::chrono::steady_clock::now() < end) save_game();
            ::_exit(0);
        }
        writers.push_back(pid);
    }
    int reads = 0, bad = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
        std::ifstream in("save.ulo", std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        UlozenaHra b{};
        const bool whole = bytes.size() == b.size();
        if (whole) std::copy(bytes.begin(), bytes.end(), b.begin());
        if (!whole || (b != first && b != second)) ++bad;
        ++reads;
    }
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
    }
    EXPECT_EQ(bad, 0) << "of " << reads << " reads";
    EXPECT_GT(reads, 100);
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "no temporary is left";
}

namespace {
struct SavedOnTheWay : ::testing::Test {
    ScratchFolder folder{"saved-on-the-way"};
    // As in a new process, the first pass of the game keeps it: an earlier run in this process may
    // have kept its own game at a time the replay's clock, started again at 0, has not reached.
    SavedOnTheWay() { zahod_rozehranou(); }
};

// The script with a save and a load of it before every verb: the game goes on from its own save each
// time, so every save it writes on the way must load, and the rest of the script must still hold.
std::string saving_before_every_verb(const std::string& script, int& saves)
{
    std::istringstream in(script);
    std::string out, line;
    saves = 0;
    while (std::getline(in, line)) {
        for (const char* verb : {"go", "take", "drop", "examine", "use", "talk", "hint"})
            if (line == verb) {
                out += "save\nload\nchoose 1\nexpect screen game\nwait 100\n";  // the save, not the kept game; the loaded place is drawn first
                ++saves;
            }
        out += line + "\n";
    }
    return out;
}
}  // namespace

TEST_F(SavedOnTheWay, EverySaveOfTheWinningGameAndOfTheWalksLoadsAndPlaysOn)
{
    for (const char* name : {"victory", "walk_church", "walk_examine", "walk_gorge", "walk_lake",
                             "walk_over_the_gorge", "use_at_home", "take_at_home"}) {
        std::ifstream f(std::string(TEST_DIR "/replays/") + name + ".replay");
        const std::string script((std::istreambuf_iterator<char>(f)), {});
        ASSERT_FALSE(script.empty()) << name;
        int saves = 0;
        const std::string changed = saving_before_every_verb(script, saves);
        std::ostringstream out, err;
        EXPECT_EQ(prehraj(changed, {"-nosound"}, out, err), 0) << name << ":\n" << out.str() << err.str();
        EXPECT_GT(saves, 0) << name;
    }
}
