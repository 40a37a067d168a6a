// The pictures of data.dat, each drawn by code (tools/mkdata).
#pragma once

#include <string>

#include "platform/platform.h"
#include "rovadedu.h"

struct Fonts {
    const FONT& game;        // object 2, for every label
    std::string serif_bold;  // the TrueType file of the title lettering
};

BITMAP draw_title(const Fonts& f, Jazyk j);  // object 3, or 13 in English
BITMAP draw_title_scene();                  // object 3's landscape and castle, without lettering or menu
BITMAP draw_game_screen(const Fonts& f, Jazyk j);  // object 8, or 15
BITMAP draw_quit_popup(const Fonts& f, Jazyk j);   // object 5, or 14
BITMAP draw_error_popup(const Fonts& f, bool load, Jazyk j);  // objects 0 (load) and 1 (save), or 11 and 12
BITMAP draw_title_strip();                  // object 9
BITMAP draw_pointer(bool over_click);       // objects 6 and 7

// Title lettering in gold with an outline and a shadow, centred on cx with its top at y.
void gold_lettering(BITMAP& b, const std::string& ttf, int pixels, const char* ascii, int cx, int y);
