// The two front pages that end a game (and, for the first, close the
// introduction): "win.squ", a special edition whose photograph shows an
// airliner climbing away over a cheering crowd, and "fail.squ", a late
// edition whose photograph shows grounded aircraft behind a locked gate in
// the rain. The headline line at y 167 is left plain for the game to print on.
#include <cmath>

#include "art.h"
#include "frontpage.h"
#include "paint.h"
#include "sideview.h"

namespace vx::assetgen {
namespace {

const Ramp kGrey = {2, 3, 4, 5, 8, 1, 15};
constexpr int kInk = 0;

double h01(int a, int b)
{
    unsigned h = static_cast<unsigned>(a) * 2654435761u ^ static_cast<unsigned>(b) * 40503u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return ((h ^ (h >> 13)) & 0xFFFF) / 65535.0;
}

void triumph(Canvas& c, int x, int y, int w, int h)
{
    vgradient(c, x, y, w, h, kGrey, 0.9, 0.55);
    // the airliner climbing away, its trail behind it
    SideStyle s;
    s.length = 110;
    s.depth = 1.0 / 8;
    s.fin = 1.5;
    s.body = {3, 5, 8, 1, 15};
    s.outline = kInk;
    s.window = 2;
    s.tail = 7;
    s.stripe = 7;
    s.engine = 5;
    const Canvas plane = crop_to_ink(side_aircraft(s, false));
    c.blit(plane, x + w / 2 - 10, y + 8);
    for (int k = 0; k < w / 2 - 10; ++k) c.set(x + k + 10, y + 8 + plane.height() / 2 + (w / 2 - 10 - k) / 6, 15);
    // the crowd waving below, hats in the air
    for (int k = 0; k < w / 4; ++k) {
        const double cx = x + 2 + k * 4 + h01(k, 1) * 2, cy = y + h - 10 + h01(k, 2) * 6;
        ellipse(c, cx, cy, 2.2, 2.6, ramp_at(static_cast<int>(cx), static_cast<int>(cy), kGrey, 0.15 + 0.3 * h01(k, 3)));
        c.rect(static_cast<int>(cx) - 2, static_cast<int>(cy) + 2, 5, 8, h01(k, 4) > 0.5 ? 3 : 2);
        if (k % 3 == 0) c.line(static_cast<int>(cx) + 2, static_cast<int>(cy), static_cast<int>(cx) + 4, static_cast<int>(cy) - 6, 2);
        if (k % 7 == 2) ellipse(c, cx + 5, cy - 14 - h01(k, 5) * 6, 2.5, 1.2, 2);
    }
    c.frame(x - 1, y - 1, w + 2, h + 2, kInk);
}

void grounded(Canvas& c, int x, int y, int w, int h)
{
    vgradient(c, x, y, w, h, kGrey, 0.45, 0.3);
    // the aircraft standing idle on the wet apron
    SideStyle s;
    s.length = 90;
    s.depth = 1.0 / 8;
    s.fin = 1.5;
    s.body = {3, 4, 5, 8};
    s.outline = kInk;
    s.window = 2;
    s.tail = 3;
    s.engine = 4;
    const Canvas plane = crop_to_ink(side_aircraft(s, true));
    c.blit(plane, x + 8, y + h / 2 - plane.height() + 6);
    c.blit(plane, x + w - plane.width() - 6, y + h / 2 - plane.height() + 12);
    for (int yy = y + h / 2 + 14; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) c.set(xx, yy, ramp_at(xx, yy, kGrey, 0.2 + 0.1 * std::sin(xx * 0.3 + yy)));
    // the locked gate: a chain-link fence across the front
    for (int xx = x; xx < x + w; ++xx)
        for (int yy = y + h / 2 - 6; yy < y + h - 4; ++yy)
            if ((xx + yy) % 6 == 0 || (xx - yy + 600) % 6 == 0) c.set(xx, yy, 2);
    for (int xx = x + 6; xx < x + w; xx += 40) c.rect(xx, y + h / 2 - 10, 3, h / 2 + 6, kInk);
    c.hline(x, x + w - 1, y + h / 2 - 6, kInk);
    // a padlocked chain and the notice on the gate
    c.rect(x + w / 2 - 14, y + h / 2 + 2, 28, 12, 15);
    c.frame(x + w / 2 - 14, y + h / 2 + 2, 28, 12, kInk);
    c.hline(x + w / 2 - 10, x + w / 2 + 10, y + h / 2 + 6, kInk);
    c.hline(x + w / 2 - 10, x + w / 2 + 6, y + h / 2 + 9, kInk);
    // rain
    for (int k = 0; k < w * h / 90; ++k) {
        const int rx = x + static_cast<int>(h01(k, 7) * w), ry = y + static_cast<int>(h01(7, k) * (h - 4));
        for (int t = 0; t < 3; ++t) c.set(rx + t / 2, ry + t, 1);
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
    win.section_heads = "CITY/SPORT/WEATHER";
    win.photo = triumph;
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
    fail.section_heads = "MARKETS/JOBS/LETTERS/SHIPPING/WEATHER";
    fail.photo = grounded;
    set.picture("fail.squ", front_page(fail), pal_paper());
}

}  // namespace vx::assetgen
