// What a gamepad's buttons mean: each becomes a key, so that the game has one way of reading keys.
// The window turns a button into that key's events; the replay's `pad BUTTON` into its `key NAME`.
// The names are SDL's: a controller button's (SDL_GameControllerGetStringForButton) and a key's
// (SDL_GetKeyName), so that this table needs no SDL to be read.
#pragma once

#include <array>
#include <string_view>

struct PadKey {
    std::string_view button;  // the controller button
    std::string_view key;     // the key it becomes
    bool repeats;             // held, it repeats as a held arrow key does
};

inline constexpr std::array<PadKey, 9> pad_keys{{
    {"a", "Return", false},     // presses the focused button
    {"b", "Escape", false},     // goes back: a popup closes without a choice
    {"start", "Escape", false}, // on the game screen: asks to quit
    {"back", "F1", false},      // the screen that lists the keys
    {"y", "F2", false},         // the settings
    {"dpup", "Up", true},
    {"dpdown", "Down", true},
    {"dpleft", "Left", true},
    {"dpright", "Right", true},
}};

// The row of a button by its name, or nullptr when the game gives it no meaning.
constexpr const PadKey* pad_key(std::string_view button)
{
    for (const PadKey& k : pad_keys)
        if (k.button == button) return &k;
    return nullptr;
}
