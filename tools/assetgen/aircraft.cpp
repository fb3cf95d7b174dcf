// The 22 aircraft pictures of the purchase dialog. Each type is drawn from a
// small table of its shape (length, depth, engines and where they hang, tail,
// wing) in a three-quarter view from slightly above: the fuselage in profile,
// the near wing reaching down towards the viewer, the far wing a long low sliver
// beyond the roof line. Light comes from the upper left. The aircraft stands on an
// apron in front of a distant terminal; the apron's lower right stays one flat
// dark tone for the data sheet.
#include "aircraft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "dither.h"

namespace vx::assetgen {

const Palette plane_palette = {{{0, 0, 0},    {56, 56, 56}, {0, 40, 56},  {56, 0, 0},
                                {0, 24, 63},  {0, 16, 40},  {16, 24, 24}, {0, 40, 56},
                                {0, 40, 56},  {0, 32, 56},  {0, 24, 0},   {8, 40, 0},
                                {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

namespace {

// Colours of the plane palette by what they show here.
constexpr int kBlack = 0, kWhite = 1, kSkyLow = 2, kRed = 3, kBlue = 4, kNavy = 5, kAsphalt = 6, kSkyMid = 9,
              kPine = 10, kGrass = 11, kGrey = 12, kSteel = 13;

enum class Power { piston, turboprop, jet };
enum class Tail { round, straight, swept, t_tail, none };
enum class Centre { none, s_duct, fin_pod };

struct Shape {
    const char* file;
    int length;      // nose to tail, pixels
    int depth;       // fuselage depth, pixels
    Power power;
    int wing_engines;  // per wing
    bool rear_pods;    // one engine each side of the rear fuselage
    Centre centre;     // a third engine in the tail
    Tail tail;
    bool high_wing;
    bool taildragger;
    bool upper_deck;   // the hump of the wide-body's upper deck
    bool delta;        // delta wing and drooped nose
    bool cargo_tail;   // upswept rear fuselage with a loading ramp
    double sweep;      // wing sweep: backward shift per pixel of span
    int livery;        // kBlue or kRed
};

// clang-format off
constexpr std::array<Shape, kAircraftPictures> kShapes = {{
    //  file            len dep power              w  rear  centre           tail          high  tdrag deck  delta ramp sweep livery
    {"dc3.squ",         150, 15, Power::piston,    1, false, Centre::none,   Tail::round,   false, true,  false, false, false, 0.12, kBlue},
    {"dc4.squ",         180, 17, Power::piston,    2, false, Centre::none,   Tail::straight,false, false, false, false, false, 0.10, kRed},
    {"dc6&7.squ",       200, 18, Power::piston,    2, false, Centre::none,   Tail::straight,false, false, false, false, false, 0.10, kBlue},
    {"viscount.squ",    170, 16, Power::turboprop, 2, false, Centre::none,   Tail::straight,false, false, false, false, false, 0.06, kRed},
    {"707.squ",         250, 18, Power::jet,       2, false, Centre::none,   Tail::swept,   false, false, false, false, false, 0.70, kBlue},
    {"electra.squ",     180, 18, Power::turboprop, 2, false, Centre::none,   Tail::straight,false, false, false, false, false, 0.05, kBlue},
    {"dc8.squ",         255, 18, Power::jet,       2, false, Centre::none,   Tail::swept,   false, false, false, false, false, 0.62, kRed},
    {"720.squ",         222, 18, Power::jet,       2, false, Centre::none,   Tail::swept,   false, false, false, false, false, 0.70, kRed},
    {"727.squ",         215, 18, Power::jet,       0, true,  Centre::s_duct, Tail::t_tail,  false, false, false, false, false, 0.68, kBlue},
    {"trident.squ",     205, 17, Power::jet,       0, true,  Centre::s_duct, Tail::t_tail,  false, false, false, false, false, 0.74, kRed},
    {"ba1el.squ",       165, 15, Power::jet,       0, true,  Centre::none,   Tail::t_tail,  false, false, false, false, false, 0.45, kRed},
    {"dc9.squ",         185, 15, Power::jet,       0, true,  Centre::none,   Tail::t_tail,  false, false, false, false, false, 0.52, kBlue},
    {"hercules.squ",    190, 22, Power::turboprop, 2, false, Centre::none,   Tail::straight,true,  false, false, false, true,  0.04, kBlue},
    {"737.squ",         168, 17, Power::jet,       1, false, Centre::none,   Tail::swept,   false, false, false, false, false, 0.55, kRed},
    {"747.squ",         292, 30, Power::jet,       2, false, Centre::none,   Tail::swept,   false, false, true,  false, false, 0.75, kBlue},
    {"dc10.squ",        272, 27, Power::jet,       1, false, Centre::fin_pod,Tail::swept,   false, false, false, false, false, 0.68, kRed},
    {"tristar.squ",     268, 27, Power::jet,       1, false, Centre::s_duct, Tail::swept,   false, false, false, false, false, 0.68, kBlue},
    {"concorde.squ",    290, 12, Power::jet,       1, false, Centre::none,   Tail::none,    false, false, false, true,  false, 0.00, kBlue},
    {"md80.squ",        222, 15, Power::jet,       0, true,  Centre::none,   Tail::t_tail,  false, false, false, false, false, 0.52, kRed},
    {"767.squ",         250, 23, Power::jet,       1, false, Centre::none,   Tail::swept,   false, false, false, false, false, 0.60, kRed},
    {"757.squ",         245, 18, Power::jet,       1, false, Centre::none,   Tail::swept,   false, false, false, false, false, 0.60, kBlue},
    {"ba146.squ",       168, 17, Power::jet,       2, false, Centre::none,   Tail::t_tail,  true,  false, false, false, false, 0.25, kRed},
}};
// clang-format on

using Pts = std::vector<std::pair<double, double>>;

constexpr int kHorizon = 92;  // where the distant buildings stand on the grass
constexpr int kStand = 121;   // where the wheels touch the apron
constexpr int kSheetX = 180;  // the data sheet's calm corner
constexpr int kSheetY = 143;
constexpr int kFlatApron = 146;  // below this the apron is one tone
constexpr double kSkew = 0.3;    // sideways shift per pixel of depth in the view
constexpr double kFarSkew = 0.9; // the far wing's: it runs back along the roof line, low and long
constexpr double kHighWingSkew = 0.8;  // a high wing's near half, lying across the fuselage

const Ramp kBody{kWhite, kWhite, kGrey, kSteel};
const Ramp kMetal{kWhite, kGrey, kSteel, kAsphalt};
const Ramp kFarMetal{kGrey, kSteel, kAsphalt};
const Ramp kTopSurface{kWhite, kGrey, kGrey, kSteel};
const Ramp kEngine{kWhite, kGrey, kSteel, kAsphalt};
const Ramp kFarEngine{kSteel, kAsphalt};

// One part of the aircraft: its pixels are collected first, then shaded and
// given a one-pixel outline wherever they meet something else.
class Part {
public:
    Part() : mask_(kScreenWidth, kScreenHeight) {}
    Part& poly(const Pts& p)
    {
        mask_.polygon(p, 1);
        return *this;
    }
    Part& ellipse(double cx, double cy, double rx, double ry)
    {
        for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
            for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) mask_.set(x, y, 1);
            }
        return *this;
    }
    Part& column(int x, int y0, int y1)
    {
        for (int y = y0; y <= y1; ++y) mask_.set(x, y, 1);
        return *this;
    }
    bool has(int x, int y) const { return mask_.at(x, y) == 1; }

    // shade(x, y) gives each inner pixel its colour; the rim is drawn in `outline`.
    template <typename F>
    void paint(Canvas& pic, F shade, int outline = kBlack) const
    {
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (!has(x, y)) continue;
                const bool rim = !has(x - 1, y) || !has(x + 1, y) || !has(x, y - 1) || !has(x, y + 1);
                pic.set(x, y, rim ? outline : shade(x, y));
            }
    }

private:
    Canvas mask_;
};

// The scene behind every aircraft: sky with two clouds, the distant terminal,
// tower and hangar, a strip of grass and the concrete apron.
void draw_scene(Canvas& pic, int variant)
{
    const Ramp sky{kNavy, kBlue, kSkyMid, kSkyLow};
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < kScreenWidth; ++x) pic.set(x, y, sky.at(x, y, static_cast<double>(y) / (kHorizon - 6)));
    // clouds: white heaps with grey undersides, their place varies by type
    auto cloud = [&](double cx, double cy, double w) {
        Part c;
        c.ellipse(cx, cy, w * 0.5, w * 0.12).ellipse(cx - w * 0.18, cy - w * 0.08, w * 0.2, w * 0.12);
        c.ellipse(cx + w * 0.12, cy - w * 0.1, w * 0.24, w * 0.15).ellipse(cx + w * 0.32, cy - w * 0.02, w * 0.14, w * 0.09);
        c.paint(pic, [&](int x, int y) {
            const double v = (y - (cy - w * 0.25)) / (w * 0.37);
            return Ramp{kWhite, kWhite, kGrey}.at(x, y, v);
        }, kGrey);
    };
    cloud(60 + (variant * 37) % 90, 30 + (variant * 11) % 14, 70);
    cloud(220 + (variant * 23) % 60, 22 + (variant * 7) % 12, 54);

    // the distant airport: terminal with a glass front, control tower, hangar, trees
    for (int x = 0; x < kScreenWidth; ++x) {
        const int tree = kHorizon - 3 - static_cast<int>(2.0 + 1.5 * std::sin(x * 0.35) + std::sin(x * 0.13 + variant));
        for (int y = tree; y < kHorizon; ++y) pic.set(x, y, dither2(x, y, 0.5, kPine, kGrass));
    }
    pic.rect(14, kHorizon - 11, 92, 11, kGrey);
    pic.rect(14, kHorizon - 11, 92, 2, kWhite);
    for (int x = 16; x < 104; x += 3) pic.rect(x, kHorizon - 7, 2, 3, kNavy);
    pic.rect(118, kHorizon - 26, 5, 26, kGrey);
    pic.rect(122, kHorizon - 26, 1, 26, kSteel);
    pic.rect(114, kHorizon - 32, 13, 6, kSkyLow);
    pic.frame(114, kHorizon - 32, 13, 6, kSteel);
    pic.rect(113, kHorizon - 34, 15, 2, kSteel);
    Part hangar;
    hangar.poly({{236, kHorizon}, {236, kHorizon - 10}, {252, kHorizon - 15}, {288, kHorizon - 15}, {304, kHorizon - 10},
                 {304, kHorizon}});
    hangar.paint(pic, [](int x, int y) { return dither2(x, y, x < 270 ? 0.25 : 0.6, kGrey, kSteel); }, kSteel);
    for (int x = 244; x < 298; x += 6) pic.vline(x, kHorizon - 7, kHorizon - 1, kSteel);

    // grass, then concrete darkening towards the viewer, with joints running to the horizon
    for (int y = kHorizon; y < kHorizon + 4; ++y)
        for (int x = 0; x < kScreenWidth; ++x) pic.set(x, y, dither2(x, y, 0.3, kGrass, kPine));
    const Ramp apron{kGrey, kSteel, kAsphalt};
    for (int y = kHorizon + 4; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const double v = static_cast<double>(y - kHorizon - 4) / (kFlatApron - kHorizon - 4);
            pic.set(x, y, y >= kFlatApron ? kAsphalt : apron.at(x, y, v));
        }
    for (int k = -6; k <= 6; ++k) {
        const double x0 = 160 + k * 30, x1 = 160 + k * 110;
        for (int y = kHorizon + 5; y < kFlatApron - 2; ++y) {
            const double s = static_cast<double>(y - kHorizon - 5) / (kFlatApron - kHorizon - 5);
            pic.set(static_cast<int>(x0 + (x1 - x0) * s), y, y < kHorizon + 30 ? kSteel : kAsphalt);
        }
    }
    for (int y : {kHorizon + 10, kHorizon + 25, kHorizon + 44}) pic.hline(0, kScreenWidth - 1, y, y < kHorizon + 30 ? kSteel : kAsphalt);
    // the stand's lead-in line, white, ending well left of the data sheet
    for (int x = 0; x < 150; ++x)
        if ((x / 6) % 2 == 0) pic.set(x, 150 - x / 10, kWhite);
}

struct Geometry {
    const Shape& s;
    double length, half, nose = 0, tail = 0, cy = 0;
    std::array<double, kScreenWidth> top{}, bot{};

    explicit Geometry(const Shape& shape)
        : s(shape), length(shape.length), half(shape.depth / 2.0)
    {
        nose = std::round((kScreenWidth - length) / 2.0) - 6;
        tail = nose + length;
        const double gear = s.taildragger ? half * 1.4 : std::max(8.0, half * 0.9);
        cy = kStand - gear - half;
        for (int x = 0; x < kScreenWidth; ++x) {
            const double t = (x + 0.5 - nose) / length;
            top[static_cast<size_t>(x)] = cy;
            bot[static_cast<size_t>(x)] = cy;
            if (t < 0 || t > 1) continue;
            double up = half, down = half;
            const double nose_len = s.delta ? 0.16 : s.power == Power::jet ? 0.1 : 0.075;
            if (t < nose_len) {
                const double a = t / nose_len, f = std::sqrt(std::max(0.0, 1 - (1 - a) * (1 - a)));
                const double point = s.power == Power::jet ? half * 0.3 : half * 0.1;
                up = (half + point) * (s.delta ? a : f) - point;
                down = (half - point) * f + point;
            }
            const double rear = s.cargo_tail ? 0.6 : s.delta ? 0.85 : 0.72;
            if (t > rear) {
                const double u = (t - rear) / (1 - rear);
                down = half - (s.cargo_tail ? 1.75 : 1.55) * half * std::pow(u, s.cargo_tail ? 0.8 : 1.25);
                if (!s.cargo_tail) up = half - 0.45 * half * u * u;
                else up = half - 0.3 * half * std::pow(std::max(0.0, (t - 0.8) / 0.2), 2);
            }
            if (s.upper_deck && t > 0.03 && t < 0.42) {
                const double a = t < 0.12 ? (t - 0.03) / 0.09 : t > 0.32 ? (0.42 - t) / 0.1 : 1.0;
                const double e = a * a * (3 - 2 * a);
                up += half * 0.42 * e;
            }
            double droop = 0;
            if (s.delta && t < 0.1) droop = 7 * (1 - t / 0.1);  // the nose lowered for the view on the ground
            top[static_cast<size_t>(x)] = cy - up + droop;
            bot[static_cast<size_t>(x)] = cy + down + droop;
        }
    }
    double at(double t) const { return nose + t * length; }
    double top_at(double x) const { return top[static_cast<size_t>(std::clamp(static_cast<int>(x), 0, kScreenWidth - 1))]; }
    double bot_at(double x) const { return bot[static_cast<size_t>(std::clamp(static_cast<int>(x), 0, kScreenWidth - 1))]; }
};

struct Wing {
    double root_x, root_y, chord, span, sweep, taper;
    double reach = 1.0;  // the share of the span this half shows across the screen
    double rise = 0;     // how far the tip lies below (near) or above (far) the root, pixels
    // the leading edge at span fraction f; dir = +1 the near half, -1 the far one
    std::pair<double, double> le(double f, double dir) const
    {
        return {root_x + f * reach * span * sweep, root_y + dir * f * rise};
    }
};

Wing main_wing(const Geometry& g)
{
    const Shape& s = g.s;
    Wing w{};
    w.chord = s.delta ? g.length * 0.52 : g.length * (s.power == Power::jet ? 0.15 : 0.14);
    w.root_x = s.delta ? g.at(0.38) : g.at(s.rear_pods ? 0.42 : s.power == Power::jet ? 0.36 : 0.32);
    w.root_y = s.high_wing ? g.cy - g.half + 2 : g.cy + g.half * 0.62;
    w.span = std::min(std::max(g.length * 0.16, 26.0), 44.0);
    if (s.delta) w.span = 30;
    w.sweep = s.sweep;
    w.taper = s.delta ? 0.12 : s.power == Power::jet ? 0.32 : 0.45;
    w.rise = w.span;
    return w;
}

// The wing half: dir = +1 the near one (down the screen), -1 the far one.
void draw_wing(Canvas& pic, const Wing& w, double dir, bool far, const Ramp& near_ramp)
{
    const double reach = w.reach;
    const std::pair<double, double> tip = w.le(1.0, dir);
    const double tip_x = tip.first, tip_y = tip.second;
    const double tip_chord = w.chord * w.taper;
    Part p;
    if (w.taper < 0.2) {
        // delta: leading edge running from the root far back to a small tip
        const double tx = w.root_x + w.chord * 0.78, tyy = tip_y;
        p.poly({{w.root_x, w.root_y}, {w.root_x + w.chord * 0.25, w.root_y + dir * w.rise * 0.3},
                {tx, tyy}, {tx + tip_chord, tyy}, {w.root_x + w.chord, w.root_y}});
    } else {
        p.poly({{w.root_x, w.root_y}, {tip_x, tip_y}, {tip_x + tip_chord, tip_y}, {w.root_x + w.chord, w.root_y}});
    }
    const Ramp& r = far ? kFarMetal : near_ramp;
    p.paint(pic, [&](int x, int y) {
        const double f = std::clamp(std::abs(y + 0.5 - w.root_y) / std::max(w.rise, 1.0), 0.0, 1.0);
        const double le = w.root_x + f * reach * w.span * w.sweep;
        const double te = w.root_x + w.chord + f * (tip_x + tip_chord - w.root_x - w.chord);
        const double v = (x + 0.5 - le) / std::max(te - le, 1.0);
        if (!far && v > 0.74 && v < 0.8) return kSteel;  // the flap hinge
        return r.at(x, y, 0.1 + v * 0.8);
    });
}

// A jet engine pod, intake to the left.
void draw_pod(Canvas& pic, double cx, double cy, double len, double h, bool far)
{
    Part pod;
    pod.poly({{cx - len / 2, cy - h / 2}, {cx + len * 0.3, cy - h / 2}, {cx + len / 2, cy - h * 0.25},
              {cx + len / 2, cy + h * 0.25}, {cx + len * 0.3, cy + h / 2}, {cx - len / 2, cy + h / 2}});
    pod.ellipse(cx - len / 2, cy, std::max(1.5, h * 0.18), h / 2);
    const Ramp& r = far ? kFarEngine : kEngine;
    pod.paint(pic, [&](int x, int y) { return r.at(x, y, (y + 0.5 - (cy - h / 2)) / h); });
    // the dark mouth of the intake and the exhaust cone
    for (int y = static_cast<int>(cy - h / 2 + 2); y < cy + h / 2 - 1; ++y) {
        pic.set(static_cast<int>(cx - len / 2), y, kBlack);
        if (h > 7) pic.set(static_cast<int>(cx - len / 2) + 1, y, kAsphalt);
    }
    if (!far) pic.hline(static_cast<int>(cx - len * 0.3), static_cast<int>(cx + len * 0.25), static_cast<int>(cy - h * 0.25), kWhite);
}

// A propeller engine: nacelle over the wing's leading edge, spinner, blurred disc.
void draw_prop(Canvas& pic, double lx, double ly, double chord, double depth, bool turbine, bool far, int livery)
{
    const double nh = std::max(5.0, depth * (turbine ? 0.32 : 0.38));
    const double front = lx - chord * (turbine ? 0.45 : 0.35), back = lx + chord * (turbine ? 0.75 : 0.6);
    const double cy = ly + nh * 0.1;
    Part nac;
    nac.poly({{front, cy - nh / 2}, {back - nh, cy - nh * 0.4}, {back, cy}, {back - nh, cy + nh * 0.45}, {front, cy + nh / 2}});
    nac.ellipse(front, cy, nh * 0.3, nh / 2);
    const Ramp& r = far ? kFarEngine : kEngine;
    nac.paint(pic, [&](int x, int y) { return r.at(x, y, (y + 0.5 - (cy - nh / 2)) / nh); });
    if (!far) pic.hline(static_cast<int>(front + 2), static_cast<int>(back - nh), static_cast<int>(cy - nh * 0.2), kWhite);
    const double sx = front - nh * 0.3;
    // The disc, seen from the front left as an upright ellipse: a light dithered
    // haze with a brighter rim and two blades caught in motion, wide enough to
    // read as a propeller (about 0.8 of the fuselage's depth across for a piston
    // engine) but kept above the apron's shadow.
    const double want = depth * (turbine ? 0.75 : 0.85);
    const double disc = std::max(6.0, std::min(want, kStand + 12 - cy));
    const double rx = disc * 0.45;
    // The blur lightens what lies behind it, or darkens it where it is light
    // already; the tips' track stands out in white or steel against anything.
    auto blur = [&](int x, int y) {
        switch (pic.at(x, y)) {
        case kWhite: return kGrey;
        case kGrey: return kSteel;
        case kSteel: return kGrey;
        case kAsphalt: return kSteel;
        case kBlack: return kAsphalt;
        case kNavy: return kBlue;
        case kBlue: return kSkyMid;
        case kPine: return kGrass;
        case kGrass: return kGrey;
        default: return kWhite;
        }
    };
    auto track = [&](int x, int y) {
        const int c = pic.at(x, y);
        return c == kWhite || c == kGrey || c == kSkyLow ? kSteel : kWhite;
    };
    for (int y = static_cast<int>(cy - disc) - 1; y <= static_cast<int>(cy + disc) + 1; ++y)
        for (int x = static_cast<int>(sx - rx) - 1; x <= static_cast<int>(sx + rx) + 1; ++x) {
            const double dx = (x + 0.5 - sx) / rx, dy = (y + 0.5 - cy) / disc;
            const double d = dx * dx + dy * dy;
            if (d > 1.0) continue;
            // beyond the fuselage the disc is fainter: a thin haze on the tips' track
            if (far) {
                if (d > 0.62 && bayer4(x, y) < 4) pic.set(x, y, blur(x, y));
            } else if (d > 0.62) {
                if ((x + y) & 1) pic.set(x, y, track(x, y));  // the tips' track
            } else if (bayer4(x, y) < 5) {
                pic.set(x, y, track(x, y));
            }
        }
    const int blade = far ? kSteel : kAsphalt;
    pic.stroke(sx, cy - 1, sx + rx * 0.35, cy - disc * 0.92, 1.2, blade);
    pic.stroke(sx, cy + 1, sx - rx * 0.35, cy + disc * 0.92, 1.2, blade);
    Part spin;
    spin.ellipse(sx, cy, std::max(1.5, nh * 0.32), std::max(1.5, nh * 0.32));
    spin.paint(pic, [&](int x, int y) { return far ? kSteel : (x + y) % 3 == 0 ? kWhite : livery; });
}

void draw_fin(Canvas& pic, const Geometry& g, int livery, bool fin_pod)
{
    const Shape& s = g.s;
    const double base_lead = g.at(s.delta ? 0.8 : fin_pod ? 0.83 : s.tail == Tail::round ? 0.8 : 0.76), base_trail = g.at(0.985);
    double base_y = std::min(g.top_at(base_lead), g.top_at(base_trail)) + 2;
    if (fin_pod) base_y = g.top_at(base_lead) - g.half * 0.9;
    const double height = s.delta ? g.length * 0.14 : std::clamp(g.half * 3.0, 20.0, 40.0) + (s.tail == Tail::t_tail ? 4 : 0);
    const double rake = s.tail == Tail::round ? 0.35 : s.tail == Tail::straight ? 0.45 : s.tail == Tail::t_tail ? 0.75 : 1.0;
    const double chord = base_trail - base_lead;
    const double top_lead = base_lead + height * rake, top_trail = std::max(top_lead + chord * (s.tail == Tail::t_tail ? 0.5 : 0.38), base_trail + height * 0.12);
    Part fin;
    if (s.tail == Tail::round) {
        // a rounded leading edge climbing to a rounded top, the rudder nearly upright
        const double h = std::max(height, chord * 0.95);
        Pts p{{base_lead - 8, base_y + 1}};
        for (int k = 0; k <= 10; ++k) {
            const double a = 1.5708 * k / 10;
            p.push_back({base_lead + chord * 0.55 * (1 - std::cos(a)), base_y - h * std::sin(a) * 0.9});
        }
        for (int k = 0; k <= 6; ++k) {
            const double a = 1.5708 * k / 6;
            p.push_back({base_lead + chord * 0.55 + chord * 0.35 * std::sin(a), base_y - h * 0.9 + h * 0.25 * (1 - std::cos(a))});
        }
        p.push_back({base_trail - 2, base_y + 1});
        fin.poly(p);
    } else {
        fin.poly({{base_lead - (s.delta ? 0 : chord * 0.25), base_y + 1}, {base_lead, base_y - 3}, {top_lead, base_y - height},
                  {top_trail, base_y - height}, {base_trail + 1, base_y + 1}});
    }
    fin.paint(pic, [&](int x, int y) {
        const double v = (base_y - y) / height;  // 0 at the root, 1 at the top
        if (v > 0.42 && v < 0.56) return kWhite;  // the airline's band across the fin
        if (livery == kRed) return (x + y) % 7 == 0 && v < 0.2 ? kBlack : kRed;
        return dither2(x, y, 0.25 + (x - base_lead) / (top_trail - base_lead) * 0.6, kBlue, kNavy);
    });
    // the horizontal tail: on top of the fin or at the tail cone
    if (s.tail == Tail::none) return;
    const bool high = s.tail == Tail::t_tail;
    const double rx = high ? top_lead - 2 : g.at(0.84), ry = high ? base_y - height + 1 : g.cy - g.half * 0.1;
    const double span = std::clamp(g.length * 0.07, 11.0, 20.0), ch = high ? top_trail - top_lead + 3 : g.length * 0.1;
    for (double dir : {-1.0, 1.0}) {
        const double reach = dir < 0 ? 0.5 : 1.0, lean = dir < 0 ? 0.7 + kSkew : 0.7 - kSkew;
        Part tp;
        tp.poly({{rx, ry}, {rx + span * reach * lean, ry + dir * span * reach},
                 {rx + span * reach * lean + ch * 0.45, ry + dir * span * reach}, {rx + ch, ry}});
        tp.paint(pic, [&](int x, int y) { return (dir < 0 ? kFarMetal : kMetal).at(x, y, 0.2 + (x - rx) / (ch + span) * 0.8); });
    }
}

void draw_fuselage(Canvas& pic, const Geometry& g)
{
    const Shape& s = g.s;
    Part body;
    for (int x = 0; x < kScreenWidth; ++x)
        if (g.bot[static_cast<size_t>(x)] - g.top[static_cast<size_t>(x)] >= 1)
            body.column(x, static_cast<int>(std::round(g.top[static_cast<size_t>(x)])), static_cast<int>(std::round(g.bot[static_cast<size_t>(x)])));
    const double cheat_top = 0.44, cheat_bot = 0.52;
    body.paint(pic, [&](int x, int y) {
        const double top = g.top[static_cast<size_t>(x)], bot = g.bot[static_cast<size_t>(x)];
        const double t = (x + 0.5 - g.nose) / g.length;
        // the upper deck's hump measures from the main deck's roof line
        const double roof = s.upper_deck ? std::max(top, g.cy - g.half) : top;
        const double v = (y + 0.5 - roof) / std::max(bot - roof, 1.0);
        if (y + 0.5 < roof) return kWhite;
        if (v >= cheat_top && v < cheat_bot && t > 0.03) return s.livery;
        if (v >= cheat_bot && v < cheat_bot + 0.06 && t > 0.05 && s.livery == kBlue) return kNavy;
        if (v < 0.5) return kBody.at(x, y, v * 0.3 + t * 0.15);
        return kBody.at(x, y, 0.35 + (v - 0.5) * 1.3 + t * 0.1);
    });
    // cabin windows along the top of the cheat line, skipping the doors
    const double wy = g.cy - g.half + (2 * g.half) * 0.34;
    const int pitch = g.half > 12 ? 4 : 3;
    const double from = g.at(s.delta ? 0.2 : 0.15), to = g.at(s.cargo_tail ? 0.25 : s.rear_pods ? 0.7 : 0.76);
    const double door1 = g.at(0.13), door2 = g.at(s.rear_pods ? 0.73 : 0.8);
    for (double x = from; x < to; x += pitch) {
        if (s.power != Power::jet && static_cast<int>((x - from) / pitch) % 2 == 1) continue;  // larger round windows
        pic.set(static_cast<int>(x), static_cast<int>(wy), kNavy);
        if (g.half >= 8) pic.set(static_cast<int>(x), static_cast<int>(wy) + 1, kNavy);
        if (s.power != Power::jet) pic.set(static_cast<int>(x) + 1, static_cast<int>(wy), kNavy);
    }
    if (s.upper_deck)
        for (double x = g.at(0.1); x < g.at(0.3); x += pitch) pic.set(static_cast<int>(x), static_cast<int>(g.top_at(x) + 4), kNavy);
    for (double dx : {door1, door2}) {
        const int dh = std::max(6, static_cast<int>(g.half * 1.1));
        pic.frame(static_cast<int>(dx), static_cast<int>(wy - 2), 4, dh, kSteel);
    }
    // cockpit glazing, a glint of sky in it
    const double cx = g.at(s.delta ? 0.1 : s.power == Power::jet ? 0.055 : 0.045);
    const double ct = g.top_at(cx);
    Part glass;
    glass.poly({{cx - 5, ct + 4}, {cx - 1, ct + 1.5}, {cx + 5, ct + 1.5}, {cx + 5, ct + 4.5}});
    glass.paint(pic, [&](int x, int y) { return (x + y) % 5 == 0 ? kSkyLow : kNavy; }, kNavy);
    if (s.cargo_tail) {  // the loading ramp's seam under the upswept tail
        for (int x = static_cast<int>(g.at(0.62)); x < g.at(0.8); ++x) pic.set(x, static_cast<int>(g.bot_at(x)) - 2, kSteel);
        pic.line(static_cast<int>(g.at(0.62)), static_cast<int>(g.bot_at(g.at(0.62)) - 2), static_cast<int>(g.at(0.62)),
                 static_cast<int>(g.bot_at(g.at(0.62)) - 6), kSteel);
    }
}

void draw_wheel(Canvas& pic, double x, double ground, double r)
{
    pic.disc(x, ground - r, r, kBlack);
    pic.disc(x - 0.3, ground - r - 0.3, r * 0.45, kSteel);
}

void draw_gear(Canvas& pic, const Geometry& g, const Wing& w)
{
    const Shape& s = g.s;
    const double r = std::max(2.5, g.half * 0.32);
    const double main_x = s.taildragger ? w.root_x + w.chord * 0.15 : w.root_x + w.chord + 3;
    const double leg_top = s.high_wing ? g.bot_at(main_x) - 2 : w.root_y;
    pic.stroke(main_x, leg_top, main_x, kStand - r, 2, kAsphalt);
    draw_wheel(pic, main_x, kStand, r);
    if (g.half > 12) draw_wheel(pic, main_x + r * 2 + 1, kStand, r);
    if (s.taildragger) {
        const double tx = g.at(0.93);
        pic.stroke(tx, g.bot_at(tx), tx + 2, kStand - 4, 1.5, kAsphalt);
        draw_wheel(pic, tx + 2, kStand, 2.2);
    } else {
        const double nx = g.at(s.delta ? 0.2 : 0.1);
        pic.stroke(nx, g.bot_at(nx) - 1, nx, kStand - r, 1.5, kAsphalt);
        draw_wheel(pic, nx, kStand, r * 0.8);
    }
}

void draw_shadow(Canvas& pic, const Geometry& g)
{
    const double cx = g.nose + g.length * 0.5, rx = g.length * 0.52, ry = 4;
    for (int y = kStand - 3; y <= kStand + 5; ++y)
        for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
            const double dx = (x - cx) / rx, dy = (y - kStand - 1) / ry;
            if (dx * dx + dy * dy <= 1.0) pic.set(x, y, dither2(x, y, 0.55, kSteel, kAsphalt));
        }
}

}  // namespace

const char* aircraft_file(int type)
{
    return kShapes[static_cast<size_t>(std::clamp(type, 0, kAircraftPictures - 1))].file;
}

Canvas aircraft_picture(int type)
{
    const Shape& s = kShapes[static_cast<size_t>(std::clamp(type, 0, kAircraftPictures - 1))];
    Canvas pic(kScreenWidth, kScreenHeight, kAsphalt);
    draw_scene(pic, type);

    const Geometry g(s);
    const Wing w = main_wing(g);
    // the view from the front left: what lies towards the viewer shifts left, what lies beyond shifts right
    Wing near_wing = w;
    near_wing.sweep -= kSkew;
    // A high wing seen from above lies across the top of the fuselage: its near half is
    // foreshortened more, so that the cabin below it stays in view.
    // It also leans further forward, so that its engines stand apart along it
    // instead of bunching at the root.
    if (s.high_wing) {
        near_wing.rise = w.span * 0.6;
        near_wing.sweep = w.sweep - kHighWingSkew;
    }
    draw_shadow(pic, g);

    // far side first: wing, its engines, the far rear pod
    std::vector<double> fractions;
    if (s.wing_engines == 1) fractions = {s.delta ? 0.0 : 0.34};
    if (s.wing_engines == 2) fractions = {0.3, 0.64};
    if (s.power == Power::piston && s.wing_engines == 1) fractions = {0.24};
    // The far half runs back and away: long and flat, so that its tip stands clear
    // of the fuselage's roof as a wing and not as a fin on the spine.
    Wing far_wing = w;
    far_wing.sweep += kFarSkew;
    far_wing.reach = 0.85;
    if (s.high_wing) {
        far_wing.rise = w.span * 0.3;
    } else {
        far_wing.root_y = g.cy;  // the far root hides behind the fuselage
        far_wing.rise = g.half + std::max(3.0, w.span * 0.12);
    }
    draw_wing(pic, far_wing, -1, true, kMetal);
    auto engines_of = [&](double dir, bool far) {
        const double reach = far ? far_wing.reach : 1.0;
        for (double f : fractions) {
            const Wing& on = far ? far_wing : near_wing;
            const std::pair<double, double> at = on.le(f, dir);
            const double lx = at.first, ly = at.second;
            if (s.delta) {
                // two engines side by side in one box under the wing's rear
                const double bx = w.root_x + w.chord * 0.5, by = w.root_y + dir * reach * 6 + 3;
                Part box;
                box.poly({{bx, by - 3}, {bx + w.chord * 0.42, by - 3}, {bx + w.chord * 0.48, by + 3}, {bx, by + 4}});
                box.paint(pic, [&](int x, int y) { return (far ? kFarEngine : kEngine).at(x, y, (y - by + 3) / 7.0); });
                pic.vline(static_cast<int>(bx), static_cast<int>(by - 2), static_cast<int>(by + 3), kBlack);
                pic.hline(static_cast<int>(bx + 1), static_cast<int>(bx + w.chord * 0.42), static_cast<int>(by + 0.5), far ? kAsphalt : kSteel);
                continue;
            }
            if (s.power == Power::jet) {
                const double len = std::clamp(g.length * 0.1, 15.0, 26.0), h = std::clamp(g.half * 0.75, 6.0, 11.0);
                if (!far) pic.stroke(lx + len * 0.1, ly, lx + len * 0.2, ly + h * 0.7, 2.5, kSteel);
                draw_pod(pic, lx - len * 0.05, ly + (s.high_wing ? h * 0.55 : h * 0.85) * (far ? 0.6 : 1), len, h, far);
            } else {
                draw_prop(pic, lx + 2, ly + (s.high_wing ? 2 : 0), w.chord * (1 - f * (1 - w.taper)), g.half * 2, s.power == Power::turboprop, far, s.livery);
            }
        }
    };
    engines_of(-1, true);
    if (s.rear_pods) draw_pod(pic, g.at(0.8) + 4, g.cy - g.half * 1.05, g.length * 0.14, g.half * 0.95, true);
    draw_fin(pic, g, s.livery, s.centre == Centre::fin_pod);
    if (s.centre == Centre::fin_pod)
        draw_pod(pic, g.at(0.88), g.top_at(g.at(0.88)) - g.half * 0.45, g.length * 0.15, g.half * 0.8, false);
    if (s.centre == Centre::s_duct) {
        // the centre engine breathes through an intake on the spine in front of the fin
        const double ix = g.at(0.74), iy = g.top_at(ix);
        Part duct;
        duct.poly({{ix, iy + 2}, {ix + 1, iy - g.half * 0.7}, {ix + g.length * 0.1, iy - g.half * 0.6}, {ix + g.length * 0.14, iy + 2}});
        duct.paint(pic, [&](int x, int y) { return kEngine.at(x, y, (y - (iy - g.half * 0.7)) / (g.half * 0.7 + 2) * 0.7); });
        pic.vline(static_cast<int>(ix) + 1, static_cast<int>(iy - g.half * 0.6), static_cast<int>(iy), kBlack);
    }
    if (!s.taildragger) draw_gear(pic, g, w);
    draw_fuselage(pic, g);
    if (s.centre != Centre::none) {  // the centre engine's exhaust at the tail tip
        const double ex = g.tail - 2, ey = (g.top_at(ex) + g.bot_at(ex)) / 2;
        pic.disc(ex, ey, std::max(1.5, (g.bot_at(ex) - g.top_at(ex)) * 0.6), kAsphalt);
        pic.disc(ex, ey, 1.0, kBlack);
    }
    if (s.rear_pods) {
        const double px = g.at(0.8), py = g.cy - g.half * 0.35;
        pic.stroke(px, py, px + 8, py + 2, 2.5, kSteel);
        draw_pod(pic, px, py, g.length * 0.14, g.half * 0.95, false);
    }
    // the top of a high wing catches the light from above
    draw_wing(pic, near_wing, 1, false, s.high_wing ? kTopSurface : kMetal);
    engines_of(1, false);
    if (s.taildragger) draw_gear(pic, g, w);  // its legs come down from the engines, in front of the wing

    // the data sheet's corner is flat whatever the drawing above left there
    for (int y = kSheetY; y < kScreenHeight; ++y)
        for (int x = kSheetX; x < kScreenWidth; ++x) pic.set(x, y, kAsphalt);
    return pic;
}

}  // namespace vx::assetgen
