// settings.ini: its keys and values, what a damaged or foreign file gives, the lines of newer versions
// kept across a write, and the file read and written where the game keeps it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/settings_file.h"
#include "text_file.h"

namespace fs = std::filesystem;
namespace file = platform_detail::settings_file;

namespace {
// Gets the values of a text that is meant to parse. A gtest ASSERT cannot be used in a function
// that returns a value, so a refused text is reported by EXPECT and the defaults are handed back
// for the caller's checks to go on with.
Settings parsed(const std::string& text)
{
    auto p = file::parse(text);
    EXPECT_TRUE(p) << text;
    return p ? p->values : Settings{};
}
}  // namespace

TEST(SettingsFile, EveryKeyTakesItsValuesAndRefusesOthers)
{
    // One text mixes the spellings a hand-edited file may have: spaces round the equals sign or
    // none, a remark after a value, and section lines ending in CR LF among lines ending in LF.
    const Settings set = parsed("[sound]\nmusic = 40 ; quieter\nmute_unfocused=1\n[text]\nspeed = instant\n"
                                "[picture]\r\nscale = fill\r\n[language]\nlang = en\n");
    EXPECT_EQ(set.music, 40);
    EXPECT_TRUE(set.mute_unfocused);
    EXPECT_EQ(set.text_speed, TextSpeed::instant);
    EXPECT_EQ(set.picture, PictureScale::fill);
    EXPECT_EQ(set.lang, Language::en);
    EXPECT_EQ(parsed("[text]\nspeed = fast\n").text_speed, TextSpeed::fast);
    EXPECT_EQ(parsed("[sound]\nmusic = 0\n").music, 0);
    EXPECT_EQ(parsed("# nothing set\n"), Settings{}) << "a missing key keeps its default";

    struct Case {
        const char *section, *key, *value;
        bool good;
    };
    // The refusals differ in kind: 55 lies within 0-100 but is no multiple of 10, "5O" ends in a
    // letter, "Instant" differs only in case, and music is a known key under the wrong section.
    const Case cases[] = {
        {"sound", "music", "100", true},        {"sound", "music", "110", false},   {"sound", "music", "55", false},
        {"sound", "music", "-10", false},       {"sound", "music", "", false},      {"sound", "music", "5O", false},
        {"sound", "mute_unfocused", "2", false}, {"sound", "mute_unfocused", "yes", false},
        {"text", "speed", "slow", false},       {"text", "speed", "Instant", false}, {"picture", "scale", "smooth", false},
        {"language", "lang", "de", false},      {"language", "lang", "auto", true}, {"text", "music", "10", false},
        {"sound", "volume", "10", false},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so no value accepted earlier is carried into the next.
        Settings s;
        EXPECT_EQ(file::set(s, c.section, c.key, c.value), c.good) << c.section << "." << c.key << " " << c.value;
    }
}

TEST(SettingsFile, ADamagedOrForeignFileGivesNothing)
{
    // One bad line costs the whole file, even where the other lines are good. The literal is split
    // after \x7f because the E of ELF is a hex digit and would be taken into the escape.
    for (const char* text : {"[sound]\nmusic = 55\n", "[sound]\nmusic = 10\nmusic = 20\n", "music = 10\n",
                             "[sound\nmusic = 10\n", "[sound]\njust words\n", "[sound]\n= 10\n",
                             "\x7f" "ELF\x02\x01\x01", "<html><body>settings</body></html>\n"})
        EXPECT_FALSE(file::parse(text)) << text;
    // The length is given because the text holds a zero byte: 8 bytes of section line, 10 of key
    // and value, the zero and the line end make 20. Built without it, the string would stop at the
    // zero and be a good file.
    EXPECT_FALSE(file::parse(std::string("[sound]\nmusic = 10\0\n", 20)));
    EXPECT_FALSE(file::parse(std::string(file::max_file + 1, '#')));
}

TEST(SettingsFile, LinesOfNewerVersionsAreKeptAndTheFileReadsBackTheSame)
{
    const std::string text = "# my settings\n[sound]\nmusic = 30\nvoices = 8\n[video]\nvsync = 1\n; mine\n"
                             "[text]\nspeed = fast\nfont = large\n";
    auto p = file::parse(text);
    ASSERT_TRUE(p);
    // The text has no [picture] section, so the writer has to add one and not just echo the lines
    // it read.
    p->values.picture = PictureScale::fill;
    const std::string written = file::format(*p);
    for (const char* line : {"# my settings\n", "voices = 8\n", "[video]\nvsync = 1\n; mine\n", "font = large\n"})
        EXPECT_NE(written.find(line), std::string::npos) << line << " lost from\n" << written;
    // Moved below another section line, the key would belong to that section at the next read.
    EXPECT_LT(written.find("voices = 8"), written.find("[text]")) << "a key stays in its section";
    auto again = file::parse(written);
    ASSERT_TRUE(again) << written;
    EXPECT_EQ(again->values, p->values);
    // Writing what was just read back gives the same bytes, so repeated saves do not make the file
    // grow or shuffle its lines.
    EXPECT_EQ(file::format(*again), written);
    // Ours alone: every key, with the values the file documents beside it.
    EXPECT_EQ(file::format({}), "# KRALOVANKA: the player's settings\n[sound]\nmusic = 100    ; 0-100, in steps of 10\n"
                                "mute_unfocused = 0    ; 0 or 1\n[text]\nspeed = designed    ; designed, fast or instant\n"
                                "[picture]\nscale = sharp    ; sharp or fill\n[language]\nlang = auto    ; auto, cs or en\n"
                                "[speech]\non = 0    ; 0 or 1: the game read aloud\n");
}

// Points the settings at a scratch folder through XDG_CONFIG_HOME, which is process-wide, so each
// test must put it back. The process id in the folder's name keeps test processes running at the
// same time apart.
struct SettingsIni : ::testing::Test {
    const fs::path config = fs::temp_directory_path() / ("kralovanka-settings-ini-" + std::to_string(::getpid()));
    const fs::path path = config / "kralovanka" / "settings.ini";
    std::string old;
    void SetUp() override
    {
        // Copied into a string before setenv, which may invalidate the pointer getenv gave.
        if (const char* v = std::getenv("XDG_CONFIG_HOME")) old = v;
        fs::remove_all(config);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override
    {
        fs::remove_all(config);
        old.empty() ? unsetenv("XDG_CONFIG_HOME") : setenv("XDG_CONFIG_HOME", old.c_str(), 1);
        // The loaded settings outlive the test, so they are read again, after the variable is
        // restored; otherwise a value such as music 70 would leak into later tests.
        load_settings();
    }
    void write(const std::string& text) { write_text(path, text); }
    std::string read() { return read_text(path); }
};

TEST_F(SettingsIni, IsReadBesideWindowIniAndWrittenWholeWithWhatItDidNotKnow)
{
    load_settings();
    EXPECT_EQ(settings(), Settings{}) << "no file: the defaults";
    // The speed is set only here, in the file, so finding it after the save shows that values not
    // touched by set_setting are written too.
    write("[text]\nspeed = instant\n[future]\nthing = 1\n");
    load_settings();
    EXPECT_EQ(settings().text_speed, TextSpeed::instant);
    EXPECT_TRUE(set_setting("sound.music", "70"));
    EXPECT_FALSE(set_setting("sound.music", "75"));
    EXPECT_FALSE(set_setting("music", "70"));
    EXPECT_FALSE(set_setting("sound.loudness", "70"));
    EXPECT_EQ(settings().music, 70) << "a refused value changes nothing";
    ASSERT_TRUE(save_settings());
    const std::string text = read();
    EXPECT_NE(text.find("music = 70"), std::string::npos) << text;
    EXPECT_NE(text.find("[future]\nthing = 1\n"), std::string::npos) << text;
    EXPECT_TRUE(temporaries_of(path.string()).empty());
    load_settings();
    EXPECT_EQ(settings().music, 70);
    EXPECT_EQ(settings().text_speed, TextSpeed::instant);
}

TEST_F(SettingsIni, ADamagedFileGivesTheDefaultsAndAFolderOrHugeFileIsNotRead)
{
    // The good speed stands before the bad music value, so a reader that applied lines as it went
    // would leave instant behind.
    write("[text]\nspeed = instant\n[sound]\nmusic = loud\n");
    load_settings();
    EXPECT_EQ(settings(), Settings{});
    // The 23 bytes in front put the file over max_file, and they are valid: reading just the first
    // part of it would show as instant.
    write("[text]\nspeed = instant\n" + std::string(file::max_file, '#'));
    load_settings();
    EXPECT_EQ(settings(), Settings{});
    // The file has to go first, as create_directories cannot make a folder where a file has the
    // name.
    fs::remove(path);
    fs::create_directories(path);
    load_settings();
    EXPECT_EQ(settings(), Settings{});
    EXPECT_FALSE(save_settings()) << "a folder in the file's place is not written over";
}
