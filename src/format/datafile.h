// data.dat: the game's sixteen resource objects, addressed by number, in a container of our
// own (docs/datafile.md). The loader checks every byte it relies on and refuses a damaged file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/platform.h"

// The object numbers the game addresses.
inline constexpr int obj_chyba_load = 0;  // 200x100 load-error popup, drawn at (220, 190)
inline constexpr int obj_chyba_save = 1;  // 200x100 save-error popup, drawn at (154, 190)
inline constexpr int obj_font = 2;        // the game's font
inline constexpr int obj_titul = 3;       // 640x480 title picture
inline constexpr int obj_pal_titul = 4;   // title palette
inline constexpr int obj_konec = 5;       // 200x100 quit confirmation, drawn at (154, 190)
inline constexpr int obj_mys1 = 6;        // pointer sprite, 16x16 from the top-left
inline constexpr int obj_mys2 = 7;        // pointer sprite over a clickable pixel
inline constexpr int obj_hra = 8;         // 640x480 game screen background
inline constexpr int obj_pruh = 9;        // title strip of the choice popup, 150x26 from the top-left
inline constexpr int obj_pal_hra = 10;    // game palette
// The English edition's pictures with words, each the size of its Czech one and shown in its place.
inline constexpr int obj_chyba_load_en = 11;
inline constexpr int obj_chyba_save_en = 12;
inline constexpr int obj_titul_en = 13;
inline constexpr int obj_konec_en = 14;
inline constexpr int obj_hra_en = 15;
inline constexpr int pocet_objektu = 16;

// The Czech object an English one stands for (any other number is its own).
constexpr int cesky_objekt(int n)
{
    switch (n) {
    case obj_chyba_load_en: return obj_chyba_load;
    case obj_chyba_save_en: return obj_chyba_save;
    case obj_titul_en: return obj_titul;
    case obj_konec_en: return obj_konec;
    case obj_hra_en: return obj_hra;
    default: return n;
    }
}
// The English object that stands for Czech object n, or n itself where the editions share it.
constexpr int anglicky_objekt(int n)
{
    for (int e = obj_chyba_load_en; e < pocet_objektu; ++e)
        if (cesky_objekt(e) == n) return e;
    return n;
}

enum class DatKind : uint8_t { bitmap = 1, palette = 2, font = 3 };

// The kind each object number must have.
DatKind required_kind(int n);

// A loaded (or to-be-written) datafile: object n holds a BITMAP, a PALETTE or a FONT.
struct DATAFILE {
    using Object = std::variant<BITMAP, PALETTE, FONT>;
    std::vector<Object> objects;

    // Null when n is out of range or the object is of another kind. After a successful
    // load_datafile the kinds and sizes the game needs hold, so these never return null for the
    // numbers above used as the game uses them.
    const BITMAP* bitmap(int n) const;
    const PALETTE* palette(int n) const;
    const FONT* font(int n) const;
};
using DatafilePtr = std::unique_ptr<DATAFILE>;

// Null when the file is missing, unreadable, damaged or truncated, or does not hold the sixteen
// objects the game needs with their kinds and sizes.
DatafilePtr load_datafile(const std::string& path);
DatafilePtr load_datafile_memory(const uint8_t* bytes, size_t size);

// Why the last load_datafile* refused its input (for tests and for mkdata's self-check).
const std::string& datafile_error();

// The file image of d; objects are zlib-compressed where that pays, unless compress is false.
std::vector<uint8_t> datafile_bytes(const DATAFILE& d, bool compress = true);
// Writes the file image atomically (a temporary file, then renamed); false on failure.
bool save_datafile(const std::string& path, const DATAFILE& d, bool compress = true);

// ---- The format's limits, also used by the tests ------------------------------------------------

inline constexpr char dat_magic[8] = {'K', 'R', 'A', 'L', 'D', 'A', 'T', 0x1A};
inline constexpr uint16_t dat_version = 1;
inline constexpr size_t dat_header_size = 12;      // magic, version, object count
inline constexpr size_t dat_entry_size = 16;       // kind, packing, reserved, stored, raw, crc
inline constexpr uint32_t dat_max_raw = 1u << 21;  // no object unpacks to more than 2 MiB
inline constexpr int dat_max_side = 1024;          // bitmap sides
inline constexpr int dat_font_max_h = 23;          // the game's line pitch
inline constexpr int dat_glyph_max_w = 64;
