// Objects 5, 0, 1 (the quit confirmation and the two error popups), 9 (the choice popup's title
// strip) and 6, 7 (the pointer sprites).
#include "format/cp1250.h"
#include "layout.h"
#include "paint.h"
#include "pictures.h"
#include "words.h"
#include "shell/screen_words.h"

namespace {

// A navy band with gold edges, the same in every column modulo 10, so that two strips side by side
// (the Go popup) join without a seam.
void strip(BITMAP& b, int x1, int x2)
{
    for (int y = 0; y < 26; ++y)
        for (int x = x1; x <= x2; ++x) {
            int c;
            if (y == 0 || y == 25) c = c_outline;
            else if (y == 1) c = r_gold[13];
            else if (y == 2 || y == 23) c = r_gold[6];
            else if (y == 24) c = r_gold[10];
            else {
                // Dithered in 2x2 cells, so that the pattern repeats every ten columns.
                static constexpr double cell[2][2] = {{0.125, 0.625}, {0.875, 0.375}};
                double t = (y - 3) / 19.0;
                double v = (0.55 - 0.45 * std::abs(t - 0.3)) * (r_navy.n - 1);
                int i = static_cast<int>(v);
                c = r_navy[i + (v - i > cell[y & 1][x & 1] ? 1 : 0)];
            }
            putpixel(&b, x, y, c);
        }
    for (int x = x1; x <= x2; ++x)
        if (x % 10 == 5) putpixel(&b, x, 24, r_gold[15]), putpixel(&b, x, 1, r_gold[15]);
}

// The popups' common picture: colour 0, the title strip with its heading, a border of colour 172
// three pixels thick all round, and one line of text.
BITMAP popup(const FONT& f, const char* heading, const char* message)
{
    BITMAP b = blank(popup_w, popup_h);
    strip(b, 0, popup_w - 1);
    text_centre(b, f, heading, popup_w / 2, 3, c_text_blue);
    for (int i = 0; i < 3; ++i) rect(b, i, i, popup_w - 1 - i, popup_h - 1 - i, c_border);
    hline(b, 3, popup_w - 4, 3, c_border);
    rect(b, 3, 4, popup_w - 4, popup_h - 4, r_navy[6]);
    text_centre(b, f, message, popup_w / 2, 33, c_text_white);
    return b;
}

// Draws a button given in screen coordinates into a popup placed at (px, py).
void popup_button(BITMAP& b, const FONT& f, int px, int py, const Obdelnik& a, const char* label)
{
    button(b, f, {a.x1 - px, a.y1 - py, a.x2 - px, a.y2 - py}, label);
}

}  // namespace

BITMAP draw_quit_popup(const Fonts& f, Jazyk j)
{
    const SlovaPopupu s = slova_popupu(popup_konec, j);
    BITMAP b = popup(f.game, utf8_to_cp1250(s.nadpis).c_str(), utf8_to_cp1250(s.zprava).c_str());
    for (const Tlacitko& t : tlacitka)
        if (t.kde == Cekani::konec)
            popup_button(b, f.game, popup_konec.x, popup_konec.y, t.obrazek, label(t, j).c_str());
    return b;
}

BITMAP draw_error_popup(const Fonts& f, bool load, Jazyk j)
{
    const Popup& p = load ? popup_chyba_load : popup_chyba_save;
    const SlovaPopupu s = slova_popupu(p, j);
    BITMAP b = popup(f.game, utf8_to_cp1250(s.nadpis).c_str(), utf8_to_cp1250(s.zprava).c_str());
    const std::string zpet = label(tlacitko(Stisk::zpet), j);
    popup_button(b, f.game, p.x, p.y, load ? chyba_load_tl : chyba_save_tl, zpet.c_str());
    return b;
}

BITMAP draw_title_strip()
{
    BITMAP b = blank(150, 26);
    strip(b, 0, 149);
    return b;
}

// An arrow with its tip on the hot spot (1, 1), outlined in near-black (colour 0 is transparent);
// white for the normal pointer, gold with a spark when a click is possible. No colour 150.
BITMAP draw_pointer(bool over_click)
{
    static const char* shape[16] = {
        "                ",
        " X              ",
        " XX             ",
        " X.X            ",
        " X..X           ",
        " X...X          ",
        " X....X         ",
        " X.....X        ",
        " X......X       ",
        " X.......X      ",
        " X....XXXXX     ",
        " X..X..X        ",
        " X.X X..X       ",
        " XX  X..X       ",
        " X    X..X      ",
        "      XXXX      ",
    };
    BITMAP b = blank(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            char ch = shape[y][x];
            if (ch == 'X') putpixel(&b, x, y, c_outline);
            else if (ch == '.') putpixel(&b, x, y, over_click ? r_gold[13 - y / 4] : c_white);
        }
    if (over_click)
        for (auto [x, y, c] : {std::tuple{13, 9, c_white}, {12, 9, r_gold[15]}, {14, 9, r_gold[15]}, {13, 8, r_gold[15]},
                               {13, 10, r_gold[15]}, {11, 9, r_gold[10]}, {15, 9, r_gold[10]}, {13, 7, r_gold[10]},
                               {13, 11, r_gold[10]}})
            putpixel(&b, x, y, c);
    return b;
}
