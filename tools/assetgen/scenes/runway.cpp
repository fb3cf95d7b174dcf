// The medium-site notice: an airport apron under a clear sky with the
// terminal and its tower, and the sheet of its scene: an airliner taxiing in
// from the left (frames 8-11), another from the right (0-3), and the blast
// fence post (17) that both come out from behind at the screen's edges.
#include <cmath>

#include "art.h"
#include "gfx/scene_layout.h"
#include "paint.h"
#include "airframe.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kNight = 1, kBlue = 2, kDeepTeal = 3, kOlive = 4, kLight = 5, kShadow = 6, kPale = 7;
constexpr int kDarkOlive = 8, kBrown = 9, kOchre = 10, kSky = 11, kSlate = 12, kSlateDark = 13, kWhite = 15;

Canvas fence_post()
{
    Canvas f(16, 32);
    for (int x = 2; x < 14; ++x)
        for (int y = 4; y < 30; ++y) f.set(x, y, (x % 3 == 0) ? kSlateDark : (x % 3 == 1 ? kLight : kSlate));
    f.rect(0, 2, 16, 3, kShadow);
    f.rect(0, 29, 16, 3, kShadow);
    outline(f, kBlack);
    return f;
}

// The apron's colours for an airliner's surfaces; `tail` the airline's colour.
Look apron_look(int tail)
{
    Look l;
    l.body = {kSlate, kLight, kWhite, kWhite};
    l.metal = {kShadow, kSlateDark, kSlate, kLight};
    l.engine = {kShadow, kSlateDark, kSlate, kLight};
    l.livery = tail == kBlue ? std::vector<int>{kNight, kBlue, kBlue} : std::vector<int>{kBrown, tail, tail};
    l.band = kWhite;
    l.outline = kBlack;
    l.seam = kSlateDark;
    l.window = kNight;
    l.glass = kBlack;
    l.glint = kSky;
    l.tyre = kBlack;
    l.strut = kSlateDark;
    l.intake = kBlack;
    l.blade = kShadow;
    // seen through a turning propeller: the concrete a shade lighter, nothing where the layer is clear
    l.haze = [](int col) { return col == kClear ? kClear : col == kWhite || col == kLight ? kPale : kLight; };
    return l;
}

// A view from a little ahead of abeam, `length` pixels from end to end, the
// left end at x0 and the main wheels on stand_y.
View fitted(const Airframe& a, double length, double x0, double stand_y, double yaw, double elevation, bool facing_right)
{
    View v;
    v.yaw = yaw;
    v.elevation = elevation;
    v.scale = 1;
    v.facing_right = facing_right;
    const auto box = airframe_bounds(a, v);
    v.scale = length / (box[2] - box[0]);
    v.nose_x = x0;
    v.stand_y = stand_y;
    return v;
}

Canvas background()
{
    Canvas c(320, 200, kSky);
    vgradient(c, 0, 0, 320, 40, {kBlue, kSky, kPale}, 0.25, 1.0);
    // a few fair-weather clouds, lit from the left
    const double clouds[4][3] = {{60, 14, 9}, {74, 12, 7}, {200, 20, 8}, {214, 18, 10}};
    for (const auto& k : clouds) shaded_ellipse(c, k[0], k[1], k[2] * 1.6, k[2] * 0.6, {kPale, kWhite}, 0.3);
    // distant grass and the terminal with its tower
    c.rect(0, 34, 320, 6, kOlive);
    for (int x = 0; x < 320; ++x) c.set(x, 34, kDarkOlive);
    c.rect(120, 20, 150, 16, kSlate);
    vgradient(c, 120, 20, 150, 16, {kSlateDark, kSlate, kLight}, 0.9, 0.3);
    for (int x = 124; x < 266; x += 6) c.rect(x, 25, 4, 4, kBlue);
    c.rect(120, 18, 150, 2, kLight);
    c.frame(119, 18, 152, 19, kBlack);
    c.rect(232, 2, 10, 18, kSlate);
    c.rect(226, 0, 22, 7, kBlue);
    c.hline(226, 247, 7, kLight);
    c.frame(225, -1, 24, 9, kBlack);
    c.frame(231, 8, 12, 12, kBlack);
    c.rect(130, 10, 30, 8, kLight);
    c.frame(130, 10, 30, 8, kBlack);
    // the apron: concrete in slabs, brighter towards the viewer
    for (int y = 40; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = (y - 40) / 160.0;
            int col = ramp_at(x, y, {kShadow, kSlateDark, kSlate}, 0.45 + 0.5 * t);
            c.set(x, y, col);
        }
    // expansion joints in perspective
    for (int k = -12; k <= 12; ++k)
        for (int y = 41; y < 200; ++y) {
            double x = 160 + k * (12 + (y - 40) * 0.9);
            c.set(static_cast<int>(x), y, kShadow);
        }
    for (int y : {48, 60, 78, 104, 140, 190}) c.hline(0, 319, y, kShadow);
    // the taxi line the aircraft follow and a stand marking
    for (int x = 0; x < 320; ++x) {
        c.set(x, 78, kOchre);
        c.set(x, 79, kOchre);
    }
    for (int x = 150; x < 170; ++x) c.set(x, 80 + (x - 150) / 4, kWhite);
    // a trijet parked at the middle stand, a baggage cart beside it
    {
        const Airframe& a = airframe(8);  // the 727: three engines at the tail
        Look l = apron_look(kOchre);
        l.shadow = [](int col) { return col == kSlate ? kSlateDark : kShadow; };
        l.shadow_top = 41;
        draw_airframe(c, a, fitted(a, 128, 96, 79, 20, 16, false), l);
    }
    c.rect(214, 84, 30, 8, kBrown);
    c.rect(216, 80, 26, 5, kOchre);
    c.frame(214, 80, 30, 12, kBlack);
    for (int k : {218, 238}) ellipse(c, k, 93, 2.5, 2.5, kBlack);
    // grass either side of the taxiway further down, with edge lights
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const double edge = 150 + (x < 160 ? (160 - x) : (x - 160)) * 0.0;
            if (y > edge && (x < 40 + (y - 150) * 0.3 || x > 280 - (y - 150) * 0.3))
                c.set(x, y, dither(x, y, kOlive, kDarkOlive, 0.4));
        }
    for (int k = 0; k < 8; ++k) {
        c.set(20 + k * 40, 112, kOchre);
        c.set(21 + k * 40, 112, kWhite);
    }
    return c;
}

// A short-haul twin taxiing, on its own 64 x 32 layer, its wheels on the strip's bottom rows.
Canvas airliner(bool facing_left, int tail)
{
    const Airframe& a = airframe(3);  // the Viscount: four turboprops, oval windows
    Canvas strip(64, 32);
    draw_airframe(strip, a, fitted(a, 62, 1, 30, 16, 15, !facing_left), apron_look(tail));
    return strip;
}

}  // namespace

void add_runway_art(ArtSet& set)
{
    Canvas bg = background();
    const Canvas post = fence_post();
    // the fence posts stand at the screen's edges in the picture as in the scene
    bg.blit(post, scene::kFenceLeftX - 8, scene::kRunwayLeftY - 16);
    bg.blit(post, scene::kFenceRightX - 8, scene::kRunwayRightY - 16);

    Sheet sheet(32, 18);
    cut_row(sheet, 0, airliner(true, kBrown), 0, 0, 4);
    cut_row(sheet, 8, airliner(false, kBlue), 0, 0, 4);
    cut_row(sheet, scene::kFencePostFrame, post, 0, 0, 1);

    set.picture("runway.squ", bg, pal_runway());
    set.sheet("runway.ega", sheet, pal_runway());
}

}  // namespace vx::assetgen
