// The maintenance picture: the engine shop, a radial engine on its stand
// under the lamp, the tool board and the workbench, a propeller waiting
// against the wall. The dialog's box covers the lower third.
#include <cmath>
#include <numbers>
#include <vector>

#include "art.h"
#include "paint.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kNavy = 1, kGrey = 2, kBrown = 3, kLight = 4, kDarkBrown = 5, kShadow = 6, kSkin = 7;
constexpr int kYellow = 8, kOrange = 9, kDeepOrange = 10, kTan = 11, kSlate = 12, kSlateDark = 13, kWhite = 15;

// A mechanic in orange overalls and a flat cap, three-quarter view facing
// left, lit from the upper left: legs under the bench top, both hands on a
// file at the vice.
Canvas mechanic()
{
    Canvas m(320, 200);
    const std::vector<int> cloth{kBrown, kDeepOrange, kOrange, kYellow};
    auto lit_poly = [&](const std::vector<std::pair<double, double>>& p, double left, double right, double bias) {
        shaded_polygon(m, p, cloth, [&](int x, int) { return bias + 0.55 * (right - x) / (right - left); });
    };
    // legs, seen between the bench's legs, and boots
    lit_poly({{259, 100}, {266, 100}, {265, 126}, {260, 126}}, 258, 267, 0.1);
    lit_poly({{267, 100}, {274, 100}, {273, 126}, {268, 126}}, 266, 275, 0.0);
    m.rect(256, 126, 9, 3, kBlack);
    m.rect(266, 126, 8, 3, kBlack);
    m.hline(257, 263, 126, kShadow);
    // the body: shoulders, chest, the bib of the overalls, down to the bench
    lit_poly({{257, 69}, {262, 66}, {271, 66}, {276, 70}, {276, 96}, {258, 96}}, 257, 276, 0.25);
    m.rect(261, 72, 10, 8, kOrange);
    m.frame(261, 72, 10, 8, kBrown);
    m.set(262, 73, kYellow);
    m.set(269, 73, kYellow);
    m.vline(266, 80, 96, kBrown);
    // the far arm, behind, reaching to the file's tip
    lit_poly({{270, 70}, {274, 72}, {258, 87}, {254, 85}}, 254, 274, 0.0);
    // neck and head: face turned to the vice, ear, eye, nose, cap with its peak forward
    m.rect(263, 63, 5, 4, kSkin);
    for (int y = 52; y <= 64; ++y)
        for (int x = 259; x <= 272; ++x) {
            const double dx = (x + 0.5 - 265.5) / 5.2, dy = (y + 0.5 - 58.5) / 6.2;
            if (dx * dx + dy * dy > 1) continue;
            m.set(x, y, dx > 0.45 ? dither(x, y, kSkin, kDeepOrange, 0.5) : kSkin);
        }
    m.set(269, 58, kDeepOrange);
    m.set(269, 59, kDeepOrange);  // the ear
    m.set(262, 57, kBlack);       // the eye
    m.set(259, 59, kSkin);        // the nose
    m.set(260, 62, kDarkBrown);   // the mouth
    m.polygon({{259, 54}, {262, 50}, {270, 50}, {272, 53}, {272, 55}, {259, 55}}, kGrey);
    m.hline(262, 269, 50, kLight);
    m.polygon({{254, 54.5}, {260, 53.5}, {260, 56}, {254, 56}}, kShadow);  // the peak
    // the near arm: shoulder, elbow, the hand on the file's handle
    lit_poly({{257, 69}, {262, 71}, {256, 84}, {251, 88}, {248, 85}, {253, 80}}, 248, 262, 0.3);
    ellipse(m, 248, 86, 2.4, 2.2, kSkin);
    ellipse(m, 253.5, 85.5, 2.0, 1.8, kSkin);
    m.stroke(238, 87.5, 250, 85, 1.5, kLight);  // the file
    outline(m, kBlack);
    return m;
}

Canvas shop()
{
    Canvas c(320, 200, kSlateDark);
    // brick wall in the lamp's light
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 320; ++x) {
            const bool mortar = (y % 8 == 7) || ((x + ((y / 8) & 1) * 8) % 16 == 15);
            double d = std::hypot((x - 160) / 180.0, (y - 40) / 110.0);
            c.set(x, y, mortar ? kShadow : ramp_at(x, y, {kNavy, kShadow, kSlateDark, kSlate}, 0.9 - d));
        }
    // floor
    for (int y = 130; y < 200; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, ramp_at(x, y, {kNavy, kShadow, kGrey}, 0.7 - (y - 130) / 140.0));
    c.hline(0, 319, 130, kBlack);
    // the tool board with the outlines of its tools
    c.rect(12, 30, 70, 64, kTan);
    c.frame(12, 30, 70, 64, kBlack);
    for (int y = 34; y < 92; y += 5)
        for (int x = 16; x < 80; x += 5) c.set(x, y, kBrown);
    for (int k = 0; k < 4; ++k) {
        const int x = 22 + k * 16;
        c.stroke(x, 38, x, 62, 2.5, kGrey);
        ellipse(c, x, 38, 3.5, 3.5, kGrey);
        ellipse(c, x, 38, 1.5, 1.5, kTan);
    }
    c.stroke(22, 72, 44, 72, 3, kDeepOrange);  // hammer
    c.rect(42, 68, 6, 9, kGrey);
    c.stroke(56, 68, 74, 86, 2, kGrey);  // screwdrivers
    c.stroke(60, 86, 76, 70, 2, kYellow);
    // the propeller against the right wall
    c.stroke(292, 10, 300, 126, 6, kDarkBrown);
    c.stroke(292, 10, 300, 126, 3, kBrown);
    ellipse(c, 296, 68, 6, 6, kGrey);
    c.set(294, 66, kLight);
    // the mechanic behind the workbench: the bench hides his waist, his arms reach over the vice
    const Canvas man = mechanic();
    c.blit(man, 0, 0);
    // workbench with a vice
    c.rect(220, 96, 64, 6, kBrown);
    c.hline(220, 283, 96, kTan);
    c.rect(224, 102, 4, 28, kDarkBrown);
    c.rect(276, 102, 4, 28, kDarkBrown);
    c.frame(220, 96, 64, 6, kBlack);
    c.rect(236, 86, 14, 10, kGrey);
    c.rect(234, 84, 18, 3, kLight);
    c.frame(234, 84, 18, 12, kBlack);
    for (int y = 0; y < 96; ++y)
        for (int x = 230; x < 258; ++x)
            if (man.at(x, y) != kClear) c.set(x, y, man.at(x, y));
    // the lamp
    c.vline(160, 0, 10, kBlack);
    c.polygon({{148, 18}, {172, 18}, {166, 10}, {154, 10}}, kGrey);
    c.hline(150, 170, 18, kYellow);
    // the engine stand
    c.rect(126, 112, 68, 6, kDeepOrange);
    c.frame(126, 112, 68, 6, kBlack);
    c.stroke(132, 118, 124, 132, 3, kDeepOrange);
    c.stroke(188, 118, 196, 132, 3, kDeepOrange);
    c.rect(154, 94, 12, 20, kGrey);
    c.frame(154, 94, 12, 20, kBlack);
    // the radial engine seen from the front: nine cylinders round the crankcase
    const double ex = 160, ey = 66;
    for (int k = 0; k < 9; ++k) {
        const double a = 2 * std::numbers::pi * k / 9 - std::numbers::pi / 2;
        const double cx = ex + 28 * std::cos(a), cy = ey + 28 * std::sin(a);
        Canvas cyl(320, 200);
        for (int f = 0; f < 5; ++f) {
            const double r = 9 + f * 4.0;
            cyl.stroke(ex + r * std::cos(a - 0.28), ey + r * std::sin(a - 0.28), ex + r * std::cos(a + 0.28),
                       ey + r * std::sin(a + 0.28), 2.2, f % 2 ? kGrey : kLight);
        }
        shaded_ellipse(cyl, cx, cy, 7, 7, {kShadow, kGrey, kLight, kWhite});
        ellipse(cyl, cx, cy, 2, 2, kSlateDark);
        outline(cyl, kBlack);
        c.blit(cyl, 0, 0);
    }
    Canvas hub(320, 200);
    shaded_ellipse(hub, ex, ey, 14, 14, {kShadow, kGrey, kLight, kWhite});
    ellipse(hub, ex, ey, 5, 5, kSlateDark);
    outline(hub, kBlack);
    c.blit(hub, 0, 0);
    // oil stains on the floor and a drip tray
    ellipse(c, 150, 150, 24, 4, kNavy);
    ellipse(c, 200, 170, 14, 3, kNavy);
    c.rect(138, 132, 44, 5, kSlate);
    c.frame(138, 132, 44, 5, kBlack);
    // sparks flying from the part the mechanic files
    for (int k = 0; k < 8; ++k) {
        const double a = -2.6 + k * 0.3;
        c.line(244, 86, 244 + static_cast<int>(10 * std::cos(a)), 86 + static_cast<int>(10 * std::sin(a)),
               k % 2 ? kYellow : kOrange);
    }
    return c;
}

}  // namespace

void add_repair_art(ArtSet& set) { set.picture("repair.squ", shop(), pal_repair()); }

}  // namespace vx::assetgen
