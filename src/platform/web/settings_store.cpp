// The settings in a browser: each key of settings.ini is an item of the page's localStorage, named
// SECTION.KEY and holding the value as the file writes it (sound.music = "70"). They are read as the
// text of a settings.ini, so that one parser judges both; items of other names are the page's own.
#include <emscripten.h>

#include "platform/settings_file.h"

namespace {
// settings.ini's text made from the items, -1 without localStorage (a page may be refused it).
EM_JS(int, kept_settings_length, (), {
    try {
        const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
        const word = (w) => w.length > 0 && [...w].every((c) => letters.includes(c));
        const sections = {};
        for (let i = 0; i < localStorage.length; ++i) {
            const name = localStorage.key(i), parts = name.split(".");
            if (parts.length !== 2 || !word(parts[0]) || !word(parts[1])) continue;
            const value = [...localStorage.getItem(name)].map((c) => (c < " " ? " " : c)).join("");
            (sections[parts[0]] = sections[parts[0]] || []).push(parts[1] + " = " + value);
        }
        let text = "";
        for (const s in sections) text += "[" + s + "]\n" + sections[s].join("\n") + "\n";
        Module.keptSettings = text;
        return lengthBytesUTF8(text);
    } catch (error) {
        return -1;
    }
});

EM_JS(void, copy_kept_settings, (char* to, int size), { stringToUTF8(Module.keptSettings, to, size); });

// Each "key = value" line under its [section] becomes the item SECTION.KEY; 0 when it cannot be kept.
EM_JS(int, keep_settings_text, (const char* text), {
    try {
        let section = "";
        for (const raw of UTF8ToString(text).split("\n")) {
            const line = raw.trim();
            if (line.startsWith("[") && line.endsWith("]")) {
                section = line.slice(1, -1);
            } else if (section && line.includes("=") && line[0] !== ";" && line[0] !== "#") {
                const eq = line.indexOf("=");
                let value = line.slice(eq + 1);
                for (const mark of [";", "#"]) if (value.includes(mark)) value = value.slice(0, value.indexOf(mark));
                localStorage.setItem(section + "." + line.slice(0, eq).trim(), value.trim());
            }
        }
        return 1;
    } catch (error) {
        console.warn("KRALOVANKA: the settings cannot be kept", error);
        return 0;
    }
});
}  // namespace

namespace platform_detail::settings_file {
std::optional<std::string> read_kept()
{
    const int n = kept_settings_length();
    if (n < 0 || static_cast<size_t>(n) > max_file) return std::nullopt;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    copy_kept_settings(text.data(), n + 1);
    text.resize(static_cast<size_t>(n));
    return text;
}

bool keep(const std::string& text) { return keep_settings_text(text.c_str()) == 1; }
}  // namespace platform_detail::settings_file
