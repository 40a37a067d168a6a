// libFuzzer target for the save loader: any 768 bytes must be refused, or loaded into a world the game
// can play on: every number inside its table, the hero somewhere with a way on (or on the dragon's
// mountain), and the world written back into the very same bytes. Built and run by fuzz_save.sh.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "rovadedu.h"
#include "save/save_file.h"

namespace {
// How many inputs got past the loader, told when the run ends.
struct Tally {
    long loaded = 0;
    ~Tally() { std::fprintf(stderr, "fuzz_save: %ld inputs loaded\n", loaded); }
} tally;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < velikost_ulozeni) return -1;
    UlozenaHra b{};
    std::memcpy(b.data(), data, b.size());
    // Most inputs get a right check value, so that the fuzzer spends its time past the check bytes.
    if (size == velikost_ulozeni) {
        uint8_t x = 0;
        for (int i = 0; i < 766; ++i) x ^= b[i];
        b[767] = x;
    }
    if (!platna_hra(b)) return 0;
    ++tally.loaded;
    data_init();
    obnov_hru(b);
    auto vec = [](int32_t v) { return v >= 0 && v < pocet_veci; };
    if (act_pos < 1 || act_pos > 80) __builtin_trap();
    if (act_pos != 80 && pozice[act_pos].sousede[0] == 0) __builtin_trap();  // stuck: Go offers nothing
    if (poc_predm != 5 && poc_predm != 10) __builtin_trap();
    for (int i = poc_predm; i < 10; ++i)
        if (predmety[i] != 0) __builtin_trap();
    if (!vec(obuv) || !vec(oblek) || obuv == oblek) __builtin_trap();
    for (const Pozice& p : pozice)
        for (int32_t v : p.veci)
            if (!vec(v)) __builtin_trap();
    for (const Vec& v : pouvec)
        if (!vec(v.skryta)) __builtin_trap();
    const UlozenaHra again = zapis_hru();
    if (std::memcmp(again.data(), b.data(), 766) != 0) __builtin_trap();
    return 0;
}
