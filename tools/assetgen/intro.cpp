// The pictures of the start: the splash "logo1.squ", the title picture
// "atitle3.squ" with its rising name strip "vlxt.ega", and the seven pages
// of the introduction ("intro1.squ" ... "intro7.squ" with their scene
// sheets), which tell the story of flight from the first dreams to the
// airliners that carry the world. The pages are plates in the paper palette,
// their captions printed by the game in the large font on the line at y 167.
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "art.h"
#include "gfx/scene_layout.h"
#include "font.h"
#include "frontpage.h"
#include "logos.h"
#include "paint.h"
#include "flying.h"
#include "worldmap.h"

namespace vx::assetgen {
namespace {

// ---- the paper palette of the pages ----
constexpr int kInk = 0, kPale = 1, kNavy = 2, kG3 = 3, kG4 = 4, kG5 = 5, kSlateInk = 6, kRed = 7, kG8 = 8;
constexpr int kGreen = 9, kBlue = 11, kSlate = 12, kSlateDark = 13, kWhite = 15;
const Ramp kSky = {kNavy, kG3, kG4, kG5, kG8, kPale, kWhite};

constexpr int kPlateBottom = 148;  // the illustration ends here; the caption line lies below

double h01(int a, int b)
{
    unsigned h = static_cast<unsigned>(a) * 2654435761u ^ static_cast<unsigned>(b) * 2246822519u;
    h = (h ^ (h >> 15)) * 668265263u;
    return ((h ^ (h >> 13)) & 0xFFFF) / 65535.0;
}

// A page: paper, the plate's frame, the plain caption line.
Canvas page()
{
    Canvas c(320, 200, kWhite);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (std::min({x, 319 - x, y, 199 - y}) < 4 && bayer(x, y) > 6) c.set(x, y, kPale);
    return c;
}

void frame_plate(Canvas& c)
{
    c.frame(5, 5, 310, kPlateBottom - 4, kInk);
    c.frame(3, 3, 314, kPlateBottom, kInk);
    // a rule under the caption line, ornaments at its ends
    c.hline(40, 279, kHeadlineBottom + 3, kInk);
    for (int x : {34, 285}) ellipse(c, x, kHeadlineBottom + 3, 2.5, 2.5, kInk);
}

void cloud(Canvas& c, double x, double y, double w, const Ramp& ramp)
{
    for (int k = 0; k < 5; ++k)
        shaded_ellipse(c, x + (k - 2) * w * 0.18, y - (k == 2 ? w * 0.08 : 0) - (k % 2) * w * 0.04, w * 0.18, w * 0.11,
                       ramp, 0.35);
    shaded_ellipse(c, x, y + w * 0.03, w * 0.48, w * 0.07, ramp, 0.2);
}

void hills(Canvas& c, int y0, double amp, int colour_far, int colour_near, int seed)
{
    for (int x = 6; x < 314; ++x) {
        const double h = y0 - amp * (0.5 + 0.5 * std::sin(x * 0.021 + seed)) - amp * 0.4 * std::sin(x * 0.06 + seed * 2);
        for (int y = static_cast<int>(h); y < kPlateBottom; ++y)
            c.set(x, y, dither(x, y, colour_far, colour_near, (y - h) / 40.0));
    }
}

void sky(Canvas& c, double t0, double t1)
{
    vgradient(c, 6, 6, 308, kPlateBottom - 6, kSky, t0, t1);
}

// A gull seen from below and a little ahead: a small body and head, the tail,
// and two long crooked wings; `wing` 1 raised, 0 the gliding M, -1 lowered.
void bird(Canvas& c, double x, double y, double s, double wing, int colour)
{
    Canvas b(c.width(), c.height());
    const double ey = -0.3 * s * wing - 0.12 * s, ty = -0.7 * s * wing + 0.12 * s * (1 - std::fabs(wing));
    for (int sd : {-1, 1}) {
        b.polygon({{x + sd * 0.08 * s, y - 0.1 * s},
                   {x + sd * 0.45 * s, y + ey},
                   {x + sd * 1.0 * s, y + ty},
                   {x + sd * 0.5 * s, y + ey + 0.2 * s},
                   {x + sd * 0.1 * s, y + 0.14 * s}},
                  colour);
    }
    ellipse(b, x, y + 0.02 * s, 0.13 * s + 0.6, 0.24 * s + 0.6, colour);     // the body
    ellipse(b, x, y - 0.24 * s, 0.09 * s + 0.5, 0.09 * s + 0.5, colour);     // the head
    b.polygon({{x - 0.1 * s, y + 0.2 * s}, {x + 0.1 * s, y + 0.2 * s}, {x + 0.14 * s, y + 0.42 * s}, {x - 0.14 * s, y + 0.42 * s}}, colour);
    c.blit(b, 0, 0);
}

// ---- page 1: man dreams of flight ----
constexpr int kBirdsX = scene::kBirdsX, kBirdsY = scene::kBirdsY;  // two rows of eleven tiles from here

struct Gull { double x, y, s; int phase; };

std::vector<Gull> gulls()
{
    std::vector<Gull> g;
    for (int k = 0; k < 9; ++k)
        g.push_back({122 + 17.0 * k + h01(k, 1) * 6, 38 + 32 * h01(k, 2) + (k % 3) * 4, 8 + 4 * h01(k, 3), k % 2});
    return g;
}

Canvas intro1_page(int arrangement)  // -1 the picture, 0 and 1 the scene's two flocks
{
    Canvas c = page();
    sky(c, 0.45, 1.0);
    // the evening sun low on the right and long clouds
    ellipse(c, 250, 118, 16, 16, kWhite);
    cloud(c, 70, 40, 70, {kG5, kG8, kPale});
    cloud(c, 230, 70, 60, {kG5, kG8, kPale});
    hills(c, 126, 8, kSlateDark, kSlateInk, 3);
    // the hill in front and the dreamer lying on it, arms behind his head
    for (int x = 6; x < 314; ++x) {
        const double h = 132 - 22 * std::exp(-std::pow((x - 70) / 60.0, 2));
        for (int y = static_cast<int>(h); y < kPlateBottom; ++y) c.set(x, y, dither(x, y, kSlateInk, kInk, (y - h) / 12));
    }
    // the dreamer sitting on the hilltop in profile, leaning back on one
    // arm, a knee drawn up, his face turned to the birds
    Canvas man(320, 200);
    // drawn large enough that his body, coat and shoes read: scaled about where he sits
    constexpr double k = 1.55, ax = 66, ay = 113;
    auto X = [](double x) { return ax + (x - ax) * k; };
    auto Y = [](double y) { return ay + (y - ay) * k; };
    man.stroke(X(66), Y(110.1), X(103.7), Y(113), 6.1 * k, kG4);                       // the far leg, stretched out
    man.polygon({{X(102.2), Y(108.7)}, {X(110.9), Y(110.1)}, {X(110.9), Y(114.5)}, {X(100.8), Y(114.5)}}, kInk);  // its shoe
    man.stroke(X(57.3), Y(94.2), X(44.2), Y(110.1), 4.6 * k, kG3);                       // the arm he leans on
    man.polygon({{X(53), Y(88.3)}, {X(63.1), Y(86.9)}, {X(71.8), Y(108.7)}, {X(60.2), Y(113)}, {X(51.5), Y(105.8)}}, kG3);  // the coat
    man.stroke(X(66), Y(108.7), X(84.8), Y(94.2), 6.7 * k, kG4);                       // the near thigh, knee up
    man.stroke(X(84.8), Y(94.2), X(92.1), Y(110.1), 5.8 * k, kG4);                         // the shin
    man.polygon({{X(89.2), Y(107.2)}, {X(99.3), Y(108.7)}, {X(99.3), Y(113)}, {X(87.8), Y(113)}}, kInk);  // the shoe
    man.stroke(X(63.1), Y(92.7), X(77.6), Y(98.5), 3.8 * k, kG3);                        // the near arm resting on the knee
    ellipse(man, X(78.3), Y(99.2), 2.3 * k, 2 * k, kG8);                     // the hand
    man.polygon({{X(56), Y(83)}, {X(60), Y(83)}, {X(60), Y(89)}, {X(56), Y(89)}}, kG8);                                  // the neck
    ellipse(man, X(58), Y(77.5), 5.2 * k, 6.1 * k, kG8);                      // the head, tipped back
    man.polygon({{X(53), Y(73.8)}, {X(57.3), Y(71)}, {X(63.1), Y(72.4)}, {X(60.2), Y(75.3)}, {X(54.4), Y(79.7)}}, kInk);  // the hair
    ellipse(man, X(56.3), Y(78.2), 1.1 * k, 1.6 * k, kG5);                  // the ear
    man.set(static_cast<int>(X(61.6)), static_cast<int>(Y(76.2)), kInk);     // the eye, on the birds
    man.set(static_cast<int>(X(61.6)) + 1, static_cast<int>(Y(76.2)), kG5);
    man.set(static_cast<int>(X(63.2)), static_cast<int>(Y(78.6)), kG5);      // the nose's shadow
    man.hline(static_cast<int>(X(60.5)), static_cast<int>(X(62.4)), static_cast<int>(Y(81.2)), kG5);  // the mouth
    man.stroke(X(55.5), Y(88.4), X(61.5), Y(87.6), 1.4 * k, kPale);          // the shirt collar
    man.stroke(X(54.2), Y(90), X(53.2), Y(104.5), 1.2 * k, kG4);             // the coat's lit edge
    outline(man, kInk);
    c.blit(man, 0, 0);
    // the gulls he watches
    for (const Gull& g : gulls()) {
        double wing = 0.45;
        if (arrangement == 0) wing = g.phase ? 1 : -0.6;
        if (arrangement == 1) wing = g.phase ? -0.6 : 1;
        bird(c, g.x, g.y, g.s, wing, kInk);
    }
    frame_plate(c);
    return c;
}

// ---- page 2: the hot-air balloon ----
constexpr int kFlameX = scene::kFlameX, kFlameY = scene::kFlameY;  // a row of four tiles

void balloon(Canvas& c, int flame)  // flame 0 none, 1 small, 2 medium, 3 large, 4 roaring
{
    const double cx = 168, cy = 54, r = 42;
    Canvas env(320, 200);
    // the envelope: a globe narrowing to its mouth, gores in two colours, lit from the left
    for (int y = 8; y < 104; ++y)
        for (int x = 110; x < 230; ++x) {
            const double v = (y + 0.5 - cy) / r;
            double half = v < 0.55 ? r * std::sqrt(std::max(0.0, 1 - v * v)) : r * 0.84 * (1 - (v - 0.55) / 1.25) + 2;
            if (v > 1.8) continue;
            const double u = (x + 0.5 - cx) / std::max(1.0, half);
            if (std::fabs(u) >= 1) continue;
            const int gore = static_cast<int>(std::floor((std::asin(std::clamp(u, -1.0, 1.0)) / std::numbers::pi + 0.5) * 8));
            const double light = 0.75 - 0.45 * u - 0.2 * v;
            const Ramp ramp = (gore % 2) ? Ramp{kNavy, kBlue, kG5, kG8} : Ramp{kG3, kG5, kG8, kPale, kWhite};
            env.set(x, y, ramp_at(x, y, ramp, light));
        }
    // garlands round the equator and the crown
    for (int x = 126; x < 211; ++x) env.set(x, static_cast<int>(cy + 6 + 3 * std::sin(x * 0.4)), kRed);
    outline(env, kInk);
    c.blit(env, 0, 0);
    // ropes to the basket
    for (int k : {-1, 1}) c.line(static_cast<int>(cx + k * 12), 100, static_cast<int>(cx + k * 8), 116, kInk);
    c.rect(156, 116, 24, 14, kG4);
    for (int y = 118; y < 130; y += 3) c.hline(156, 179, y, kG3);
    c.frame(156, 116, 24, 14, kInk);
    ellipse(c, 162, 113, 2.5, 3, kG8);
    ellipse(c, 174, 113, 2.5, 3, kG8);
    // the brazier's flame rising into the mouth
    if (flame > 0) {
        const double height = 8 + flame * 4.5;
        Canvas f(320, 200);
        for (int y = static_cast<int>(114 - height); y < 114; ++y)
            for (int x = 144; x < 192; ++x) {
                const double h = (114 - y) / height;
                const double w = (4 + 1.5 * flame) * (1 - h * 0.85) * (1 + 0.3 * std::sin(y * 1.3 + flame));
                const double d = std::fabs(x + 0.5 - cx) / std::max(0.5, w);
                if (d < 1) f.set(x, y, d > 0.55 ? kRed : ramp_at(x, y, {kG8, kPale, kWhite}, 1.3 - d - 0.5 * h));
            }
        outline(f, kInk);
        c.blit(f, 0, 0);
    }
}

Canvas intro2_page(int flame)
{
    Canvas c = page();
    sky(c, 0.55, 1.0);
    cloud(c, 60, 30, 60, {kG8, kPale, kWhite});
    cloud(c, 270, 50, 50, {kG8, kPale, kWhite});
    // patchwork fields far below
    for (int y = 112; y < kPlateBottom; ++y)
        for (int x = 6; x < 314; ++x) {
            const int field = (static_cast<int>((x + (y - 112) * 1.5) / 40) + (y - 112) / 9) % 3;
            const int col = field == 0 ? kGreen : (field == 1 ? kSlateDark : kG5);
            c.set(x, y, dither(x, y, col, kSlateInk, (y - 112) / 60.0));
        }
    for (int x = 6; x < 314; ++x) c.set(x, 112, kSlateDark);
    // a village with its church spire
    for (int k = 0; k < 5; ++k) c.rect(40 + k * 9, 116 - (k % 2) * 2, 7, 5, kG4);
    c.polygon({{88, 120}, {91, 106}, {94, 120}}, kG3);
    balloon(c, flame);
    frame_plate(c);
    return c;
}

// ---- page 3: the first powered aircraft ----
constexpr int kPropAx = scene::kPropAX, kPropBx = scene::kPropBX, kPropY = scene::kPropY;  // the two propellers' tiles

PlaneLook paper_plane(double scale)
{
    PlaneLook look;
    look.body = {kG3, kG5, kG8, kPale, kWhite};
    look.wing = {kG3, kG4, kG5, kG8, kPale};
    look.metal = {kNavy, kG3, kG4, kG5};
    look.tail = {kInk, kRed, kRed};
    look.window = kNavy;
    look.stripe = kRed;
    look.blade = {kG3, kG4, kG5};
    look.scale = scale;
    return look;
}

// The view that puts the flyer's two propellers on their tiles: the flyer
// banks a little so that both stand at the same height.
constexpr double kFlyerProp = 2.4;  // the propellers' distance from the middle
View flyer_view()
{
    const Vec3 pa{-0.75, 0.25, kFlyerProp}, pb{-0.75, 0.25, -kFlyerProp};  // the near one and the far one
    View v = apron_view(1, 0, 0, -1.18, 0.36, 0);
    for (int pass = 0; pass < 20; ++pass) {
        const Vec3 a = project(v, pa), b = project(v, pb);
        const double tilt = std::atan2(b.y - a.y, b.x - a.x);
        View plus = v, minus = v;
        plus.roll += tilt;
        minus.roll -= tilt;
        auto err = [&](const View& t) { return std::fabs(project(t, pb).y - project(t, pa).y); };
        v = err(plus) < err(minus) ? plus : minus;
    }
    const Vec3 a = project(v, pa), b = project(v, pb);
    v.scale = (kPropBx - kPropAx) / (b.x - a.x);
    const Vec3 near = project(v, pa);
    v.cx = kPropAx + 0.5 - near.x;
    v.cy = kPropY + 0.5 - near.y;
    return v;
}

void flyer(Canvas& c, bool spinning)
{
    const View v = flyer_view();
    PlaneLook look = paper_plane(v.scale);
    look.wing = {kG4, kG5, kG8, kPale, kWhite};
    look.metal = {kInk, kNavy, kG3, kG4};
    look.body = {kInk, kNavy, kG3, kG4};
    look.blade = {kNavy, kG3, kG4, kG5};
    Solids s;
    first_flyer(s, look, spinning, kFlyerProp);
    c.blit(s.render(v, 320, 200, kInk), 0, 0);
}

Canvas intro3_page(bool spinning)
{
    Canvas c = page();
    sky(c, 0.3, 0.85);
    cloud(c, 250, 26, 50, {kG8, kPale, kWhite});
    // dunes by the sea
    for (int x = 6; x < 314; ++x) {
        const double h = 126 + 6 * std::sin(x * 0.03) + 3 * std::sin(x * 0.11);
        for (int y = 118; y < kPlateBottom; ++y)
            c.set(x, y, y < h ? dither(x, y, kG5, kG8, 0.5 + 0.2 * std::sin(x * 0.5 + y)) : dither(x, y, kPale, kG8, (y - h) / 30.0));
    }
    // watchers on the sand
    for (int k = 0; k < 4; ++k) {
        const int x = 36 + k * 11, y = 140;
        Canvas p(320, 200);
        p.stroke(x - 1, y - 5, x - 2, y, 1.4, kG3);  // legs
        p.stroke(x + 1, y - 5, x + 2, y, 1.4, kG3);
        p.rect(x - 2, y - 12, 5, 7, k % 2 ? kG4 : kSlateDark);  // coat
        ellipse(p, x + 0.5, y - 14.5, 2.2, 2.4, kG8);        // head
        p.hline(x - 2, x + 3, y - 17, kG3);                  // cap brim
        if (k == 1) p.stroke(x + 3, y - 11, x + 7, y - 17, 1.2, kG4);  // an arm pointing up
        outline(p, kInk);
        c.blit(p, 0, 0);
    }
    flyer(c, spinning);
    frame_plate(c);
    return c;
}

// ---- page 4: the airliner of the thirties ----
constexpr int kLinerX = scene::kLinerX, kLinerY = scene::kLinerY;  // three rows of twelve tiles, 32 apart

// The airliner in flight, seen from a little ahead and above: low wing, two engines.
Canvas liner(bool spinning, int bob)
{
    const double scale = 16;
    Solids s;
    propliner(s, paper_plane(scale), spinning);
    return s.render(apron_view(scale, 170, 106 + bob, -0.5, 0.3, -0.06), 320, 200, kInk);
}

Canvas intro4_background()
{
    Canvas c = page();
    sky(c, 0.35, 0.95);
    cloud(c, 50, 120, 90, {kG5, kG8, kPale, kWhite});
    cloud(c, 270, 128, 80, {kG5, kG8, kPale, kWhite});
    cloud(c, 260, 30, 50, {kG8, kPale, kWhite});
    for (int x = 6; x < 314; ++x)
        for (int y = 138; y < kPlateBottom; ++y) c.set(x, y, dither(x, y, kPale, kWhite, (y - 138) / 10.0));
    return c;
}

Canvas intro4_page(int bob)  // 0 the picture; 2 the scene: two pixels lower, propellers spinning
{
    Canvas c = intro4_background();
    c.blit(liner(bob != 0, bob), 0, 0);
    frame_plate(c);
    return c;
}

// ---- page 5: the jet, climbing straight up ----
constexpr int kPlumeX = scene::kPlumeX, kPlumeY = scene::kPlumeY;  // a 2 x 2 block: (x, y) and (x, y + 32)

// A swept-wing jet fighter as a solid: a pointed body with the canopy near
// the nose and a nozzle at the tail, wings swept back, a tall swept fin and
// small tailplanes; drawn nose up with its nozzle at (160, 84).
Canvas fighter()
{
    Solids s;
    Material body{{kG3, kG5, kG8, kPale, kWhite}, 0.05, 1.0};
    body.paint = [](const Vec3& p, double, int, int) {
        if (p.x > 1.6 && p.x < 2.9 && p.y > 0.3) return kNavy;           // the bubble canopy
        if (p.x > -1.2 && p.x < -0.9) return kRed;                       // the squadron band
        return -1;
    };
    s.lathe(-4.0, 4.6,
            [](double t, double& ry, double& rz, double& yc) {
                // the nozzle a little narrower, the body fullest behind the canopy, a needle nose
                double r = t < 0.08 ? 0.5 + 0.2 * t / 0.08 : t < 0.62 ? 0.7 : 0.7 * std::sqrt(std::max(0.0, 1 - std::pow((t - 0.62) / 0.38, 1.5)));
                ry = std::max(r, 0.03);
                rz = ry;
                yc = (t > 0.55 && t < 0.78) ? 0.12 * std::sin((t - 0.55) / 0.23 * std::numbers::pi) : 0;
            },
            s.material(body), s.part(), 36, 18);
    const int wing = s.material({{kG3, kG4, kG5, kG8, kPale}, 0.05, 1.0});
    for (int side : {-1, 1}) {
        // the wing: root from x 1.0 to -1.8, swept 40 degrees to a narrow tip
        s.plate({{1.0, -0.1, side * 0.6}, {-0.9, -0.1, side * 4.0}, {-1.9, -0.1, side * 4.0}, {-1.8, -0.1, side * 0.6}}, {0, 1, 0}, 0.12, wing, s.part());
        s.plate({{-2.8, 0.05, side * 0.55}, {-3.8, 0.05, side * 2.0}, {-4.2, 0.05, side * 2.0}, {-4.0, 0.05, side * 0.55}}, {0, 1, 0}, 0.08, wing, s.part());
    }
    const int fin = s.material({{kInk, kRed, kRed}, 0.05, 1.0});
    s.plate({{-2.0, 0.5, 0}, {-3.5, 2.4, 0}, {-4.1, 2.4, 0}, {-4.0, 0.5, 0}}, {0, 0, 1}, 0.1, fin, s.part());
    View v = apron_view(9, 0, 0, 0.2, 1.0, std::numbers::pi / 2);
    // banked on the screen until the nose stands straight over the nozzle
    for (int pass = 0; pass < 3; ++pass) {
        const Vec3 n = project(v, v3(4.6, 0, 0)), t = project(v, v3(-4.0, 0, 0));
        v.roll += std::atan2(n.x - t.x, t.y - n.y);
    }
    const Vec3 nozzle = project(v, v3(-4.0, 0, 0));
    v.cx = 160 - nozzle.x;
    v.cy = 84 - nozzle.y;
    return s.render(v, 320, 200, kInk);
}

Canvas intro5_page(int plume)  // -1 the picture (a steady plume), 0-2 the scene's flames
{
    Canvas c = page();
    sky(c, 0.2, 0.9);
    for (int k = 0; k < 40; ++k) c.set(6 + static_cast<int>(h01(k, 5) * 308), 6 + static_cast<int>(h01(5, k) * 40), kWhite);
    cloud(c, 70, 128, 100, {kG5, kG8, kPale, kWhite});
    cloud(c, 250, 132, 110, {kG5, kG8, kPale, kWhite});
    // the contrail of a second jet far off
    for (int x = 200; x < 300; ++x) c.set(x, static_cast<int>(40 + (x - 200) * 0.25), kPale);
    c.set(300, 65, kInk);
    // the fighter, nose to the sky, seen from behind and a little to one side
    c.blit(fighter(), 0, 0);
    // the exhaust: a flame and its shock rings under the tail (y 84 on)
    const int p = plume < 0 ? 1 : plume;
    const double len = 38 + 10 * p;
    for (int y = 84; y < 84 + static_cast<int>(len); ++y)
        for (int x = 144; x < 176; ++x) {
            const double h = (y - 84) / len;
            const double w = 6 * (1 - h) + 1 + (p == 2 ? 1.5 * std::sin(y * 0.7) : 0);
            const double d = std::fabs(x + 0.5 - 160) / w;
            if (d >= 1) continue;
            double level = 1.1 - d - 0.6 * h;
            if (std::fmod(y - 84 + p * 3, 12.0) < 2.5) level += 0.3;  // shock diamonds
            c.set(x, y, ramp_at(x, y, {kRed, kG8, kPale, kWhite}, level));
        }
    frame_plate(c);
    return c;
}

// ---- page 6: the jumbo, seen from the terminal window ----
constexpr int kJumboY = scene::kJumboY;  // the fuselage row; the fin row is 32 above, the engine row 32 below

Canvas jumbo()
{
    // 128 x 96: nose left, the fin in rows 0-31 (x 80-127), the fuselage in 32-63,
    // the engines in 64-95 (x 32-79): the four groups the scene moves
    const double scale = 11.6;
    PlaneLook look = paper_plane(scale);
    look.tail = {kNavy, kBlue, kBlue};
    look.stripe = kBlue;
    Solids s;
    jetliner(s, look, 4, true);
    const Canvas full = s.render(apron_view(scale, 63, 50, std::numbers::pi + 0.3, 0.1, 0), 128, 96, kInk);
    Canvas out(128, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x) {
            const bool shown = (y >= 32 && y < 64) || (y < 32 && x >= 80) || (y >= 64 && x >= 32 && x < 80);
            if (shown) out.set(x, y, full.at(x, y));
        }
    return out;
}

constexpr int kPillarRows[3] = {scene::kPillarTopY, scene::kPillarTopY + 32, scene::kPillarTopY + 64};

void pillars(Canvas& c)
{
    for (int side = 0; side < 2; ++side) {
        // inside the plate's inner frame (x 6-15 and 304-313), so that the
        // pillars' tiles carry the frame itself over the passing aircraft
        const int x0 = side == 0 ? 6 : 304;
        for (int y = 24; y < 120; ++y)
            for (int x = x0; x < x0 + 10; ++x) {
                const double u = (x - x0 + 0.5) / 10.0;
                c.set(x, y, ramp_at(x, y, {kInk, kSlateInk, kSlateDark, kSlate}, side == 0 ? 0.9 - u : u * 0.8));
            }
        c.vline(side == 0 ? 15 : 304, 24, 119, kInk);
    }
}

Canvas intro6_page(bool with_plane)
{
    Canvas c = page();
    sky(c, 0.4, 1.0);
    cloud(c, 90, 30, 70, {kG8, kPale, kWhite});
    cloud(c, 230, 110, 90, {kG5, kG8, kPale, kWhite});
    hills(c, 132, 6, kSlateDark, kSlateInk, 7);
    // the runway's lights far off
    for (int x = 20; x < 300; x += 14) c.set(x, 138, kWhite);
    if (with_plane) c.blit(jumbo(), scene::kTitleX - 8, kJumboY - 48);
    // the terminal window the scene is seen through: pillars, sill and lintel
    pillars(c);
    c.rect(6, 6, 308, 18, kSlateInk);
    c.hline(6, 313, 23, kInk);
    c.rect(6, 120, 308, 6, kSlateDark);
    c.hline(6, 313, 120, kSlate);
    c.hline(6, 313, 126, kInk);
    frame_plate(c);
    return c;
}

// ---- page 7: to see the world ----
enum class Ground { Sea, Land, Ice };

// What the Earth image shows at a longitude and latitude: blue sea, white ice, or land.
Ground ground_at(const EarthImage& e, double lon, double lat)
{
    int ex = static_cast<int>(std::floor((lon + 180.0) / 360.0 * e.width)) % e.width;
    if (ex < 0) ex += e.width;
    const int ey = std::clamp(static_cast<int>((90.0 - lat) / 180.0 * e.height), 0, e.height - 1);
    const unsigned char* p = &e.rgb[(static_cast<size_t>(ey) * static_cast<size_t>(e.width) + static_cast<size_t>(ex)) * 3];
    const int r = p[0], g = p[1], b = p[2];
    if (r > 170 && g > 170 && b > 170 && std::fabs(lat) > 58) return Ground::Ice;
    return b > r + 12 && b > g - 10 ? Ground::Sea : Ground::Land;
}

Canvas intro7_page(const EarthImage& earth)
{
    Canvas c = page();
    vgradient(c, 6, 6, 308, kPlateBottom - 6, kSky, 0.0, 0.25);
    for (int k = 0; k < 70; ++k)
        c.set(6 + static_cast<int>(h01(k, 9) * 308), 6 + static_cast<int>(h01(9, k) * 140), h01(k, k) > 0.7 ? kWhite : kG8);
    const double cx = 160, cy = 80, r = 60;
    for (int y = 20; y < 141; ++y)
        for (int x = 100; x < 221; ++x) {
            const double u = (x + 0.5 - cx) / r, v = (y + 0.5 - cy) / r;
            const double d = u * u + v * v;
            if (d >= 1) continue;
            const double z = std::sqrt(1 - d);
            // the globe tipped 25 degrees towards us, the Atlantic in the middle
            const double tilt = 0.42;
            const double y3 = -v * std::cos(tilt) + z * std::sin(tilt), z3 = z * std::cos(tilt) + v * std::sin(tilt);
            const double lon = std::atan2(u, z3) * 180 / std::numbers::pi - 35;
            const double lat = std::asin(std::clamp(y3, -1.0, 1.0)) * 180 / std::numbers::pi;
            const Ground g = ground_at(earth, lon, lat);
            const double light = 0.2 + 0.75 * (0.55 * z - 0.45 * u - 0.35 * v);
            int colour = ramp_at(x, y, {kNavy, kBlue, kG5, kG8}, light);
            if (g == Ground::Land) colour = ramp_at(x, y, {kInk, kGreen, kSlateInk, kSlateDark, kSlate}, light + 0.1);
            if (g == Ground::Ice) colour = ramp_at(x, y, {kG4, kG8, kPale, kWhite}, light + 0.2);
            c.set(x, y, colour);
        }
    c.ring(cx, cy, r - 0.5, r + 1, kPale);
    // flight paths arching over the globe, an airliner on one
    auto arc = [&](double a0, double a1, double lift) {
        for (int k = 0; k <= 80; ++k) {
            const double t = k / 80.0, a = a0 + (a1 - a0) * t;
            const double rr = r + lift * std::sin(t * std::numbers::pi);
            if (k % 3 != 2) c.set(static_cast<int>(cx + rr * std::cos(a)), static_cast<int>(cy + rr * std::sin(a)), kWhite);
        }
    };
    arc(-2.9, -0.4, 26);
    arc(2.6, 0.5, 18);
    arc(-1.8, 0.9, 34);
    Solids s;
    jetliner(s, paper_plane(2.6), 4, false);
    const Canvas plane = s.render(apron_view(2.6, 213, 26, -0.4, 0.3, -0.25), 320, 200, kInk);
    c.blit(plane, 0, 0);
    frame_plate(c);
    return c;
}

// ---- the title: a sunset sky for the name strip to rise into ----
namespace title {
constexpr int kBlack = 0, kNavy = 1, kYellow = 2, kRed = 3, kRose = 4, kPink = 5, kBlush = 6, kCream = 7;
constexpr int kSalmon = 8, kCyan = 9, kIce = 11, kWhite = 12, kAqua = 13, kLemon = 14;

Canvas picture()
{
    Canvas c(320, 200, kNavy);
    vgradient(c, 0, 0, 320, 150, {kNavy, kCyan, kAqua, kIce, kCream, kLemon}, 0.0, 1.0);
    // the sun on the horizon and its path on the sea
    for (int y = 120; y < 150; ++y)
        for (int x = 220; x < 300; ++x) {
            const double d = std::hypot(x + 0.5 - 260, (y + 0.5 - 150) * 1.0);
            if (d < 26) c.set(x, y, d < 20 ? kYellow : dither(x, y, kLemon, kYellow, (26 - d) / 6));
        }
    for (int y = 150; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const double t = (y - 150) / 50.0;
            int col = dither(x, y, kNavy, kBlack, t);
            const double spread = 10 + 40 * t;
            if (std::fabs(x - 260) < spread && ((y + x / 7) % 4 == 0)) col = (std::fabs(x - 260) < spread * 0.4) ? kYellow : kSalmon;
            c.set(x, y, col);
        }
    c.hline(0, 319, 150, kRose);
    // long evening clouds, lit from below
    for (auto [x, y, w] : std::vector<std::tuple<double, double, double>>{{60, 112, 90}, {200, 100, 70}, {120, 130, 60}}) {
        for (int yy = static_cast<int>(y - 4); yy < y + 4; ++yy)
            for (int xx = static_cast<int>(x - w / 2); xx < x + w / 2; ++xx) {
                const double u = (xx - x) / (w / 2), v = (yy - y) / 4.0;
                if (u * u + v * v < 1) c.set(xx, yy, v > 0 ? dither(xx, yy, kRose, kSalmon, 0.5) : kPink);
            }
    }
    // a four-engined jet climbing out of the sunset, seen from a little below, its trail behind it
    PlaneLook look;
    look.body = look.wing = look.metal = look.tail = look.blade = {kBlack};
    look.window = kBlack;
    look.scale = 7;
    Solids s;
    jetliner(s, look, 4, false);
    const Canvas jet = crop_to_ink(s.render(apron_view(7.5, 160, 100, -0.25, -0.55, 0.2), 320, 200, kBlack));
    c.blit(jet, 208, 14);
    for (int x = 40; x < 208; ++x) {
        const int y = static_cast<int>(40 - (x - 40) * 0.12);
        c.set(x, y, kWhite);
        if (x % 3) c.set(x, y + 1, kIce);
    }
    // the ground line at the far left: a headland with a beacon
    c.polygon({{0, 150}, {0, 132}, {30, 128}, {70, 140}, {90, 150}}, kBlack);
    c.vline(30, 118, 128, kBlack);
    c.set(30, 117, kRed);
    return c;
}

// The name strip: nine letters two glyph-widths each, 288 x 32, as 18 tiles.
Canvas name_strip()
{
    const Sheet large = large_font();
    Canvas strip(288, 32);
    const char* name = "VELANTRIX";
    for (int k = 0; k < 9; ++k) {
        const Canvas& g = large.frame(name[k] - 32);
        int lo = 16, hi = -1;
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 16; ++x)
                if (g.at(x, y) != kClear) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        // the glyph's 16 inked rows drawn 28 rows high, as wide in proportion
        const int w = (hi - lo + 1) * 7 / 4;
        const int x0 = k * 32 + (32 - w) / 2;
        for (int sy = 2; sy < 30; ++sy)
            for (int sx = 0; sx < w; ++sx) {
                const int gx = lo + sx * 4 / 7, gy = 3 + (sy - 2) * 16 / 28;
                if (g.at(gx, gy) == kClear) continue;
                // red letters lit from above: a yellow crown, a deep red foot
                const double level = 1.0 - (sy - 2) / 27.0;
                strip.set(x0 + sx, sy, ramp_at(x0 + sx, sy, {kRed, kRose, kSalmon, kLemon, kYellow}, level * 1.1 - 0.1));
            }
    }
    outline(strip, kBlack);
    return strip;
}
}  // namespace title

// ---- the splash ----
namespace splash {
constexpr int kNavy = 0, kGrey = 1, kWhite = 2, kDark = 3, kCyan = 9;

Canvas picture()
{
    Canvas c(320, 200, kNavy);
    // a silver globe with a wing sweeping over it
    shaded_ellipse(c, 160, 80, 40, 40, {kDark, kGrey, kWhite}, 0.1);
    for (double v : {-0.5, 0.0, 0.5}) {
        const double half = 40 * std::sqrt(1 - v * v);
        c.hline(static_cast<int>(160 - half), static_cast<int>(160 + half), static_cast<int>(80 + v * 40), kDark);
    }
    for (double k : {0.4, 0.8})
        for (int a = 0; a < 90; ++a) {
            const double t = a * std::numbers::pi / 90;
            c.set(static_cast<int>(160 + k * 40 * std::sin(t)), static_cast<int>(80 - 40 * std::cos(t)), kDark);
            c.set(static_cast<int>(160 - k * 40 * std::sin(t)), static_cast<int>(80 - 40 * std::cos(t)), kDark);
        }
    Canvas wing(320, 200);
    wing.polygon({{96, 100}, {250, 46}, {262, 50}, {140, 100}, {200, 96}, {120, 112}}, kWhite);
    wing.polygon({{120, 104}, {250, 50}, {256, 52}, {140, 102}}, kCyan);
    outline(wing, kDark);
    c.blit(wing, 0, 0);
    const Sheet large = large_font();
    centred_text(c, large, 32, "VELANTRIX", 160, 132, 3, kWhite);
    centred_text(c, small_font(15), 32, "AN AIRLINE SIMULATION", 160, 160, 1, kGrey);
    return c;
}
}  // namespace splash

}  // namespace

// A scene changes its picture only where its tiles are drawn: every pixel in
// which two poses differ must lie inside the tiles' rectangle.
void require_within(const Canvas& a, const Canvas& b, int x0, int y0, int x1, int y1, const char* what)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.at(x, y) != b.at(x, y) && (x < x0 || x > x1 || y < y0 || y > y1))
                throw std::runtime_error(std::string(what) + ": a pose differs outside its tiles at " + std::to_string(x) +
                                         "," + std::to_string(y));
}

void add_intro_art(ArtSet& set, const std::string& earth_image)
{
    set.picture("logo1.squ", splash::picture(), pal_splash());

    set.picture("atitle3.squ", title::picture(), pal_intro());
    Sheet vlxt(32, 18);
    cut_row(vlxt, 0, title::name_strip(), 0, 0, 18);
    set.sheet("vlxt.ega", vlxt, pal_intro());

    // page 1: two arrangements of the flock, two rows of eleven tiles each
    Sheet s1(32, 45);
    for (int a = 0; a < 2; ++a) {
        const Canvas p = intro1_page(a);
        require_within(intro1_page(-1), p, kBirdsX - 8, kBirdsY - 16, kBirdsX - 8 + 16 * 11 - 1, kBirdsY + 47, "intro1");
        cut_row_at(s1, 22 * a, p, kBirdsX, kBirdsY, 11);
        cut_row_at(s1, 22 * a + 11, p, kBirdsX, kBirdsY + 32, 11);
    }
    set.picture("intro1.squ", intro1_page(-1), pal_paper());

    // page 2: the flame under the balloon, five sizes of four tiles (the scene uses 8, 12, 16)
    Sheet s2(32, 20);
    for (int f = 0; f < 5; ++f) cut_row_at(s2, 4 * f, intro2_page(f == 0 ? 0 : f == 1 ? 1 : f), kFlameX, kFlameY, 4);
    set.picture("intro2.squ", intro2_page(0), pal_paper());

    // page 3: each propeller standing (frames 0 and 2) and spinning (1 and 3)
    Sheet s3(32, 4);
    const Canvas still = intro3_page(false), spin = intro3_page(true);
    for (int px : {kPropAx, kPropBx}) {
        // each propeller's turning disc stays inside its own tile
        Canvas one = still;
        for (int y = kPropY - 16; y < kPropY + 16; ++y)
            for (int x = px - 8; x < px + 8; ++x) one.set(x, y, spin.at(x, y));
        require_within(still, one, px - 8, kPropY - 16, px + 7, kPropY + 15, "intro3");
    }
    {
        Canvas both = still;
        for (int px : {kPropAx, kPropBx})
            for (int y = kPropY - 16; y < kPropY + 16; ++y)
                for (int x = px - 8; x < px + 8; ++x) both.set(x, y, spin.at(x, y));
        require_within(both, spin, 0, 0, -1, -1, "intro3");
    }
    cut_row_at(s3, 0, still, kPropAx, kPropY, 1);
    cut_row_at(s3, 1, spin, kPropAx, kPropY, 1);
    cut_row_at(s3, 2, still, kPropBx, kPropY, 1);
    cut_row_at(s3, 3, spin, kPropBx, kPropY, 1);
    set.picture("intro3.squ", still, pal_paper());

    // page 4: the airliner two pixels lower with its propellers turning, 3 x 12 tiles
    Sheet s4(32, 36);
    const Canvas bobbed = intro4_page(2);
    require_within(intro4_page(0), bobbed, kLinerX - 8, kLinerY - 16, kLinerX - 8 + 16 * 12 - 1, kLinerY - 16 + 96 - 1, "intro4");
    for (int r = 0; r < 3; ++r) cut_row_at(s4, 12 * r, bobbed, kLinerX, kLinerY + 32 * r, 12);
    set.picture("intro4.squ", intro4_page(0), pal_paper());

    // page 5: three flames of a 2 x 2 block (frames 2u, 2u + 1 over 2u + 8, 2u + 9)
    Sheet s5(32, 14);
    for (int u = 0; u < 3; ++u) {
        const Canvas p = intro5_page(u);
        cut_row_at(s5, 2 * u, p, kPlumeX, kPlumeY, 2);
        cut_row_at(s5, 2 * u + 8, p, kPlumeX, kPlumeY + 32, 2);
    }
    set.picture("intro5.squ", intro5_page(-1), pal_paper());

    // page 6: the jumbo in four groups (nose 0-3, cabin 4-7, engines 8-10, fin 12-14)
    // and the window's pillars (15-17 on the left, 18-20 on the right)
    Sheet s6(32, 21);
    const Canvas j = jumbo();
    cut_row(s6, 0, j, 0, 32, 4);
    cut_row(s6, 4, j, 64, 32, 4);
    cut_row(s6, 8, j, 32, 64, 3);
    cut_row(s6, 12, j, 80, 0, 3);
    const Canvas pil = intro6_page(false);
    for (int k = 0; k < 3; ++k) {
        cut_row_at(s6, 15 + k, pil, scene::kPillarLeftX, kPillarRows[k], 1);
        cut_row_at(s6, 18 + k, pil, scene::kPillarRightX, kPillarRows[k], 1);
    }
    set.picture("intro6.squ", intro6_page(false), pal_paper());
    set.picture("intro7.squ", intro7_page(load_earth(earth_image)), pal_paper());

    set.sheet("intro1.ega", s1, pal_paper());
    set.sheet("intro2.ega", s2, pal_paper());
    set.sheet("intro3.ega", s3, pal_paper());
    set.sheet("intro4.ega", s4, pal_paper());
    set.sheet("intro5.ega", s5, pal_paper());
    set.sheet("intro6.ega", s6, pal_paper());
}

}  // namespace vx::assetgen
