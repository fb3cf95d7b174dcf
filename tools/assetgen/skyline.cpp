// "skyline.squ": the stock market's backdrop. A business district at dusk:
// a red-gold sky with the sun going down on the right, three rows of towers
// growing darker towards the viewer with their sunlit right edges and lit
// office windows, and the river in front of them, calm and dark, where the
// share table is laid over the picture.
#include <algorithm>
#include <cmath>

#include "money_pictures.h"
#include "tone.h"

namespace vx::assetgen {
namespace {

// skyline palette
constexpr int kNight = 1;     // near black
constexpr int kYellow = 2;
constexpr int kEmber = 3;     // very dark red
constexpr int kGold = 4;
constexpr int kDeepRed = 5;
constexpr int kMaroon = 7;
constexpr int kRed = 8;
constexpr int kScarlet = 9;
constexpr int kOrange = 10;
constexpr int kAmber = 11;
constexpr int kBlack = 0;

constexpr int kHorizon = 100;  // foot of the towers, edge of the river

unsigned mix(unsigned a, unsigned b)
{
    unsigned h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

struct Tower {
    int x, w, top;
};

// A row of towers from left to right: widths and heights from a fixed sequence.
void tower_row(Canvas& c, unsigned seed, int min_w, int max_w, int low, int high, int body, int lit_edge,
               int windows, bool spires, int max_gap, int skip_from = 999, int skip_to = -1)
{
    int x = -4;
    unsigned n = 0;
    while (x < 324) {
        if (x >= skip_from && x < skip_to) {
            x = skip_to;
            continue;
        }
        const unsigned h = mix(seed, n++);
        const int w = min_w + static_cast<int>(h % static_cast<unsigned>(max_w - min_w + 1));
        const int top = high + static_cast<int>((h >> 8) % static_cast<unsigned>(low - high + 1));
        c.rect(x, top, w, kHorizon - top, body);
        // a stepped crown on some, a mast on others
        if ((h >> 16) % 3 == 0 && w > 8) c.rect(x + w / 4, top - 4, w / 2, 4, body);
        if (spires && (h >> 18) % 4 == 0) {
            c.vline(x + w / 2, top - 14, top - 1, body);
            c.set(x + w / 2, top - 15, kScarlet);
        }
        // the setting sun lights the right-hand edge
        if (lit_edge >= 0) c.vline(x + w - 1, top, kHorizon - 1, lit_edge);
        if (windows >= 0) {
            for (int wy = top + 3; wy < kHorizon - 3; wy += 4)
                for (int wx = x + 2; wx < x + w - 2; wx += 3) {
                    const unsigned lit = mix(h, static_cast<unsigned>(wy * 97 + wx));
                    if (lit % 5 == 0) c.set(wx, wy, (lit >> 4) % 3 == 0 ? kYellow : windows);
                }
        }
        x += w + static_cast<int>((h >> 24) % static_cast<unsigned>(max_gap + 1));
    }
}

}  // namespace

Canvas skyline_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kBlack);

    // Sky: dark at the top, burning towards the horizon.
    ramp_rows(c, 0, 0, 320, 16, {kEmber, kEmber});
    ramp_rows(c, 0, 16, 320, kHorizon - 16, {kEmber, kMaroon, kDeepRed, kRed, kScarlet, kOrange, kAmber, kGold, kYellow});

    // The sun, sinking into the city, crossed by thin bands of cloud.
    c.disc(236, 68, 18, kGold);
    c.disc(236, 68, 15, kYellow);
    for (int y : {50, 51, 62, 63, 76}) c.hline(160, 319, y, y < 66 ? kDeepRed : kRed);
    tone_rect(c, 160, 52, 160, 2, kScarlet, kDeepRed, 6);
    tone_rect(c, 10, 40, 120, 3, kRed, kDeepRed, 8);
    tone_rect(c, 30, 46, 70, 2, kScarlet, kDeepRed, 8);

    // Three rows of towers, farthest first; the nearest leaves the sun a gap.
    tower_row(c, 11u, 8, 20, 90, 64, kDeepRed, kScarlet, -1, false, 2);
    tower_row(c, 23u, 10, 22, 84, 48, kEmber, kRed, kRed, true, 10, 222, 250);
    tower_row(c, 37u, 14, 26, 76, 28, kNight, kMaroon, kGold, true, 26, 214, 262);

    // The embankment and the river: dark water with the sun's glitter under it.
    c.hline(0, 319, kHorizon, kMaroon);
    c.rect(0, kHorizon + 1, 320, 3, kNight);
    ramp_rows(c, 0, kHorizon + 4, 320, 96, {kNight, kEmber, kNight, kBlack});
    for (int y = kHorizon + 6; y < 200; y += 3) {
        const int spread = 10 + (y - kHorizon) / 3;
        const unsigned h = mix(91u, static_cast<unsigned>(y));
        const int x0 = 236 - spread + static_cast<int>(h % 7);
        const int len = spread + static_cast<int>((h >> 5) % static_cast<unsigned>(spread));
        c.hline(x0, x0 + len, y, y < kHorizon + 30 ? kOrange : (y < kHorizon + 60 ? kRed : kMaroon));
    }
    // window lights trembling on the water
    for (int y = kHorizon + 7; y < kHorizon + 40; y += 4)
        for (int x = 3; x < 320; x += 11) {
            const unsigned h = mix(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (h % 4 == 0 && std::abs(x - 236) > 30) c.hline(x, x + 2, y, kMaroon);
        }
    return c;
}

}  // namespace vx::assetgen
