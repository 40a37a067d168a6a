// The pattern of every modal popup: keep what it covers, draw it, hold the pointer inside, wait for
// a press (shell/input.h), and put back what it covered.
#pragma once

#include "platform/platform.h"
#include "layout.h"

// Hides the pointer, keeps the 200x100 rectangle, draws the picture onto the screen,
// moves and confines the pointer, shows it and pauses 500 ms. Returns what it covered.
BitmapPtr ukaz_popup(const Popup& p, const BITMAP* obrazek);
// Puts back what the popup covered, frees the pointer to the whole screen, pauses 100 ms.
void schovej_popup(const Popup& p, const BITMAP* pod);
