// settings.ini: read once at start-up, written whole when the player changes something. One table of
// keys serves the file, the replay's `set` and the defaults.
#include "platform/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/internal.h"
#include "platform/settings_file.h"

namespace platform_detail::settings_file {
namespace {
// Finds v among the words and hands back its position as the enum's value: "instant" is at index 2
// of speeds, so out becomes E(2). With no match out keeps what it had, so a refused value changes
// no setting.
template <typename E, size_t N>
bool word(std::string_view v, const std::array<const char*, N>& words, E& out)
{
    for (size_t i = 0; i < N; ++i)
        if (v == words[i]) {
            out = static_cast<E>(i);
            return true;
        }
    return false;
}

// In these three tables the position is the enum's number, both when word reads and when a getter
// indexes, so a reordered or inserted word changes what a stored setting means.
constexpr std::array<const char*, 3> speeds = {"designed", "fast", "instant"};
constexpr std::array<const char*, 2> scales = {"sharp", "fill"};
constexpr std::array<const char*, 3> languages = {"auto", "cs", "en"};

// One setting. set checks the whole value before it stores and returns false with the Settings
// untouched; get gives the text form that set reads back, which lets the functions below compare
// and copy settings as text.
struct Key {
    const char* section;
    const char* name;
    bool (*set)(Settings&, std::string_view);
    std::string (*get)(const Settings&);
    const char* note;  // the comment the file carries beside the key
};
bool set_flag(std::string_view v, bool& out)
{
    if (v != "0" && v != "1") return false;
    out = v == "1";
    return true;
}

// Keys of one section must stand next to each other: format writes a header wherever the section
// differs from the previous entry's, so a split section would get its header and kept lines twice.
constexpr std::array<Key, 6> keys = {{
    {"sound", "music",
     [](Settings& s, std::string_view v) {
         int n = -1;
         auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), n);
         // The number must fill the whole value and be a step of ten: "70" passes, while "70%"
         // stops short of the end, "75" leaves a remainder and an empty value gives an error.
         if (e != std::errc() || p != v.data() + v.size() || n < 0 || n > 100 || n % 10 != 0) return false;
         s.music = n;
         return true;
     },
     [](const Settings& s) { return std::to_string(s.music); }, "0-100, in steps of 10"},
    {"sound", "mute_unfocused",
     [](Settings& s, std::string_view v) { return set_flag(v, s.mute_unfocused); },
     [](const Settings& s) { return std::string(s.mute_unfocused ? "1" : "0"); }, "0 or 1"},
    {"text", "speed", [](Settings& s, std::string_view v) { return word(v, speeds, s.text_speed); },
     [](const Settings& s) { return std::string(speeds[static_cast<size_t>(s.text_speed)]); }, "designed, fast or instant"},
    {"picture", "scale", [](Settings& s, std::string_view v) { return word(v, scales, s.picture); },
     [](const Settings& s) { return std::string(scales[static_cast<size_t>(s.picture)]); }, "sharp or fill"},
    {"language", "lang", [](Settings& s, std::string_view v) { return word(v, languages, s.lang); },
     [](const Settings& s) { return std::string(languages[static_cast<size_t>(s.lang)]); }, "auto, cs or en"},
    {"speech", "on", [](Settings& s, std::string_view v) { return set_flag(v, s.speech); },
     [](const Settings& s) { return std::string(s.speech ? "1" : "0"); }, "0 or 1: the game read aloud"},
}};

// The pointer leads into the constant table, so it stays valid and also serves as the key's
// identity when parse looks for duplicates.
const Key* find_key(std::string_view section, std::string_view name)
{
    auto k = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return section == k.section && name == k.name; });
    return k == keys.end() ? nullptr : &*k;
}

// Asks about the section alone: an unknown key in a known section is written back with that
// section, not among the foreign ones.
bool ours(std::string_view section)
{
    return std::any_of(keys.begin(), keys.end(), [&](const Key& k) { return section == k.section; });
}

std::string_view trim(std::string_view s)
{
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// A section whose header comes twice is merged into one entry. The reference holds only until the
// next new section is added, since the vector may then move its elements.
Section& section_named(std::vector<Section>& kept, const std::string& name)
{
    auto s = std::find_if(kept.begin(), kept.end(), [&](const Section& s) { return s.name == name; });
    if (s != kept.end()) return *s;
    kept.push_back({name, {}});
    return kept.back();
}
}  // namespace

std::vector<std::pair<std::string, std::string>> changed(const Settings& s)
{
    std::vector<std::pair<std::string, std::string>> out;
    for (const Key& k : keys)
        if (k.get(s) != k.get(Settings{})) out.emplace_back(std::string(k.section) + "." + k.name, k.get(s));
    return out;
}

// Copies into kept just the keys that differ between before and after; the rest of kept stays as
// it was.
void take_changed(Settings& kept, const Settings& before, const Settings& after)
{
    for (const Key& k : keys)
        if (k.get(after) != k.get(before)) k.set(kept, k.get(after));
}

bool set(Settings& s, const std::string& section, const std::string& key, const std::string& value)
{
    const Key* k = find_key(section, key);
    return k != nullptr && k->set(s, value);
}

// All or nothing: one malformed line or bad value refuses the whole text. Keys the text does not
// mention keep their defaults, and unknown ones are kept as lines for format to write back.
std::optional<Parsed> parse(const std::string& text)
{
    if (text.size() > max_file || text.find('\0') != std::string::npos) return std::nullopt;
    Parsed p;
    std::string section;  // "" before the first header
    std::vector<const Key*> seen;
    std::istringstream lines(text);
    for (std::string raw; std::getline(lines, raw);) {
        // getline removes only the newline, so a file with CRLF endings still carries the carriage
        // return here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const std::string_view line = trim(raw);
        if (line.empty() || line[0] == '#' || line[0] == ';') {
            section_named(p.kept, section).lines.push_back(raw);
            continue;
        }
        if (line.front() == '[') {
            // The only brackets allowed are the first and last characters, with a name between
            // them: "[]", "[a]b]" and "[a] ; note" are all refused.
            if (line.back() != ']' || line.size() < 3 || line.find_first_of("[]", 1) != line.size() - 1) return std::nullopt;
            section = std::string(line.substr(1, line.size() - 2));
            // Recorded even if no line follows, so that an empty foreign section is written back
            // too.
            section_named(p.kept, section);
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos || section.empty()) return std::nullopt;
        const std::string_view name = trim(line.substr(0, eq));
        if (name.empty()) return std::nullopt;
        const Key* k = find_key(section, name);
        if (k == nullptr) {
            section_named(p.kept, section).lines.push_back(raw);  // a newer version's key
            continue;
        }
        std::string_view value = line.substr(eq + 1);
        // Cuts off the note that format puts after the value: "70    ; 0-100, in steps of 10"
        // becomes "70".
        value = trim(value.substr(0, value.find_first_of(";#")));
        // A known key given twice refuses the file, even with the same value.
        if (std::find(seen.begin(), seen.end(), k) != seen.end() || !k->set(p.values, value)) return std::nullopt;
        seen.push_back(k);
    }
    return p;
}

// Order of the result: the lines before the first header, the table's sections with their kept
// lines after the keys, then the foreign sections in the order they were first met. Comments
// inside a known section therefore move below its keys.
std::string format(const Parsed& p)
{
    std::string out;
    auto lines_of = [&](const std::string& name) {
        for (const Section& s : p.kept)
            if (s.name == name)
                for (const std::string& l : s.lines) out += l + "\n";
    };
    lines_of("");
    // Written only when nothing stood before the first header; parse keeps it as such a line
    // afterwards, so it is not added again.
    if (out.empty()) out = "# KRALOVANKA: the player's settings\n";
    for (size_t i = 0; i < keys.size(); ++i) {
        const Key& k = keys[i];
        if (i == 0 || std::string_view(keys[i - 1].section) != k.section) {
            // A new section begins, so the previous one's kept lines go out before its header; the
            // last section has no successor and gets its lines after the loop.
            if (i > 0) lines_of(keys[i - 1].section);
            out += std::string("[") + k.section + "]\n";
        }
        out += std::string(k.name) + " = " + k.get(p.values) + "    ; " + k.note + "\n";
    }
    lines_of(keys.back().section);
    for (const Section& s : p.kept)
        if (!s.name.empty() && !ours(s.name)) {
            out += "[" + s.name + "]\n";
            for (const std::string& l : s.lines) out += l + "\n";
        }
    return out;
}
}  // namespace platform_detail::settings_file

namespace {
namespace file = platform_detail::settings_file;
file::Parsed current;  // what the file keeps: the player's own choices
Settings in_effect;    // those, with what this run's arguments laid over them
}  // namespace

const Settings& settings() { return in_effect; }

// Starts over from the file, dropping what set_setting_for_run laid on top, so a run's arguments
// have to be applied after it. If there is no text or parse refuses it, the defaults hold.
void load_settings()
{
    current = {};
    if (const std::optional<std::string> text = file::read_kept())
        if (auto p = file::parse(*text)) current = std::move(*p);
    in_effect = current.values;
    platform_detail::sound::level_changed();
}

// Writes current, not in_effect, so values set for this run alone stay out of the file.
bool save_settings() { return file::keep(file::format(current)); }

namespace {
// Splits at the first dot: "sound.music" is section "sound", key "music". A key without a dot is
// refused.
bool set_in(Settings& s, const std::string& key, const std::string& value)
{
    const size_t dot = key.find('.');
    return dot != std::string::npos && file::set(s, key.substr(0, dot), key.substr(dot + 1), value);
}
}  // namespace

std::vector<std::pair<std::string, std::string>> changed_settings() { return file::changed(in_effect); }

bool valid_setting(const std::string& key, const std::string& value)
{
    Settings scratch;
    return set_in(scratch, key, value);
}

void change_settings(const Settings& s)
{
    // Only the keys that change become the player's: the others keep what the file had, however this
    // run's arguments set them.
    file::take_changed(current.values, in_effect, s);
    // Must come after take_changed, which needs the old in_effect to see what changed. With 70 in
    // the file and 30 for this run, changing only the text speed leaves 70 in current.
    in_effect = s;
    platform_detail::sound::level_changed();
}

bool set_setting(const std::string& key, const std::string& value)
{
    // The same check serves both copies, so once in_effect has accepted the value, current accepts
    // it too.
    if (!set_in(in_effect, key, value)) return false;
    set_in(current.values, key, value);
    platform_detail::sound::level_changed();
    return true;
}

bool set_setting_for_run(const std::string& key, const std::string& value)
{
    if (!set_in(in_effect, key, value)) return false;
    platform_detail::sound::level_changed();
    return true;
}
