// How the program ends from deep inside: exitus throws this, main returns its status.
#pragma once

struct ProgramExit {
    int status;
};

// The game's screens, as the replay names them.
void oznam_obrazovku(const char* jmeno);
const char* aktualni_obrazovka();
