// The replay's script language: one command a line, '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout.h"

enum class Prikaz {
    stisk,  // a press by its row's word (layout.h): go, title new, choose K, continue, ...
    key,    // a key by its SDL name: key Return, key Shift+Tab; or the key a pad's button is: pad a
    click, repeat, wait, seed, language, set, shot,
    expect_screen, expect_pos, expect_ukony, expect_carried, expect_not_carried, expect_worn, expect_lies,
    expect_text, expect_said, expect_file, expect_missing, expect_exit,
};

struct Radek {
    int cislo = 0;       // line number in the script, from 1
    std::string zdroj;   // the line as written, for messages
    Prikaz prikaz{};
    Stisk stisk = Stisk::zadne;  // of a press
    int64_t a = 0, b = 0;  // numbers (64 bits on every system): coordinates, milliseconds, item, size, K of choose
    std::string text;    // screen name, file name, substring, label, the source a seed is for, a setting's key,
                         // the language
    std::string hodnota; // the value a setting is given
    KeyPress klavesa;    // of a key
    char ctrl = 0;       // of Ctrl and a letter: the speech's key, which the window keeps from the game
};

struct Skript {
    std::vector<Radek> radky;
    std::string chyba;  // empty when the whole script could be read
};

// The script's longest waiting, summed over its waits, and its most presses, repeats included: a
// script from anyone ends in minutes of real time, or is refused.
inline constexpr int64_t nejdelsi_cekani = 24LL * 60 * 60 * 1000;  // a day of game time
inline constexpr int64_t nejvic_stisku = 1000000;                  // a press waits for a watcher tick: about a day

Skript precti_skript(const std::string& obsah);
// Whether name may be written or looked at by a script: a relative path below the working folder
// (no "..", nothing absolute, no drive, no backslash). The links on the way are checked when it runs.
bool jmeno_ve_slozce(const std::string& name);
