// settings.ini's text and back, for the settings and their tests; the game never includes this.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/settings.h"

namespace platform_detail::settings_file {
inline constexpr size_t max_file = 65536;  // ours is a few hundred bytes; anything far larger is not ours
// The lines of the file that are not ours (unknown keys, comments, unknown sections), kept in the order
// they came under the section they stood in; the section named "" is what came before any header.
struct Section {
    std::string name;
    std::vector<std::string> lines;
};
struct Parsed {
    Settings values;
    std::vector<Section> kept;
};
// A text that is not a whole, sound settings.ini gives nothing.
std::optional<Parsed> parse(const std::string& text);
std::string format(const Parsed& p);
// The keys whose values differ from the defaults: SECTION.KEY and the value's text.
std::vector<std::pair<std::string, std::string>> changed(const Settings& s);
// Where the text is kept: settings.ini beside window.ini (settings_store.cpp), or a browser's
// localStorage, one item for each key, named SECTION.KEY (web/settings_store.cpp). Nothing when there
// is none or it cannot be read; keep is false when the text cannot be kept.
std::optional<std::string> read_kept();
bool keep(const std::string& text);
// Into kept, each key whose value after differs from before.
void take_changed(Settings& kept, const Settings& before, const Settings& after);
// One key from its text; false for an unknown key or a bad value.
bool set(Settings& s, const std::string& section, const std::string& key, const std::string& value);
}  // namespace platform_detail::settings_file
