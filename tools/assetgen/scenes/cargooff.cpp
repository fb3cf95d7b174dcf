// The cargo office: a window onto the freight apron, shelves of parcels, the
// counter with its scales and crates waiting in front, and the sheet of its
// scene: the clerk behind the counter stamping the consignment notes, twelve
// poses of two rows of four tiles.
#include <cmath>
#include <numbers>

#include "art.h"
#include "gfx/scene_layout.h"
#include "paint.h"
#include "airframe.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kNavy = 1, kBrown = 2, kYellow = 3, kLight = 4, kDarkBrown = 5, kShadow = 6, kSkin = 7;
constexpr int kOrange = 8, kRed = 9, kDarkRed = 10, kTan = 11, kSlate = 12, kSlateDark = 13, kWhite = 15;

constexpr int kClerkX = scene::kClerkX, kClerkY = scene::kClerkY;  // top row of tiles; the second row is 32 lower
// The first frame of each of the twelve poses (the second row is 8 frames on).
constexpr int kPoseFrames[12] = {0, 4, 16, 20, 32, 36, 48, 52, 64, 68, 80, 84};

void crate(Canvas& c, int x, int y, int w, int h)
{
    c.rect(x, y, w, h, kTan);
    for (int k = 3; k < h; k += 5) c.hline(x, x + w - 1, y + k, kBrown);
    c.rect(x, y, 3, h, kBrown);
    c.rect(x + w - 3, y, 3, h, kBrown);
    c.line(x + 3, y + h - 1, x + w - 4, y, kBrown);
    c.frame(x, y, w, h, kBlack);
    c.rect(x + w / 2 - 5, y + h / 2 - 3, 10, 6, kWhite);
    c.hline(x + w / 2 - 3, x + w / 2 + 3, y + h / 2, kRed);
}

Canvas office()
{
    Canvas c(320, 200, kSlate);
    // wall
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, dither(x, y, kSlate, kSlateDark, 0.2 + y / 300.0));
    // the window onto the apron with a freighter being loaded
    const int wl = 8, wr = 120, wt = 14, wb = 70;
    vgradient(c, wl, wt, wr - wl, 36, {kNavy, kShadow, kLight}, 0.5, 1.0);
    c.rect(wl, wt + 36, wr - wl, wb - wt - 36, kShadow);
    {
        // the four-engined freighter with its high wing and its loading ramp under the raised tail
        const Airframe& a = airframe(12);
        Look l;
        l.body = {kSlateDark, kSlate, kLight, kWhite};
        l.metal = {kBlack, kShadow, kSlateDark, kSlate};
        l.engine = {kBlack, kShadow, kSlateDark, kSlate};
        l.livery = {kDarkRed, kOrange, kOrange};
        l.band = kLight;
        l.outline = kBlack;
        l.seam = kShadow;
        l.window = kNavy;
        l.glass = kBlack;
        l.glint = kLight;
        l.tyre = kBlack;
        l.strut = kShadow;
        l.intake = kBlack;
        l.blade = kBlack;
        l.haze = [](int col) { return col == kLight ? kSlate : kLight; };
        l.shadow = [](int) { return kBlack; };
        l.shadow_top = wt + 36;
        View v;
        v.yaw = 24;
        v.elevation = 14;
        v.scale = 1;
        const auto box = airframe_bounds(a, v);
        v.scale = 100 / (box[2] - box[0]);
        v.nose_x = wl + 4;
        v.stand_y = wt + 43;
        Canvas view(wr, wb + 1);
        view.blit(c, 0, 0);
        draw_airframe(view, a, v, l);
        for (int y = wt; y < wb; ++y)
            for (int x = wl; x < wr; ++x) c.set(x, y, view.at(x, y));
    }
    c.rect(wl + 70, wt + 38, 14, 10, kYellow);  // the loader
    c.frame(wl + 70, wt + 38, 14, 10, kBlack);
    c.frame(wl - 1, wt - 1, wr - wl + 2, wb - wt + 2, kBlack);
    c.rect(wl - 3, wb, wr - wl + 6, 3, kLight);
    c.vline((wl + wr) / 2, wt, wb, kBlack);
    // shelves of parcels behind the counter
    for (int shelf = 0; shelf < 3; ++shelf) {
        const int y = 20 + shelf * 20;
        c.rect(214, y + 16, 100, 3, kBrown);
        c.hline(214, 313, y + 19, kBlack);
        for (int k = 0; k < 6; ++k) {
            const int w = 10 + (k * 7 + shelf * 3) % 6, x = 216 + k * 16;
            const int h = 8 + (k + shelf) % 3 * 3;
            c.rect(x, y + 16 - h, w, h, (k + shelf) % 3 == 0 ? kTan : ((k + shelf) % 3 == 1 ? kLight : kOrange));
            c.frame(x, y + 16 - h, w, h, kBlack);
        }
    }
    // a clock and a notice on the wall
    ellipse(c, 180, 12, 7, 7, kBlack);
    ellipse(c, 180, 12, 6, 6, kWhite);
    c.line(180, 12, 180, 8, kBlack);
    c.line(180, 12, 183, 13, kBlack);
    c.rect(124, 20, 12, 16, kYellow);
    c.frame(124, 20, 12, 16, kBlack);
    for (int k = 0; k < 4; ++k) c.hline(126, 133, 23 + 3 * k, kDarkBrown);
    // the counter, its top at y 66
    c.rect(0, 66, 320, 6, kTan);
    c.hline(0, 319, 66, kYellow);
    c.hline(0, 319, 72, kBlack);
    for (int y = 73; y < 128; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, (x % 24 == 0) ? kDarkBrown : dither(x, y, kBrown, kDarkBrown, (y - 73) / 80.0));
    // scales on the counter
    c.rect(96, 58, 28, 8, kLight);
    c.rect(100, 54, 20, 4, kSlate);
    c.frame(96, 58, 28, 8, kBlack);
    c.rect(104, 60, 8, 4, kRed);
    // crates waiting in front of the counter
    crate(c, 10, 92, 44, 34);
    crate(c, 50, 102, 36, 26);
    crate(c, 236, 96, 40, 32);
    crate(c, 270, 84, 40, 44);
    // floor
    for (int y = 128; y < 200; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, dither(x, y, kShadow, kNavy, (y - 128) / 72.0));
    return c;
}

// The clerk at pose k: the stamp goes up and comes down on the note, and on
// the second half of the cycle he looks up and slides a parcel across.
void clerk(Canvas& c, int k)
{
    const int left = kClerkX - 8, top = kClerkY - 16;  // 64 x 64 region
    Canvas m(320, 200);
    const double lift = std::fabs(std::sin(std::numbers::pi * (k % 6) / 6.0));
    const bool looking_up = k >= 6;
    // shoulders and shirt, waistcoat
    for (int y = top + 34; y < top + 58; ++y)
        for (int x = left + 18; x < left + 46; ++x) {
            double edge = std::fabs(x - (left + 32)) - (y - (top + 34)) * 0.4;
            if (edge < 11) m.set(x, y, x < left + 27 || x > left + 37 ? kNavy : kWhite);
        }
    m.vline(left + 32, top + 36, top + 57, kRed);  // tie
    m.vline(left + 33, top + 36, top + 54, kDarkRed);
    // head with visor, looking down at the note or up at the customer
    const double hy = top + 26 + (looking_up ? -1 : 1);
    ellipse(m, left + 32, hy, 6.5, 7.5, kSkin);
    m.rect(left + 25, static_cast<int>(hy) - 8, 15, 4, kDarkBrown);
    m.polygon({{left + 24.0, hy - 4}, {left + 41.0, hy - 4}, {left + 39.0, hy - 1}, {left + 26.0, hy - 1}}, kYellow);
    if (looking_up) {
        m.set(left + 29, static_cast<int>(hy) + 1, kBlack);
        m.set(left + 35, static_cast<int>(hy) + 1, kBlack);
        m.hline(left + 30, left + 34, static_cast<int>(hy) + 4, kDarkRed);
    } else {
        m.hline(left + 28, left + 30, static_cast<int>(hy) + 2, kBlack);
        m.hline(left + 34, left + 36, static_cast<int>(hy) + 2, kBlack);
    }
    // the stamping arm on his right (our left)
    const double hx = left + 16, hand_y = top + 56 - 14 * lift;
    m.stroke(left + 20, top + 38, hx, hand_y, 4, kNavy);
    m.rect(static_cast<int>(hx) - 3, static_cast<int>(hand_y) - 4, 6, 5, kDarkBrown);  // the stamp's handle
    m.rect(static_cast<int>(hx) - 4, static_cast<int>(hand_y) + 1, 8, 2, kBlack);
    // the other hand: on the note, or sliding a parcel across the counter
    if (looking_up) {
        const int px = left + 40 + (k - 6) * 2;
        m.stroke(left + 44, top + 38, px + 2, top + 52, 4, kNavy);
        m.rect(px, top + 48, 12, 10, kTan);
        m.frame(px, top + 48, 12, 10, kBlack);
        m.hline(px + 2, px + 9, top + 52, kBrown);
    } else {
        m.stroke(left + 44, top + 38, left + 42, top + 54, 4, kNavy);
        ellipse(m, left + 42, top + 55, 2.5, 2, kSkin);
    }
    outline(m, kBlack);
    c.blit(m, 0, 0);
    // the consignment note on the counter, a red mark once stamped
    c.rect(left + 8, top + 59, 18, 4, kWhite);
    c.frame(left + 8, top + 59, 18, 4, kBlack);
    if (k % 6 >= 3 || lift < 0.1) c.rect(left + 13, top + 60, 5, 2, kRed);
}

}  // namespace

void add_cargooff_art(ArtSet& set)
{
    Canvas bg = office();
    Sheet sheet(32, 96);
    for (int k = 0; k < 12; ++k) {
        Canvas p = bg;
        clerk(p, k);
        cut_row_at(sheet, kPoseFrames[k], p, kClerkX, kClerkY, 4);
        cut_row_at(sheet, kPoseFrames[k] + 8, p, kClerkX, kClerkY + 32, 4);
    }
    clerk(bg, 0);
    set.picture("cargoff2.squ", bg, pal_cargooff());
    set.sheet("cargoff2.ega", sheet, pal_cargooff());
}

}  // namespace vx::assetgen
