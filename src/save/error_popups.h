#pragma once

// The popups that tell a save or a load has failed; each returns when its button is clicked.
void chyba_save();
void chyba_load();
