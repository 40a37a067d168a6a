// How the program ends from deep inside: exitus throws this, main returns its status.
#pragma once

struct ProgramExit {
    int status;
};

// The game's screens, as the replay names them. Announcing one drops every press made before it.
void oznam_obrazovku(const char* jmeno);
const char* aktualni_obrazovka();

// A full-screen background shown the way every screen is built: the all-black palette set, the
// picture staged in memory_bitmap and copied to win_bitmap and the screen, a fade-in to the palette,
// and the pointer sprites taken afresh from data.dat.
void ukaz_pozadi(int obrazek, int paleta);
// The two pointer sprites from data.dat.
void nacti_sipky();
