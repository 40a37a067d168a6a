// save_game and load_game, and the file image between them.
#include "save/save_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/paths.h"
#include "rovadedu.h"
#include "save/error_popups.h"

namespace {
constexpr uint8_t maska = 0x5A;  // second check byte: the check value xor this
constexpr int skryte_od = 22, mista_od = 199;

uint8_t kontrola(const UlozenaHra& b)
{
    uint8_t x = 0;
    for (int i = 0; i < 766; ++i) x ^= b[i];
    return x;
}

struct Zavri {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Soubor = std::unique_ptr<std::FILE, Zavri>;
}  // namespace

UlozenaHra zapis_hru()
{
    UlozenaHra b{};
    const int32_t hlavicka[] = {old_pos, act_pos, obuv, oblek, poc_predm, mamkakviti, lodka, pes, retizek, kun};
    for (int i = 0; i < 10; ++i) b[i] = static_cast<uint8_t>(hlavicka[i]);
    b[10] = static_cast<uint8_t>(ukony);
    b[11] = static_cast<uint8_t>(ukony / 256);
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
// by hand) from putting numbers into the world that point outside its tables.
bool platna_hra(const UlozenaHra& b)
{
    uint8_t k = kontrola(b);
    if (b[767] != k && b[766] != (k ^ maska)) return false;
    auto misto = [](int v) { return v <= 80; };
    auto vec = [](int v) { return v <= 176; };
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
    return true;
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
    // The file keeps no neighbour lists: the hint state at 52 tells whether the way to the cave was open.
    if (pozice[52].pomoc_stav == 1) pozice[52].sousede[1] = 53;
}

// Written whole into a new file that then replaces the old one, so a save that fails part-way
// never costs the player the game saved before.
void save_game()
{
    const UlozenaHra b = zapis_hru();
    const std::string soubor = save_path(true), docasny = soubor + ".new";
    std::FILE* f = std::fopen(docasny.c_str(), "wb");
    if (!f) {
        chyba_save();
        return;
    }
    bool cely = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    bool zavreno = std::fclose(f) == 0;
    std::error_code chyba;
    if (cely && zavreno) std::filesystem::rename(docasny, soubor, chyba);  // replaces the old save everywhere
    if (!cely || !zavreno || chyba) {
        std::remove(docasny.c_str());
        chyba_save();
    }
}

int load_game()
{
    data_init();
    UlozenaHra b{};
    {
        Soubor f(std::fopen(save_path(false).c_str(), "rb"));
        if (!f) {
            chyba_load();
            return 0;
        }
        if (std::fread(b.data(), 1, b.size(), f.get()) != b.size()) {
            chyba_load();
            return 0;
        }
        if (std::fclose(f.release()) != 0) {
            chyba_load();
            return 0;
        }
    }
    if (!platna_hra(b)) {
        chyba_load();
        return 0;
    }
    obnov_hru(b);
    return 1;
}
