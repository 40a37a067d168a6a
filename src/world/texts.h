// The written content of the world, kept apart from the tables' numbers so that it reads as prose.
// Each entry names the location or item it belongs to; the tables pick them up by that number.
// A list ends with an entry numbered 0. A location or item without an entry has empty texts.
// Below the entries: how both tables are put together from their rows and these lists, in each edition.
#pragma once

#include <array>
#include <cstddef>

#include "rovadedu.h"

struct TextyMista {
    int cislo;                    // location number
    Text popis = ""_w;            // description
    std::array<Text, 2> pomoc{""_w, ""_w};  // hints, selected by pomoc_stav
    std::array<Text, 2> mluv{""_w, ""_w};   // talk, selected by mluv_stav
};

struct TextyVeci {
    int cislo;                                  // item number
    Text popis = ""_w;                          // every Examine but the revealing one
    Text popis_skryta = ""_w;                   // the Examine that finds the hidden item
    std::array<Text, 3> pouzij_text{""_w, ""_w, ""_w};  // Use succeeded on cil[k]
    Text nejde_text = ""_w;                     // Use with none of the targets present
};

// A row's written texts from its entry, or from the same row of another edition's table (a game in
// progress that changes edition): a text field added to the rows is laid here for both.
template <class Z>
constexpr void dej_texty(Pozice& p, const Z& z)
{
    p.popis = z.popis;
    p.pomoc = z.pomoc;
    p.mluv = z.mluv;
}
template <class Z>
constexpr void dej_texty(Vec& v, const Z& z)
{
    v.popis = z.popis;
    v.popis_skryta = z.popis_skryta;
    v.pouzij_text = z.pouzij_text;
    v.nejde_text = z.nejde_text;
}

// The labels of a table's rows, by row.
template <class Radek, std::size_t N>
constexpr std::array<Text, N> nazvy(const std::array<Radek, N>& radky)
{
    std::array<Text, N> n{};
    for (std::size_t i = 0; i < N; ++i) n[i] = radky[i].nazev;
    return n;
}

// One edition's table: a row made of each constant row and its label in the edition (rows written out
// of order stop the compilation), and each entry of the text lists laid onto its row (a number outside
// the table, a row given texts twice or a list without its closing entry 0 stop it too).
template <class Radek, class Zaklad, std::size_t N, class... Seznamy>
constexpr std::array<Radek, N> sestav(const std::array<Zaklad, N>& zaklad, const std::array<Text, N>& nazvy,
                                      Radek (*radek)(const Zaklad&, Text), const Seznamy&... seznamy)
{
    std::array<Radek, N> radky{};
    for (std::size_t i = 0; i < N; ++i) {
        if (zaklad[i].cislo != static_cast<int>(i)) throw "rows out of order";
        radky[i] = radek(zaklad[i], nazvy[i]);
    }
    std::array<bool, N> hotovo{};
    const auto vloz = [&](const auto& texty) {
        for (const auto& t : texty) {
            if (t.cislo == 0) return;
            if (t.cislo < 1 || t.cislo >= static_cast<int>(N)) throw "a text for a row that does not exist";
            if (hotovo[t.cislo]) throw "two texts for the same row";
            hotovo[t.cislo] = true;
            dej_texty(radky[t.cislo], t);
        }
        throw "a text list without its closing entry 0";
    };
    (vloz(seznamy), ...);
    return radky;
}
