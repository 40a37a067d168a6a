// The keyboard's focus: the press that Enter makes on the screen or popup that waits now. Shown, the
// pointer stands on the focused button's clickable pixel with the second sprite, as if the mouse
// rested there; the focused row of a choice popup or of the settings is framed. The mouse takes the
// focus wherever it points at a press, and then the pointer stays where the player put it.
#pragma once

#include <string>
#include <vector>

#include "layout.h"

struct Zamer {
    Cekani kde = Cekani::nic;
    Stisk stisk = Stisk::zadne;
    int radek = 0;  // of a choice popup's row
};
const Zamer& zamereno();

// Every popup that opens says here what it is ("Konec hry: Opravdu chceš skončit?", the choice
// popup its title), before the focus goes into it; the one open last, until a screen is built.
void otevren_popup(std::string nadpis);
const std::string& otevreny_popup();

// Every change of the focus passes here (and only here): to press s (row radek of the choice popup)
// of what waits in kde. While the keyboard leads, the pointer is brought onto it.
void zamer(Cekani kde, Stisk s, int radek = 0);

// Brings the pointer onto the focus; false when the focus has no clickable pixel now.
bool ukaz_zamer();
// At every poll of what waits in kde: a new wait puts the focus where it starts (or back on the
// button last pressed there), and the player's mouse takes it where it points.
void sleduj_zamer(Cekani kde);
// A key has moved the focus or pressed: the keyboard leads, and the focus is shown.
void klavesnice_vede();
// Whether the keyboard leads: the pointer stands where a key put it, not the player's hand.
bool vede_klavesnice();
// The presses of what waits in kde that the focus goes round, in reading order (none for the choice
// popup, whose rows are its own, and for the screens that go on at any press).
std::vector<Stisk> poradi(Cekani kde);
