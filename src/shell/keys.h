// What a key does where the game waits: it moves the focus, or makes one of the game's presses.
#pragma once

#include "layout.h"
#include "platform/platform.h"

// The press the key k makes in what waits in kde, with the pointer brought onto it (dal and zavrit
// need no pointer), or Stisk::zadne when it only moved the focus, showed the keys or does nothing here.
Stisk po_klavese(Cekani kde, const KeyPress& k);
