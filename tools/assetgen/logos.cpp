/*
 * Draws the airline badges in two sizes, 64x16 and 128x32, in livery colours or black and white.
 * Both sizes follow the same path: livery() picks the colours, plate() lays the background, an
 * emblem goes on the left, stamp_text() writes the airline code, and the x it returns decides
 * where the stripes begin. The large badge draws its emblem from geometry scaled to the given
 * square, while the small one uses hand-set pixel art. Later drawing covers earlier drawing, so
 * the order of calls matters.
 */
#include "logos.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "font.h"

namespace vx::assetgen {
namespace {

// Colour numbers as written to the canvas. The first livery's main colour is also 14, so its
// letters are black in both modes.
constexpr int kWhite = 15;
constexpr int kBlack = 14;

struct Livery {
    const char* code;
    const char* name;
    int main;    // letters, emblem body
    int accent;  // stripe and emblem detail
    int light;   // emblem fill
};

Livery livery(int airline, bool colour)
{
    static const Livery kColour[4] = {{"VX", "VELANTRIX", 14, 4, 13},
                                      {"TGI", "TRANS-GLOBAL", 11, 2, 10},
                                      {"INT", "INTERNATIONAL", 7, 5, 8},
                                      {"GT", "GREAT TIMES", 4, 5, 4}};
    // Airlines count from 1, so 1 takes row 0 and 4 takes row 3; the mask keeps the index inside
    // the table. This is a copy, so the black and white override below leaves the shared table
    // untouched.
    Livery l = kColour[(airline - 1) & 3];
    if (!colour) {
        l.main = kBlack;
        l.accent = kBlack;
        l.light = kWhite;
    }
    return l;
}

// A rounded white plate with a black rim.
void plate(Canvas& c, int x0, int y0, int w, int h)
{
    c.rect(x0, y0, w, h, kBlack);
    c.rect(x0 + 1, y0 + 1, w - 2, h - 2, kWhite);
    for (int k : {0, 1}) {
        // knock out the corner pixels for a rounded outline
        int xs[2] = {x0, x0 + w - 1}, ys[2] = {y0, y0 + h - 1};
        c.set(xs[k], ys[0], kClear);
        c.set(xs[k], ys[1], kClear);
    }
    // With the corners cleared, these diagonal pixels close the rim; without them the white
    // interior would touch the cleared corner diagonally.
    c.set(x0 + 1, y0 + 1, kBlack);
    c.set(x0 + w - 2, y0 + 1, kBlack);
    c.set(x0 + 1, y0 + h - 2, kBlack);
    c.set(x0 + w - 2, y0 + h - 2, kBlack);
}

// Emblems, drawn in a square of side s with its top-left at (x0, y0).
void emblem(Canvas& c, int airline, bool colour, double x0, double y0, double s)
{
    const Livery l = livery(airline, colour);
    // All shapes are fractions of s or r. The large badge passes s = 28 at (2, 2), giving centre
    // (16, 16) and r = 14. Y grows downward, so "cy - r * cos(a)" puts angle 0 at the top and
    // turns clockwise.
    const double cx = x0 + s / 2, cy = y0 + s / 2, r = s / 2;
    switch (airline) {
    case 1: {
        // A swept delta wing climbing to the upper right, with a red flash.
        c.disc(cx, cy, r, kBlack);
        c.disc(cx, cy, r - s / 16, colour ? l.light : kBlack);
        auto P = [&](double u, double v) { return std::pair<double, double>{x0 + u * s, y0 + v * s}; };
        c.polygon({P(0.86, 0.14), P(0.18, 0.50), P(0.42, 0.56), P(0.30, 0.86), P(0.50, 0.60)}, kWhite);
        // In black and white the accent is black, as is the disc behind it, so the flash takes
        // colour 12 to stay visible.
        c.polygon({P(0.86, 0.14), P(0.50, 0.60), P(0.58, 0.74), P(0.68, 0.48)}, colour ? l.accent : 12);
        break;
    }
    case 2: {
        // A globe with its meridians and parallels.
        c.disc(cx, cy, r, kBlack);
        c.disc(cx, cy, r - s / 16, colour ? l.accent : kWhite);
        const int grid = colour ? l.main : kBlack;
        const double w = std::max(1.0, s / 16);
        for (double k : {0.0, 0.55, 0.9}) {
            // meridians as ellipses of half-width k * r
            for (int a = 0; a < 64; ++a) {
                // 64 steps of pi/32 make one full turn. With k = 0 the ellipse collapses to the
                // straight central meridian.
                double t0 = a * std::numbers::pi / 32, t1 = (a + 1) * std::numbers::pi / 32;
                c.stroke(cx + k * r * std::sin(t0), cy - r * std::cos(t0), cx + k * r * std::sin(t1),
                         cy - r * std::cos(t1), w, grid);
                c.stroke(cx - k * r * std::sin(t0), cy - r * std::cos(t0), cx - k * r * std::sin(t1),
                         cy - r * std::cos(t1), w, grid);
            }
        }
        for (double v : {-0.5, 0.0, 0.5}) {
            // Half the chord at height v * r, so each parallel ends on the circle: v = 0.5 gives
            // about 0.87 * r.
            double half = r * std::sqrt(1 - v * v);
            c.stroke(cx - half, cy + v * r, cx + half, cy + v * r, w, grid);
        }
        if (colour) {
            // land masses in bright green
            c.disc(cx - r * 0.35, cy - r * 0.25, r * 0.28, l.light);
            c.disc(cx + r * 0.30, cy + r * 0.30, r * 0.30, l.light);
            c.disc(cx + r * 0.45, cy - r * 0.40, r * 0.16, l.light);
        }
        // Redrawn last because the grid strokes run right out to the circle and paint over the
        // rim.
        c.ring(cx, cy, r - std::max(1.0, s / 16), r, kBlack);
        break;
    }
    case 3: {
        // A compass star of eight points.
        c.disc(cx, cy, r, kBlack);
        c.disc(cx, cy, r - s / 16, kWhite);
        // Eight vertices alternate between outer and inner radius, so one call gives a star of
        // four points. Two calls 45 degrees apart make the eight; the shorter diagonal star goes
        // first so that the long one lies over it.
        auto star = [&](double rot, double outer, double inner, int col) {
            std::vector<std::pair<double, double>> pts;
            for (int k = 0; k < 8; ++k) {
                double a = rot + k * std::numbers::pi / 4;
                double rr = (k % 2 == 0) ? outer : inner;
                pts.push_back({cx + rr * std::sin(a), cy - rr * std::cos(a)});
            }
            c.polygon(pts, col);
        };
        star(std::numbers::pi / 4, r * 0.62, r * 0.22, colour ? l.light : kBlack);
        star(0, r * 0.92, r * 0.26, colour ? l.main : kBlack);
        if (colour) c.disc(cx, cy, r * 0.20, l.accent);
        else c.disc(cx, cy, r * 0.16, kWhite);
        break;
    }
    default: {
        // A rising sun over the horizon: a clock of rays for Great Times.
        c.disc(cx, cy, r, kBlack);
        c.disc(cx, cy, r - s / 16, colour ? l.accent : kWhite);
        for (int k = 0; k < 12; ++k) {
            double a = k * std::numbers::pi / 6;
            c.stroke(cx + r * 0.55 * std::sin(a), cy - r * 0.55 * std::cos(a), cx + r * 0.82 * std::sin(a),
                     cy - r * 0.82 * std::cos(a), std::max(1.0, s / 14), colour ? l.main : kBlack);
        }
        c.disc(cx, cy, r * 0.45, colour ? l.main : kBlack);
        // clock hands at ten past ten
        c.stroke(cx, cy, cx + r * 0.0, cy - r * 0.36, std::max(1.0, s / 14), kWhite);
        c.stroke(cx, cy, cx + r * 0.30, cy - r * 0.10, std::max(1.0, s / 14), kWhite);
        break;
    }
    }
}

// The emblems at badge size, drawn pixel by pixel: k black, w white, m the
// airline's main colour, a its accent, l its light colour.
constexpr std::string_view kSmallEmblem[4] = {
    R"(
....kkkk....
..kkllllkk..
.kllllllawk.
.kllllllwwk.
kllllllwwwlk
klwwwwwwwalk
kllwwwwwallk
kllllwwwallk
.kllllwwllk.
.klllllwllk.
..kkllllkk..
....kkkk....
)",
    R"(
....kkkk....
..kkaallkk..
.kalllaaaak.
.kaallaallk.
kaaallaalllk
kaaaaaalllak
kaallaaallak
kalllaaaaaak
.kallaaaalk.
.kaaaaaaaak.
..kkaaaakk..
....kkkk....
)",
    R"(
....kkkk....
..kkwmmwkk..
.kwwwmmwwwk.
.kwmwmmwmwk.
kwwwmmmmwwwk
kmmmmaammmmk
kmmmmaammmmk
kwwwmmmmwwwk
.kwmwmmwmwk.
.kwwwmmwwwk.
..kkwmmwkk..
....kkkk....
)",
    R"(
....kkkk....
..kkaaaakk..
.kaammmmaak.
.kammmwmmak.
kaammmwmmaak
kammmmwmmmak
kammmmwwwmak
kaammmmmmaak
.kammmmmmak.
.kaammmmaak.
..kkaaaakk..
....kkkk....
)"};

void small_emblem(Canvas& c, int airline, bool colour, int x0, int y0)
{
    const Livery l = livery(airline, colour);
    int m = l.main, a = l.accent, li = l.light;
    if (!colour) {
        // black and white: the body dark, details light
        static const int kMono[4][3] = {{kBlack, kBlack, kBlack}, {kBlack, kWhite, kBlack}, {kBlack, kBlack, kWhite},
                                        {kBlack, kWhite, kBlack}};
        m = kMono[(airline - 1) & 3][0];
        a = kMono[(airline - 1) & 3][1];
        li = kMono[(airline - 1) & 3][2];
    }
    // Binds the letters of the pixel art to colours; the second airline in colour gives "k=14 w=15
    // m=11 a=2 l=10".
    std::string legend = "k=" + std::to_string(kBlack) + " w=" + std::to_string(kWhite) + " m=" + std::to_string(m) +
                         " a=" + std::to_string(a) + " l=" + std::to_string(li);
    c.art(x0, y0, kSmallEmblem[(airline - 1) & 3], legend);
}

}  // namespace

// Writes text with proportional spacing, painting every inked pixel in the one given colour.
// Returns the x for a next letter, so the trailing gap is already included. Characters without a
// frame in the font are skipped and take no width.
int stamp_text(Canvas& dst, const Sheet& font, int first_code, const char* text, int x, int y, int gap, int colour)
{
    for (const char* p = text; *p; ++p) {
        if (*p == ' ') {
            x += 3 + gap;
            continue;
        }
        // The cast keeps bytes above 127 from turning negative. With first_code 32, 'V' (86) is
        // frame 54.
        int n = static_cast<unsigned char>(*p) - first_code;
        if (n < 0 || n >= font.frame_count()) continue;
        const Canvas& g = font.frame(n);
        // Finds the inked columns of the glyph. The start values are an empty range, so a blank
        // frame leaves hi at -1 and is skipped.
        int lo = 16, hi = -1;
        for (int yy = 0; yy < g.height(); ++yy)
            for (int xx = 0; xx < 16; ++xx)
                if (g.at(xx, yy) != kClear) {
                    lo = std::min(lo, xx);
                    hi = std::max(hi, xx);
                }
        if (hi < 0) continue;
        // Only the columns are trimmed; rows keep their place in the frame so that letters stay
        // aligned. Ink in columns 3 to 9 with gap 1 advances x by 8.
        for (int yy = 0; yy < g.height(); ++yy)
            for (int xx = lo; xx <= hi; ++xx)
                if (g.at(xx, yy) != kClear) dst.set(x + xx - lo, y + yy, colour);
        x += hi - lo + 1 + gap;
    }
    return x;
}

// Gives callers outside this file access to emblem(), which is local to it.
void draw_emblem(Canvas& c, int airline, bool colour, double x0, double y0, double s)
{
    emblem(c, airline, colour, x0, y0, s);
}

Canvas small_logo(int airline, bool colour)
{
    const Livery l = livery(airline, colour);
    Canvas c(64, 16);
    plate(c, 0, 1, 64, 14);
    // The 12x12 art fills rows 2 to 13, exactly the space between the plate's rims on rows 1 and
    // 14.
    small_emblem(c, airline, colour, 2, 2);
    // Built on the first call and reused for every later badge.
    static const Sheet medium = medium_font(0);
    // medium capitals sit on frame rows 2-11; bring them to rows 3-12
    int x = stamp_text(c, medium, 32, l.code, 17, 1, 1, l.main);
    // livery stripes from the letters to the badge's end
    for (int xx = x + 2; xx <= 61; ++xx) {
        c.set(xx, 5, l.accent);
        c.set(xx, 6, l.accent);
        c.set(xx, 9, l.main);
        c.set(xx, 10, l.main);
    }
    return c;
}

Canvas large_logo(int airline, bool colour)
{
    const Livery l = livery(airline, colour);
    Canvas c(128, 32);
    plate(c, 0, 0, 128, 32);
    emblem(c, airline, colour, 2, 2, 28);
    static const Sheet large = large_font();
    static const Sheet small = small_font(0);
    // large capitals sit on frame rows 3-18; bring them to rows 3-18 of the badge
    int x = stamp_text(c, large, 32, l.code, 34, 0, 2, l.main);
    // Here five blank columns follow the last letter: the gap of 2 plus 3. The end at 124 leaves
    // two white columns inside the rim.
    for (int xx = x + 3; xx <= 124; ++xx) {
        for (int yy : {6, 7, 8}) c.set(xx, yy, l.accent);
        for (int yy : {12, 13, 14}) c.set(xx, yy, l.main);
    }
    // The full name goes below the code, whose capitals end on row 18, and is black in either
    // mode.
    stamp_text(c, small, 32, l.name, 34, 22, 1, kBlack);
    return c;
}

}  // namespace vx::assetgen
