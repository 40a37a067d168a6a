// The generated pictures, palettes and font: the clickable colour lies exactly where the hit maps
// expect buttons (docs/datafile.md, "Buttons and where they click"), the panels are clear, and the
// font fits the game's texts.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "format/cp1250.h"
#include "mkdata/words.h"
#include "layout.h"
#include "rovadedu.h"
#include "format/datafile.h"

namespace {

const DATAFILE& dat()
{
    static DatafilePtr d = load_datafile(std::string(GAME_DIR) + "/data.dat");
    if (!d) throw std::runtime_error("data.dat does not load: " + datafile_error());
    return *d;
}

// A button as the test sees it: its pointer area and what the hit map must say there.
struct Button {
    const char* name;
    Obdelnik area;
    int meaning;
};

// For every pointer position in range: the probe finds colour 150 exactly when the position lies in
// one button's area, and there the hit map gives that button's meaning. Every button can be clicked.
void check_hit_map(const BITMAP& screen, const Obdelnik& range, const std::vector<Button>& buttons,
                   const std::function<int(int, int)>& hit)
{
    std::vector<int> clickable(buttons.size(), 0);
    int wrong = 0;
    for (int y = range.y1; y <= range.y2; ++y)
        for (int x = range.x1; x <= range.x2; ++x) {
            int in = -1;
            for (size_t i = 0; i < buttons.size(); ++i)
                if (buttons[i].area.obsahuje(x, y)) {
                    ASSERT_EQ(in, -1) << "areas overlap at " << x << "," << y;
                    in = static_cast<int>(i);
                }
            bool found = klik_pod(&screen, x, y);
            if (found != (in >= 0) && ++wrong <= 10)
                ADD_FAILURE() << "at (" << x << ", " << y << ") the probe " << (found ? "finds" : "misses")
                              << " colour 150" << (in >= 0 ? std::string(" in ") + buttons[in].name : "");
            if (in >= 0) {
                EXPECT_EQ(hit(x, y), buttons[in].meaning) << buttons[in].name << " at " << x << "," << y;
                clickable[in] += found;
            }
        }
    EXPECT_EQ(wrong, 0);
    for (size_t i = 0; i < buttons.size(); ++i) EXPECT_GT(clickable[i], 0) << buttons[i].name;
}

// Where the picture puts a press's button.
const Obdelnik& obr(Stisk s) { return tlacitko(s).obrazek; }

BITMAP with_popup(int background, int popup, const Popup& where)
{
    BITMAP s = *dat().bitmap(background);
    blit(dat().bitmap(popup), &s, 0, 0, where.x, where.y, popup_w, popup_h);
    return s;
}

// A picture with words as each edition shows it: the Czech object, or the English one in its place.
int vydani(int n, Jazyk j) { return j == Jazyk::en ? anglicky_objekt(n) : n; }
constexpr Jazyk obe_vydani[] = {Jazyk::cs, Jazyk::en};

double distance(RGB a, RGB b) { return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b); }
double luminance(RGB c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

}  // namespace

TEST(Pictures, TitleHitMap)
{
    auto t = [](Stisk v) { return static_cast<int>(v); };
    for (const Jazyk j : obe_vydani)
        check_hit_map(*dat().bitmap(vydani(obj_titul, j)), {0, 0, 639, 479},
                      {{"Nová hra", obr(Stisk::titul_nova), t(Stisk::titul_nova)},
                       {"Nahrát hru", obr(Stisk::titul_nahrat), t(Stisk::titul_nahrat)},
                       {"Informace", obr(Stisk::titul_info), t(Stisk::titul_info)},
                       {"Konec", obr(Stisk::titul_konec), t(Stisk::titul_konec)}},
                      [&](int, int y) { return t(stisk_pod(Cekani::titul, 0, y)); });
}

TEST(Pictures, GameScreenHitMap)
{
    auto t = [](Stisk v) { return static_cast<int>(v); };
    using H = Stisk;
    for (const Jazyk j : obe_vydani)
        check_hit_map(*dat().bitmap(vydani(obj_hra, j)), {0, 0, 639, 479},
                      {{"Jdi", obr(H::jdi), t(H::jdi)},
                       {"Vezmi", obr(H::vezmi), t(H::vezmi)},
                       {"Polož", obr(H::poloz), t(H::poloz)},
                       {"Prozkoumej", obr(H::prozkoumej), t(H::prozkoumej)},
                       {"Použij", obr(H::pouzij), t(H::pouzij)},
                       {"Mluv", obr(H::mluv), t(H::mluv)},
                       {"Pomoc", obr(H::pomoc), t(H::pomoc)},
                       {"Nahrát", obr(H::nahrat), t(H::nahrat)},
                       {"Uložit", obr(H::ulozit), t(H::ulozit)},
                       {"Konec", obr(H::konec), t(H::konec)}},
                      [&](int x, int y) { return t(stisk_pod(Cekani::hra, x, y)); });
}

TEST(Pictures, QuitConfirmationHitMap)
{
    // Drawn over the game screen; the pointer is confined to the popup's range.
    enum { ano, ne };
    for (const Jazyk j : obe_vydani) {
        BITMAP s = with_popup(vydani(obj_hra, j), vydani(obj_konec, j), popup_konec);
        check_hit_map(s, popup_konec.rozsah, {{"Ano", obr(Stisk::ano), ano}, {"Ne", obr(Stisk::ne), ne}},
                      [](int x, int y) { return stisk_pod(Cekani::konec, x, y) == Stisk::ano ? ano : ne; });
    }
    EXPECT_TRUE(obr(Stisk::ano).obsahuje(popup_konec.mys_x, popup_konec.mys_y)) << "the pointer starts on Ano";
}

TEST(Pictures, ErrorPopupsHitMap)
{
    // The load error appears over the title (the title loop loads), the save error over the game.
    for (const Jazyk j : obe_vydani) {
        BITMAP load = with_popup(vydani(obj_titul, j), vydani(obj_chyba_load, j), popup_chyba_load);
        check_hit_map(load, popup_chyba_load.rozsah, {{"Zpět", chyba_load_tl, 0}}, [](int, int) { return 0; });
        BITMAP save = with_popup(vydani(obj_hra, j), vydani(obj_chyba_save, j), popup_chyba_save);
        check_hit_map(save, popup_chyba_save.rozsah, {{"Zpět", chyba_save_tl, 0}}, [](int, int) { return 0; });
    }
    EXPECT_TRUE(chyba_load_tl.obsahuje(popup_chyba_load.mys_x, popup_chyba_load.mys_y));
    EXPECT_TRUE(chyba_save_tl.obsahuje(popup_chyba_save.mys_x, popup_chyba_save.mys_y));
}

TEST(Pictures, ClickableAreasLieWithinTheHitMapBands)
{
    using enum Stisk;
    for (const Obdelnik& a : {obr(titul_nova), obr(titul_nahrat), obr(titul_info)})
        EXPECT_EQ(stisk_pod(Cekani::titul, 0, a.y1), stisk_pod(Cekani::titul, 0, a.y2));
    EXPECT_GT(obr(titul_konec).y1, tlacitko(titul_info).oblast.y2);
    for (const Obdelnik& a : {obr(jdi), obr(vezmi), obr(poloz), obr(prozkoumej), obr(pouzij)})
        EXPECT_LT(a.y2, tlacitko(mluv).oblast.y1);
    EXPECT_LT(obr(mluv).x2, tlacitko(pomoc).oblast.x1);
    EXPECT_GT(obr(konec).x1, tlacitko(ulozit).oblast.x2);
    for (const Obdelnik& a : {obr(ano), obr(ne), chyba_save_tl})
        EXPECT_TRUE(popup_konec.rozsah.obsahuje(a.x1, a.y1) && popup_konec.rozsah.obsahuje(a.x2, a.y2));
    EXPECT_TRUE(popup_chyba_load.rozsah.obsahuje(chyba_load_tl.x1, chyba_load_tl.y1) &&
                popup_chyba_load.rozsah.obsahuje(chyba_load_tl.x2, chyba_load_tl.y2));
}

TEST(Pictures, PanelsAreClearAndFramed)
{
    for (const Jazyk j : obe_vydani) {
        const BITMAP& g = *dat().bitmap(vydani(obj_hra, j));
        for (const Obdelnik& a : {panel_mista, textove_okno, panel_veci, pocitadlo}) {
            for (int y = a.y1; y <= a.y2; ++y)
                for (int x = a.x1; x <= a.x2; ++x) ASSERT_EQ(getpixel(&g, x, y), 0) << x << "," << y;
            // The frame starts right outside: the ring around the rectangle is drawn, never black.
            for (int x = a.x1 - 1; x <= a.x2 + 1; ++x) {
                EXPECT_NE(getpixel(&g, x, a.y1 - 1), 0);
                EXPECT_NE(getpixel(&g, x, a.y2 + 1), 0);
            }
            for (int y = a.y1; y <= a.y2; ++y) {
                EXPECT_NE(getpixel(&g, a.x1 - 1, y), 0);
                EXPECT_NE(getpixel(&g, a.x2 + 1, y), 0);
            }
        }
    }
}

TEST(Pictures, PalettesKeepTheGamesColours)
{
    for (int n : {obj_pal_titul, obj_pal_hra}) {
        const PALETTE& p = *dat().palette(n);
        EXPECT_EQ(p[0], (RGB{0, 0, 0}));
        const int texts[] = {barva_zlata, barva_zelena, barva_bila, barva_modra, barva_pergamen, barva_klik};
        for (int a : texts) {
            EXPECT_GE(luminance(p[a]), 110) << "colour " << a << " is hard to read on black";
            for (int b : texts)
                if (a < b) {
                    EXPECT_GE(distance(p[a], p[b]), 60) << "colours " << a << " and " << b;
                }
        }
        // The look-alike of 150 exists, and the popup border is not mistaken for a button.
        int lookalikes = 0;
        for (int i = 0; i < 256; ++i) lookalikes += i != barva_klik && p[i] == p[barva_klik];
        EXPECT_GE(lookalikes, 1);
        EXPECT_GE(distance(p[barva_ramecek], p[barva_klik]), 60);
        EXPECT_GE(distance(p[barva_ramecek], p[0]), 60);
    }
}

TEST(Pictures, PointersAndStripHaveNoClickableColour)
{
    for (int n : {obj_mys1, obj_mys2, obj_pruh}) {
        const BITMAP& b = *dat().bitmap(n);
        for (uint8_t c : b.pixels) ASSERT_NE(c, barva_klik) << "object " << n;
    }
    // The hot spot (1, 1) is the arrow's tip, and the two sprites differ.
    EXPECT_NE(getpixel(dat().bitmap(obj_mys1), 1, 1), 0);
    EXPECT_NE(dat().bitmap(obj_mys1)->pixels, dat().bitmap(obj_mys2)->pixels);
    // The strip is the same every ten columns, so two side by side (the Go popup) join seamlessly.
    const BITMAP& s = *dat().bitmap(obj_pruh);
    for (int y = 0; y < 26; ++y)
        for (int x = 0; x + 10 < 150; ++x) ASSERT_EQ(getpixel(&s, x, y), getpixel(&s, x + 10, y)) << x << "," << y;
}

// ---- The font -----------------------------------------------------------------------------------

namespace {

const FONT& font() { return *dat().font(obj_font); }

int width(const char* cp1250) { return text_length(&font(), cp1250); }

// The columns that hold ink when s is drawn at x = 0: [first, last], or {-1, -1} for no ink.
std::pair<int, int> ink_columns(const char* s)
{
    BITMAP b;
    b.w = width(s) + 64;
    b.h = font().h;
    b.pixels.assign(static_cast<size_t>(b.w) * b.h, 0);
    textout(&b, &font(), s, 32, 0, 1);
    int first = -1, last = -1;
    for (int x = 0; x < b.w; ++x)
        for (int y = 0; y < b.h; ++y)
            if (getpixel(&b, x, y)) {
                if (first < 0) first = x - 32;
                last = x - 32;
            }
    return {first, last};
}

}  // namespace

TEST(Font, FitsTheLinePitch)
{
    EXPECT_GT(font().h, 10);
    EXPECT_LE(font().h, 22) << "lines stand 22 pixels apart on the information screen";
    for (int c = 0; c < 256; ++c) {
        const Glyph& g = font().glyphs[c];
        ASSERT_EQ(g.ink.size(), static_cast<size_t>(g.w) * font().h) << c;
        if (c >= 32) {
            EXPECT_GT(g.w, 0) << c;
        }
    }
}

TEST(Font, CoversEveryCzechLetter)
{
    const char* letters = "AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽaábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"
                          "0123456789.,;:!?-()\"'%/"_w;
    for (const char* p = letters; *p; ++p) {
        char s[2] = {*p, 0};
        auto [first, last] = ink_columns(s);
        EXPECT_GE(first, 0) << "no ink for " << cp1250_to_utf8(s);
    }
    // Letters with a háček or a kroužek are not their bare letters.
    const char* pairs[][2] = {{"č"_w, "c"_w}, {"ř"_w, "r"_w}, {"š"_w, "s"_w}, {"ž"_w, "z"_w}, {"ů"_w, "u"_w},
                              {"ě"_w, "e"_w}, {"ň"_w, "n"_w}, {"ť"_w, "t"_w}, {"ď"_w, "d"_w}, {"Č"_w, "C"_w},
                              {"Ř"_w, "R"_w}, {"Š"_w, "S"_w}, {"Ž"_w, "Z"_w}, {"Ú"_w, "U"_w}, {"á"_w, "a"_w}};
    for (auto& pr : pairs)
        EXPECT_NE(font().glyphs[static_cast<unsigned char>(pr[0][0])].ink,
                  font().glyphs[static_cast<unsigned char>(pr[1][0])].ink)
            << cp1250_to_utf8(pr[0]);
}

TEST(Font, MeasuredWidthIsDrawnWidth)
{
    // Every glyph's ink lies within its advance, so text_length covers exactly what textout draws.
    for (int c = 32; c < 256; ++c) {
        char s[2] = {static_cast<char>(c), 0};
        auto [first, last] = ink_columns(s);
        if (first < 0) continue;
        EXPECT_GE(first, 0) << c;
        EXPECT_LT(last, width(s)) << c;
    }
    for (const char* s : {"Jdi"_w, "vysoký strom"_w, "Prozkoumej"_w, "ďábel ťuká"_w, "jj"_w}) {
        auto [first, last] = ink_columns(s);
        EXPECT_GE(first, 0);
        EXPECT_LT(last, width(s));
        int sum = 0;
        for (const char* p = s; *p; ++p) sum += font().glyphs[static_cast<unsigned char>(*p)].w;
        EXPECT_EQ(width(s), sum);
    }
}

TEST(Font, NothingOfFreeTypesGlyphsIsCutOff)
{
    // Rendered again here as mkdata renders it: each glyph keeps all of its ink.
    const char* path = GAME_FONT;  // the file mkdata renders from
    FT_Library lib;
    FT_Face face;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    ASSERT_EQ(FT_New_Face(lib, path, 0, &face), 0) << path;
    FT_Set_Pixel_Sizes(face, 0, 14);
    for (int c = 33; c < 256; ++c) {
        char32_t cp = cp1250_to_unicode(static_cast<unsigned char>(c));
        if (cp == 0 || FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        int ft_ink = 0;
        for (unsigned y = 0; y < bm.rows; ++y)
            for (unsigned x = 0; x < bm.width; ++x) ft_ink += (bm.buffer[y * bm.pitch + (x >> 3)] >> (7 - (x & 7))) & 1;
        int ours = 0;
        for (uint8_t v : font().glyphs[c].ink) ours += v != 0;
        EXPECT_EQ(ours, ft_ink) << "glyph " << c;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
}

TEST(Font, ItemNamesFitTheInventoryPanel)
{
    // Every name centred in the 97-pixel-wide inventory panel.
    int widest = 0;
    for (int i = 1; i < pocet_veci; ++i) {
        const char* name = pouvec1[i].nazev;
        EXPECT_LE(width(name), panel_veci.x2 - panel_veci.x1 + 1) << i << " " << cp1250_to_utf8(name);
        widest = std::max(widest, width(name));
    }
    EXPECT_GT(widest, 60) << "the item table seems empty";
    EXPECT_LE(width("vysoký strom"_w), 97);
    EXPECT_LE(width("zlatohříváka"_w), 97);
}

TEST(Font, AboutFortySixCharactersALine)
{
    // The text window is 479 pixels wide and the game's texts are written for about 46
    // characters a line; a typical Czech sentence must set at no more than 10.4 pixels a character.
    const char* s = "Tak na to zapomeň. Ode mě se teď pomoci nedočkáš. Vidíš tu nůž, sekeru a houby."_w;
    EXPECT_LE(width(s) * 46, 479 * static_cast<int>(std::strlen(s)));
}

TEST(Pictures, LabelsFitTheirButtons)
{
    // Each label mkdata draws, in either edition, must fit inside its face with the game font.
    for (const Jazyk j : obe_vydani)
        for (const Tlacitko& t : tlacitka) {
            const Obdelnik& a = t.stisk == Stisk::zpet ? chyba_load_tl : t.obrazek;
            if (a.x2 < a.x1) continue;  // no button of its own
            const std::string l = label(t, j);
            EXPECT_FALSE(l.empty()) << t.slovo;
            EXPECT_LE(width(l.c_str()) + 4, a.x2 - a.x1 + 1) << cp1250_to_utf8(l);
        }
}
