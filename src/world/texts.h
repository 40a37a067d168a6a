// The written content of the world, kept apart from the tables' numbers so that it reads as prose.
// Each entry names the location or item it belongs to; the tables pick them up by that number.
// A list ends with an entry numbered 0. A location or item without an entry has empty texts.
#pragma once

#include "rovadedu.h"

struct TextyMista {
    int cislo;                    // location number
    Text popis = ""_w;            // description
    std::array<Text, 2> pomoc{""_w, ""_w};  // hints, selected by pomoc_stav
    std::array<Text, 2> mluv{""_w, ""_w};   // talk, selected by mluv_stav
};

struct TextyVeci {
    int cislo;                                  // item number
    Text popis = ""_w;                          // every Examine but the revealing one
    Text popis_skryta = ""_w;                   // the Examine that finds the hidden item
    std::array<Text, 3> pouzij_text{""_w, ""_w, ""_w};  // Use succeeded on cil[k]
    Text nejde_text = ""_w;                     // Use with none of the targets present
};
