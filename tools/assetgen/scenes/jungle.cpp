// The small-site notice: a jungle airstrip under a hazy sky, two palms in the
// foreground, and the sheet of its scene: a bush aircraft crossing the sky
// behind the palm crowns (frames 16-19) and the crowns themselves (0-15),
// drawn over the aircraft so that it passes behind them.
#include <cmath>

#include "art.h"
#include "gfx/scene_layout.h"
#include "paint.h"
#include "flying.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kSand = 1, kBrown = 2, kTan = 3, kMaroon = 4, kDarkBrown = 5, kTeal = 6, kMidBrown = 7;
constexpr int kGreen0 = 8, kGreen1 = 9, kGreen2 = 10, kGreen3 = 11, kSlate = 12, kSlateDark = 13, kWhite = 15;

// Pseudo-random but fixed: the same picture on every build.
double hash01(int a, int b)
{
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

void palm(Canvas& c, double base_x, double base_y, double top_x, double top_y, double span)
{
    // the trunk: a curved band, ringed
    for (int k = 0; k <= 60; ++k) {
        double t = k / 60.0;
        double x = base_x + (top_x - base_x) * t + std::sin(t * 3.1) * 6;
        double y = base_y + (top_y - base_y) * t;
        double w = 6 - 2.5 * t;
        c.stroke(x, y, x, y + 3, w, (k % 6 < 2) ? kDarkBrown : (x < top_x ? kMidBrown : kBrown));
        c.set(static_cast<int>(x - w / 2), static_cast<int>(y), kBlack);
        c.set(static_cast<int>(x + w / 2), static_cast<int>(y), kBlack);
    }
    // fronds: drooping arcs of leaflets, lit from the left
    Canvas crown(c.width(), c.height());
    const double angles[] = {-2.9, -2.3, -1.75, -1.2, -0.6, -0.05, 0.5, 1.9, 2.6};
    for (double a : angles) {
        double len = span * (0.75 + 0.25 * std::fabs(std::cos(a)));
        for (int k = 0; k <= 40; ++k) {
            double t = k / 40.0;
            double x = top_x + std::cos(a) * len * t;
            double y = top_y + std::sin(a) * len * t * 0.55 + t * t * len * 0.55;
            int leaf = (std::cos(a) < 0) ? kGreen3 : kGreen2;
            if (t > 0.7) leaf = kGreen1;
            crown.stroke(x, y, x + std::cos(a + 1.6) * 5 * (1 - t) + 1, y + 6 * (1 - t * 0.5), 1.6, leaf);
            crown.stroke(x, y, x - std::cos(a + 1.6) * 4 * (1 - t), y + 5 * (1 - t * 0.5), 1.4,
                         t < 0.5 ? kGreen2 : kGreen1);
        }
    }
    ellipse(crown, top_x, top_y + 2, 5, 4, kDarkBrown);  // coconuts
    crown.set(static_cast<int>(top_x) - 2, static_cast<int>(top_y) + 1, kTan);
    outline(crown, kGreen0);
    c.blit(crown, 0, 0);
}

Canvas background()
{
    Canvas c(320, 200, kSlate);
    // hazy tropical sky, bright at the horizon
    vgradient(c, 0, 0, 320, 96, {kSlateDark, kSlate, kWhite}, 0.15, 1.0);
    // far ridges
    for (int x = 0; x < 320; ++x) {
        double h1 = 78 + 8 * std::sin(x * 0.021 + 1) + 5 * std::sin(x * 0.057);
        for (int y = static_cast<int>(h1); y < 100; ++y) c.set(x, y, dither(x, y, kSlateDark, kTeal, (y - h1) / 14));
    }
    // the canopy: rows of rounded crowns, lit from the upper left
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 28; ++i) {
            double cx = i * 12.5 + hash01(i, row) * 9 - 4 + (row & 1) * 6;
            double cy = 94 + row * 9 + hash01(row, i) * 4;
            double r = 8 + hash01(i * 3, row) * 5 + row;
            shaded_ellipse(c, cx, cy, r, r * 0.8, {kGreen0, kGreen1, kGreen2, kGreen3}, -0.05 * row);
        }
    // the clearing and the strip running away from the viewer
    for (int y = 126; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = (y - 126) / 74.0;
            c.set(x, y, dither(x, y, kGreen1, kGreen2, 0.3 + 0.4 * hash01(x / 6, y / 3)));
            double half = 12 + 150 * t, mid = 176 - 40 * t;
            if (std::fabs(x - mid) < half) c.set(x, y, ramp_at(x, y, {kMidBrown, kTan, kSand}, 0.35 + 0.6 * t));
            if (std::fabs(std::fabs(x - mid) - half) < 1.0) c.set(x, y, kDarkBrown);
        }
    // wheel ruts
    for (int y = 128; y < 200; ++y) {
        double t = (y - 126) / 74.0, mid = 176 - 40 * t;
        c.set(static_cast<int>(mid - 30 * t - 2), y, kMidBrown);
        c.set(static_cast<int>(mid + 30 * t + 2), y, kMidBrown);
    }
    // a thatched hut with a wind sock at the strip's edge
    c.polygon({{30, 136}, {58, 118}, {86, 136}}, kTan);
    for (int x = 32; x < 86; x += 3) c.line(58, 119, x, 136, kMidBrown);
    c.line(30, 136, 58, 118, kBlack);
    c.line(58, 118, 86, 136, kBlack);
    c.rect(38, 136, 40, 14, kBrown);
    c.rect(40, 136, 36, 14, kMidBrown);
    c.rect(52, 140, 10, 10, kBlack);
    c.frame(38, 136, 40, 14, kBlack);
    c.vline(270, 104, 134, kBlack);
    c.polygon({{271, 104}, {290, 106}, {290, 110}, {271, 112}}, kMaroon);
    c.rect(278, 105, 4, 6, kWhite);
    return c;
}

Canvas palms()
{
    Canvas c(320, 200);
    palm(c, 108, 190, 118, 50, 31);
    palm(c, 250, 180, 254, 54, 30);
    return c;
}

}  // namespace

void add_jungle_art(ArtSet& set)
{
    Canvas bg = background();
    const Canvas crowns = palms();
    bg.blit(crowns, 0, 0);
    Sheet sheet(32, 20);

    // The palms on their own layer: the crown tiles are clear wherever the
    // sky or the hills show through.
    cut_row_at(sheet, 0, crowns, scene::kPalmAX, scene::kPalmTopY, 4);
    cut_row_at(sheet, 4, crowns, scene::kPalmAX, scene::kPalmTopY + 32, 4);
    cut_row_at(sheet, 8, crowns, scene::kPalmBX, scene::kPalmTopY, 4);
    cut_row_at(sheet, 12, crowns, scene::kPalmBX, scene::kPalmTopY + 32, 4);

    // The old twin coming in over the trees to the strip, 64 pixels long, propellers turning:
    // low wing, two radial engines, seen from a little ahead and above.
    {
        PlaneLook look;
        look.body = {kSlateDark, kSlate, kWhite, kWhite};
        look.wing = {kBlack, kSlateDark, kSlate, kWhite};
        look.metal = {kBlack, kSlateDark, kSlate};
        look.tail = {kDarkBrown, kMaroon, kMaroon};
        look.window = kTeal;
        look.stripe = kMaroon;
        look.blade = {kSlateDark, kSlate, kWhite};
        look.scale = 5.6;
        Solids s;
        propliner(s, look, true);
        Canvas layer = s.render(apron_view(5.6, 32, 16, -0.5, 0.3, -0.04), 64, 32, kBlack);
        cut_row(sheet, 16, in_strip(layer, 64, 32, 1), 0, 0, 4);
    }

    set.picture("jungle.squ", bg, pal_jungle());
    set.sheet("jungle.ega", sheet, pal_jungle());
}

}  // namespace vx::assetgen
