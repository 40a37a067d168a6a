// The data.dat container (docs/datafile.md): reading with every length checked against what is left
// of the file before it is used, and writing for tools/mkdata.
#include "format/datafile.h"

#include <zlib.h>

#include <cstring>
#include <iterator>

#include "platform/files.h"

namespace {

// Written by fail() and cleared when load_datafile_memory starts, so it is empty after a
// successful load. There is one string for the whole program, so loads must not run on two threads
// at once.
std::string last_error;

// Object payload packings.
constexpr uint8_t pack_raw = 0, pack_zlib = 1;
// A file larger than this cannot be ours (the real one is well under 1 MiB).
constexpr size_t max_file_size = 16u << 20;

// Returning false lets a parser refuse its input in one statement; functions that return a pointer
// write "return fail(...), nullptr" to the same end.
bool fail(const std::string& why)
{
    last_error = why;
    return false;
}

// A cursor over a byte range that never reads past its end.
struct Reader {
    const uint8_t* p;
    size_t left;
    // All or nothing: when n exceeds what is left, neither p nor left moves. The test compares
    // lengths instead of forming p + n, which could point past the buffer. The result points into
    // the source bytes and is not a copy.
    bool take(size_t n, const uint8_t*& out)
    {
        if (n > left) return false;
        out = p;
        p += n;
        left -= n;
        return true;
    }
    bool u8(uint32_t& v)
    {
        const uint8_t* b;
        if (!take(1, b)) return false;
        v = b[0];
        return true;
    }
    bool u16(uint32_t& v)
    {
        const uint8_t* b;
        if (!take(2, b)) return false;
        // Low byte first: the bytes 34 12 read as 0x1234.
        v = b[0] | (b[1] << 8);
        return true;
    }
    bool u32(uint32_t& v)
    {
        const uint8_t* b;
        if (!take(4, b)) return false;
        // The top byte is widened to unsigned before the shift, because as a promoted int a value
        // of 0x80 or more would be shifted into the sign bit.
        v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
        return true;
    }
};

void put16(std::vector<uint8_t>& o, uint32_t v)
{
    o.push_back(v & 0xFF);
    o.push_back((v >> 8) & 0xFF);
}
// Low half first, which gives the byte order Reader::u32 expects.
void put32(std::vector<uint8_t>& o, uint32_t v)
{
    put16(o, v & 0xFFFF);
    put16(o, v >> 16);
}

// Taken over the unpacked payload, both when writing and when loading, so it also covers the
// result of the decompression.
uint32_t crc_of(const std::vector<uint8_t>& raw)
{
    return static_cast<uint32_t>(crc32(0L, raw.data(), static_cast<uInt>(raw.size())));
}

// ---- Payloads -------------------------------------------------------------------------------------

// bitmap: u16 w, u16 h, w*h pixels row by row.
bool parse_bitmap(const std::vector<uint8_t>& raw, BITMAP& b)
{
    Reader r{raw.data(), raw.size()};
    uint32_t w, h;
    if (!r.u16(w) || !r.u16(h)) return fail("bitmap header cut short");
    if (w == 0 || h == 0 || w > dat_max_side || h > dat_max_side) return fail("bitmap size out of range");
    // An exact match, so neither missing nor surplus pixels pass: a 200x100 picture needs 20000
    // bytes after its four header bytes. The sides are limited first, which keeps the product at 1
    // MiB or less.
    if (r.left != static_cast<size_t>(w) * h) return fail("bitmap pixels do not match its size");
    b.w = static_cast<int>(w);
    b.h = static_cast<int>(h);
    b.pixels.assign(r.p, r.p + r.left);
    return true;
}

// palette: 256 entries of r, g, b (0-255).
bool parse_palette(const std::vector<uint8_t>& raw, PALETTE& p)
{
    if (raw.size() != 256 * 3) return fail("palette is not 256 colours");
    // Entry i starts at byte 3 * i, so colour 10 is read from bytes 30 to 32.
    for (int i = 0; i < 256; ++i) p[i] = RGB{raw[3 * i], raw[3 * i + 1], raw[3 * i + 2]};
    return true;
}

// font: u8 h, 256 advances (u8), then each glyph's w*h ink bytes (0 or 1) in code order.
bool parse_font(const std::vector<uint8_t>& raw, FONT& f)
{
    Reader r{raw.data(), raw.size()};
    uint32_t h;
    const uint8_t* widths;
    if (!r.u8(h) || !r.take(256, widths)) return fail("font header cut short");
    if (h == 0 || h > dat_font_max_h) return fail("font height does not fit the line pitch");
    // Adds up the ink that the widths promise before any glyph is copied. With h = 16, a glyph 8
    // wide adds 128 bytes.
    size_t need = 0;
    for (int c = 0; c < 256; ++c) {
        if (widths[c] > dat_glyph_max_w) return fail("glyph too wide");
        // Codes below 32 may have width 0 and then own no ink bytes.
        if (c >= 32 && widths[c] == 0) return fail("font lacks a glyph of codes 32-255");
        need += static_cast<size_t>(widths[c]) * h;
    }
    if (r.left != need) return fail("font ink does not match its glyph sizes");
    f.h = static_cast<int>(h);
    for (int c = 0; c < 256; ++c) {
        Glyph& g = f.glyphs[c];
        g.w = widths[c];
        const uint8_t* ink = nullptr;
        if (!r.take(static_cast<size_t>(g.w) * h, ink)) return fail("font ink cut short");
        g.ink.assign(ink, ink + static_cast<size_t>(g.w) * h);
        for (uint8_t v : g.ink)
            if (v > 1) return fail("glyph ink is not 0 or 1");
    }
    return true;
}

// What the game requires of each object beyond its kind.
bool check_size(int n, const DATAFILE::Object& o)
{
    const auto* b = std::get_if<BITMAP>(&o);
    if (!b) return true;  // palettes and the font were checked while parsing
    // English pictures are held to the size of their Czech counterpart: object 13 becomes 3 and so
    // must be 640x480.
    switch (cesky_objekt(n)) {
    case obj_chyba_load: case obj_chyba_save: case obj_konec:
        if (b->w != 200 || b->h != 100) return fail("popup picture is not 200x100");
        return true;
    case obj_titul: case obj_hra:
        if (b->w != 640 || b->h != 480) return fail("screen picture is not 640x480");
        return true;
    case obj_mys1: case obj_mys2:
        if (b->w < 16 || b->h < 16) return fail("pointer sprite smaller than 16x16");
        return true;
    case obj_pruh:
        if (b->w < 150 || b->h < 26) return fail("title strip smaller than 150x26");
        return true;
    }
    return true;
}

// The inverse of the parse_ functions: a change of layout in one must be made in the other. It
// checks nothing, so an object outside the limits is written out and refused only on loading.
std::vector<uint8_t> payload_of(const DATAFILE::Object& o)
{
    std::vector<uint8_t> raw;
    if (const auto* b = std::get_if<BITMAP>(&o)) {
        put16(raw, b->w);
        put16(raw, b->h);
        raw.insert(raw.end(), b->pixels.begin(), b->pixels.end());
    } else if (const auto* p = std::get_if<PALETTE>(&o)) {
        for (const RGB& c : *p) raw.insert(raw.end(), {c.r, c.g, c.b});
    } else {
        const FONT& f = std::get<FONT>(o);
        raw.push_back(static_cast<uint8_t>(f.h));
        // All 256 widths come before the first ink byte, hence two passes over the glyphs.
        for (const Glyph& g : f.glyphs) raw.push_back(static_cast<uint8_t>(g.w));
        for (const Glyph& g : f.glyphs)
            for (uint8_t v : g.ink) raw.push_back(v ? 1 : 0);
    }
    return raw;
}

DatKind kind_of(const DATAFILE::Object& o)
{
    if (std::holds_alternative<BITMAP>(o)) return DatKind::bitmap;
    if (std::holds_alternative<PALETTE>(o)) return DatKind::palette;
    return DatKind::font;
}

}  // namespace

DatKind required_kind(int n)
{
    switch (n) {
    case obj_font: return DatKind::font;
    case obj_pal_titul: case obj_pal_hra: return DatKind::palette;
    // Covers the English pictures too, so a new object that is not a bitmap needs its own case
    // here.
    default: return DatKind::bitmap;
    }
}

// The pointer leads into objects, so it lasts only while the DATAFILE lives and its vector is not
// changed.
const BITMAP* DATAFILE::bitmap(int n) const
{
    if (n < 0 || n >= static_cast<int>(objects.size())) return nullptr;
    return std::get_if<BITMAP>(&objects[n]);
}
const PALETTE* DATAFILE::palette(int n) const
{
    if (n < 0 || n >= static_cast<int>(objects.size())) return nullptr;
    return std::get_if<PALETTE>(&objects[n]);
}
const FONT* DATAFILE::font(int n) const
{
    if (n < 0 || n >= static_cast<int>(objects.size())) return nullptr;
    return std::get_if<FONT>(&objects[n]);
}

// A reference to the shared string: copy it if it must outlive the next load.
const std::string& datafile_error() { return last_error; }

namespace {

// One object's entry in the file, as read by the first pass.
struct Entry {
    uint32_t packing, raw_size, crc, stored;
    // Points into the caller's file image, which must stay alive until the second pass has
    // unpacked it.
    const uint8_t* data;
};

// The first pass: the header and every object's entry, each length checked against what is left of
// the file, and the file ending exactly after the last object. Nothing is unpacked yet, so a
// truncated or padded file costs next to nothing to refuse.
bool read_directory(const uint8_t* bytes, size_t size, std::vector<Entry>& entries)
{
    Reader r{bytes, size};
    const uint8_t* magic;
    uint32_t version, count;
    if (!r.take(sizeof dat_magic, magic) || std::memcmp(magic, dat_magic, sizeof dat_magic) != 0)
        return fail("not a KRALOVANKA datafile");
    if (!r.u16(version) || version != dat_version) return fail("unknown datafile version");
    if (!r.u16(count) || count != pocet_objektu) return fail("datafile does not hold " + std::to_string(pocet_objektu) + " objects");
    // The file stores no object numbers; an entry's position is its number.
    for (int n = 0; n < pocet_objektu; ++n) {
        uint32_t kind, reserved;
        Entry e{};
        // The order and widths must match what datafile_bytes writes: 1 + 1 + 2 + 4 + 4 + 4 = 16
        // bytes.
        if (!r.u8(kind) || !r.u8(e.packing) || !r.u16(reserved) || !r.u32(e.stored) || !r.u32(e.raw_size) ||
            !r.u32(e.crc))
            return fail("object header cut short");
        // Settled here so that the second pass can choose the parser by number alone.
        if (kind != static_cast<uint32_t>(required_kind(n))) return fail("object of the wrong kind");
        if (reserved != 0 || e.packing > pack_zlib) return fail("unknown object packing");
        // Bounds the buffer that the second pass allocates from this field.
        if (e.raw_size > dat_max_raw) return fail("object too large");
        if (e.packing == pack_raw && e.stored != e.raw_size) return fail("raw object of the wrong length");
        if (!r.take(e.stored, e.data)) return fail("object runs past the end of the file");
        entries.push_back(e);
    }
    if (r.left != 0) return fail("bytes after the last object");
    return true;
}

}  // namespace

// Works in two passes: read_directory vets the whole structure, then each object is unpacked,
// checksummed, parsed and checked for size. The first failure drops everything loaded so far.
DatafilePtr load_datafile_memory(const uint8_t* bytes, size_t size)
{
    last_error.clear();
    std::vector<Entry> entries;
    if (!read_directory(bytes, size, entries)) return nullptr;

    auto d = std::make_unique<DATAFILE>();
    d->objects.reserve(pocet_objektu);
    for (int n = 0; n < pocet_objektu; ++n) {
        const Entry& e = entries[n];
        std::vector<uint8_t> raw;
        if (e.packing == pack_raw) {
            raw.assign(e.data, e.data + e.stored);
        } else {
            raw.resize(e.raw_size);
            uLongf out = e.raw_size;
            // out goes in as the buffer's capacity and comes back as the length produced. A stream
            // that unpacks to less than raw_size still returns Z_OK, so the length is compared as
            // well.
            if (uncompress(raw.data(), &out, e.data, e.stored) != Z_OK || out != e.raw_size)
                return fail("compressed object damaged"), nullptr;
        }
#ifndef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION  // lets the fuzzer past the checksum
        if (crc_of(raw) != e.crc) return fail("object checksum wrong"), nullptr;
#endif
        DATAFILE::Object o;
        bool ok = false;
        switch (required_kind(n)) {
        // emplace makes o the right kind and the parser fills it in place.
        case DatKind::bitmap: ok = parse_bitmap(raw, o.emplace<BITMAP>()); break;
        case DatKind::palette: ok = parse_palette(raw, o.emplace<PALETTE>()); break;
        case DatKind::font: ok = parse_font(raw, o.emplace<FONT>()); break;
        }
        // The size check reads what the parser stored, so it must come second. Whichever of them
        // fails has already set the error text.
        if (!ok || !check_size(n, o)) return nullptr;
        d->objects.push_back(std::move(o));
    }
    return d;
}

DatafilePtr load_datafile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    switch (read_regular_file(path, max_file_size, bytes)) {
    // The objects hold copies of their data, so bytes may go when this returns.
    case ReadResult::ok: return load_datafile_memory(bytes.data(), bytes.size());
    case ReadResult::missing: return fail("cannot open " + path), nullptr;
    case ReadResult::not_a_file: return fail(path + " is not a regular file"), nullptr;
    case ReadResult::too_large: return fail("file too large"), nullptr;
    case ReadResult::failed: break;
    }
    return fail("cannot read " + path), nullptr;
}

// Writes the objects in vector order without checking their count or kinds; the loader accepts
// only the full set in numeric order.
std::vector<uint8_t> datafile_bytes(const DATAFILE& d, bool compress)
{
    std::vector<uint8_t> out(std::begin(dat_magic), std::end(dat_magic));
    put16(out, dat_version);
    put16(out, static_cast<uint32_t>(d.objects.size()));
    for (const auto& o : d.objects) {
        std::vector<uint8_t> raw = payload_of(o);
        std::vector<uint8_t> packed;
        uint8_t packing = pack_raw;
        if (compress) {
            // The worst-case size, so that compress2 has room even for data that does not shrink.
            uLongf len = compressBound(static_cast<uLong>(raw.size()));
            packed.resize(len);
            // Packed data is kept only when strictly smaller: a 768-byte palette that packs to 768
            // or more is stored raw. A zlib failure also falls back to raw.
            if (compress2(packed.data(), &len, raw.data(), static_cast<uLong>(raw.size()), 9) == Z_OK &&
                len < raw.size()) {
                packed.resize(len);
                packing = pack_zlib;
            }
        }
        const std::vector<uint8_t>& stored = packing == pack_zlib ? packed : raw;
        out.push_back(static_cast<uint8_t>(kind_of(o)));
        out.push_back(packing);
        put16(out, 0);
        // For a raw object the two lengths are equal, which read_directory insists on.
        put32(out, static_cast<uint32_t>(stored.size()));
        put32(out, static_cast<uint32_t>(raw.size()));
        put32(out, crc_of(raw));
        out.insert(out.end(), stored.begin(), stored.end());
    }
    return out;
}

bool save_datafile(const std::string& path, const DATAFILE& d, bool compress)
{
    return write_file_atomically(path, datafile_bytes(d, compress));
}
