// The words each edition's pictures carry: the title band, the headings, the popups' lines and every
// button's label, in Windows-1250 as the font draws them.
#pragma once

#include <string>

#include "format/cp1250.h"
#include "layout.h"
#include "rovadedu.h"
#include "shell/screen_words.h"
#include "world/en/screens.h"

struct Words {
    Text pruh, mas_u_sebe, ukony;  // the popups' words are shell/popup_words.h's
};

inline const Words& words(Jazyk j)
{
    static const Words cs{"Pohádka o drakovi, princezně a půlce království"_w, "Máš u sebe:"_w, "Úkony:"_w};
    static const Words en{en::titul_pruh, en::mas_u_sebe, en::ukony};
    return j == Jazyk::en ? en : cs;
}

// A button's label as the font draws it.
inline std::string label(const Tlacitko& t, Jazyk j) { return utf8_to_cp1250(popisek(t, j)); }
