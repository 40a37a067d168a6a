// Object 3, the title picture: a fairy-tale kingdom at dusk (sky, the dragon's smoking mountain, hills,
// the royal castle, a forest), the name KRALOVANKA in gold, and the four menu buttons.
#include <cmath>

#include "format/cp1250.h"
#include "font.h"
#include "layout.h"
#include "paint.h"
#include "pictures.h"
#include "words.h"

namespace {

constexpr double pi = 3.14159265358979;

// These four curves give the y of a skyline at column x, so a smaller value is higher on the
// screen. This one never exceeds 315, which lets hills() cover the sky's last rows and the
// mountain's foot in every column.
double far_hills(double x) { return 300 + 9 * std::sin(x / 47 + 0.7) + 6 * std::sin(x / 19 + 2.1) - 0.03 * x; }
// A parabola with its crest at (150, 262), where the castle's gate stands; 120 pixels to either
// side it has dropped by 70, to y = 332.
double castle_hill(double x) { return 262 + std::pow((x - 150) / 120, 2) * 70; }
double mid_hills(double x) { return 352 + 16 * std::sin(x / 83 + 2.4) + 7 * std::sin(x / 29 + 0.3); }
double near_ground(double x) { return 418 + 10 * std::sin(x / 61 + 1.0) + 5 * std::sin(x / 17); }

void sky(BITMAP& b)
{
    Rng rng(1994);
    for (int y = 0; y < 340; ++y)
        for (int x = 0; x < 640; ++x) {
            double t = y / 330.0;
            double glow = 0.22 * std::exp(-std::pow((x - 300) / 260.0, 2)) * t * t;
            // Dividing x by 90 but y by only 14 stretches the noise sideways into long streaks.
            double cloud = fbm(x / 90.0, y / 14.0, 4, 7);
            double band = std::exp(-std::pow((y - 215) / 45.0, 2));
            // Only noise above 0.55 shows as cloud, and mostly near row 215, where band peaks:
            // noise of 0.75 there adds 0.2 * 0.9 = 0.18.
            double v = t * 0.92 + glow + (cloud > 0.55 ? (cloud - 0.55) * 0.9 * band : 0);
            put_shade(b, x, y, r_sky, v);
        }
    // Stars, thinning towards the horizon; a few bright ones with rays.
    for (int i = 0; i < 260; ++i) {
        // The power crowds stars towards the top: a random 0.5 becomes about 0.29, so half of them
        // lie above row 49. Each star draws from the same sequence, so one extra call to rng moves
        // all the stars after it.
        int x = rng.below(640), y = static_cast<int>(std::pow(rng.unit(), 1.8) * 170);
        putpixel(&b, x, y, rng.below(3) ? r_sky[5 + rng.below(3)] : c_star);
    }
    for (int i = 0; i < 14; ++i) {
        int x = rng.below(640), y = rng.below(110);
        putpixel(&b, x, y, c_white);
        for (int d : {-1, 1}) putpixel(&b, x + d, y, c_star), putpixel(&b, x, y + d, c_star);
    }
    // The crescent moon, high on the left.
    for (int y = -17; y <= 17; ++y)
        for (int x = -17; x <= 17; ++x) {
            // The crescent is a disc of radius 16.5 minus a disc of radius 14.5 centred 7 right
            // and 4 down. Offset (-10, -5) has d = 11.2 and e = 19.2 and is lit; (5, 3) has e =
            // 2.2 and stays sky.
            double d = std::hypot(x, y), e = std::hypot(x - 7, y - 4);
            if (d <= 16.5 && e > 14.5) putpixel(&b, 34 + x, 112 + y, d > 15 ? r_gold[13] : c_moon);
        }
}

void mountain(BITMAP& b)
{
    // The outline runs from the left foot over the crater's rim to the right edge of the picture.
    // x = 640 is one past the last column, which for_polygon clips.
    std::vector<Pt> m = {{372, 340}, {404, 286}, {428, 262}, {446, 236}, {460, 222}, {470, 196}, {487, 176},
                         {498, 150}, {512, 130}, {522, 108}, {530, 100}, {546, 102}, {556, 116}, {566, 128},
                         {578, 146}, {592, 154}, {606, 176}, {622, 186}, {640, 192}, {640, 340}};
    for_polygon(b, m, [&](int x, int y) {
        double rock = fbm(x / 16.0, y / 9.0, 4, 31);
        double ridge = 0.28 * (538 - x) / 170.0;  // the west face takes the dusk light
        if (x > 538) ridge = -0.12 * std::min(1.0, (x - 538) / 30.0);
        // The last term lightens the rock towards its foot, by 0.25 at y = 340.
        double v = 0.18 + 0.55 * rock + ridge + 0.25 * (y - 100) / 240.0;
        put_shade(b, x, y, r_haze, v);
    });
    // The crater glows and lava runs down the west face.
    for (int y = 92; y < 150; ++y)
        for (int x = 505; x < 570; ++x) {
            double d = std::hypot((x - 538) / 1.8, (y - 101) * 1.4);
            // Testing for the haze ramp keeps the glow on rock and off the sky. It works because
            // the smoke, which uses the same ramp, is painted later.
            if (d < 10 && getpixel(&b, x, y) >= r_haze.base && getpixel(&b, x, y) < r_haze.base + r_haze.n)
                put_shade(b, x, y, r_red, 0.85 - d / 14);
        }
    Rng rng(666);
    for (int s = 0; s < 3; ++s) {
        double x = 530 + s * 7, y = 104;
        int length = 50 + s * 25;
        for (int k = 0; k < length; ++k) {
            // Apart from the sine's wobble, the three streams drift by -0.45, -0.1 and +0.2 pixels
            // a step, so they fan out from starts 7 pixels apart.
            x += std::sin(k * 0.17 + s * 2) * 0.4 - (s == 0 ? 0.45 : s == 1 ? 0.1 : -0.2);
            y += 0.9;
            int c = getpixel(&b, static_cast<int>(x), static_cast<int>(y));
            // Only the pixel is skipped, not the rest of the stream, so lava that wanders over the
            // sky can come back onto the rock.
            if (c >= r_sky.base && c < r_sky.base + r_sky.n) continue;  // off the mountain's edge
            // The lava cools as it flows: fire entries 12 down to 6 over the first 50 steps, then
            // red entries 8 and 7.
            int c2 = k < 50 ? r_fire[12 - k / 8] : r_red[10 - k / 25];
            putpixel(&b, static_cast<int>(x), static_cast<int>(y), c2);
            putpixel(&b, static_cast<int>(x) + 1, static_cast<int>(y), darker(c2, 2));
        }
    }
    // Smoke rising from the crater, drifting right.
    for (int i = 0; i < 24; ++i) {
        double t = i / 23.0;
        // Successive puffs climb from y = 94 to y = 6 while the square of t bends their path to
        // the right; the radius grows from 4 to 17. Each puff overpaints the ones before it.
        double cx = 540 + 85 * t * t + 18 * t + std::sin(i * 0.9) * 3, cy = 94 - 88 * t;
        double r = 4 + 13 * t;
        for (int y = static_cast<int>(cy - r); y <= cy + r; ++y)
            for (int x = static_cast<int>(cx - r); x <= cx + r; ++x) {
                // The noise shifts the normalised distance by up to 0.175 either way, which makes
                // the puff's edge ragged instead of round.
                double d = std::hypot(x - cx, y - cy) / r + 0.35 * (fbm(x / 7.0, y / 7.0, 3, 90) - 0.5);
                if (d < 1 && y >= 0) put_shade(b, x, y, r_haze, 0.3 + 0.45 * (1 - d) - t * 0.2);
            }
    }
}

// The dragon Flusavec in flight, wings up, breathing fire; (ox, oy) is its body's centre.
void dragon(BITMAP& b, int ox, int oy)
{
    // Points are given relative to the body's centre, with negative y upwards, so the whole dragon
    // moves with ox and oy.
    auto P = [&](double x, double y) { return Pt{ox + x, oy + y}; };
    int body = r_red[5], dark = r_red[2], belly = r_red[9];
    // Wings: a bat's membrane between finger bones.
    std::vector<Pt> wing_back = {P(-2, -4), P(-10, -30), P(-4, -44), P(6, -38), P(14, -26), P(10, -14), P(6, -4)};
    std::vector<Pt> wing_front = {P(4, -4), P(12, -34), P(26, -48), P(32, -36), P(36, -22), P(26, -12), P(18, -2)};
    // The darker back wing goes first, the front wing overlaps it, and the body then hides the
    // roots of both.
    fill_polygon(b, wing_back, dark);
    fill_polygon(b, wing_front, body);
    // The three bones end on corners of wing_front, so a change to that outline must be repeated
    // here.
    line(b, ox + 4, oy - 4, ox + 26, oy - 48, dark);
    line(b, ox + 8, oy - 4, ox + 32, oy - 36, dark);
    line(b, ox + 12, oy - 3, ox + 36, oy - 22, dark);
    // Body, neck and head towards the left, tail to the right.
    fill_ellipse(b, ox, oy, 16, 6, body);
    hline(b, ox - 12, ox + 10, oy + 4, belly);
    hline(b, ox - 8, ox + 6, oy + 5, belly);
    std::vector<Pt> neck = {P(-12, -3), P(-22, -10), P(-28, -12), P(-30, -6), P(-24, -3), P(-12, 4)};
    fill_polygon(b, neck, body);
    std::vector<Pt> head = {P(-28, -14), P(-38, -12), P(-42, -8), P(-34, -6), P(-27, -5)};
    fill_polygon(b, head, body);
    line(b, ox - 28, oy - 14, ox - 24, oy - 19, dark);  // horn
    putpixel(&b, ox - 33, oy - 11, c_window);             // eye
    std::vector<Pt> tail = {P(14, -3), P(30, -6), P(44, -14), P(52, -22), P(48, -12), P(34, 0), P(14, 4)};
    fill_polygon(b, tail, body);
    fill_polygon(b, {P(50, -26), P(56, -22), P(50, -18)}, dark);
    for (int k = 0; k < 2; ++k) line(b, ox - 4 + 10 * k, oy + 5, ox - 8 + 10 * k, oy + 11, dark);  // legs
    // Fire from the jaws.
    for (int i = 0; i < 36; ++i) {
        // The flame swells from the jaws to its widest near i = 19 and narrows again, with noise
        // scaling the bulge by 0.75 to 1.25. The leading 1 keeps half above zero for the division
        // below.
        double half = 1 + 5.5 * std::sin(pi * i / 38.0) * (0.75 + 0.5 * noise2(i / 3.0, 0, 4));
        for (int dy = static_cast<int>(-half); dy <= half; ++dy) {
            double v = 1.05 - i / 40.0 - std::abs(dy) / half * 0.55;
            put_shade(b, ox - 42 - i, oy - 7 + dy + i / 8, r_fire, v);
        }
    }
}

void hills(BITMAP& b)
{
    for (int x = 0; x < 640; ++x) {
        for (int y = static_cast<int>(far_hills(x)); y < 480; ++y) {
            double v = 0.38 + 0.25 * fbm(x / 30.0, y / 12.0, 3, 50) - (y - 290) / 400.0;
            put_shade(b, x, y, r_forest, v);
        }
        // The hill sinks below the picture at about x = 362; from there on the loop has no rows to
        // draw and the far hills stay visible.
        int top = static_cast<int>(castle_hill(x));
        for (int y = std::max(top, 0); y < 480; ++y) {
            // A positive slope means the ground falls to the right. Subtracting it darkens those
            // sides and lightens the left ones, matching light from the left: at x = 270 the slope
            // is 1.17 and costs 0.29.
            double slope = (castle_hill(x + 1) - castle_hill(x - 1)) / 2;
            double v = 0.45 - slope * 0.25 + 0.22 * fbm(x / 14.0, y / 8.0, 3, 51) - (y - top) / 320.0;
            put_shade(b, x, y, r_green, v);
        }
    }
}

void mid_and_near(BITMAP& b)
{
    Rng rng(3);
    for (int x = 0; x < 640; ++x) {
        int top = static_cast<int>(mid_hills(x));
        for (int y = top; y < 480; ++y) {
            // Unlike the slope in hills(), this difference spans two pixels and is not halved, so
            // the weight 0.12 acts like 0.24 per pixel.
            double slope = mid_hills(x + 1) - mid_hills(x - 1);
            double v = 0.52 - slope * 0.12 + 0.25 * fbm(x / 12.0, y / 6.0, 3, 60) - (y - top) / 220.0;
            put_shade(b, x, y, r_green, v);
        }
        int near = static_cast<int>(near_ground(x));
        for (int y = near; y < 480; ++y)
            put_shade(b, x, y, r_forest, 0.55 + 0.3 * fbm(x / 8.0, y / 4.0, 3, 61) - (y - near) / 70.0);
    }
    // The road from the front up to the castle gate.
    for (int y = 262; y < 480; ++y) {
        // t is 0 at the castle hill's crest and nearly 1 at the bottom of the picture; it steers
        // the road's bend, width and shade.
        double t = (y - 262) / 218.0;
        double cx = 150 + 170 * t + 30 * std::sin(t * pi * 2.2);
        // Squaring t gives perspective: the half width is 2 at the gate, 12 halfway down and about
        // 42 at the front.
        double half = 2 + 40 * t * t;
        for (int x = static_cast<int>(cx - half); x <= cx + half; ++x) {
            double edge = std::abs(x - cx) / half;
            put_shade(b, x, y, r_brown, 0.55 - 0.3 * edge + 0.2 * fbm(x / 5.0, y / 3.0, 2, 70) - t * 0.2);
        }
    }
    // Meadow flowers.
    for (int i = 0; i < 220; ++i) {
        int x = rng.below(640), y = 330 + rng.below(100);
        int c = getpixel(&b, x, y);
        // Flowers grow only on green-ramp pixels, so the brown road and the dark near ground stay
        // bare. Colours are drawn only for accepted spots, so repainting the meadow also changes
        // the later flowers.
        if (c >= r_green.base && c < r_green.base + r_green.n)
            putpixel(&b, x, y, rng.below(2) ? r_gold[13] : rng.below(2) ? r_red[11] : c_white);
    }
}

void stone_wall(BITMAP& b, int x1, int y1, int x2, int y2, double light)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            double v = light + 0.18 * fbm(x / 5.0, y / 3.0, 2, 80);
            // Courses are six rows high with the last row as mortar; upright joints come every ten
            // columns and shift by five in every other course. They follow absolute x, so walls
            // drawn separately share one grid.
            bool joint = (y - y1) % 6 == 5 || ((x + ((y - y1) / 6 % 2) * 5) % 10 == 0);
            put_shade(b, x, y, r_stone, joint ? v - 0.2 : v);
        }
}

void round_tower(BITMAP& b, int x1, int x2, int top, int bottom, int roof_top)
{
    int w = x2 - x1;
    for (int y = top; y <= bottom; ++y)
        for (int x = x1; x <= x2; ++x) {
            double u = (x - x1) / double(w) * 2 - 1;  // -1 left .. 1 right
            // The curve imitates a cylinder lit from the left: before noise it gives 0.79 at the
            // left edge, 0.62 in the middle and about 0.2 at u = 0.7.
            double v = 0.62 - 0.42 * u - 0.25 * u * u + 0.12 * fbm(x / 4.0, y / 3.0, 2, 81);
            // Upright joints stop near the sides, where |u| reaches 0.8.
            bool joint = (y - top) % 6 == 5 || ((x + ((y - top) / 6 % 2) * 4) % 8 == 0 && std::abs(u) < 0.8);
            put_shade(b, x, y, r_stone, joint ? v - 0.18 : v);
        }
    // Conical roof with tile rows, lit from the left, a gold finial and a pennant.
    double cx = (x1 + x2) / 2.0;
    for (int y = roof_top; y <= top + 2; ++y) {
        // The cone grows from a point at roof_top to four pixels beyond the wall on each side at
        // top + 2, so the eaves cover the wall's upper rows. roof_top must lie above that row, or
        // the division fails.
        double half = (w / 2.0 + 4) * (y - roof_top) / double(top + 2 - roof_top);
        for (int x = static_cast<int>(std::ceil(cx - half)); x <= cx + half; ++x) {
            // At the apex half is 0, and the test avoids dividing zero by zero.
            double u = half > 0 ? (x - cx) / half : 0;
            double v = 0.7 - 0.45 * u - 0.2 * u * u - ((y - roof_top) % 5 == 4 ? 0.15 : 0);
            put_shade(b, x, y, r_red, v);
        }
    }
    int fx = static_cast<int>(cx);
    vline(b, fx, roof_top - 9, roof_top, r_gold[8]);
    fill_polygon(b, {{fx + 1.0, roof_top - 9.0}, {fx + 11.0, roof_top - 6.5}, {fx + 1.0, roof_top - 4.0}}, r_red[10]);
    putpixel(&b, fx, roof_top - 10, r_gold[14]);
}

void window(BITMAP& b, int x, int y)
{
    rectfill(&b, x, y + 1, x + 2, y + 4, c_window);
    putpixel(&b, x + 1, y, c_window);
    hline(b, x, x + 2, y + 5, r_stone[3]);
}

void merlons(BITMAP& b, int x1, int x2, int y, double light)
{
    // Blocks six pixels wide alternate with gaps of three, standing on the wall whose top row is
    // y. Being five rows high, they never reach stone_wall's mortar row.
    for (int x = x1; x + 5 <= x2 + 1; x += 9) stone_wall(b, x, y - 5, x + 5, y - 1, light);
}

void castle(BITMAP& b)
{
    // Curtain wall with its gate, then the towers in front of it.
    stone_wall(b, 78, 218, 222, 264, 0.5);
    merlons(b, 78, 222, 218, 0.55);
    for (int y = 240; y <= 264; ++y)
        for (int x = 140; x <= 160; ++x) {
            // Below row 248 the clamp leaves only the horizontal distance, giving straight sides;
            // above it the same test cuts a round arch of radius 10.
            double r = std::hypot(x - 150, std::max(0, 248 - y));
            if (r <= 10) putpixel(&b, x, y, (x % 4 == 0 || y % 4 == 0) ? r_brown[3] : r_stone[0]);
        }
    // The keep with its tall turret.
    stone_wall(b, 124, 150, 176, 240, 0.62);
    merlons(b, 124, 176, 150, 0.66);
    round_tower(b, 140, 160, 112, 148, 84);
    round_tower(b, 62, 92, 178, 266, 140);
    round_tower(b, 208, 238, 184, 266, 148);
    // Window positions are absolute, so moving a tower or the keep means moving its entries here;
    // they come last, or the masonry would cover them.
    for (auto [x, y] : {std::pair{134, 170}, {163, 170}, {148, 190}, {134, 212}, {163, 212}, {148, 124},
                        {75, 196}, {75, 226}, {221, 202}, {221, 232}, {100, 234}, {196, 234}})
        window(b, x, y);
}

// A dark fir of height h standing on (x, y).
void fir(BITMAP& b, int x, int y, int h, uint32_t seed)
{
    Rng rng(seed);
    vline(b, x, y - h / 5, y, r_brown[2]);
    for (int yy = y - h; yy < y - h / 6; ++yy) {
        double t = (yy - (y - h)) / double(h);
        // The sine makes the outline swell and shrink into tiers of boughs as it widens. For h =
        // 60 at t = 0.5 it is near -1, giving 2 + 9.6 * 0.55 = 7.3 pixels each side.
        double half = 2 + t * h * 0.32 * (0.8 + 0.25 * std::sin(t * 22));
        for (int xx = static_cast<int>(x - half); xx <= x + half; ++xx) {
            double u = (xx - x) / half;
            put_shade(b, xx, yy, r_forest, 0.5 - 0.35 * u - 0.2 * t + 0.15 * rng.unit());
        }
    }
}

void forest(BITMAP& b)
{
    Rng rng(11);
    for (int i = 0; i < 26; ++i) {
        // The first 13 firs fall in x = -20..179 and the rest in 460..659, leaving the middle open
        // for the road.
        int x = i < 13 ? rng.below(200) - 20 : 460 + rng.below(200);
        int y = 420 + rng.below(60);
        fir(b, x, y, 60 + rng.below(50), 100 + i);
    }
    for (int i = 0; i < 30; ++i) {
        int x = 250 + rng.below(150), y = static_cast<int>(far_hills(x)) + 2 + rng.below(8);
        // These small firs stand just below the far skyline, and only right of x = 330.
        if (x > 330) fir(b, x, y, 8 + rng.below(6), 200 + i);
    }
}

// The menu's plaque: the scene behind it darkened, framed in gold.
void plaque(BITMAP& b, const Obdelnik& a)
{
    // The darkening works on what is already there, so the scene must be finished first, and a
    // second call would darken it again.
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) putpixel(&b, x, y, darker(getpixel(&b, x, y), 9));
    ornament_frame(b, a, 5);
}

}  // namespace

void gold_lettering(BITMAP& b, const std::string& ttf, int pixels, const char* ascii, int cx, int y)
{
    Mask m = render_mask(ttf, pixels, ascii);
    int x0 = cx - m.w / 2;
    // The starting values are reversed so that the first inked pixel sets both. An empty mask
    // keeps them, and the loops below then paint nothing.
    int ink_top = m.h, ink_bottom = 0;
    for (int yy = 0; yy < m.h; ++yy)
        for (int xx = 0; xx < m.w; ++xx)
            if (m.at(xx, yy)) ink_top = std::min(ink_top, yy), ink_bottom = std::max(ink_bottom, yy);
    // Moves the mask up by its blank rows, so the first inked row, not the mask's edge, lands on
    // the requested y.
    y -= ink_top;
    // Shadow, then a two-pixel outline, then the gold.
    for (int yy = -3; yy < m.h + 6; ++yy)
        for (int xx = -3; xx < m.w + 6; ++xx) {
            // Looping over target pixels darkens each one just once. Lookups here and below go
            // outside the mask, as far as -7, so Mask::at must answer those as empty.
            if (m.at(xx - 4, yy - 4)) putpixel(&b, x0 + xx, y + yy, darker(getpixel(&b, x0 + xx, y + yy), 8));
        }
    for (int yy = -2; yy < m.h + 2; ++yy)
        for (int xx = -2; xx < m.w + 2; ++xx) {
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= 3 && m.at(xx + dx, yy + dy)) near = true;
            // The reach is a 5 x 5 square without its corners, which rounds the outline. It also
            // fills the letters themselves, so the gold has to come afterwards.
            if (near) putpixel(&b, x0 + xx, y + yy, c_outline);
        }
    double span = std::max(1, ink_bottom - ink_top);
    for (int yy = 0; yy < m.h; ++yy)
        for (int xx = 0; xx < m.w; ++xx) {
            if (!m.at(xx, yy)) continue;
            double t = (yy - ink_top) / span;
            // Brightness falls from 0.95 at the top to 0.4 at the bottom, with a narrow gleam
            // around t = 0.42; at t = 0.5 it is 0.675 + 0.129 = 0.80.
            double v = 0.95 - 0.55 * t + 0.35 * std::exp(-std::pow((t - 0.42) / 0.08, 2));
            if (!m.at(xx - 1, yy - 1) || !m.at(xx, yy - 1)) v = 1.0;       // lit upper edge
            else if (!m.at(xx + 1, yy + 1) || !m.at(xx, yy + 1)) v = 0.3;  // shaded lower edge
            put_shade(b, x0 + xx, y + yy, r_gold, v);
        }
}

// Painted from back to front, and the order matters: the mountain tests for sky pixels, the hills
// hide its foot, and the road must cross both the castle hill and the foot of the gate.
BITMAP draw_title_scene()
{
    BITMAP b = blank(SCREEN_W, SCREEN_H);
    sky(b);
    mountain(b);
    dragon(b, 452, 150);
    hills(b);
    castle(b);
    mid_and_near(b);
    forest(b);
    return b;
}

BITMAP draw_title(const Fonts& f, Jazyk j)
{
    BITMAP b = draw_title_scene();
    gold_lettering(b, f.serif_bold, 60, "KRALOVANKA", 320, 20);
    text_centre(b, f.game, words(j).pruh, 320, 84, r_gold[14], c_outline);

    using enum Stisk;
    // The plaque reaches 18 pixels past the buttons sideways and 16 above titul_nova and below
    // titul_konec, which must therefore be the top and bottom buttons. It precedes the buttons
    // because it would darken them too.
    plaque(b, {titul_x1 - 18, tlacitko(titul_nova).obrazek.y1 - 16, titul_x2 + 18, tlacitko(titul_konec).obrazek.y2 + 16});
    for (const Tlacitko& t : tlacitka)
        if (t.kde == Cekani::titul) button(b, f.game, t.obrazek, label(t, j).c_str());
    text(b, f.game, "v.1.0"_w, 596, 458, r_gold[9], c_outline);
    return b;
}
