// The two front pages that end a game (and, for the first, close the
// introduction): "win.squ", a special edition whose photograph shows the
// airline's city, towers and bridge, with an airliner climbing away over it,
// and "fail.squ", a late edition whose photograph shows grounded aircraft
// behind a locked gate in the rain. The headline line at y 167 is left plain for the game to print on.
#include <algorithm>
#include <cmath>

#include "art.h"
#include "flying.h"
#include "frontpage.h"
#include "paint.h"
#include "photos.h"

namespace vx::assetgen {
namespace {

// the paper palette's greys, dark to light, and its ink and red
const Ramp kGreys = {2, 3, 4, 5, 8, 1, 15};
constexpr int kInk = 0, kRed = 7;

// One tower of the city: its face to the light (the left) a shade lighter
// than the side in shadow, floors marked by a darker line every third row,
// outlined in ink on the layer `l`.
void tower(Canvas& l, int x0, int x1, int top, int base, int lit, int dark, int floors)
{
    const int split = x0 + (x1 - x0) * 3 / 5;
    for (int y = top; y < base; ++y)
        for (int x = x0; x < x1; ++x) {
            int col = x < split ? lit : dark;
            if (floors >= 0 && (y - top) % 3 == 2 && x > x0 && x < x1 - 1 && y < base - 2) col = x < split ? floors : dark - 1;
            l.set(x, y, col);
        }
}

// The airline's home city on a clear morning, for the special edition: a few
// tall towers against a light sky over a calm river, the haze of the far
// skyline behind them, and the airliner climbing away above it all.
void paint_home_city(Canvas& c, int x, int y, int w, int h)
{
    const int horizon = y + h * 62 / 100, quay = y + h * 70 / 100;
    for (int py = y; py < quay; ++py)
        for (int px = x; px < x + w; ++px) c.set(px, py, ramp_at(px, py, kGreys, 0.62 + 0.38 * (py - y) / (horizon - y)));
    // the far skyline in the haze: flat shapes, one grey, no detail
    for (int k = 0; k < 16; ++k) {
        const int bx = x + k * w / 16 + static_cast<int>(std::sin(k * 2.3) * 3), bw = 10 + (k * 7) % 9;
        const int top = horizon - 10 - (k * 13) % 17;
        for (int py = top; py < quay; ++py)
            for (int px = bx; px < std::min(x + w, bx + bw); ++px) c.set(px, py, 8);
    }
    // the towers in front: a stepped one with its spire, a slender one with a crown, a round-topped one and slabs
    Canvas t(c.width(), c.height());
    const int base = quay;
    tower(t, x + 8, x + 34, y + 44, base, 5, 4, 4);                     // a slab at the left
    tower(t, x + 44, x + 70, y + 30, base, 5, 3, 4);                    // the stepped tower ...
    tower(t, x + 49, x + 65, y + 19, y + 30, 5, 3, 4);
    tower(t, x + 53, x + 61, y + 12, y + 19, 5, 3, -1);
    for (int py = y + 2; py < y + 12; ++py) t.set(x + 57, py, 4);     // ... and its spire
    tower(t, x + 84, x + 98, y + 24, base, 8, 4, 5);                    // the slender tower, its crown
    for (int k = 0; k < 4; ++k)
        for (int px = x + 85 + k; px < x + 97 - k; ++px) t.set(px, y + 23 - k * 2, 8), t.set(px, y + 22 - k * 2, 8);
    for (int py = y + 10; py < y + 16; ++py) t.set(x + 91, py, 4);
    tower(t, x + 108, x + 138, y + 40, base, 5, 4, 4);                  // a broad block
    tower(t, x + 146, x + 164, y + 28, base, 8, 4, 5);                  // the round-topped tower
    for (int py = y + 20; py < y + 28; ++py)
        for (int px = x + 146; px < x + 164; ++px) {
            const double dx = (px + 0.5 - (x + 155)) / 9.0, dy = (py + 0.5 - (y + 28)) / 8.0;
            if (dx * dx + dy * dy < 1) t.set(px, py, px < x + 156 ? 8 : 4);
        }
    tower(t, x + 176, x + 200, y + 46, base, 5, 4, 4);
    tower(t, x + 206, x + w - 4, y + 52, base, 5, 3, 4);
    outline(t, kInk);
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (t.at(px, py) != kClear) c.set(px, py, t.at(px, py));
    // the quay and the river: the towers mirrored on every other row, darker, so
    // that the reflection shimmers; a few long ripples catch the light
    for (int px = x; px < x + w; ++px) c.set(px, quay, 2);
    for (int py = quay + 1; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const int src = c.at(px, 2 * quay - py);
            const int mirrored = src == 15 || src == 1 ? 8 : src == 8 ? 5 : src == 5 ? 4 : 3;
            const double depth = static_cast<double>(py - quay) / (y + h - quay);
            int col = (py - quay) % 2 == 1 ? mirrored : ramp_at(px, py, {4, 5, 8}, 0.75 - 0.5 * depth);
            if ((py - quay) % 6 == 3 && std::sin(px * 0.13 + py * 1.7) > 0.55) col = 1;
            c.set(px, py, col);
        }
    // the airliner climbing away to the right, over the city
    Solids s;
    PlaneLook look;
    look.body = {3, 5, 8, 1, 15};
    look.wing = {3, 4, 5, 8, 1};
    look.metal = {2, 3, 4, 5};
    look.tail = {kInk, kRed, kRed};
    look.window = 2;
    look.stripe = kRed;
    look.blade = {3, 4, 5};
    look.scale = 8;
    jetliner(s, look, 4, false);
    const Canvas plane = s.render(apron_view(8, x + w - 64, y + 24, -0.45, 0.25, 0.3), c.width(), c.height(), kInk);
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (plane.at(px, py) != kClear) c.set(px, py, plane.at(px, py));
    c.frame(x - 1, y - 1, w + 2, h + 2, kInk);
}

// The grounded fleet for the late edition: two airliners standing idle on a
// wet apron under a low grey sky, the terminal dark behind them, seen through
// the locked gate of the airport fence, chained and padlocked, in the rain.
void paint_grounded_fleet(Canvas& c, int x, int y, int w, int h)
{
    const int horizon = y + h * 46 / 100;
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const double t = py < horizon ? 0.42 + 0.14 * (py - y) / (horizon - y) : 0.36 - 0.16 * (py - horizon) / (y + h - horizon);
            c.set(px, py, ramp_at(px, py, kGreys, t));
        }
    // the terminal, its windows dark
    for (int py = horizon - 9; py < horizon; ++py)
        for (int px = x; px < x + w; ++px) {
            const bool window = py > horizon - 7 && py < horizon - 3 && (px - x) % 6 < 3;
            c.set(px, py, window ? 2 : py == horizon - 9 ? 5 : 4);
        }
    for (int py = horizon - 22; py < horizon - 9; ++py)
        for (int px = x + w - 40; px < x + w - 32; ++px) c.set(px, py, py < horizon - 18 ? 5 : 4);  // the tower
    // the wet concrete: long pale streaks where the sky lies in the puddles
    for (int py = horizon + 2; py < y + h; py += 3)
        for (int px = x; px < x + w; ++px)
            if (std::sin(px * 0.09 + py * 2.1) > 0.75) c.set(px, py, 5);
    // two airliners standing idle, no one about
    PlaneLook look;
    look.body = {3, 4, 5, 8, 1};
    look.wing = {2, 3, 4, 5};
    look.metal = {2, 3, 4, 5};
    look.tail = {2, 3, 4};
    look.window = 2;
    look.stripe = -1;
    look.blade = {3, 4, 5};
    for (int k = 0; k < 2; ++k) {
        Solids s;
        look.scale = k ? 5.5 : 9;
        jetliner(s, look, 2, false, false, true);
        const Canvas plane = s.render(k ? apron_view(5.5, x + w - 42, horizon + 1, -2.7, 0.14)
                                        : apron_view(9, x + 66, horizon + 8, -0.55, 0.16),
                                      c.width(), c.height(), kInk);
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (plane.at(px, py) != kClear) c.set(px, py, plane.at(px, py));
    }
    // the fence: a fine mesh over the lower part, posts, and the gate in the middle
    const int rail = horizon + 22, gl = x + w / 2 - 34, gr = x + w / 2 + 34;
    for (int py = rail; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if ((px + py) % 5 == 0 || (px - py + 1000) % 5 == 0) c.set(px, py, (px >= gl && px <= gr) ? 3 : 2);
    Canvas f(c.width(), c.height());
    auto bar = [&](int x0, int y0, int x1, int y1) { f.stroke(x0, y0, x1, y1, 2.0, 8); };
    for (int px = x + 6; px < x + w; px += 44)
        if (px < gl - 6 || px > gr + 6) bar(px, rail - 4, px, y + h);
    bar(x, rail, gl, rail);
    bar(gr, rail, x + w, rail);
    // the gate's two leaves, each a frame with a brace, meeting in the middle
    for (int side = 0; side < 2; ++side) {
        const int a = side ? x + w / 2 + 1 : gl, b = side ? gr : x + w / 2 - 1;
        bar(a, rail - 6, b, rail - 6);
        bar(a, y + h - 3, b, y + h - 3);
        bar(a, rail - 6, a, y + h - 3);
        bar(b, rail - 6, b, y + h - 3);
        bar(a, y + h - 3, b, rail - 6);
    }
    outline(f, kInk);
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (f.at(px, py) != kClear) c.set(px, py, f.at(px, py));
    // the chain wound round the two middle bars, and the padlock hanging from it
    const int cx = x + w / 2, cy = rail + 7;
    for (int k = -9; k <= 9; ++k) {
        const int px = cx + k, py = cy + (k * k) / 20;
        c.set(px, py, (k & 1) ? 8 : kInk);
        c.set(px, py + 1, (k & 1) ? kInk : 5);
    }
    Canvas lock(c.width(), c.height());
    for (int py = cy + 4; py < cy + 8; ++py)
        for (int px = cx - 2; px <= cx + 2; ++px)
            if (std::abs(px - cx) == 2 || py == cy + 4) lock.set(px, py, 5);  // the shackle
    for (int py = cy + 8; py < cy + 15; ++py)
        for (int px = cx - 4; px <= cx + 4; ++px) lock.set(px, py, px < cx ? 1 : 8);
    lock.set(cx, cy + 11, kInk);
    lock.set(cx, cy + 12, kInk);
    // the notice wired to the left leaf: a plain board, its lettering too small to read
    for (int py = rail + 4; py < rail + 14; ++py)
        for (int px = gl + 8; px < gl + 28; ++px) lock.set(px, py, (py == rail + 7 || py == rail + 10) && px > gl + 9 && px < gl + 26 ? kRed : 15);
    outline(lock, kInk);
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px)
            if (lock.at(px, py) != kClear) c.set(px, py, lock.at(px, py));
    // the rain, slanting in long thin streaks
    for (int k = 0; k < w * h / 150; ++k) {
        const int rx = x + static_cast<int>((std::sin(k * 12.9898) * 43758.5453 - std::floor(std::sin(k * 12.9898) * 43758.5453)) * w);
        const int ry = y + static_cast<int>((std::sin(k * 78.233) * 12345.678 - std::floor(std::sin(k * 78.233) * 12345.678)) * (h - 5));
        for (int t = 0; t < 4; ++t)
            if (rx + t / 2 < x + w) c.set(rx + t / 2, ry + t, t == 3 ? 8 : 1);
    }
    c.frame(x - 1, y - 1, w + 2, h + 2, kInk);
}

}  // namespace

void add_endgame_art(ArtSet& set)
{
    FrontPage win;
    win.masthead = "WORLD BULLETIN";
    win.style = 2;
    win.year = "EXTRA";
    win.dateline = "SPECIAL EDITION  AVIATION NEWS";
    win.left_ear = "SPECIAL";
    win.right_ear = "AIR NEWS";
    win.columns = 4;
    win.photo_column = 0;
    win.photo_span = 3;
    win.photo_height = 96;
    win.seed = 4242;
    win.section_heads = "CITY/SPORT/MONEY/WEATHER";
    win.photo = paint_home_city;
    set.picture("win.squ", front_page(win), pal_paper());

    FrontPage fail;
    fail.masthead = "EVENING BEACON";
    fail.style = 1;
    fail.year = "FINAL";
    fail.dateline = "LATE EDITION  CITY AND BUSINESS";
    fail.left_ear = "LATE";
    fail.right_ear = "CITY";
    fail.columns = 5;
    fail.photo_column = 1;
    fail.photo_span = 3;
    fail.photo_height = 90;
    fail.seed = 1313;
    fail.section_heads = "JOBS/MONEY/CITY/SPORT/WORLD";
    fail.photo = paint_grounded_fleet;
    set.picture("fail.squ", front_page(fail), pal_paper());
}

}  // namespace vx::assetgen
