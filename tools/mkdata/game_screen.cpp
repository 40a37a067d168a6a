// Object 8, the game screen: a wall of dark castle stone with gold-framed panels (cleared to colour 0,
// the game draws into them), the verb row, the talk and hint buttons, and the bottom bar.
#include <cmath>

#include "format/cp1250.h"
#include "layout.h"
#include "paint.h"
#include "pictures.h"
#include "words.h"

namespace {

// Ashlar blocks 48x24, every other course offset by half a block, each block faintly bevelled.
void stone_background(BITMAP& b)
{
    for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
            int course = y / 24, off = course % 2 ? 24 : 0;
            int bx = (x + off) % 48, by = y % 24;
            int block = (x + off) / 48 * 7 + course * 13;
            double v = 0.2 + 0.1 * noise2(block * 0.37, course * 0.71, 5) + 0.14 * fbm(x / 6.0, y / 4.0, 3, 9);
            if (bx == 0 || by == 0) v = 0.04;
            else if (bx == 1 || by == 1) v += 0.12;
            else if (bx == 47 || by == 23) v -= 0.08;
            put_shade(b, x, y, r_slate, v * 0.85);
        }
}

void clear(BITMAP& b, const Obdelnik& a) { rectfill(&b, a.x1, a.y1, a.x2, a.y2, c_black); }

// An ornamental frame of width w just outside a, with its shadow on the wall.
void frame(BITMAP& b, const Obdelnik& a, int w)
{
    drop_shadow(b, {a.x1 - w, a.y1 - w, a.x2 + w, a.y2 + w}, 4);
    ornament_frame(b, a, w);
}

// The edge between two panels framed together: the lower edge of the upper one and the upper edge of
// the lower one, each banded like the frame, with the wall showing between them.
void divider(BITMAP& b, int x1, int x2, int y1, int y2, const Obdelnik& inside_of)
{
    static constexpr int bands[6] = {-1, 5, 8, 11, 14, -1};  // from the panel outwards; -1 outline
    for (int i = 0; i < 6; ++i) {
        int c = bands[i] < 0 ? c_outline : r_gold[bands[i]];
        hline(b, x1, x2, y1 + i, c);
        hline(b, x1, x2, y2 - i, c);
    }
    for (int x = x1 + 3; x <= x2 - 3; x += 4) putpixel(&b, x, y1 + 3, r_gold[15]), putpixel(&b, x, y2 - 3, r_gold[15]);
    int m = (y1 + y2) / 2;
    Obdelnik upper{inside_of.x1, inside_of.y1, inside_of.x2, y1 - 1};
    for (int cx : {x1 - 3, x2 + 3}) rosette(b, cx, m, (y2 - y1) / 2, upper);
}

// A shelf sunk into the wall for a row of buttons: darker stone, shaded above, lit below.
void shelf(BITMAP& b, const Obdelnik& a)
{
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) putpixel(&b, x, y, darker(getpixel(&b, x, y), 5));
    hline(b, a.x1, a.x2, a.y1, c_outline);
    vline(b, a.x1, a.y1, a.y2, c_outline);
    hline(b, a.x1 + 1, a.x2, a.y2, r_gold[9]);
    vline(b, a.x2, a.y1 + 1, a.y2, r_gold[9]);
    hline(b, a.x1 + 1, a.x2 - 1, a.y1 + 1, r_slate[1]);
    vline(b, a.x1 + 1, a.y1 + 1, a.y2 - 1, r_slate[1]);
}

// A gold rule with a diamond at each end, for the empty stretches beside the talk buttons.
void rule(BITMAP& b, int x1, int x2, int y)
{
    hline(b, x1, x2, y - 1, c_outline);
    hline(b, x1, x2, y, r_gold[12]);
    hline(b, x1, x2, y + 1, r_gold[6]);
    hline(b, x1, x2, y + 2, c_outline);
    for (int cx : {x1, x2})
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                int d = std::abs(dx) + std::abs(dy);
                if (d <= 4) putpixel(&b, cx + dx, y + dy, d == 4 ? c_outline : d >= 2 ? r_gold[11] : r_red[10]);
            }
}

// A small gold crown, the kingdom's emblem, centred on cx with its base at y.
void crown(BITMAP& b, int cx, int y)
{
    std::vector<Pt> c = {{cx - 22.0, y - 0.0}, {cx - 24.0, y - 24.0}, {cx - 12.0, y - 12.0}, {cx - 0.0, y - 30.0},
                         {cx + 12.0, y - 12.0}, {cx + 24.0, y - 24.0}, {cx + 22.0, y - 0.0}};
    for_polygon(b, c, [&](int x, int yy) {
        double v = 0.95 - (x - (cx - 24)) / 60.0 - (y - yy) / 90.0;
        put_shade(b, x, yy, r_gold, v);
    });
    for (size_t i = 0; i < c.size(); ++i)
        line(b, static_cast<int>(c[i].x), static_cast<int>(c[i].y), static_cast<int>(c[(i + 1) % c.size()].x),
             static_cast<int>(c[(i + 1) % c.size()].y), c_outline);
    rectfill(&b, cx - 22, y - 6, cx + 22, y, r_gold[7]);
    rect(b, cx - 23, y - 7, cx + 23, y + 1, c_outline);
    for (int k = -2; k <= 2; ++k) fill_circle(b, cx + 9 * k, y - 3, 1, k % 2 ? r_water[12] : r_red[10]);
    for (auto [dx, dy] : {std::pair{-24, -24}, {0, -30}, {24, -24}}) {
        fill_circle(b, cx + dx, y + dy - 2, 2, r_gold[14]);
        putpixel(&b, cx + dx, y + dy - 2, c_white);
    }
}

}  // namespace

BITMAP draw_game_screen(const Fonts& f, Jazyk j)
{
    BITMAP b = blank(SCREEN_W, SCREEN_H);
    stone_background(b);

    // The four areas the game writes into, framed just outside: the location panel and the text
    // window share one frame with a bar between them.
    Obdelnik both{panel_mista.x1, panel_mista.y1, textove_okno.x2, textove_okno.y2};
    frame(b, both, 6);
    divider(b, panel_mista.x1, panel_mista.x2, panel_mista.y2 + 1, textove_okno.y1 - 1, both);
    frame(b, panel_veci, 6);
    frame(b, pocitadlo, 4);
    for (const Obdelnik& a : {panel_mista, textove_okno, panel_veci, pocitadlo}) clear(b, a);

    // The verbs, the talk and hint buttons, and the bottom bar.
    shelf(b, {panel_mista.x1 - 6, sloveso_y1 - 9, panel_mista.x2 + 6, sloveso_y2 + 9});
    shelf(b, {panel_mista.x1 - 6, spodni_ty1 - 8, panel_mista.x2 + 6, spodni_ty2 + 8});
    using enum Stisk;
    for (const Tlacitko& t : tlacitka)
        if (t.kde == Cekani::hra) button(b, f.game, t.obrazek, label(t, j).c_str());
    const Obdelnik &tl_mluv = tlacitko(mluv).obrazek, &tl_pomoc = tlacitko(pomoc).obrazek;
    const Obdelnik &tl_nahrat = tlacitko(nahrat).obrazek, &tl_ulozit = tlacitko(ulozit).obrazek,
                   &tl_konec = tlacitko(konec).obrazek;
    rule(b, panel_mista.x1 + 4, tl_mluv.x1 - 12, 66);
    rule(b, tl_pomoc.x2 + 12, panel_mista.x2 - 4, 66);
    rule(b, textove_okno.x1 + 4, tl_nahrat.x1 - 12, 455);
    rule(b, tl_nahrat.x2 + 12, tl_ulozit.x1 - 12, 455);
    rule(b, tl_ulozit.x2 + 12, tl_konec.x1 - 12, 455);

    // Headings of the right-hand column and its emblem.
    gold_lettering(b, f.serif_bold, 16, "KRALOVANKA", 572, 14);  // 16 px keeps the last A off the edge
    text_centre(b, f.game, words(j).mas_u_sebe, 572, 68, r_gold[14], c_outline);
    crown(b, 572, 420);
    text(b, f.game, words(j).ukony, pocitadlo.x1 - 10 - text_length(&f.game, words(j).ukony), 446, r_gold[14], c_outline);
    return b;
}
