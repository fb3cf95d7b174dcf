// The maintenance picture: the engine shop, a radial engine on its stand
// under the lamp, the tool board and the workbench, a propeller waiting
// against the wall. The dialog's box covers the lower third.
#include <cmath>
#include <numbers>

#include "art.h"
#include "paint.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kNavy = 1, kGrey = 2, kBrown = 3, kLight = 4, kDarkBrown = 5, kShadow = 6, kSkin = 7;
constexpr int kYellow = 8, kOrange = 9, kDeepOrange = 10, kTan = 11, kSlate = 12, kSlateDark = 13, kWhite = 15;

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
    // workbench with a vice
    c.rect(220, 96, 64, 6, kBrown);
    c.hline(220, 283, 96, kTan);
    c.rect(224, 102, 4, 28, kDarkBrown);
    c.rect(276, 102, 4, 28, kDarkBrown);
    c.frame(220, 96, 64, 6, kBlack);
    c.rect(236, 86, 14, 10, kGrey);
    c.rect(234, 84, 18, 3, kLight);
    c.frame(234, 84, 18, 12, kBlack);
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
    // the mechanic at the workbench, sparks flying from the vice
    c.stroke(262, 96, 266, 128, 4, kNavy);
    c.stroke(270, 96, 272, 128, 4, kNavy);
    c.rect(258, 68, 16, 30, kNavy);
    c.rect(258, 68, 6, 30, kShadow);
    ellipse(c, 266, 60, 6, 7, kSkin);
    c.rect(259, 52, 14, 5, kGrey);
    c.stroke(258, 76, 248, 88, 3, kNavy);
    c.frame(257, 67, 18, 32, kBlack);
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
