// "wages.squ": the staff pay screen. The airline's people lined up in the
// terminal: the captain and first officer in navy with gold braid, two
// stewardesses, a mechanic in overalls and a porter, lit from the window on
// the left, on a polished floor. The wall above their heads stays plain for
// the pay box.
#include <algorithm>
#include <vector>

#include "money_pictures.h"
#include "tone.h"

namespace vx::assetgen {
namespace {

// wages palette
constexpr int kBlack = 0;
constexpr int kOchre = 1;
constexpr int kSkin = 2;
constexpr int kGold = 3;
constexpr int kNavyDark = 4;
constexpr int kNavy = 5;
constexpr int kSlate = 6;
constexpr int kTan = 7;
constexpr int kBrown = 8;
constexpr int kDarkBrown = 9;
constexpr int kUmber = 10;
constexpr int kNearBlack = 11;
constexpr int kWhite = 15;

constexpr int kFloor = 150;

enum class Role { Captain, Officer, Stewardess, Mechanic, Porter };

struct Person {
    int cx;      // centre line
    int height;  // from the soles to the top of the head
    Role role;
    int hair;
};

// One standing figure, drawn from the feet up with a body's proportions (the
// head an eighth of the height, shoulders two heads wide, arms to mid-thigh);
// the light comes from the left, so the right side of every garment is shaded.
void person(Canvas& c, const Person& p, int foot)
{
    const double H = p.height, cx = p.cx + 0.5;
    const double top = foot - H;
    const double head = H / 7.0;                // head height: a little large, so that faces read
    const double head_cy = top + head * 0.55;
    const double chin = top + head;
    const double shoulder = chin + head * 0.35;
    const double waist = top + H * 0.5;
    const double crotch = top + H * 0.53;
    const double hem = top + H * (p.role == Role::Stewardess ? 0.66 : 0.6);
    const double sw = head * 1.05;              // half the shoulder width
    const bool skirt = p.role == Role::Stewardess;
    const bool crew = p.role == Role::Captain || p.role == Role::Officer;
    int coat = kNavy, trousers = kNavyDark, trim = kGold;
    if (p.role == Role::Mechanic) coat = trousers = kBrown, trim = kOchre;
    if (p.role == Role::Porter) coat = kDarkBrown, trousers = kUmber, trim = kGold;
    auto poly = [&](std::vector<std::pair<double, double>> pts, int colour) { c.polygon(pts, colour); };

    // legs and shoes
    if (skirt) {
        for (double side : {-1.0, 1.0}) {
            const double lx = cx + side * sw * 0.35;
            poly({{lx - 1.6, hem - 2}, {lx + 1.6, hem - 2}, {lx + 1.1, foot - 2.0}, {lx - 1.1, foot - 2.0}}, side < 0 ? kSkin : kTan);
            poly({{lx - 2.0, foot - 2.5}, {lx + 1.5, foot - 2.5}, {lx + 1.5, foot + 0.0}, {lx - 2.5, foot + 0.0}}, kNearBlack);
        }
    } else {
        for (double side : {-1.0, 1.0}) {
            const double in = cx + side * 0.6, out = cx + side * sw * 0.82;
            poly({{std::min(in, out), waist}, {std::max(in, out), waist}, {std::max(in, out) - side * 0.8 + (side > 0 ? 0 : 0), foot - 2.5},
                  {std::min(in, out) + (side < 0 ? 0.8 : 0), foot - 2.5}}, trousers);
            const double sx = cx + side * sw * 0.45;
            poly({{sx - 3.0, foot - 3.0}, {sx + 2.5, foot - 3.0}, {sx + 3.0, foot + 0.0}, {sx - 3.5, foot + 0.0}}, kNearBlack);
        }
        c.vline(static_cast<int>(cx), static_cast<int>(crotch), foot - 4, kNearBlack);  // the gap between the legs
    }

    // the body: sloping shoulders down to the waist, then the jacket's skirt or the overalls
    const double body_bottom = skirt ? hem : (p.role == Role::Mechanic ? crotch + 1 : hem);
    poly({{cx - sw * 0.55, chin + 1}, {cx + sw * 0.55, chin + 1}, {cx + sw, shoulder + 1.5}, {cx + sw * 0.9, waist},
          {cx + sw * (skirt ? 1.25 : 0.95), body_bottom}, {cx - sw * (skirt ? 1.25 : 0.95), body_bottom}, {cx - sw * 0.9, waist},
          {cx - sw, shoulder + 1.5}}, coat);
    if (skirt) c.hline(static_cast<int>(cx - sw * 0.9), static_cast<int>(cx + sw * 0.9), static_cast<int>(waist), kNavyDark);
    // arms hanging at the sides, a little bent, the hands at mid-thigh
    for (double side : {-1.0, 1.0}) {
        const double sx = cx + side * (sw + 0.2), ex = cx + side * (sw + 1.6), hx = cx + side * (sw + 1.2);
        const double ey = waist - 1, hy = top + H * 0.6;
        poly({{sx - side * 2.2, shoulder + 1}, {sx + side * 0.6, shoulder + 2}, {ex + side * 0.6, ey}, {hx + side * 0.5, hy - 2},
              {hx - side * 2.0, hy - 2}, {ex - side * 2.2, ey}}, coat);
        c.disc(hx - side * 0.7, hy - 0.5, 1.7, side < 0 ? kSkin : kTan);
        if (crew) {
            const int rings = p.role == Role::Captain ? 3 : 2;  // gold rings on the cuffs
            for (int k = 0; k < rings; ++k)
                c.hline(static_cast<int>(std::min(hx - side * 2.0, hx + side * 0.5)), static_cast<int>(std::max(hx - side * 2.0, hx + side * 0.5)),
                        static_cast<int>(hy - 3 - k * 1.5), trim);
        }
    }
    // shirt front, lapels, tie or scarf; the mechanic's bib and pocket with a spanner
    if (p.role == Role::Mechanic) {
        poly({{cx - sw * 0.5, shoulder + 1}, {cx + sw * 0.5, shoulder + 1}, {cx + sw * 0.5, shoulder + head * 1.2}, {cx - sw * 0.5, shoulder + head * 1.2}}, kOchre);
        c.frame(static_cast<int>(cx - sw * 0.5), static_cast<int>(shoulder + 1), static_cast<int>(sw), static_cast<int>(head * 1.2), kDarkBrown);
        c.hline(static_cast<int>(cx - sw * 0.95), static_cast<int>(cx + sw * 0.95), static_cast<int>(waist), kDarkBrown);  // the belt
        c.vline(static_cast<int>(cx + 2), static_cast<int>(shoulder + 3), static_cast<int>(shoulder + 8), kSlate);
        c.set(static_cast<int>(cx + 2), static_cast<int>(shoulder + 2), kSlate);
    } else {
        poly({{cx - 3.2, chin + 1}, {cx + 3.2, chin + 1}, {cx + 0.0, shoulder + head * (skirt ? 0.9 : 1.3)}}, kWhite);
        if (skirt) poly({{cx - 2.6, chin + 1}, {cx + 2.6, chin + 1}, {cx + 0.0, chin + 4}}, kGold);  // the scarf
        else poly({{cx - 0.8, chin + 2}, {cx + 0.8, chin + 2}, {cx + 1.0, shoulder + head * 1.1}, {cx - 1.0, shoulder + head * 1.1}}, crew ? kNearBlack : kUmber);
        c.line(static_cast<int>(cx - 3), static_cast<int>(chin + 1), static_cast<int>(cx), static_cast<int>(shoulder + head * 1.3), kNavyDark == coat ? kNearBlack : kNavyDark);
        for (double y = shoulder + head * 1.5; y < body_bottom - 2; y += head * 0.7) c.set(static_cast<int>(cx - 2), static_cast<int>(y), trim);  // buttons
    }
    // shade the side away from the light: the garment turns dark in a clean
    // band down its right-hand edge, with a single dithered row of pixels where
    // the light gives way, and the right arm stands dark against the body
    {
        const int x0 = static_cast<int>(cx) + 1, x1 = static_cast<int>(cx + sw + 4);
        for (int y = static_cast<int>(chin); y <= foot; ++y)
            for (int x = x0; x <= x1; ++x) {
                const int col = c.at(x, y);
                if (col != coat && col != trousers) continue;
                const double d = (x + 0.5 - cx) / sw;
                const int dark = col == kNavy ? kNavyDark : col == kNavyDark ? kNearBlack : col == kBrown ? kDarkBrown : kNearBlack;
                if (d > 0.62 || (d > 0.42 && ((x + y) & 1))) c.set(x, y, dark);
            }
        // the right arm's inner edge, where it hangs against the body
        c.line(static_cast<int>(cx + sw - 0.5), static_cast<int>(shoulder + 3), static_cast<int>(cx + sw + 0.2), static_cast<int>(top + H * 0.6 - 3),
               coat == kNavy ? kNavy : coat);
    }

    // neck and head: an oval face, ears, eyes, the nose's shadow, mouth
    c.rect(static_cast<int>(cx - 1.5), static_cast<int>(chin - 1), 3, 3, kSkin);
    const double hr = head * 0.36, vr = head * 0.5;
    for (int y = static_cast<int>(head_cy - vr) - 1; y <= static_cast<int>(head_cy + vr) + 1; ++y)
        for (int x = static_cast<int>(cx - hr) - 1; x <= static_cast<int>(cx + hr) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / hr, dy = (y + 0.5 - head_cy) / vr;
            if (dx * dx + dy * dy <= 1.0) c.set(x, y, dx > 0.35 ? kTan : kSkin);
        }
    c.set(static_cast<int>(cx - hr - 0.5), static_cast<int>(head_cy), kSkin);  // ears
    c.set(static_cast<int>(cx + hr + 0.5), static_cast<int>(head_cy), kTan);
    // eyes under their brows, the nose's shadow on the far side, the mouth and the chin's shadow
    const int ey = static_cast<int>(head_cy);
    c.set(static_cast<int>(cx - 2), ey, kNearBlack);
    c.set(static_cast<int>(cx + 2), ey, kNearBlack);
    c.hline(static_cast<int>(cx - 3), static_cast<int>(cx - 2), ey - 2, p.hair == kGold ? kUmber : p.hair);
    c.hline(static_cast<int>(cx + 2), static_cast<int>(cx + 3), ey - 2, p.hair == kGold ? kUmber : p.hair);
    c.vline(static_cast<int>(cx + 1), ey + 1, ey + 2, kTan);
    c.set(static_cast<int>(cx), ey + 3, kTan);
    c.hline(static_cast<int>(cx - 1), static_cast<int>(cx + 1), static_cast<int>(head_cy + vr * 0.58), p.role == Role::Stewardess ? kUmber : kDarkBrown);
    c.hline(static_cast<int>(cx - 1), static_cast<int>(cx + 2), static_cast<int>(head_cy + vr) , kTan);
    // hair, and the caps: the crew's with its badge, the stewardess's small one on her hair, the porter's and the mechanic's
    const int hy = static_cast<int>(head_cy - vr);
    for (int x = static_cast<int>(cx - hr); x <= static_cast<int>(cx + hr); ++x) {
        c.set(x, hy, p.hair);
        c.set(x, hy + 1, p.hair);
    }
    c.vline(static_cast<int>(cx - hr), hy, static_cast<int>(head_cy - 1), p.hair);
    c.vline(static_cast<int>(cx + hr), hy, static_cast<int>(head_cy - 1), p.hair);
    if (skirt) {
        c.disc(cx + hr + 0.5, head_cy - 0.5, 1.6, p.hair);  // the bun
        c.rect(static_cast<int>(cx - hr + 1), hy - 2, static_cast<int>(hr * 2) - 1, 2, kNavy);
        c.set(static_cast<int>(cx), hy - 2, kGold);
    } else {
        const int cap = p.role == Role::Porter ? kDarkBrown : p.role == Role::Mechanic ? kOchre : kNavy;
        const int ch = crew ? 3 : 2;
        poly({{cx - hr - 1.0, hy + 1.0}, {cx + hr + 1.0, hy + 1.0}, {cx + hr + (crew ? 2.0 : 0.5), hy - ch + 0.0}, {cx - hr - (crew ? 2.0 : 0.5), hy - ch + 0.0}}, cap);
        c.hline(static_cast<int>(cx - hr - 1), static_cast<int>(cx + hr + 1), hy + 1, kNearBlack);  // the peak
        if (p.role != Role::Mechanic) {
            c.set(static_cast<int>(cx), hy - 1, kGold);
            c.set(static_cast<int>(cx) - 1, hy - 1, kGold);
        }
    }
}

}  // namespace

Canvas wages_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kBlack);

    // The terminal wall, light falling in from the left.
    for (int x = 0; x < 320; ++x) {
        const int level = std::clamp(16 - x * 16 / 300, 0, 16);
        for (int y = 0; y < kFloor; ++y) c.set(x, y, tone_on(x, y, level) ? kGold : kOchre);
    }
    // a picture rail and a dado along the wall
    c.hline(0, 319, 92, kBrown);
    c.hline(0, 319, 93, kDarkBrown);
    c.rect(0, kFloor - 16, 320, 16, kBrown);
    c.hline(0, 319, kFloor - 16, kTan);
    tone_rect(c, 160, kFloor - 15, 160, 15, kBrown, kDarkBrown, 8);
    // The floor: polished boards in perspective.
    ramp_rows(c, 0, kFloor, 320, 200 - kFloor, {kTan, kBrown, kDarkBrown});
    for (int k = -12; k <= 12; ++k) c.line(160 + k * 14, kFloor, 160 + k * 40, 199, kDarkBrown);
    c.hline(0, 319, kFloor, kNearBlack);

    const std::vector<Person> staff = {{40, 96, Role::Mechanic, kNearBlack},
                                       {88, 104, Role::Captain, kSlate},
                                       {136, 100, Role::Officer, kDarkBrown},
                                       {184, 92, Role::Stewardess, kGold},
                                       {228, 92, Role::Stewardess, kNearBlack},
                                       {276, 98, Role::Porter, kUmber}};
    const int foot = 190;
    // shadows on the floor to the right of each figure
    for (const auto& p : staff) {
        for (int y = foot - 4; y < foot + 2; ++y)
            for (int x = p.cx - 6; x < p.cx + 26; ++x)
                if (tone_on(x, y, 8) && c.at(x, y) != kBlack) c.set(x, y, kNearBlack);
    }
    for (const auto& p : staff) {
        Canvas figure(320, 200);
        person(figure, p, foot);
        outline_shape(figure, kNearBlack);
        c.blit(figure, 0, 0);
    }
    return c;
}

}  // namespace vx::assetgen
