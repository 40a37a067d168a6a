// Where every press enters the game: the loops ask here for the press that what they wait in acts
// on, and here each press is recorded. The pointer is the truth of it: a press is the left button
// over a clickable pixel of a row's area (layout.h; a choice popup's row anywhere in its band), and a
// press named otherwise, by the replay's script or a key, is the pointer brought to a clickable pixel
// of it and pressed there. A choice popup also closes without a choice, by Esc or the right button.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "layout.h"

// The popup with rows that is open now (the choice popup, or the settings), for whoever must find its
// rows; rows is empty when none is.
struct OtevrenaVolba {
    int x0 = 0, y0 = 0, w = 0;       // the popup's top-left corner and width on the screen
    int prvni_y = 0, rozestup = 23;  // top of row 0 on the screen, and the rows' pitch
    std::vector<std::string> rows;   // the rows' texts, UTF-8
    Cekani kde = Cekani::volba;      // what waits on its rows
    uint64_t cislo = 0;              // which popup this is: each one opened gets the next number
    uint64_t stisky = 0;             // left_presses() as it opened: a button held since is no press in it

    // Row k's band, its text's line.
    Obdelnik pas(int k) const { return {x0, prvni_y + rozestup * k, x0 + w - 1, prvni_y + rozestup * (k + 1) - 1}; }
    // The row a press at y chooses: the one whose band holds it, the first from the top of the
    // popup; rows.size() below the last band, in the strip that belongs to no row.
    int radek_pod(int y) const;
};
const OtevrenaVolba& otevrena_volba();
// The choice popup tells while it waits, and when it has closed.
void otevri_volbu(OtevrenaVolba v);
void zavri_volbu();

// Polls once; the press that what waits in kde acts on now, recorded, or Stisk::zadne.
Stisk stisk(Cekani kde);
// Polls until what waits in kde has a press, and returns it.
Stisk cekej_na_stisk(Cekani kde);
// Polls until any key or a press of the left button, which it takes and records nowhere: a screen
// that only shows something and changes nothing (the keys'). The key it took (Key::none for a click).
KeyPress cekej_na_cokoli();

// Where a press of s (for volba: of row radek) lands on the screen as it is now: the first position,
// row by row from the top-left of its area as the pointer's range cuts it, that no earlier row of
// its wait claims and whose 8x8 probe touches the clickable colour. False when there is none.
bool kam_stisknout(Stisk s, int radek, int& x, int& y);
