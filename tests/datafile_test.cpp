// data.dat's container: the generated file loads with every object the game needs, and every way of
// damaging it that matters is refused cleanly (the sanitizer build shows that nothing over-reads).
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "format/datafile.h"

namespace {

std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::string data_path = std::string(GAME_DIR) + "/data.dat";

bool loads(const std::vector<uint8_t>& b) { return load_datafile_memory(b.data(), b.size()) != nullptr; }

uint32_t get32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
void set32(std::vector<uint8_t>& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Where each object's entry starts in a file image.
std::vector<size_t> entries(const std::vector<uint8_t>& b)
{
    std::vector<size_t> at;
    size_t p = dat_header_size;
    for (int n = 0; n < pocet_objektu; ++n) {
        at.push_back(p);
        p += dat_entry_size + get32(b, p + 4);
    }
    return at;
}

// Replaces the payload of object n in an uncompressed image, with lengths and checksum made right,
// so that only what the payload says is wrong.
std::vector<uint8_t> with_payload(std::vector<uint8_t> b, int n, const std::vector<uint8_t>& payload)
{
    size_t at = entries(b)[n];
    uint32_t old = get32(b, at + 4);
    b.erase(b.begin() + at + dat_entry_size, b.begin() + at + dat_entry_size + old);
    b.insert(b.begin() + at + dat_entry_size, payload.begin(), payload.end());
    set32(b, at + 4, static_cast<uint32_t>(payload.size()));
    set32(b, at + 8, static_cast<uint32_t>(payload.size()));
    set32(b, at + 12, static_cast<uint32_t>(crc32(0L, payload.data(), static_cast<uInt>(payload.size()))));
    return b;
}

std::vector<uint8_t> payload(const std::vector<uint8_t>& raw_image, int n)
{
    size_t at = entries(raw_image)[n];
    return {raw_image.begin() + at + dat_entry_size, raw_image.begin() + at + dat_entry_size + get32(raw_image, at + 4)};
}

class Datafile : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = read_file(data_path);
        ASSERT_FALSE(file.empty()) << data_path;
        d = load_datafile(data_path);
        ASSERT_TRUE(d) << datafile_error();
        raw = datafile_bytes(*d, false);
    }
    std::vector<uint8_t> file, raw;
    DatafilePtr d;
};

}  // namespace

TEST_F(Datafile, HoldsEveryObjectInItsKindAndSize)
{
    ASSERT_EQ(d->objects.size(), static_cast<size_t>(pocet_objektu));
    for (int n : {obj_chyba_load, obj_chyba_save, obj_konec, obj_chyba_load_en, obj_chyba_save_en, obj_konec_en}) {
        ASSERT_TRUE(d->bitmap(n));
        EXPECT_EQ(d->bitmap(n)->w, 200);
        EXPECT_EQ(d->bitmap(n)->h, 100);
    }
    for (int n : {obj_titul, obj_hra, obj_titul_en, obj_hra_en}) {
        ASSERT_TRUE(d->bitmap(n));
        EXPECT_EQ(d->bitmap(n)->w, 640);
        EXPECT_EQ(d->bitmap(n)->h, 480);
    }
    for (int n : {obj_mys1, obj_mys2}) {
        ASSERT_TRUE(d->bitmap(n));
        EXPECT_GE(d->bitmap(n)->w, 16);
        EXPECT_GE(d->bitmap(n)->h, 16);
    }
    ASSERT_TRUE(d->bitmap(obj_pruh));
    EXPECT_GE(d->bitmap(obj_pruh)->w, 150);
    EXPECT_GE(d->bitmap(obj_pruh)->h, 26);
    EXPECT_TRUE(d->palette(obj_pal_titul));
    EXPECT_TRUE(d->palette(obj_pal_hra));
    ASSERT_TRUE(d->font(obj_font));
    // The accessors refuse the wrong kind and numbers out of range instead of guessing.
    EXPECT_FALSE(d->bitmap(obj_font));
    EXPECT_FALSE(d->font(obj_titul));
    EXPECT_FALSE(d->palette(obj_hra));
    EXPECT_FALSE(d->bitmap(-1));
    EXPECT_FALSE(d->bitmap(pocet_objektu));
}

TEST_F(Datafile, WritingWhatWasReadGivesTheSameFile)
{
    EXPECT_EQ(datafile_bytes(*d), file);
    // The uncompressed form loads to the same objects.
    auto again = load_datafile_memory(raw.data(), raw.size());
    ASSERT_TRUE(again) << datafile_error();
    EXPECT_EQ(datafile_bytes(*again), file);
    EXPECT_LT(file.size(), raw.size()) << "compression should pay";
}

TEST_F(Datafile, MissingFileIsRefused)
{
    EXPECT_FALSE(load_datafile(std::string(BINARY_DIR) + "/no-such-dir/data.dat"));
    EXPECT_FALSE(load_datafile_memory(nullptr, 0));
}

TEST_F(Datafile, TruncatedAnywhereIsRefused)
{
    // Every length of the real file; the loader sees only the first n bytes.
    for (size_t n = 0; n < file.size(); ++n) ASSERT_FALSE(load_datafile_memory(file.data(), n)) << n;
    // And cut copies that end where the memory ends, so that the sanitizer build would see any read
    // past the cut: all of the header and object entries, and a sample of the rest.
    for (const auto* image : {&file, &raw}) {
        std::vector<size_t> cuts;
        for (size_t n = 0; n < 200; ++n) cuts.push_back(n);
        for (size_t at : entries(*image))
            for (size_t n = at > 40 ? at - 40 : 0; n < at + 60 && n < image->size(); ++n) cuts.push_back(n);
        for (size_t n = 0; n < image->size(); n += 4999) cuts.push_back(n);
        cuts.push_back(image->size() - 1);
        for (size_t n : cuts) {
            std::vector<uint8_t> cut(image->begin(), image->begin() + n);
            ASSERT_FALSE(loads(cut)) << "cut to " << n << " bytes";
        }
    }
}

TEST_F(Datafile, ExtraBytesAreRefused)
{
    auto b = file;
    b.push_back(0);
    EXPECT_FALSE(loads(b));
}

TEST_F(Datafile, WrongMagicVersionOrCountIsRefused)
{
    for (size_t i = 0; i < sizeof dat_magic; ++i) {
        auto b = file;
        b[i] ^= 0x20;
        EXPECT_FALSE(loads(b)) << "magic byte " << i;
    }
    for (int v : {0, 2, 0x100}) {
        auto b = file;
        b[8] = v & 0xFF;
        b[9] = v >> 8;
        EXPECT_FALSE(loads(b)) << "version " << v;
    }
    for (int c : {0, 10, 12, 0xFFFF}) {
        auto b = file;
        b[10] = c & 0xFF;
        b[11] = c >> 8;
        EXPECT_FALSE(loads(b)) << "count " << c;
    }
}

TEST_F(Datafile, SizesLargerThanTheFileAreRefused)
{
    for (size_t at : entries(file)) {
        for (uint32_t extra : {1u, 1000u, 0x7FFFFFFFu}) {
            auto b = file;
            set32(b, at + 4, get32(b, at + 4) + extra);  // stored length
            EXPECT_FALSE(loads(b));
        }
        auto b = file;
        set32(b, at + 4, 0xFFFFFFFFu);
        EXPECT_FALSE(loads(b));
        b = file;
        set32(b, at + 8, get32(b, at + 8) + 1);  // unpacked length
        EXPECT_FALSE(loads(b));
        b = file;
        set32(b, at + 8, 0xFFFFFFFFu);
        EXPECT_FALSE(loads(b));
    }
}

TEST_F(Datafile, ObjectsOfTheWrongKindAreRefused)
{
    auto at = entries(file);
    for (int n = 0; n < pocet_objektu; ++n)
        for (int kind = 0; kind < 5; ++kind) {
            if (kind == static_cast<int>(required_kind(n))) continue;
            auto b = file;
            b[at[n]] = static_cast<uint8_t>(kind);
            EXPECT_FALSE(loads(b)) << "object " << n << " as kind " << kind;
        }
    // A well-formed picture in the font's place, lengths and checksum right, is refused too.
    DATAFILE swapped = *d;
    swapped.objects[obj_font] = *d->bitmap(obj_pruh);
    auto b = datafile_bytes(swapped);
    EXPECT_FALSE(loads(b));
}

TEST_F(Datafile, ObjectsOfTheWrongSizeAreRefused)
{
    auto resized = [&](int n, int w, int h) {
        DATAFILE e = *d;
        BITMAP& bm = std::get<BITMAP>(e.objects[n]);
        bm.w = w;
        bm.h = h;
        bm.pixels.assign(static_cast<size_t>(w) * h, 0);
        return loads(datafile_bytes(e));
    };
    EXPECT_TRUE(resized(obj_titul, 640, 480));
    for (int n : {obj_titul, obj_hra, obj_titul_en, obj_hra_en}) {
        EXPECT_FALSE(resized(n, 640, 479));
        EXPECT_FALSE(resized(n, 320, 200));
    }
    for (int n : {obj_chyba_load, obj_chyba_save, obj_konec, obj_chyba_load_en, obj_chyba_save_en, obj_konec_en}) {
        EXPECT_FALSE(resized(n, 201, 100));
        EXPECT_FALSE(resized(n, 200, 99));
    }
    for (int n : {obj_mys1, obj_mys2}) {
        EXPECT_FALSE(resized(n, 15, 16));
        EXPECT_FALSE(resized(n, 16, 15));
    }
    EXPECT_FALSE(resized(obj_pruh, 149, 26));
    EXPECT_FALSE(resized(obj_pruh, 150, 25));

    // A bitmap whose pixels do not match its stated size.
    auto p = payload(raw, obj_titul);
    p.pop_back();
    EXPECT_FALSE(loads(with_payload(raw, obj_titul, p)));
    p = payload(raw, obj_titul);
    p[0] = 0x81;  // width 641
    EXPECT_FALSE(loads(with_payload(raw, obj_titul, p)));
    EXPECT_TRUE(loads(with_payload(raw, obj_titul, payload(raw, obj_titul))));

    // Palettes of other than 256 colours.
    for (int n : {obj_pal_titul, obj_pal_hra}) {
        p = payload(raw, n);
        EXPECT_FALSE(loads(with_payload(raw, n, {p.begin(), p.end() - 3})));
        p.insert(p.end(), {1, 2, 3});
        EXPECT_FALSE(loads(with_payload(raw, n, p)));
    }
}

TEST_F(Datafile, DamagedFontsAreRefused)
{
    auto font_with = [&](auto change) {
        DATAFILE e = *d;
        change(std::get<FONT>(e.objects[obj_font]));
        return loads(datafile_bytes(e));
    };
    EXPECT_TRUE(font_with([](FONT&) {}));
    EXPECT_FALSE(font_with([](FONT& f) { f.h = 24; for (auto& g : f.glyphs) g.ink.resize(g.w * 24); }));
    EXPECT_FALSE(font_with([](FONT& f) { f.h = 0; for (auto& g : f.glyphs) g.ink.clear(); }));
    EXPECT_FALSE(font_with([](FONT& f) { f.glyphs['A'].w = 0; f.glyphs['A'].ink.clear(); }));
    EXPECT_FALSE(font_with([](FONT& f) { f.glyphs['A'].w = 65; f.glyphs['A'].ink.assign(65 * f.h, 0); }));

    // Ink that is neither 0 nor 1, and ink that does not add up to the glyph sizes.
    auto p = payload(raw, obj_font);
    auto q = p;
    q[1 + 256 + 5] = 2;
    EXPECT_FALSE(loads(with_payload(raw, obj_font, q)));
    q = p;
    q.pop_back();
    EXPECT_FALSE(loads(with_payload(raw, obj_font, q)));
    q = p;
    q['B' + 1] += 1;  // a glyph one column wider than its ink
    EXPECT_FALSE(loads(with_payload(raw, obj_font, q)));
    EXPECT_FALSE(loads(with_payload(raw, obj_font, {p.begin(), p.begin() + 100})));
}

TEST_F(Datafile, DamagedContentIsRefused)
{
    // Changing any one byte is caught: headers by their checks, payloads by zlib and the checksum.
    // The few bytes whose change zlib cannot see (its header's level hint) must still give the same
    // objects back.
    for (auto* image : {&file, &raw})
        for (size_t i = 0; i < image->size(); i += (i < 400 ? 1 : image == &file ? 499 : 4999)) {
            for (uint8_t flip : {0x01, 0xFF}) {
                (*image)[i] ^= flip;
                auto e = load_datafile_memory(image->data(), image->size());
                (*image)[i] ^= flip;
                if (e) {
                    EXPECT_EQ(datafile_bytes(*e), file) << "byte " << i << " ^ " << int(flip);
                }
            }
        }
    auto b = raw;
    b[entries(raw)[obj_hra] + dat_entry_size + 1000] ^= 0x10;  // one pixel of the game screen
    EXPECT_FALSE(loads(b));
    EXPECT_EQ(datafile_error(), "object checksum wrong");
}

TEST_F(Datafile, SavedFileLoads)
{
    std::string path = std::string(BINARY_DIR) + "/datafile_test.dat";
    ASSERT_TRUE(save_datafile(path, *d));
    EXPECT_EQ(read_file(path), file);
    std::remove(path.c_str());
}
