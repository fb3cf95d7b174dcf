// The fuel-price notice: an oil field in the desert, a derrick and a pump at
// work, and a flare stack whose flame is the scene: two flames (frames 0-3
// over 8-11, and 4-7 over 12-15) that alternate step by step.
#include <cmath>

#include "art.h"
#include "gfx/scene_layout.h"
#include "paint.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kSage = 1, kCyan = 2, kYellow = 3, kMaroon = 4, kBurnt = 5, kShadow = 6, kBrown = 7;
constexpr int kRust = 8, kOchre = 9, kTan = 10, kBrightCyan = 11, kSlate = 12, kSlateDark = 13, kWhite = 15;

constexpr int kFlameX = scene::kFlareX, kFlameY = scene::kFlareY;  // top row of the flame's tiles; the second row is 32 lower

double hash01(int a, int b)
{
    unsigned h = static_cast<unsigned>(a) * 2246822519u + static_cast<unsigned>(b) * 3266489917u;
    h = (h ^ (h >> 15)) * 668265263u;
    return ((h ^ (h >> 13)) & 0xFFFF) / 65535.0;
}

void lattice(Canvas& c, double x_base0, double x_base1, double y_base, double x_top0, double x_top1, double y_top, int col)
{
    c.stroke(x_base0, y_base, x_top0, y_top, 2, col);
    c.stroke(x_base1, y_base, x_top1, y_top, 2, col);
    const int n = 7;
    for (int k = 0; k < n; ++k) {
        double t0 = static_cast<double>(k) / n, t1 = static_cast<double>(k + 1) / n;
        double ya = y_base + (y_top - y_base) * t0, yb = y_base + (y_top - y_base) * t1;
        double la = x_base0 + (x_top0 - x_base0) * t0, ra = x_base1 + (x_top1 - x_base1) * t0;
        double lb = x_base0 + (x_top0 - x_base0) * t1, rb = x_base1 + (x_top1 - x_base1) * t1;
        c.stroke(la, ya, rb, yb, 1, col);
        c.stroke(ra, ya, lb, yb, 1, col);
        c.stroke(lb, yb, rb, yb, 1, col);
    }
}

Canvas field()
{
    Canvas c(320, 200, kCyan);
    vgradient(c, 0, 0, 320, 112, {kBrightCyan, kCyan, kWhite}, 0.0, 1.0);
    // the sun high on the left: the light of the whole picture comes from it
    ellipse(c, 40, 26, 11, 11, kYellow);
    ellipse(c, 38, 24, 6, 6, kWhite);
    // far mesas
    for (int x = 0; x < 320; ++x) {
        double h = 100 - (x > 30 && x < 90 ? 10 : 0) - (x > 250 && x < 300 ? 7 : 0) + 2 * std::sin(x * 0.13);
        for (int y = static_cast<int>(h); y < 112; ++y) c.set(x, y, dither(x, y, kSage, kSlate, 0.4));
    }
    // the desert: dunes lit from the left
    for (int y = 110; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = (y - 110) / 90.0;
            double slope = std::sin(x * 0.035 + y * 0.09) + 0.4 * std::sin(x * 0.011 - y * 0.05);
            c.set(x, y, ramp_at(x, y, {kBrown, kOchre, kTan, kYellow}, 0.55 + 0.25 * slope - 0.15 * t));
        }
    for (int k = 0; k < 90; ++k) {
        int x = static_cast<int>(hash01(k, 1) * 320), y = 114 + static_cast<int>(hash01(k, 2) * 84);
        c.set(x, y, kBurnt);
    }
    // storage tanks in the middle distance
    for (int k = 0; k < 3; ++k) {
        const int x = 110 + k * 26;
        c.rect(x, 96, 22, 16, kSlate);
        vgradient(c, x, 96, 22, 16, {kSlateDark, kSlate, kWhite}, 0.9, 0.2);
        for (int y = 96; y < 112; ++y) c.set(x, y, kWhite);
        ellipse(c, x + 11, 96, 11, 2.5, kWhite);
        c.frame(x, 96, 22, 16, kBlack);
    }
    // the derrick and, beside it, the flare stack
    lattice(c, 262, 302, 130, 276, 288, 30, kBlack);
    c.rect(252, 128, 60, 6, kBrown);
    c.frame(252, 128, 60, 6, kBlack);
    c.rect(272, 26, 20, 4, kBlack);
    c.rect(230, 70, 5, 64, kSlateDark);
    c.vline(230, 70, 133, kBlack);
    c.vline(234, 70, 133, kBlack);
    c.rect(228, 68, 9, 3, kBlack);
    // the pump in the foreground: beam, head and counterweight on its A-frame
    c.stroke(40, 170, 64, 126, 3, kBlack);
    c.stroke(88, 170, 64, 126, 3, kBlack);
    c.stroke(20, 138, 108, 120, 5, kRust);
    c.stroke(20, 138, 108, 120, 1, kMaroon);
    c.polygon({{104, 112}, {116, 116}, {114, 138}, {106, 130}}, kRust);
    c.polygon({{104, 112}, {116, 116}, {114, 138}, {106, 130}}, kRust);
    c.line(114, 138, 112, 176, kBlack);
    ellipse(c, 28, 150, 10, 10, kMaroon);
    ellipse(c, 26, 148, 6, 6, kRust);
    c.rect(10, 170, 110, 8, kBrown);
    c.frame(10, 170, 110, 8, kBlack);
    return c;
}

// The flame at the stack's top, `pose` 0 or 1, in the 64 x 64 of the tiles.
void flame(Canvas& c, int pose)
{
    const double bx = 232.5, by = 68;
    Canvas f(320, 200);
    for (int y = 8; y < 68; ++y)
        for (int x = 200; x < 264; ++x) {
            double h = (by - y) / 56.0;  // 0 at the stack, 1 at the tip
            if (h < 0 || h > 1) continue;
            double sway = (pose ? 1 : -1) * 5 * h * h + 2.5 * std::sin(h * 9 + pose * 2.2) * h;
            double width = 10 * std::sin(std::min(1.0, h * 1.4) * 3.0) * (1 - 0.7 * h) + 1.5;
            double d = std::fabs(x + 0.5 - (bx + sway)) / width;
            if (d > 1) continue;
            double heat = (1 - d) * (1 - h);
            f.set(x, y, ramp_at(x, y, {kMaroon, kRust, kOchre, kTan, kYellow, kWhite}, 0.15 + 1.2 * heat));
        }
    // smoke rising off the tip
    for (int k = 0; k < 6; ++k) {
        double sx = bx + (pose ? 6 : 2) + k * 2.5, sy = 14 - k * 1.2;
        ellipse(f, sx, sy + (pose ? 0 : 2), 3 + k * 0.3, 2.2, k % 2 ? kSlateDark : kShadow);
    }
    c.blit(f, 0, 0);
}

}  // namespace

void add_oilwell_art(ArtSet& set)
{
    const Canvas bg = field();
    Sheet sheet(32, 16);
    for (int pose = 0; pose < 2; ++pose) {
        Canvas p = bg;
        flame(p, pose);
        cut_row_at(sheet, 4 * pose, p, kFlameX, kFlameY, 4);
        cut_row_at(sheet, 4 * pose + 8, p, kFlameX, kFlameY + 32, 4);
    }
    Canvas pic = bg;
    flame(pic, 0);
    set.picture("oilwell.squ", pic, pal_oilwell());
    set.sheet("oilwell.ega", sheet, pal_oilwell());
}

}  // namespace vx::assetgen
