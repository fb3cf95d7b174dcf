// The new-aircraft notice: the new type standing in the hangar, doors open
// onto the airfield, and the sheet of its scene ("repair.ega"): a mechanic at
// the near engine swinging his wrench, eleven poses of two tiles.
#include <cmath>
#include <numbers>

#include "art.h"
#include "gfx/scene_layout.h"
#include "paint.h"
#include "airframe.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kNight = 1, kCyan = 2, kDeep = 3, kTan = 4, kSilver = 5, kShadow = 6, kPale = 7;
constexpr int kBrown = 8, kDarkBrown = 9, kLightTan = 10, kOrange = 11, kSlate = 12, kSlateDark = 13;
constexpr int kWhite = 15;

constexpr int kMechX = scene::kMechanicX, kMechY = scene::kMechanicY;  // the two tiles' row
constexpr int kPoses = 11;
constexpr int kFloor = 86;  // where the hangar's floor meets the open doors

Canvas hangar()
{
    Canvas c(320, 200, kSlateDark);
    // back wall of corrugated sheet, the open doors in the middle
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, (x % 4 == 0) ? kShadow : dither(x, y, kSlateDark, kSlate, 0.35 - y / 400.0));
    const int dl = 40, dr = 280, dt = 30, db = kFloor;
    vgradient(c, dl, dt, dr - dl, 42, {kCyan, kPale, kWhite}, 0.0, 1.0);
    // the airfield beyond: grass, a runway edge and a distant hangar
    for (int y = dt + 42; y < db; ++y)
        for (int x = dl; x < dr; ++x) c.set(x, y, dither(x, y, kTan, kLightTan, (y - dt - 42) / 14.0));
    c.rect(dl, dt + 47, dr - dl, 2, kSilver);
    c.polygon({{220, dt + 43}, {232, dt + 35}, {264, dt + 35}, {276, dt + 43}}, kSlate);
    c.frame(dl - 1, dt - 1, dr - dl + 2, db - dt + 2, kBlack);
    // the folded door leaves either side
    for (int k = 0; k < 3; ++k) {
        c.rect(dl - 12 - k * 9, dt - 2, 9, db - dt + 4, k % 2 ? kSlate : kSilver);
        c.frame(dl - 12 - k * 9, dt - 2, 9, db - dt + 4, kBlack);
        c.rect(dr + 3 + k * 9, dt - 2, 9, db - dt + 4, k % 2 ? kSilver : kSlate);
        c.frame(dr + 3 + k * 9, dt - 2, 9, db - dt + 4, kBlack);
    }
    // the roof trusses
    for (int y = 0; y < 26; ++y) c.hline(0, 319, y, dither(0, y, kShadow, kSlateDark, y / 26.0));
    for (int x = -20; x < 340; x += 40) {
        c.stroke(x, 26, x + 20, 4, 2, kBlack);
        c.stroke(x + 20, 4, x + 40, 26, 2, kBlack);
    }
    c.stroke(0, 26, 320, 26, 3, kBlack);
    c.stroke(0, 4, 320, 4, 2, kBlack);
    // lamps with their cones of light
    for (int lx : {90, 230}) {
        c.polygon({{lx - 6.0, 26}, {lx + 6.0, 26}, {lx + 3.0, 20}, {lx - 3.0, 20}}, kBlack);
        c.rect(lx - 4, 26, 9, 2, kLightTan);
    }
    // the concrete floor, lit in the middle
    for (int y = kFloor; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double d = std::hypot((x - 170) / 160.0, (y - 120) / 70.0);
            c.set(x, y, ramp_at(x, y, {kDeep, kShadow, kSlateDark, kSlate}, 0.95 - 0.7 * d));
        }
    for (int y = kFloor; y < 200; y += 14) c.hline(0, 319, y, kShadow);
    // the new aircraft, nose to the left, its near engine at the mechanic's wrench
    Look look;
    look.body = {kSlate, kSilver, kPale, kWhite};
    look.metal = {kShadow, kSlateDark, kSlate, kSilver, kPale};
    look.engine = {kShadow, kSlateDark, kSlate, kSilver, kPale};
    look.livery = {kDarkBrown, kBrown, kOrange};
    look.band = kWhite;
    look.outline = kBlack;
    look.seam = kShadow;
    look.window = kDeep;
    look.glass = kBlack;
    look.glint = kCyan;
    look.tyre = kBlack;
    look.strut = kSlateDark;
    look.intake = kBlack;
    look.blade = kShadow;
    look.haze = [](int under) { return under == kWhite ? kSilver : kPale; };
    look.shadow = [](int under) { return under == kSlate ? kSlateDark : under == kSlateDark ? kShadow : kDeep; };
    look.shadow_top = kFloor;
    View view;
    const Airframe& a = airframe(20);  // a twin-engined airliner of the 1980s
    view.scale = 212.0 / a.length;
    view.nose_x = 86;
    view.stand_y = 82;
    draw_airframe(c, a, view, look);
    // a tool trolley on the left
    c.rect(20, 136, 40, 20, kOrange);
    c.rect(20, 136, 40, 4, kLightTan);
    for (int k = 0; k < 3; ++k) c.hline(24, 56, 144 + k * 4, kBrown);
    c.frame(20, 136, 40, 20, kBlack);
    ellipse(c, 25, 158, 3, 3, kBlack);
    ellipse(c, 55, 158, 3, 3, kBlack);
    return c;
}

// The mechanic for pose k of kPoses, on a clear 32 x 32 layer: feet at the
// bottom, facing right, the wrench swinging up to the engine and back.
Canvas mechanic(int k)
{
    Canvas m(32, 32);
    const double a = std::sin(2 * std::numbers::pi * k / kPoses);
    // legs and boots
    m.stroke(9, 21, 7, 29, 3, kOrange);
    m.stroke(12, 21, 14, 29, 3, kOrange);
    m.rect(5, 29, 4, 2, kBlack);
    m.rect(13, 29, 4, 2, kBlack);
    // body in overalls, lit on the left
    for (int y = 11; y <= 21; ++y)
        for (int x = 7; x <= 14; ++x) m.set(x, y, x < 10 ? kLightTan : kOrange);
    m.hline(7, 14, 18, kBrown);
    // head, cap
    ellipse(m, 11, 7.5, 3.2, 3.6, kLightTan);
    m.rect(8, 3, 7, 2, kCyan);
    m.hline(13, 16, 5, kCyan);
    m.set(13, 8, kBlack);
    // the working arm: shoulder to hand, the wrench at the hand
    const double sx = 13, sy = 13;
    const double hx = sx + 7 + 2 * a, hy = sy - 3 - 5 * a;
    m.stroke(sx, sy, hx, hy, 2.2, kOrange);
    ellipse(m, hx, hy, 1.6, 1.6, kLightTan);
    const double wa = -0.6 - 0.9 * a;
    m.stroke(hx, hy, hx + 7 * std::cos(wa), hy + 7 * std::sin(wa), 1.6, kSilver);
    m.set(static_cast<int>(hx + 7 * std::cos(wa)), static_cast<int>(hy + 7 * std::sin(wa)), kWhite);
    // the other hand steadies him on his hip
    m.stroke(8, 13, 6, 18, 2, kOrange);
    outline(m, kBlack);
    // a spark when the wrench bites
    if (k == 3 || k == 4) {
        m.set(29, 4, kWhite);
        m.set(28, 3, kLightTan);
        m.set(30, 5, kLightTan);
        m.set(30, 3, kWhite);
    }
    return m;
}

}  // namespace

void add_hangar_art(ArtSet& set)
{
    Canvas bg = hangar();
    Sheet sheet(32, 2 * kPoses);
    for (int k = 0; k < kPoses; ++k) {
        Canvas p = bg;
        p.blit(mechanic(k), kMechX - 8, kMechY - 16);
        cut_row_at(sheet, 2 * k, p, kMechX, kMechY, 2);
    }
    bg.blit(mechanic(0), kMechX - 8, kMechY - 16);
    set.picture("hangar.squ", bg, pal_hangar());
    set.sheet("repair.ega", sheet, pal_hangar());
}

}  // namespace vx::assetgen
