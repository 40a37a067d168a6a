// libFuzzer target for the data.dat loader: any input must be refused or loaded, never crash or read
// out of bounds. Built and run by bench/fuzz_datafile.sh (clang, -fsanitize=fuzzer,address), which
// compiles the loader with FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION so that the per-object checksum
// does not stop the fuzzer from reaching the payload parsers.
#include <cstddef>
#include <cstdint>

#include "format/datafile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DatafilePtr d = load_datafile_memory(data, size);
    if (d) {
        // What loaded must satisfy what the game relies on without further checks.
        for (int n : {obj_chyba_load, obj_chyba_save, obj_konec})
            if (!d->bitmap(n) || d->bitmap(n)->w != 200 || d->bitmap(n)->h != 100) __builtin_trap();
        for (int n : {obj_titul, obj_hra})
            if (!d->bitmap(n) || d->bitmap(n)->w != 640 || d->bitmap(n)->h != 480) __builtin_trap();
        for (int n : {obj_mys1, obj_mys2, obj_pruh})
            if (!d->bitmap(n)) __builtin_trap();
        if (!d->palette(obj_pal_titul) || !d->palette(obj_pal_hra)) __builtin_trap();
        const FONT* f = d->font(obj_font);
        if (!f || f->h < 1 || f->h > dat_font_max_h) __builtin_trap();
        for (const Glyph& g : f->glyphs)
            if (g.ink.size() != static_cast<size_t>(g.w) * f->h) __builtin_trap();
        // Touch every pixel, so that the sanitizer sees any bitmap shorter than it claims.
        unsigned sum = 0;
        for (int n = 0; n < pocet_objektu; ++n)
            if (const BITMAP* b = d->bitmap(n))
                for (int y = 0; y < b->h; ++y) sum += b->line(y)[b->w - 1];
        if (sum == 0xFFFFFFFFu) __builtin_trap();
    }
    return 0;
}
