// What the player may set and the game keeps in settings.ini beside window.ini: the music's volume,
// muting while the window is in the background, the text speed, the picture's scale, the language and
// whether the game is read aloud.
// A plain file a player may edit; keys and sections this version does not know are kept as they are.
// A browser keeps the same keys in localStorage, an item each (web/settings_store.cpp).
#pragma once

#include <string>
#include <utility>
#include <vector>

enum class TextSpeed { designed, fast, instant };
enum class PictureScale { sharp, fill };
enum class Language { automatic, cs, en };

struct Settings {
    int music = 100;              // percent, 0-100 in steps of 10
    bool mute_unfocused = false;  // silent while the window is not focused
    TextSpeed text_speed = TextSpeed::designed;
    PictureScale picture = PictureScale::sharp;
    Language lang = Language::automatic;
    bool speech = false;  // the game's texts read aloud
    bool operator==(const Settings&) const = default;
};

// The settings in effect: settings.ini's, with what this run's arguments set for it alone.
const Settings& settings();
// Reads settings.ini (the defaults when it is missing, damaged or not ours); done once at start-up.
void load_settings();
// Writes settings.ini whole, atomically, with whatever unknown lines it had, and the player's own
// values: never one that only this run's arguments set. False when it cannot.
bool save_settings();
// The keys that differ from the defaults, as set_setting names and takes them (for the recorder).
std::vector<std::pair<std::string, std::string>> changed_settings();
// Whether set_setting would take this key and value (the replay checks its scripts with it).
bool valid_setting(const std::string& key, const std::string& value);
// Takes all of them at once (the settings popup's change): the keys that change are the player's
// from now on, the others keep what the file had. The sound follows at once, the picture at the next
// frame.
void change_settings(const Settings& s);
// Sets one key, named SECTION.KEY (sound.music, text.speed, ...), from its text as the file has it;
// false for an unknown key or a value it cannot take. The sound follows at once.
bool set_setting(const std::string& key, const std::string& value);
// Sets one key as set_setting does, for this run alone (-speech): settings.ini keeps what it had until
// the player changes that key himself.
bool set_setting_for_run(const std::string& key, const std::string& value);
