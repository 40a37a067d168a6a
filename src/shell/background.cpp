// How every full-screen picture of the game is put up.
#include "platform/platform.h"
#include "rovadedu.h"
#include "format/datafile.h"
#include "shell/shell.h"

void nacti_sipky()
{
    blit(data->bitmap(obj_mys1), mouse_bitm1, 0, 0, 0, 0, 16, 16);
    blit(data->bitmap(obj_mys2), mouse_bitm2, 0, 0, 0, 0, 16, 16);
}

void ukaz_pozadi(int cislo, int paleta)
{
    // Black first, so the picture drawn next stays unseen until fade_in brings up its palette.
    set_palette(black_palette);
    prekresli_pozadi(cislo);
    fade_in(*data->palette(paleta), 1);
    nacti_sipky();
}

// The palette is left alone; obrazek swaps in the English picture when that language is on, and
// memory_bitmap ends up holding the same full picture as the screen.
void prekresli_pozadi(int cislo)
{
    blit(obrazek(cislo), memory_bitmap, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
    blit(memory_bitmap, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
}
