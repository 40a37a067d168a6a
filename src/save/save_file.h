// The save image: 768 bytes, the changing part of the world only, in save.ulo and in the kept game.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int velikost_ulozeni = 768;
using UlozenaHra = std::array<uint8_t, velikost_ulozeni>;
// Where the image keeps the hidden items (one byte an item) and the locations (seven bytes each).
inline constexpr int skryte_od = 22, mista_od = 199;

// The file image of the running game, its check bytes included.
UlozenaHra zapis_hru();
// True when the image passes a check byte, every value in it is one the game can hold, and its state
// is one that a game played by the rules can reach.
bool platna_hra(const UlozenaHra& b);
// Puts an accepted image into the world (after data_init).
void obnov_hru(const UlozenaHra& b);

// The image into the file at cesta, atomically and kept by the system; false when that failed.
bool zapis_soubor(const std::string& cesta, const UlozenaHra& b);
// The file at cesta read and accepted by platna_hra, or false.
bool nacti_soubor(const std::string& cesta, UlozenaHra& b);
