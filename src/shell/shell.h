// How the program ends from deep inside: exitus throws this, main returns its status.
#pragma once

#include <cstdint>

struct ProgramExit {
    int status;
};

// The game's screens, as the replay names them. Announcing one drops every press made before it.
void oznam_obrazovku(const char* jmeno);
const char* aktualni_obrazovka();
// How many screens have been built so far: a screen built again is a new one.
uint64_t obrazovek_postaveno();

// The screen of the keys (F1) over whatever is shown, until any key or a click; it changes nothing.
// Returns the key that closed it (Key::none for a click).
KeyPress ukaz_klavesy();

// A full-screen background shown the way every screen is built: the all-black palette set, the
// picture staged in memory_bitmap and copied to the screen, a fade-in to the palette,
// and the pointer sprites taken afresh from data.dat.
void ukaz_pozadi(int obrazek, int paleta);
// The background put up again as it stands, in the language the game speaks now (no fade).
void prekresli_pozadi(int obrazek);
// The two pointer sprites from data.dat.
void nacti_sipky();
