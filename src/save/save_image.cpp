// The save file's image: the bytes of the running game, their check, and the way back into the world.
#include <algorithm>

#include "rovadedu.h"
#include "save/reachable.h"
#include "save/save_file.h"

namespace {
constexpr uint8_t maska = 0x5A;  // second check byte: the check value xor this
constexpr int32_t nejvic_ukonu = 0xFFFF;  // what the two bytes of the counter hold

uint8_t kontrola(const UlozenaHra& b)
{
    uint8_t x = 0;
    for (int i = 0; i < 766; ++i) x ^= b[i];
    return x;
}
}  // namespace

UlozenaHra zapis_hru()
{
    UlozenaHra b{};
    const int32_t hlavicka[] = {old_pos, act_pos, obuv, oblek, poc_predm, mamkakviti, lodka, pes, retizek, kun};
    for (int i = 0; i < 10; ++i) b[i] = static_cast<uint8_t>(hlavicka[i]);
    // A longer game keeps the largest count the file can hold rather than starting again from 0.
    const int32_t u = std::clamp(ukony, 0, nejvic_ukonu);
    b[10] = static_cast<uint8_t>(u);
    b[11] = static_cast<uint8_t>(u / 256);
    for (int i = 0; i < 10; ++i) b[12 + i] = static_cast<uint8_t>(predmety[i]);
    for (int v = 0; v < pocet_veci; ++v) b[skryte_od + v] = static_cast<uint8_t>(pouvec[v].skryta);
    for (int p = 0; p < pocet_pozic; ++p) {
        uint8_t* g = &b[mista_od + 7 * p];
        g[0] = static_cast<uint8_t>(pozice[p].pomoc_stav);
        g[1] = static_cast<uint8_t>(pozice[p].mluv_stav);
        for (int i = 0; i < 5; ++i) g[2 + i] = static_cast<uint8_t>(pozice[p].veci[i]);
    }
    uint8_t k = kontrola(b);
    b[766] = k ^ maska;
    b[767] = k;
    return b;
}

// The check bytes catch damage; the ranges keep a file that passes them by chance (or was made
// by hand) from putting numbers into the world that point outside its tables; the rules' check keeps
// it from putting the hero where no game can take him.
bool platna_hra(const UlozenaHra& b)
{
    uint8_t k = kontrola(b);
    if (b[767] != k && b[766] != (k ^ maska)) return false;
    auto misto = [](int v) { return v < pocet_pozic; };
    auto vec = [](int v) { return v < pocet_veci; };
    if (!misto(b[0]) || b[1] < 1 || !misto(b[1]) || !vec(b[2]) || !vec(b[3])) return false;
    if (b[4] < 1 || b[4] > 10) return false;
    for (int i = 0; i < 10; ++i)
        if (!vec(b[12 + i])) return false;
    for (int v = 0; v < pocet_veci; ++v)
        if (!vec(b[skryte_od + v])) return false;
    for (int p = 0; p < pocet_pozic; ++p) {
        const uint8_t* g = &b[mista_od + 7 * p];
        if (g[0] > 2 || g[1] > 2) return false;
        for (int i = 0; i < 5; ++i)
            if (!vec(g[2 + i])) return false;
    }
    return dosazitelny_stav(b);
}

void obnov_hru(const UlozenaHra& b)
{
    int32_t* hlavicka[] = {&old_pos, &act_pos, &obuv, &oblek, &poc_predm, &mamkakviti, &lodka, &pes, &retizek, &kun};
    for (int i = 0; i < 10; ++i) *hlavicka[i] = b[i];
    ukony = b[10] + 256 * b[11];
    for (int i = 0; i < 10; ++i) predmety[i] = b[12 + i];
    for (int v = 0; v < pocet_veci; ++v) pouvec[v].skryta = b[skryte_od + v];
    for (int p = 0; p < pocet_pozic; ++p) {
        const uint8_t* g = &b[mista_od + 7 * p];
        pozice[p].pomoc_stav = g[0];
        pozice[p].mluv_stav = g[1];
        for (int i = 0; i < 5; ++i) pozice[p].veci[i] = g[2 + i];
    }
    // The file keeps no neighbour lists: the rise's hint state tells whether the way to the cave was open.
    if (misto(MistoId::vyvysenina).pomoc_stav == 1) misto(MistoId::vyvysenina).sousede[1] = cislo(MistoId::jeskyne);
}
