// The shell's program-wide data: the datafile, the full-screen bitmaps, the pointer sprites, the music.
#include "platform/platform.h"
#include "platform/trace.h"
#include "rovadedu.h"
#include "format/datafile.h"
#include "shell/read_aloud.h"
#include "shell/shell.h"

DATAFILE* data = nullptr;
BITMAP* memory_bitmap = nullptr;
BITMAP* mouse_bitm1 = nullptr;
BITMAP* mouse_bitm2 = nullptr;
Module *intromod = nullptr, *music01 = nullptr, *music02 = nullptr, *music03 = nullptr, *music04 = nullptr;
int32_t is_soundcard = 0;
int32_t mouse_is_click = 0;

const FONT* font2() { return data->font(obj_font); }

const BITMAP* obrazek(int n) { return data->bitmap(jazyk() == Jazyk::en ? anglicky_objekt(n) : n); }

namespace {
const char* obrazovka = "";
uint64_t postaveno = 0;
}

// A press belongs to the screen it was made on: one made while the last screen was still going (a
// double-click, a click during a pause or a fade) is not the new screen's.
void oznam_obrazovku(const char* jmeno)
{
    drop_presses();
    obrazovka = jmeno;
    ++postaveno;
    trace(std::string("screen ") + jmeno);
    precti_obrazovku(jmeno);
}

const char* aktualni_obrazovka() { return obrazovka; }

uint64_t obrazovek_postaveno() { return postaveno; }
