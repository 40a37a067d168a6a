// The settings popup, F2 on the title and the game screen: a row for each of the player's settings,
// a press on a row takes its next value (the right button the one before) at once and keeps it
// (settings.ini; the fullscreen in window.ini, as F11 does), until the last row, Zpět, closes it.
// A change of the language redraws the screen under it with prekresli, in the new language.
#pragma once

void nastaveni(void (*prekresli)());
