// "advert.squ" and "board.squ": the advertising screens. The first shows an
// airline's billboard by a desert road under a clear sky, lit from the left;
// the second comes close to a blank billboard whose white face waits for the
// campaign slogan, a ladder and a paste bucket beside it.
#include <algorithm>
#include <tuple>

#include "font.h"
#include "logos.h"
#include "money_pictures.h"
#include "tone.h"

namespace vx::assetgen {
namespace {

// advertising palette
constexpr int kBlack = 0;
constexpr int kCharcoal = 1;
constexpr int kDarkRed = 2;
constexpr int kYellow = 3;
constexpr int kSilver = 4;
constexpr int kSand = 5;
constexpr int kSlate = 6;
constexpr int kMaroon = 7;
constexpr int kRed = 8;
constexpr int kSkyLight = 9;
constexpr int kSkyDeep = 10;
constexpr int kSkyMid = 11;
constexpr int kWhite = 15;

void sky_and_ground(Canvas& c, int horizon)
{
    ramp_rows(c, 0, 0, 320, horizon, {kSkyDeep, kSkyMid, kSkyLight});
    // two banks of fair-weather cloud
    for (auto [cx, cy, r] : {std::tuple{52.0, 40.0, 9.0}, {66.0, 36.0, 12.0}, {82.0, 41.0, 8.0},
                             {236.0, 58.0, 8.0}, {250.0, 54.0, 11.0}, {266.0, 59.0, 7.0}}) {
        c.disc(cx, cy, r, kWhite);
        for (int y = static_cast<int>(cy); y < static_cast<int>(cy + r); ++y)
            for (int x = static_cast<int>(cx - r); x < static_cast<int>(cx + r); ++x)
                if (c.at(x, y) == kWhite && tone_on(x, y, 6 + (y - static_cast<int>(cy)))) c.set(x, y, kSilver);
    }
    // far mesas on the horizon, then the sand
    c.polygon({{0, horizon - 6.0}, {30, horizon - 14.0}, {60, horizon - 14.0}, {72, horizon - 4.0}, {150, horizon - 3.0},
               {190, horizon - 11.0}, {215, horizon - 11.0}, {226, horizon - 2.0}, {320, horizon - 4.0},
               {320, horizon + 1.0}, {0, horizon + 1.0}},
              kSlate);
    ramp_rows(c, 0, horizon, 320, 200 - horizon, {kSand, kSand, kMaroon});
    tone_rect(c, 0, horizon, 320, 4, kSand, kSilver, 4);
}

}  // namespace

Canvas advert_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kBlack);
    const int horizon = 118;
    sky_and_ground(c, horizon);

    // The road, running from the bottom left to the horizon.
    c.polygon({{120, 200}, {250, 200}, {176, horizon + 0.5}, {166, horizon + 0.5}}, kCharcoal);
    for (int y = horizon + 4; y < 200; y += 10) {
        const double t = static_cast<double>(y - horizon) / (200 - horizon);
        const double x = 171 + t * 14;
        c.stroke(x, y, x + t * 1.5, y + 3 + t * 3, 1 + t * 1.5, kYellow);
    }

    // The billboard: two legs, a catwalk and the poster.
    const int bx0 = 36, by0 = 18, bw = 248, bh = 84;
    for (int lx : {bx0 + 40, bx0 + bw - 48}) {
        c.rect(lx, by0 + bh, 6, horizon + 22 - by0 - bh, kCharcoal);
        c.vline(lx, by0 + bh, horizon + 21, kSilver);
        c.line(lx + 6, by0 + bh + 4, lx + 26, horizon + 18, kCharcoal);
    }
    c.rect(bx0 - 4, by0 + bh + 2, bw + 8, 3, kCharcoal);
    for (int x = bx0 - 4; x < bx0 + bw + 4; x += 6) c.vline(x, by0 + bh - 4, by0 + bh + 1, kCharcoal);
    c.hline(bx0 - 4, bx0 + bw + 3, by0 + bh - 5, kCharcoal);
    // shadow of the board on the sand
    tone_over(c, bx0 + 20, horizon + 18, bw - 10, 6, kSand, kMaroon, 8);

    c.rect(bx0 - 2, by0 - 2, bw + 4, bh + 4, kBlack);
    c.rect(bx0, by0, bw, bh, kSilver);
    c.rect(bx0 + 3, by0 + 3, bw - 6, bh - 6, kWhite);
    // the poster: a blue sky band, the sun and an airliner climbing to the right
    const int px0 = bx0 + 3, py0 = by0 + 3, pw = bw - 6, ph = bh - 6;
    ramp_rows(c, px0, py0, pw, ph - 18, {kSkyDeep, kSkyMid, kSkyLight, kWhite});
    c.disc(px0 + 42, py0 + 26, 14, kYellow);
    c.disc(px0 + 42, py0 + 26, 10, kWhite);
    c.disc(px0 + 42, py0 + 26, 9, kYellow);
    // airliner: fuselage, wings, tail
    c.polygon({{px0 + 90.0, py0 + 44.0}, {px0 + 196.0, py0 + 18.0}, {px0 + 206.0, py0 + 17.0}, {px0 + 200.0, py0 + 23.0},
               {px0 + 94.0, py0 + 50.0}},
              kWhite);
    c.polygon({{px0 + 94.0, py0 + 50.0}, {px0 + 200.0, py0 + 23.0}, {px0 + 199.0, py0 + 25.0}, {px0 + 97.0, py0 + 51.0}},
              kSlate);
    c.polygon({{px0 + 140.0, py0 + 34.0}, {px0 + 126.0, py0 + 56.0}, {px0 + 136.0, py0 + 56.0}, {px0 + 160.0, py0 + 30.0}},
              kRed);
    c.polygon({{px0 + 150.0, py0 + 31.0}, {px0 + 166.0, py0 + 14.0}, {px0 + 172.0, py0 + 14.0}, {px0 + 164.0, py0 + 28.0}},
              kDarkRed);
    c.polygon({{px0 + 96.0, py0 + 44.0}, {px0 + 88.0, py0 + 26.0}, {px0 + 95.0, py0 + 26.0}, {px0 + 106.0, py0 + 41.0}},
              kRed);
    for (int k = 0; k < 12; ++k) c.set(px0 + 110 + k * 7, py0 + 43 - k * 2, kSkyDeep);
    c.line(px0 + 100, py0 + 46, px0 + 198, py0 + 21, kRed);  // cheat line along the windows
    // the slogan strip
    c.rect(px0, py0 + ph - 18, pw, 18, kRed);
    c.hline(px0, px0 + pw - 1, py0 + ph - 18, kDarkRed);
    const Sheet medium = medium_font(kWhite);
    const int tw = stamp_text(c, medium, 32, "FLY THE WORLD", 0, -100, 2, kWhite);
    stamp_text(c, medium, 32, "FLY THE WORLD", px0 + (pw - tw) / 2, py0 + ph - 16, 2, kWhite);
    // lamps on arms over the top of the board
    for (int lx = bx0 + 30; lx < bx0 + bw; lx += 62) {
        c.vline(lx + 2, by0 - 8, by0 - 3, kCharcoal);
        c.rect(lx, by0 - 10, 6, 3, kCharcoal);
        c.hline(lx, lx + 2, by0 - 10, kSilver);
    }
    // the left edge of the frame catches the light
    c.vline(bx0 - 2, by0 - 2, by0 + bh + 1, kSilver);
    return c;
}

Canvas board_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kBlack);
    const int horizon = 176;
    sky_and_ground(c, horizon);

    // The board's face, blank white paper in panels, in a dark frame.
    const int x0 = 14, y0 = 34, w = 270, h = 132;
    c.rect(x0 - 4, y0 - 4, w + 8, h + 8, kCharcoal);
    c.hline(x0 - 4, x0 + w + 3, y0 - 4, kSilver);
    c.vline(x0 - 4, y0 - 4, y0 + h + 3, kSilver);
    c.rect(x0, y0, w, h, kWhite);
    // faint seams between the sheets of paper, and a curl of fresh paste on the right
    for (int sx = x0 + 54; sx < x0 + w; sx += 54) c.vline(sx, y0, y0 + h - 1, kSilver);
    tone_rect(c, x0 + w - 12, y0, 12, h, kWhite, kSilver, 3);
    // legs under it
    for (int lx : {x0 + 40, x0 + w - 50}) c.rect(lx, y0 + h + 4, 8, horizon + 14 - y0 - h, kCharcoal);

    // A ladder leaning on the right edge of the board.
    for (int k = 0; k < 10; ++k) {
        const double t = (k + 0.5) / 10.0;
        const double yy = 196 - t * 150;
        c.stroke(300 - t * 16, yy, 314 - t * 16, yy, 2, kMaroon);
    }
    c.stroke(300, 198, 282, 40, 3, kSand);
    c.stroke(314, 198, 296, 40, 3, kSand);
    c.vline(283, 40, y0 + h + 3, kBlack);  // the ladder's shadow on the frame
    // a paste bucket and its brush at the foot of the board
    c.polygon({{30, 178}, {48, 178}, {46, 196}, {32, 196}}, kSilver);
    c.hline(30, 48, 178, kBlack);
    c.vline(32, 179, 195, kWhite);
    c.stroke(42, 180, 54, 160, 2, kSand);
    c.rect(52, 156, 6, 5, kCharcoal);
    return c;
}

}  // namespace vx::assetgen
