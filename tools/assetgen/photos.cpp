#include "photos.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "flying.h"
#include "font.h"
#include "logos.h"
#include "paint.h"

namespace vx::assetgen {
namespace {

// The paper palette: greys from the darkest navy to white, and the few colours.
const Ramp G = {2, 3, 4, 5, 8, 1, 15};
const Ramp kRedR = {0, 7, 8};
const Ramp kBlueR = {0, 2, 11, 5};
const Ramp kGreenR = {0, 9, 6, 13, 12};
constexpr int kInk = 0, kRed = 7, kBlue = 11, kGreen = 9, kWhite = 15, kPale = 1;
constexpr double kPi = std::numbers::pi;

// A repeatable pseudo-random number from 0 to 1, both ends included. The two arguments are mixed
// with different factors, so swapping them gives a second, unrelated value; the scenes use this to
// get x and y from the same seed and index.
double h01(int a, int b)
{
    unsigned h = static_cast<unsigned>(a) * 2654435761u ^ static_cast<unsigned>(b) * 40503u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return ((h ^ (h >> 13)) & 0xFFFF) / 65535.0;
}

using Pts = std::vector<std::pair<double, double>>;

// A photograph's rectangle and its design units: 100 units from top to bottom,
// u = 0 in the middle, so that every subject keeps its proportions in any frame.
struct Photo {
    Canvas& c;
    int x, y, w, h;
    double s;
    Photo(Canvas& canvas, int x0, int y0, int w0, int h0) : c(canvas), x(x0), y(y0), w(w0), h(h0), s(h0 / 100.0) {}
    double half() const { return w / (2 * s); }  // the u of the right edge
    double X(double u) const { return x + w / 2.0 + u * s; }
    double Y(double v) const { return y + v * s; }
    bool in(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    void set(int px, int py, int colour)
    {
        if (in(px, py)) c.set(px, py, colour);
    }
    // rows from v0 to v1 graded from level t0 to t1
    void grad(double v0, double v1, double t0, double t1, const Ramp& r = G)
    {
        const int y0 = static_cast<int>(std::round(Y(v0))), y1 = static_cast<int>(std::round(Y(v1)));
        for (int py = y0; py < y1; ++py)
            for (int px = x; px < x + w; ++px)
                set(px, py, ramp_at(px, py, r, t0 + (t1 - t0) * (py - y0) / std::max(1, y1 - y0 - 1)));
    }
    Canvas layer() const { return Canvas(c.width(), c.height()); }
    // the layer onto the photograph, outlined in ink when `ink`
    void put(Canvas& l, bool ink = true)
    {
        if (ink) outline(l, kInk);
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (l.at(px, py) != kClear) c.set(px, py, l.at(px, py));
    }
    Pts map(const Pts& p) const
    {
        Pts out;
        for (auto [u, v] : p) out.push_back({X(u), Y(v)});
        return out;
    }
    // a polygon graded across by the light from the upper left: `tilt` the change of level over it
    void poly(Canvas& l, const Pts& p, const Ramp& r, double level, double tilt = 0.15)
    {
        const Pts q = map(p);
        double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
        for (auto [a, b] : q) {
            x0 = std::min(x0, a);
            x1 = std::max(x1, a);
            y0 = std::min(y0, b);
            y1 = std::max(y1, b);
        }
        shaded_polygon(l, q, r, [&](int px, int py) {
            const double t = ((px - x0) / std::max(1.0, x1 - x0) + (py - y0) / std::max(1.0, y1 - y0)) / 2;
            return level + tilt * (0.5 - t);
        });
    }
    void flat(Canvas& l, const Pts& p, int colour) { l.polygon(map(p), colour); }
    void box(Canvas& l, double u0, double v0, double u1, double v1, const Ramp& r, double level, double tilt = 0.15)
    {
        poly(l, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, r, level, tilt);
    }
    void ball(Canvas& l, double u, double v, double ru, double rv, const Ramp& r, double bias = 0)
    {
        shaded_ellipse(l, X(u), Y(v), ru * s, rv * s, r, bias);
    }
    void oval(Canvas& l, double u, double v, double ru, double rv, int colour) { ellipse(l, X(u), Y(v), ru * s, rv * s, colour); }
    void line(Canvas& l, double u0, double v0, double u1, double v1, double width, int colour)
    {
        l.stroke(X(u0), Y(v0), X(u1), Y(v1), std::max(1.0, width * s), colour);
    }
    void dot(double u, double v, int colour) { set(static_cast<int>(X(u)), static_cast<int>(Y(v)), colour); }
    void stars(int n, double v1, int seed)
    {
        for (int k = 0; k < n; ++k)
            set(x + static_cast<int>(h01(seed, k) * w), y + static_cast<int>(h01(k, seed + 7) * (Y(v1) - y)),
                h01(k, k + seed) > 0.6 ? kWhite : 8);
    }
    // the sea from v0 down: bands of swell, lighter towards the horizon
    void sea(double v0, double t0, double t1, const Ramp& r = G, int seed = 0)
    {
        const int y0 = static_cast<int>(Y(v0));
        for (int py = y0; py < y + h; ++py)
            for (int px = x; px < x + w; ++px) {
                const double t = (py - y0) / std::max(1.0, static_cast<double>(y + h - y0));
                const double swell = 0.12 * std::sin(py * (2.4 - 1.2 * t) + 2.5 * std::sin(px * (0.15 - 0.08 * t) + py * 0.7 + seed)) * (0.4 + t);
                set(px, py, ramp_at(px, py, r, t0 + (t1 - t0) * t + swell));
            }
    }
    // a person standing, feet at (u, v), `tall` units high; arms: 0 down, 1 one raised, 2 both raised, 3 forward
    void person(Canvas& l, double u, double v, double tall, double level, int arms = 0, int stride = 0,
                const Ramp& r = G)
    {
        const double k = tall / 7.5;  // a head's height: a body of seven and a half heads
        const double hip = v - 3.7 * k, shoulder = v - 6.2 * k, neck = shoulder - 0.2 * k;
        const int cloth = ramp_at(0, 0, r, level), dark = ramp_at(1, 1, r, level - 0.3), shoe = 0;
        // legs: thigh and shin, one stepping forward when walking
        auto leg = [&](double side, double knee_u, double foot_u) {
            line(l, u + side * 0.3 * k, hip, knee_u, hip + 1.8 * k, 0.8 * k, dark);
            line(l, knee_u, hip + 1.8 * k, foot_u, v - 0.2 * k, 0.7 * k, dark);
            line(l, foot_u - 0.1 * k, v - 0.1 * k, foot_u + 0.5 * k, v - 0.1 * k, 0.4 * k, shoe);
        };
        if (stride) {
            leg(-1, u - 0.9 * k, u - 1.9 * k);
            leg(1, u + 1.1 * k, u + 1.5 * k);
        } else {
            leg(-1, u - 0.35 * k, u - 0.4 * k);
            leg(1, u + 0.35 * k, u + 0.4 * k);
        }
        // the body: broad shoulders narrowing to the waist
        poly(l, {{u - 0.95 * k, shoulder}, {u + 0.95 * k, shoulder}, {u + 0.75 * k, shoulder + 1.2 * k}, {u + 0.62 * k, hip + 0.3 * k},
                 {u - 0.62 * k, hip + 0.3 * k}, {u - 0.75 * k, shoulder + 1.2 * k}},
             r, level);
        // arms: upper arm and forearm, hands at their ends
        auto arm = [&](double side, double elbow_u, double elbow_v, double hand_u, double hand_v) {
            const double su = u + side * 0.85 * k, sv = shoulder + 0.25 * k;
            line(l, su, sv, elbow_u, elbow_v, 0.5 * k, cloth);
            line(l, elbow_u, elbow_v, hand_u, hand_v, 0.45 * k, cloth);
            ball(l, hand_u, hand_v, 0.25 * k, 0.25 * k, {4, 5, 8, 1}, 0.4);
        };
        const double sv = shoulder + 0.25 * k;
        switch (arms) {
        case 1:  // the left down, the right raised
            arm(-1, u - 1.05 * k, sv + 1.4 * k, u - 1.1 * k, sv + 2.7 * k);
            arm(1, u + 1.5 * k, sv - 1.0 * k, u + 1.7 * k, sv - 2.4 * k);
            break;
        case 2:  // both raised
            arm(-1, u - 1.5 * k, sv - 1.0 * k, u - 1.8 * k, sv - 2.4 * k);
            arm(1, u + 1.5 * k, sv - 1.0 * k, u + 1.8 * k, sv - 2.4 * k);
            break;
        case 3:  // both held forward, as on a rifle or a shovel
            arm(-1, u - 0.3 * k, sv + 1.3 * k, u + 1.0 * k, sv + 1.1 * k);
            arm(1, u + 1.3 * k, sv + 1.1 * k, u + 2.2 * k, sv + 0.6 * k);
            break;
        default:  // hanging at the sides
            arm(-1, u - 1.1 * k, sv + 1.4 * k, u - 1.15 * k, sv + 2.7 * k);
            arm(1, u + 1.1 * k, sv + 1.4 * k, u + 1.15 * k, sv + 2.7 * k);
            break;
        }
        // the neck, the head and the hair on it
        box(l, u - 0.18 * k, neck - 0.2 * k, u + 0.18 * k, shoulder + 0.1 * k, {4, 5, 8, 1}, 0.5, 0);
        ball(l, u, neck - 0.6 * k, 0.42 * k, 0.55 * k, {4, 5, 8, 1, 15}, 0.3);
        ball(l, u - 0.05 * k, neck - 0.9 * k, 0.42 * k, 0.28 * k, {0, 2, 3}, 0.3);
    }
    // A figure posed joint by joint. Joints are in heads (a body is seven and a
    // half heads tall), x to the right and y up from the ground under the feet;
    // the "far" limbs are drawn behind the body, the "near" ones before it.
    struct Pose {
        double head[2] = {0, 7.0}, neck[2] = {0, 6.3};
        double sh_f[2] = {-0.95, 6.05}, sh_n[2] = {0.95, 6.05};
        double el_f[2] = {-1.2, 4.7}, el_n[2] = {1.2, 4.7};
        double ha_f[2] = {-1.3, 3.5}, ha_n[2] = {1.3, 3.5};
        double hip_f[2] = {-0.5, 3.8}, hip_n[2] = {0.5, 3.8};
        double kn_f[2] = {-0.5, 2.0}, kn_n[2] = {0.5, 2.0};
        double ft_f[2] = {-0.55, 0.15}, ft_n[2] = {0.55, 0.15};
        double facing = 0;    // -1 left, 1 right, 0 towards us: where the feet and the face point
        bool arms_front = true;  // both arms before the body (else the far one behind it)
    };
    // the pose turned by `a` radians (positive: over to the right) about the joint height `pivot`
    static Pose turned(Pose q, double a, double pivot = 3.8)
    {
        for (double* j : {q.head, q.neck, q.sh_f, q.sh_n, q.el_f, q.el_n, q.ha_f, q.ha_n, q.hip_f, q.hip_n, q.kn_f, q.kn_n, q.ft_f, q.ft_n}) {
            const double x = j[0], y = j[1] - pivot;
            j[0] = x * std::cos(a) + y * std::sin(a);
            j[1] = pivot - x * std::sin(a) + y * std::cos(a);
        }
        return q;
    }
    struct Dress {
        Ramp top = G;           // shirt or jacket
        double top_level = 0.5;
        Ramp legs = G;          // trousers, shorts, bare legs
        double legs_level = 0.2;
        Ramp arms = {};         // sleeves, when not the top's
        double arms_level = -1;
        double coat = 0;        // a coat or skirt down to this height (heads), 0 none
        double shorts = 0;      // bare legs below this height (heads), 0 trousers to the feet
        Ramp skin = {3, 4, 5, 8, 1};
        double skin_level = 0.75;
        int hair = 2;           // -1 none (a helmet or a cap drawn over it)
        int shoe = kInk;
        double bulk = 1.0;      // thickness of the limbs and the body
    };
    void figure(Canvas& l, double u, double v, double tall, const Pose& q, const Dress& d)
    {
        const double k = tall / 7.5;
        auto U = [&](const double* j) { return u + j[0] * k; };
        auto V = [&](const double* j) { return v - j[1] * k; };
        auto limb = [&](const double* a, const double* b, double wd, const Ramp& r, double level) {
            const double w0 = wd * k * d.bulk;
            line(l, U(a), V(a), U(b), V(b), w0, ramp_at(0, 0, r, level - 0.2));
            // the lit side of the limb, towards the upper left
            const double off = std::max(0.5 / s, w0 * 0.22);
            if (w0 * s >= 2.5) line(l, U(a) - off, V(a) - off * 0.5, U(b) - off, V(b) - off * 0.5, w0 * 0.45, ramp_at(0, 0, r, level + 0.15));
        };
        const Ramp& arm_r = d.arms.empty() ? d.top : d.arms;
        const double arm_l = d.arms_level < 0 ? d.top_level : d.arms_level;
        auto leg = [&](const double* hip, const double* knee, const double* foot) {
            const bool bare_thigh = d.shorts > 0 && d.shorts > knee[1] + 0.9;
            limb(hip, knee, 1.0, bare_thigh ? d.skin : d.legs, bare_thigh ? d.skin_level : d.legs_level);
            limb(knee, foot, 0.8, d.shorts > 0 ? d.skin : d.legs, d.shorts > 0 ? d.skin_level - 0.1 : d.legs_level);
            if (d.shorts > 0 && !bare_thigh) {
                const double m[2] = {(hip[0] * 0.55 + knee[0] * 0.45), (hip[1] * 0.55 + knee[1] * 0.45)};
                limb(hip, m, 1.05, d.legs, d.legs_level);
            }
            // the shoe: pointing the way the figure faces
            const double dir = q.facing == 0 ? (foot[0] < 0 ? -0.15 : 0.15) : q.facing * 0.45;
            line(l, U(foot) - (dir < 0 ? 0.45 : 0.15) * k * (q.facing == 0 ? 0.6 : 1), V(foot) + 0.1 * k,
                 U(foot) + (dir > 0 ? 0.5 : 0.15) * k * (q.facing == 0 ? 0.6 : 1), V(foot) + 0.1 * k, 0.38 * k * d.bulk, d.shoe);
        };
        auto arm = [&](const double* sh, const double* el, const double* ha) {
            limb(sh, el, 0.62, arm_r, arm_l);
            limb(el, ha, 0.52, arm_r, arm_l - 0.05);
            ball(l, U(ha), V(ha), 0.27 * k * d.bulk, 0.29 * k * d.bulk, d.skin, d.skin_level - 0.3);
        };
        leg(q.hip_f, q.kn_f, q.ft_f);
        if (!q.arms_front) arm(q.sh_f, q.el_f, q.ha_f);
        leg(q.hip_n, q.kn_n, q.ft_n);
        // the body: shoulders, chest and waist to the hips
        const double side = q.facing == 0 ? 1 : 0.55;
        const double cu = (q.sh_f[0] + q.sh_n[0]) / 2, hu = (q.hip_f[0] + q.hip_n[0]) / 2;
        const double sw = std::max(0.5, std::abs(q.sh_n[0] - q.sh_f[0]) / 2 + 0.15) * d.bulk;
        const double hw = std::max(0.45, std::abs(q.hip_n[0] - q.hip_f[0]) / 2 + 0.2 * side) * d.bulk;
        const double sv = (q.sh_f[1] + q.sh_n[1]) / 2, hv = (q.hip_f[1] + q.hip_n[1]) / 2;
        const double chest = q.facing * 0.25;
        Pts body = {{u + (cu - sw) * k, v - (sv + 0.2) * k}, {u + (cu + sw) * k, v - (sv + 0.2) * k},
                    {u + (cu + sw * 0.95 + chest) * k, v - (sv - 0.9) * k},
                    {u + (hu + hw * 0.9) * k, v - (hv + 0.9) * k}, {u + (hu + hw) * k, v - (hv - 0.25) * k},
                    {u + (hu - hw) * k, v - (hv - 0.25) * k}, {u + (hu - hw * 0.9) * k, v - (hv + 0.9) * k},
                    {u + (cu - sw * 0.95 + chest * 0.3) * k, v - (sv - 0.9) * k}};
        if (d.coat > 0) {
            const double flare = 0.25 * d.bulk;
            body.insert(body.begin() + 5, {{u + (hu + hw + flare) * k, v - d.coat * k}, {u + (hu - hw - flare) * k, v - d.coat * k}});
            body.erase(body.begin() + 4);
            body.erase(body.begin() + 6);
        }
        poly(l, body, d.top, d.top_level, 0.3);
        if (d.shorts > 0 || d.coat == 0)
            poly(l, {{u + (hu - hw) * k, v - (hv + 0.3) * k}, {u + (hu + hw) * k, v - (hv + 0.3) * k},
                     {u + (hu + hw) * k, v - (hv - 0.3) * k}, {u + (hu - hw) * k, v - (hv - 0.3) * k}},
                 d.legs, d.legs_level, 0.2);
        // the neck and the head, the hair on its crown and at the back
        line(l, U(q.neck), V(q.neck) + 0.3 * k, U(q.neck), V(q.neck) - 0.2 * k, 0.4 * k, ramp_at(0, 0, d.skin, d.skin_level - 0.35));
        ball(l, U(q.head), V(q.head), 0.4 * k, 0.52 * k, d.skin, d.skin_level - 0.15);
        if (d.hair >= 0) oval(l, U(q.head) - q.facing * 0.1 * k, V(q.head) - 0.24 * k, 0.42 * k, 0.3 * k, d.hair);
        if (q.arms_front) arm(q.sh_f, q.el_f, q.ha_f);
        arm(q.sh_n, q.el_n, q.ha_n);
    }
    // A face seen from the front on the head oval at (u, v): skin modelled by the light from the
    // upper left, the eyes in the shadow of the brows, the nose's shade, the mouth (red when painted).
    void face(Canvas& l, double u, double v, double ru, double rv, bool lips)
    {
        ball(l, u, v, ru, rv, {3, 4, 5, 8, 1}, 0.35);
        const double ey = v - 0.05 * rv, ex = 0.42 * ru;
        for (int side : {-1, 1}) {
            line(l, u + side * ex - 0.28 * ru, ey - 0.2 * rv, u + side * ex + 0.28 * ru, ey - 0.22 * rv, 0.09 * rv, 3);  // the brow
            oval(l, u + side * ex, ey, 0.17 * ru, 0.08 * rv, 2);                                                          // the eye
        }
        line(l, u + 0.1 * ru, ey + 0.1 * rv, u + 0.16 * ru, ey + 0.38 * rv, 0.08 * rv, 4);  // the shaded side of the nose
        line(l, u - 0.25 * ru, v + 0.55 * rv, u + 0.25 * ru, v + 0.55 * rv, 0.09 * rv, lips ? kRed : 3);
        oval(l, u + 0.55 * ru, v + 0.2 * rv, 0.2 * ru, 0.25 * rv, 4);  // the cheek turned from the light
    }
    // a crowd of heads and shoulders filling the foot of the picture from v0
    void crowd(double v0, int seed, double level = 0.3, bool hands = false)
    {
        Canvas l = layer();
        const double row = 7;
        for (int r = 0; r < 4; ++r) {
            const double vv = v0 + r * row * 0.7;
            for (double u = -half() - 3; u < half() + 3; u += 5.5 + 2 * h01(r, static_cast<int>(u * 3) + seed)) {
                const double uu = u + (r % 2) * 2.5;
                const double lv = level + 0.2 * h01(seed + r, static_cast<int>(uu * 7)) - 0.05 * r;
                ball(l, uu, vv + 6, 4, 4.2, G, lv - 0.5);                   // shoulders
                ball(l, uu, vv, 2.1, 2.5, G, lv - 0.35);                      // head
                if (hands && h01(r * 31, static_cast<int>(uu * 5) + seed) > 0.72) line(l, uu + 2, vv + 2, uu + 3.5, vv - 7, 1.1, ramp_at(0, 0, G, lv));
            }
        }
        put(l);
    }
    void frame() { c.frame(x - 1, y - 1, w + 2, h + 2, kInk); }
};

// ---- solids in a photograph ----
Canvas render_in(const Photo& p, Solids& s, double scale, double u, double v, double yaw, double pitch, double roll = 0,
                 bool ink = true)
{
    View view = apron_view(scale * p.s, p.X(u), p.Y(v), yaw, pitch, roll);
    return s.render(view, p.c.width(), p.c.height(), ink ? kInk : -1);
}

PlaneLook paper_look(double px_per_unit)
{
    PlaneLook look;
    look.body = {3, 5, 8, 1, 15};
    look.wing = {3, 4, 5, 8, 1};
    look.metal = {2, 3, 4, 5};
    look.tail = {0, 7, 7};
    look.window = 2;
    look.stripe = 7;
    look.blade = {3, 4, 5};
    look.scale = px_per_unit;
    return look;
}

// ================= the stories =================

void bomb(Photo& p)  // RUSSIA TESTS BOMB
{
    p.grad(0, 74, 0.5, 0.85);
    p.grad(74, 100, 0.4, 0.2);
    Canvas l = p.layer();
    // the stem, widening to the ground, and the cap rolling over
    for (int k = 0; k < 28; ++k) {
        const double v = 74 - k * 1.7, r = 6 + (k < 6 ? (6 - k) * 3 : 0) + std::sin(k * 1.7);
        p.ball(l, 2 * std::sin(k * 0.4), v, r, 2.8, G, 0.3 - 0.01 * k);
    }
    p.ball(l, 0, 28, 34, 5, G, -0.05);  // the ring round the stem
    for (int k = 0; k < 13; ++k) {
        const double a = kPi * k / 12;
        p.ball(l, 34 * std::cos(a), 22 - 12 * std::sin(a), 13, 10, G, 0.15 + 0.15 * std::sin(a) - 0.1 * std::cos(a));
    }
    p.ball(l, 0, 16, 28, 15, G, 0.4);
    for (int k = -7; k <= 7; ++k) p.ball(l, k * 10, 76 - std::abs(k) * 0.5, 9, 4.5, G, 0.1);  // dust rolling out
    p.put(l, false);
    // the desert and the observers' tower far off
    Canvas t = p.layer();
    const double tu = -p.half() + 16;
    p.line(t, tu - 4, 86, tu - 2, 64, 0.8, kInk);
    p.line(t, tu + 4, 86, tu + 2, 64, 0.8, kInk);
    p.line(t, tu - 3, 76, tu + 3, 70, 0.5, kInk);
    p.box(t, tu - 5, 60, tu + 5, 64, G, 0.2);
    p.put(t);
}

void sound_barrier(Photo& p)  // SOUND BARRIER BROKEN
{
    p.grad(0, 100, 0.15, 0.7, kBlueR);
    // the rocket plane's trail from far behind, and the shock waves fanning back from its nose
    Canvas trail = p.layer();
    for (int k = 0; k < 60; ++k) p.oval(trail, -p.half() + k * 1.6, 70 - k * 0.42, 1.2 + k * 0.02, 0.9, k % 4 ? 1 : 15);
    p.put(trail, false);
    Canvas shock = p.layer();
    for (int k = 0; k < 3; ++k) {
        const double u0 = 36 - k * 16, v0 = 40 - k * 1.5;
        p.line(shock, u0, v0, u0 - 34, v0 - 26, 0.5, 8);
        p.line(shock, u0, v0, u0 - 34, v0 + 26, 0.5, 8);
    }
    p.put(shock, false);
    // the white vapour collar round its middle
    Canvas cone = p.layer();
    p.poly(cone, {{4, 28}, {10, 40}, {4, 52}, {-6, 56}, {-2, 40}, {-6, 24}}, {5, 8, 1, 15}, 0.8, 0.4);
    p.put(cone, false);
    Solids s;
    PlaneLook look = paper_look(16 * p.s);
    look.body = {0, 7, 7, 8, 1};
    look.wing = {0, 7, 7, 8};
    look.tail = {0, 7, 8};
    look.window = 2;
    look.stripe = -1;
    look.blade = {8, 1, 15};
    rocket_plane(s, look, true);
    Canvas plane = render_in(p, s, 8, 6, 40, -0.3, 0.3, 0.12);
    p.put(plane, false);
}

void nato(Photo& p)  // NATO FORMED
{
    p.grad(0, 100, 0.85, 0.55);
    Canvas b = p.layer();
    // a columned hall: steps, columns, the pediment
    p.box(b, -70, 30, 70, 78, G, 0.7, 0.1);
    p.poly(b, {{-76, 30}, {0, 12}, {76, 30}}, G, 0.8, 0.1);
    p.poly(b, {{-60, 28}, {0, 16}, {60, 28}}, G, 0.55, 0.1);
    p.box(b, -78, 28, 78, 33, G, 0.9, 0.05);
    for (int k = 0; k < 9; ++k) {
        const double u = -62 + k * 15.5;
        p.box(b, u, 34, u + 6, 76, G, 0.85, 0.5);
    }
    p.box(b, -80, 76, 80, 82, G, 0.75, 0.05);
    p.box(b, -86, 82, 86, 88, G, 0.65, 0.05);
    p.put(b);
    // the flags of the members on their poles before it
    for (int k = 0; k < 6; ++k) {
        Canvas f = p.layer();
        const double u = -75 + k * 30;
        p.line(f, u, 100, u, 40, 1.2, kInk);
        const int kind = k % 3;
        const double wave = 2.5;
        auto flag = [&](double v0, double v1, int colour) {
            p.flat(f, {{u + 1, v0}, {u + 22, v0 + wave}, {u + 22, v1 + wave}, {u + 1, v1}}, colour);
        };
        if (kind == 0) {  // three stripes
            flag(41, 46, kRed);
            flag(46, 51, kWhite);
            flag(51, 56, kBlue);
        } else if (kind == 1) {  // a cross
            flag(41, 56, kBlue);
            p.flat(f, {{u + 1, 47}, {u + 22, 47 + wave}, {u + 22, 50 + wave}, {u + 1, 50}}, kWhite);
            p.line(f, u + 8, 41.5, u + 8, 56, 3, kWhite);
        } else {  // stripes and a canton
            for (int st = 0; st < 5; ++st) flag(41 + st * 3, 44 + st * 3, st % 2 ? kWhite : kRed);
            p.flat(f, {{u + 1, 41}, {u + 10, 42}, {u + 10, 49}, {u + 1, 48}}, kBlue);
        }
        p.put(f);
    }
}

void football(Photo& p)  // US 1 ENGLAND 0
{
    // the terraces packed behind the goal, the pitch mown in stripes
    p.grad(0, 34, 0.3, 0.45);
    p.crowd(4, 3, 0.3);
    p.grad(34, 100, 0.5, 0.78, kGreenR);
    for (int k = 0; k < 5; ++k) p.grad(40 + k * 13, 46 + k * 13, 0.62, 0.86, kGreenR);
    // the goal: its shadowed mouth, the net in white mesh, the posts and bar
    const double g0 = -6, g1 = p.half() - 6, top = 24, foot = 62;
    Canvas g = p.layer();
    p.box(g, g0, top, g1, foot, G, 0.3, 0.1);
    p.put(g, false);
    Canvas net = p.layer();
    for (double u = g0 + 4; u < g1; u += 5) p.line(net, u, top, u + (u - g0) * 0.04, foot, 0.35, 5);
    for (double v = top + 4; v < foot; v += 5) p.line(net, g0, v, g1, v, 0.35, 5);
    p.put(net, false);
    Canvas posts = p.layer();
    p.box(posts, g0 - 2.5, top - 2.5, g0, foot, {1, 15}, 0.9, 0);
    p.box(posts, g1, top - 2.5, g1 + 2.5, foot, {1, 15}, 0.9, 0);
    p.box(posts, g0 - 2.5, top - 2.5, g1 + 2.5, top, {1, 15}, 0.9, 0);
    p.put(posts);
    // the ball bulging the net high in the corner
    Canvas b = p.layer();
    p.ball(b, g1 - 12, top + 9, 4.5, 4.5, {3, 5, 8, 1, 15}, 0.35);
    p.put(b);
    // the keeper at full stretch, beaten
    using Pose = Photo::Pose;
    Pose dive;
    dive.el_f[0] = -0.7; dive.el_f[1] = 7.4; dive.ha_f[0] = -0.6; dive.ha_f[1] = 8.7;
    dive.el_n[0] = 0.7; dive.el_n[1] = 7.4; dive.ha_n[0] = 0.6; dive.ha_n[1] = 8.7;
    dive.kn_f[0] = -0.8; dive.ft_f[0] = -1.3; dive.kn_n[0] = 0.4; dive.kn_n[1] = 2.3; dive.ft_n[0] = -0.2; dive.ft_n[1] = 0.9;
    dive = Photo::turned(dive, 1.2);
    Photo::Dress keeper;
    keeper.top = kGreenR;
    keeper.top_level = 0.9;
    keeper.legs = G;
    keeper.legs_level = 0.05;
    Canvas kp = p.layer();
    p.figure(kp, g1 - 44, 64, 46, dive, keeper);
    p.put(kp);
    // the scorer wheeling away, both arms up, towards the camera
    Pose joy;
    joy.el_f[0] = -1.8; joy.el_f[1] = 7.0; joy.ha_f[0] = -2.3; joy.ha_f[1] = 8.3;
    joy.el_n[0] = 1.8; joy.el_n[1] = 7.0; joy.ha_n[0] = 2.3; joy.ha_n[1] = 8.3;
    joy.kn_f[0] = -0.75; joy.ft_f[0] = -0.95;
    joy.kn_n[0] = 0.95; joy.kn_n[1] = 2.5; joy.ft_n[0] = 0.85; joy.ft_n[1] = 0.9;
    Photo::Dress us;
    us.top = G;
    us.top_level = 0.92;
    us.legs = G;
    us.legs_level = 0.05;
    us.shorts = 2.7;
    Canvas sc = p.layer();
    p.figure(sc, -p.half() + 34, 99, 70, joy, us);
    p.put(sc);
}

void korea(Photo& p)  // KOREAN WAR BEGINS
{
    // a pale morning sky over bare hills, the near ridge in shadow
    p.grad(0, 100, 0.92, 0.6);
    Canvas hills = p.layer();
    p.poly(hills, {{-p.half(), 50}, {-60, 28}, {-30, 44}, {10, 20}, {50, 40}, {p.half(), 30}, {p.half(), 100}, {-p.half(), 100}},
           G, 0.62, 0.1);
    p.put(hills, false);
    Canvas mid = p.layer();
    p.poly(mid, {{-p.half(), 70}, {-40, 52}, {0, 62}, {40, 50}, {p.half(), 58}, {p.half(), 100}, {-p.half(), 100}}, G, 0.42, 0.1);
    p.put(mid, false);
    auto ridge_v = [&](double u) { return 92 - (u + p.half()) * 0.16; };
    Canvas ridge = p.layer();
    p.poly(ridge, {{-p.half(), ridge_v(-p.half())}, {p.half(), ridge_v(p.half())}, {p.half(), 100}, {-p.half(), 100}}, G, 0.08, 0.05);
    p.put(ridge);
    // a file of infantry in helmets, rifles slung, packs on their backs, climbing the ridge
    using Pose = Photo::Pose;
    for (int k = 0; k < 3; ++k) {
        Pose q;
        const double st = (k % 2) ? -1 : 1;  // the stride alternates down the file
        q.facing = 1;
        q.head[0] = 0.35; q.neck[0] = 0.2;
        q.sh_f[0] = 0.0; q.sh_n[0] = 0.1; q.sh_f[1] = q.sh_n[1] = 6.0;
        q.hip_f[0] = -0.05; q.hip_n[0] = 0.05;
        q.kn_f[0] = -0.5 * st + 0.2; q.kn_f[1] = 2.0; q.ft_f[0] = -1.1 * st; q.ft_f[1] = 0.15;
        q.kn_n[0] = 0.8 * st + 0.1; q.kn_n[1] = 2.1; q.ft_n[0] = 0.9 * st; q.ft_n[1] = 0.15;
        q.el_f[0] = 0.5; q.el_f[1] = 4.8; q.ha_f[0] = 0.9; q.ha_f[1] = 5.6;
        q.el_n[0] = 0.45; q.el_n[1] = 4.7; q.ha_n[0] = 1.1; q.ha_n[1] = 4.3;
        q.arms_front = false;
        q = Photo::turned(q, 0.12, 0.2);
        Photo::Dress d;
        d.top_level = 0.22;
        d.legs_level = 0.16;
        d.skin_level = 0.55;
        d.hair = -1;
        Canvas m = p.layer();
        const double tall = 60 - k * 5, u = -p.half() + 30 + k * 52, v = ridge_v(u) + 1;
        const double hk = tall / 7.5;
        const double lean = 0.12;
        auto at = [&](double x, double y) {  // a point of the upright figure, leaning with it
            return std::pair<double, double>{u + (x * std::cos(lean) + y * std::sin(lean)) * hk, v - (-x * std::sin(lean) + y * std::cos(lean)) * hk};
        };
        // the pack behind the shoulders, drawn first
        const auto pk0 = at(-0.85, 6.0), pk1 = at(-0.2, 4.7);
        p.box(m, pk0.first, pk0.second, pk1.first + 1, pk1.second, G, 0.08, 0.2);
        p.figure(m, u, v, tall, q, d);
        // the rifle held across the chest at the port, muzzle forward and up
        const auto r0 = at(-0.3, 3.9), r1 = at(1.9, 7.0);
        p.line(m, r0.first, r0.second, r1.first, r1.second, 0.3 * hk, 4);
        // the helmet: a wide dome with its brim
        const auto hd = at(0.3, 7.15);
        Canvas hm = p.layer();
        p.ball(hm, hd.first, hd.second + 0.1 * hk, 0.62 * hk, 0.62 * hk, {2, 3, 4, 5}, -0.1);
        for (int py = 0; py < hm.height(); ++py)
            for (int px = 0; px < hm.width(); ++px)
                if (hm.at(px, py) != kClear && py <= p.Y(hd.second) + 0.3 * hk * p.s) m.set(px, py, hm.at(px, py));
        p.line(m, hd.first - 0.68 * hk, hd.second + 0.35 * hk, hd.first + 0.7 * hk, hd.second + 0.3 * hk, 0.16 * hk, 2);
        p.put(m);
    }
}

void singer(Photo& p)  // SINGING MAGIC
{
    p.grad(0, 100, 0.05, 0.2);
    // curtains either side, the spotlight's pool
    Canvas cur = p.layer();
    for (int side : {-1, 1})
        for (int k = 0; k < 5; ++k) {
            const double u = side * (p.half() - 4 - k * 6);
            p.poly(cur, {{u - 3, 0}, {u + 3, 0}, {u + 3 + side * 2, 100}, {u - 3 + side * 2, 100}}, kRedR, 0.5 + 0.25 * ((k % 2) ? 1 : -1), 0.2);
        }
    p.put(cur, false);
    Canvas light = p.layer();
    p.poly(light, {{-4, 0}, {4, 0}, {30, 95}, {-30, 95}}, G, 0.35, 0.0);
    p.put(light, false);
    Canvas floor = p.layer();
    p.oval(floor, 0, 92, 34, 6, 5);
    p.put(floor, false);
    // the crooner in his dinner jacket at the microphone, one hand held out to the hall
    Canvas m = p.layer();
    const double k = 72 / 7.0, foot = 94;
    p.line(m, -2, foot - 3.4 * k, -4, foot, 0.8 * k, 2);  // the legs
    p.line(m, 2, foot - 3.4 * k, 4, foot, 0.8 * k, 2);
    p.poly(m, {{-0.9 * k, foot - 5.9 * k}, {0.9 * k, foot - 5.9 * k}, {0.7 * k, foot - 3.1 * k}, {-0.7 * k, foot - 3.1 * k}}, G, 0.12);
    p.poly(m, {{-0.3 * k, foot - 5.8 * k}, {0.3 * k, foot - 5.8 * k}, {0, foot - 4.2 * k}}, {8, 1, 15}, 0.9, 0);  // the shirt front
    p.line(m, -0.25 * k, foot - 5.75 * k, 0.25 * k, foot - 5.75 * k, 0.25 * k, kInk);  // the bow tie
    p.line(m, -0.8 * k, foot - 5.5 * k, -2.8 * k, foot - 4.4 * k, 0.5 * k, 2);  // the arm held out
    p.ball(m, -2.9 * k, foot - 4.5 * k, 0.25 * k, 0.25 * k, {5, 8, 1}, 0.4);
    p.line(m, 0.8 * k, foot - 5.5 * k, 1.6 * k, foot - 6.1 * k, 0.5 * k, 2);  // the hand at the microphone
    p.ball(m, 0.1 * k, foot - 6.7 * k, 0.55 * k, 0.7 * k, {4, 5, 8, 1}, 0.4);  // the head, turned to it
    p.poly(m, {{-0.55 * k, foot - 6.9 * k}, {-0.3 * k, foot - 7.4 * k}, {0.4 * k, foot - 7.45 * k}, {0.6 * k, foot - 7.0 * k}, {0, foot - 7.05 * k}}, {0, 2}, 0.5, 0);
    p.line(m, 2.0 * k, foot, 2.0 * k, foot - 6.2 * k, 0.12 * k, kInk);  // the stand
    p.oval(m, 2.0 * k, foot, 0.6 * k, 0.15 * k, 2);
    p.ball(m, 1.9 * k, foot - 6.5 * k, 0.22 * k, 0.4 * k, G, 0.6);  // the microphone
    p.put(m);
}

void comet(Photo& p)  // JET AIRLINER IN SERVICE
{
    p.grad(0, 100, 0.4, 0.85);
    Canvas cl = p.layer();
    for (int k = 0; k < 7; ++k) p.ball(cl, -p.half() + k * p.half() / 3, 86 + 5 * h01(k, 2), 22, 9, {5, 8, 1, 15}, 0.3);
    p.put(cl, false);
    Solids s;
    PlaneLook look = paper_look(9 * p.s);
    look.tail = {3, 5, 8, 1};
    look.stripe = kBlue;
    jetliner(s, look, 4, false, true);
    Canvas plane = render_in(p, s, 9, 0, 44, -0.35, 0.3, -0.12);
    p.put(plane, false);
}

void mile(Photo& p)  // 4 MINUTE MILE
{
    p.grad(0, 45, 0.6, 0.75);
    p.crowd(10, 5, 0.5);
    p.grad(45, 100, 0.45, 0.3, kRedR);
    for (int k = 0; k < 5; ++k) {
        Canvas l = p.layer();
        p.line(l, -p.half(), 55 + k * 10, p.half(), 50 + k * 11, 0.6, kWhite);
        p.put(l, false);
    }
    // the runner breasting the tape in full stride, seen from the side: chest out, head back
    Photo::Pose q;
    q.facing = 1;
    q.head[0] = 0.55; q.head[1] = 7.05; q.neck[0] = 0.4;
    q.sh_f[0] = 0.15; q.sh_n[0] = 0.3; q.sh_f[1] = q.sh_n[1] = 6.05;
    q.hip_f[0] = -0.05; q.hip_n[0] = 0.05;
    q.kn_n[0] = 1.0; q.kn_n[1] = 2.1; q.ft_n[0] = 1.35; q.ft_n[1] = 0.15;       // the leg he lands on
    q.kn_f[0] = -1.0; q.kn_f[1] = 2.5; q.ft_f[0] = -2.3; q.ft_f[1] = 2.3;      // the leg kicked up behind
    q.el_n[0] = 1.1; q.el_n[1] = 5.0; q.ha_n[0] = 1.8; q.ha_n[1] = 5.9;        // the near arm driving forward
    q.el_f[0] = -0.9; q.el_f[1] = 5.1; q.ha_f[0] = -1.5; q.ha_f[1] = 4.3;      // the far one swung back
    q.arms_front = false;
    Photo::Dress d;
    d.top_level = 0.95;
    d.arms = {3, 4, 5, 8, 1};
    d.arms_level = 0.75;
    d.legs_level = 0.02;
    d.shorts = 3.0;
    d.skin_level = 0.8;
    const double tall = 82, u = -14, v = 97, hk = tall / 7.5;
    Canvas m = p.layer();
    p.figure(m, u, v, tall, q, d);
    p.box(m, u - 0.35 * hk, v - 5.4 * hk, u + 0.45 * hk, v - 4.7 * hk, {0}, 0, 0);  // the number on his vest
    p.box(m, u - 0.2 * hk, v - 5.25 * hk, u + 0.3 * hk, v - 4.85 * hk, {15}, 0, 0);
    p.put(m);
    // the tape breaking across his chest
    Canvas tape = p.layer();
    const double tv = v - 5.6 * hk, tu = u + 0.75 * hk;
    p.line(tape, -p.half(), tv + 6, tu - 1.3 * hk, tv + 1, 0.7, kWhite);
    p.line(tape, tu, tv, p.half(), tv + 9, 0.7, kWhite);
    p.put(tape);
    // the timekeeper's watch
    Canvas w = p.layer();
    p.ball(w, p.half() - 16, 20, 11, 11, {8, 1, 15}, 0.3);
    p.line(w, p.half() - 16, 20, p.half() - 16, 12, 1, kInk);
    p.line(w, p.half() - 16, 20, p.half() - 11, 22, 1, kInk);
    p.box(w, p.half() - 18, 6, p.half() - 14, 9, G, 0.5);
    p.put(w);
}

void submarine(Photo& p)  // ATOM SUBMARINE LAUNCHED
{
    p.grad(0, 55, 0.85, 0.65);
    p.sea(55, 0.62, 0.4, G, 3);
    Solids s;
    const int hull = s.material({{0, 2, 3, 4, 5}, -0.3, 1.0});
    s.lathe(-5, 5,
            [](double t, double& ry, double& rz, double& yc) {
                double r = 0.6;
                if (t > 0.85) r = 0.6 * std::sqrt(std::max(0.0, 1 - std::pow((t - 0.85) / 0.15, 2)));
                if (t < 0.3) r = 0.6 * (0.15 + 0.85 * t / 0.3);
                ry = std::max(r, 0.05);
                rz = ry;
                yc = 0;
            },
            hull, s.part(), 30, 18);
    s.plate({{1.6, 0.3, 0}, {1.3, 1.5, 0}, {0.1, 1.5, 0}, {-0.2, 0.3, 0}}, {0, 0, 1}, 0.3, hull, s.part());
    s.plate({{1.2, 1.1, -0.9}, {1.2, 1.1, 0.9}, {0.7, 1.1, 0.9}, {0.7, 1.1, -0.9}}, {0, 1, 0}, 0.06, hull, s.part());
    s.plate({{-4.2, 0, 0}, {-4.9, 0.9, 0}, {-5.1, 0.9, 0}, {-5.0, 0, 0}}, {0, 0, 1}, 0.08, hull, s.part());
    Canvas sub = render_in(p, s, 21, 6, 62, -0.26, 0.12);
    // the sea closes over the lower half of the hull
    for (int py = 0; py < sub.height(); ++py)
        for (int px = 0; px < sub.width(); ++px)
            if (py > p.Y(64) + 0.12 * (px - p.X(0)) * 0.3 && sub.at(px, py) != kClear) sub.set(px, py, kClear);
    p.put(sub, false);
    // the bow wave and the wake
    Canvas foam = p.layer();
    for (int k = 0; k < 18; ++k) p.oval(foam, 62 - k * 8 + h01(k, 1) * 3, 64 + h01(1, k) * 2 - k * 0.1, 6 - k * 0.2, 1.4, k % 3 ? 1 : 15);
    p.ball(foam, 66, 62, 9, 3, {5, 8, 1, 15}, 0.6);  // the bow wave
    p.put(foam, false);
    // the crew on the bridge and the flag
    Canvas crew = p.layer();
    const Vec3 sail = project(apron_view(21 * p.s, p.X(6), p.Y(62), -0.26, 0.12), {0.7, 1.5, 0});
    const double su = (sail.x - p.X(0)) / p.s, sv = (sail.y - p.y) / p.s;
    for (int k = 0; k < 3; ++k) {  // the officers' heads and shoulders over the bridge screen
        p.ball(crew, su - 6 + k * 5, sv + 0.5, 2.2, 2.2, G, 0.15);
        p.ball(crew, su - 6 + k * 5, sv - 3, 1.6, 2.0, {3, 4, 5, 8, 1}, 0.45);
        p.oval(crew, su - 6 + k * 5, sv - 4.4, 1.9, 0.8, 2);  // the cap
    }
    p.line(crew, su + 9, sv + 1, su + 9, sv - 14, 0.6, kInk);
    for (int st = 0; st < 3; ++st)
        p.flat(crew, {{su + 9, sv - 14 + st * 2}, {su + 19, sv - 13 + st * 2}, {su + 19, sv - 11 + st * 2}, {su + 9, sv - 12 + st * 2}}, st % 2 ? 15 : kRed);
    p.flat(crew, {{su + 9, sv - 14}, {su + 13, sv - 13.6}, {su + 13, sv - 10.6}, {su + 9, sv - 11}}, kBlue);
    p.put(crew);
    // a tug standing by
    Canvas tug = p.layer();
    p.poly(tug, {{-p.half() + 6, 52}, {-p.half() + 30, 52}, {-p.half() + 27, 56}, {-p.half() + 9, 56}}, G, 0.2);
    p.box(tug, -p.half() + 14, 46, -p.half() + 22, 52, G, 0.4);
    p.box(tug, -p.half() + 17, 41, -p.half() + 20, 46, G, 0.15);
    p.put(tug);
}

void vaccine(Photo& p)  // POLIO VACCINE SAFE
{
    p.grad(0, 62, 0.7, 0.55);
    for (int k = 0; k < 6; ++k) {  // shelves of bottles on the wall
        Canvas sh = p.layer();
        p.box(sh, -p.half(), 18 + (k / 3) * 18, -p.half() + 70, 19.5 + (k / 3) * 18, G, 0.3, 0);
        for (int b = 0; b < 6; ++b) p.box(sh, -p.half() + 4 + b * 11 + (k % 3), 10 + (k / 3) * 18, -p.half() + 9 + b * 11 + (k % 3), 18 + (k / 3) * 18, G, 0.45 + 0.1 * (b % 3), 0.3);
        if (k % 3 == 0) p.put(sh);
    }
    p.grad(62, 100, 0.35, 0.2);  // the bench
    Canvas bench = p.layer();
    p.box(bench, -p.half(), 62, p.half(), 66, G, 0.8, 0.05);
    p.put(bench);
    Canvas g = p.layer();
    // flasks and a rack of test tubes
    auto flask = [&](double u, double tall, double fill) {
        p.poly(g, {{u - 2, 62 - tall}, {u + 2, 62 - tall}, {u + 2, 62 - tall * 0.55}, {u + tall * 0.4, 62}, {u - tall * 0.4, 62}, {u - 2, 62 - tall * 0.55}},
               {5, 8, 1, 15}, 0.75, 0.4);
        p.poly(g, {{u - tall * 0.4 * fill, 62 - tall * 0.45 * fill}, {u + tall * 0.4 * fill, 62 - tall * 0.45 * fill}, {u + tall * 0.4, 62}, {u - tall * 0.4, 62}},
               kRedR, 0.55, 0.2);
    };
    flask(-p.half() + 20, 22, 0.7);
    flask(-p.half() + 40, 16, 0.5);
    p.box(g, 30, 54, 62, 58, G, 0.3);
    for (int k = 0; k < 6; ++k) {
        p.box(g, 32 + k * 5, 40 + (k % 2) * 2, 35 + k * 5, 58, {5, 8, 1, 15}, 0.8, 0.3);
        p.box(g, 32 + k * 5, 50, 35 + k * 5, 58, kBlueR, 0.6, 0.1);
    }
    p.put(g);
    // the microscope
    Canvas mic = p.layer();
    p.box(mic, -10, 58, 12, 62, G, 0.15);
    p.line(mic, 8, 58, 8, 34, 4, 3);
    p.line(mic, 8, 34, -2, 22, 5, 4);
    p.box(mic, -6, 44, 6, 46, G, 0.3);
    p.line(mic, 0, 36, 0, 43, 3, 2);
    p.put(mic);
    // the scientist in a white coat holding up a phial
    Canvas m = p.layer();
    Photo::Pose q;
    q.head[0] = 0.15;
    q.el_n[0] = 1.7; q.el_n[1] = 5.6; q.ha_n[0] = 1.1; q.ha_n[1] = 7.0;     // holding the phial up to the light
    q.el_f[0] = -1.25; q.el_f[1] = 4.8; q.ha_f[0] = -1.2; q.ha_f[1] = 3.7;
    Photo::Dress d;
    d.top = {4, 5, 8, 1, 15};
    d.top_level = 0.9;
    d.coat = 2.2;
    d.legs_level = 0.1;
    d.skin_level = 0.7;
    const double tall = 84, u = p.half() - 26, v = 100, hk = tall / 7.5;
    p.figure(m, u, v, tall, q, d);
    // the dark tie at the coat's open neck, the spectacles
    p.poly(m, {{u - 0.15 * hk, v - 6.2 * hk}, {u + 0.15 * hk, v - 6.2 * hk}, {u + 0.1 * hk, v - 5.2 * hk}, {u - 0.1 * hk, v - 5.2 * hk}}, {2}, 0, 0);
    p.line(m, u - 0.25 * hk, v - 7.1 * hk, u + 0.55 * hk, v - 7.1 * hk, 0.12 * hk, kInk);
    p.box(m, u + 1.0 * hk, v - 8.3 * hk, u + 1.25 * hk, v - 7.0 * hk, {5, 8, 1, 15}, 0.9, 0);
    p.box(m, u + 1.0 * hk, v - 7.7 * hk, u + 1.25 * hk, v - 7.0 * hk, kRedR, 0.6, 0);
    p.put(m);
}

void sputnik(Photo& p)  // SPUTNIK FIRST IN SPACE
{
    p.grad(0, 100, 0.0, 0.1);
    p.stars(50, 100, 11);
    // the Earth's rim below
    Canvas e = p.layer();
    for (int py = static_cast<int>(p.Y(70)); py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) {
            const double du = (px - p.X(-30)) / p.s, dv = (py - p.Y(260)) / p.s;
            const double d = std::sqrt(du * du + dv * dv);
            if (d < 195) e.set(px, py, ramp_at(px, py, {2, 11, 5, 8, 1}, 0.1 + (d - 160) / 45));
        }
    p.put(e, false);
    // the polished ball and its four long aerials swept back
    Canvas a = p.layer();
    const double u = 14, v = 36;
    for (int k = 0; k < 4; ++k) {
        const double spread = (k - 1.5) * 5.5;
        p.line(a, u - 4, v + spread * 0.3, u - 62, v + spread * 2.6 + 8, 0.7, 5);
    }
    p.put(a, false);
    Canvas b = p.layer();
    p.ball(b, u, v, 11, 11, {3, 5, 8, 1, 15}, 0.35);
    p.oval(b, u - 5, v - 4, 1.6, 1.6, 15);  // the glint
    p.put(b);
    // its orbit drawn round the Earth
    for (int k = 0; k < 120; k += 2) p.dot(-p.half() + k * p.half() / 60, 60 + 12 * std::sin(k * 0.05) - 20 * (k / 120.0), 8);
}

// The Earth from the Earth image's colours would need the file here; a
// generated one is enough at this size: continents as soft masses, the
// lit side to the upper left.
void globe_at(Photo& p, Canvas& l, double u, double v, double r, int seed)
{
    for (int py = static_cast<int>(p.Y(v - r)); py <= static_cast<int>(p.Y(v + r)); ++py)
        for (int px = static_cast<int>(p.X(u - r)); px <= static_cast<int>(p.X(u + r)); ++px) {
            const double a = (px + 0.5 - p.X(u)) / (r * p.s), b = (py + 0.5 - p.Y(v)) / (r * p.s);
            const double d = a * a + b * b;
            if (d >= 1) continue;
            const double z = std::sqrt(1 - d);
            const double lon = std::atan2(a, z) + seed, lat = std::asin(std::clamp(-b, -1.0, 1.0));
            const double land = std::sin(lon * 2.3) * std::cos(lat * 2.2) + 0.5 * std::sin(lon * 5.1 + lat * 3.7 + 1);
            const double light = 0.25 + 0.7 * (0.55 * z - 0.4 * a - 0.35 * b);
            l.set(px, py, land > 0.45 ? ramp_at(px, py, kGreenR, light) : ramp_at(px, py, {2, 11, 5, 8}, light));
        }
}

void belts(Photo& p)  // EARTHS PROTECTIVE COVER
{
    p.grad(0, 100, 0.0, 0.12);
    p.stars(40, 100, 4);
    const double eu = 8, ev = 52, er = 20;
    // the belts as the diagrams draw them: two glowing lobes either side of the Earth, held in the
    // arcs of its magnetic field, brightest at their hearts
    Canvas glow = p.layer();
    for (int py = p.y; py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) {
            const double du = (px - p.X(eu)) / p.s, dv = (py - p.Y(ev)) / p.s;
            const double r = std::sqrt(du * du + dv * dv) / er;
            if (r < 1.05) continue;
            const double lat = std::atan2(-dv, std::abs(du));
            // a field line through (r, lat) crosses the equator at L = r / cos^2(lat)
            const double c = std::cos(lat), L = r / std::max(0.05, c * c);
            auto lobe = [&](double l0, double width) { return std::exp(-std::pow((L - l0) / width, 2)) * std::pow(c, 6); };
            const double inner = lobe(1.6, 0.28), outer = lobe(3.2, 0.6);
            const double v = std::max(inner * 1.1, outer * 0.85);
            if (v < 0.12) continue;
            glow.set(px, py, ramp_at(px, py, inner > outer ? Ramp{2, 3, 7, 8, 15} : Ramp{2, 3, 4, 5, 8, 1}, std::min(1.0, v)));
        }
    p.put(glow, false);
    Canvas field = p.layer();  // the field lines looping from pole to pole
    for (double L : {1.6, 2.4, 3.2, 4.2}) {
        for (int side : {-1, 1})
            for (int k = 0; k < 120; ++k) {
                const double lat = -1.35 + 2.7 * k / 119, c = std::cos(lat);
                const double r = L * c * c;
                if (r < 1.02) continue;
                p.dot(eu + side * r * er * c, ev - r * er * std::sin(lat), 5);
            }
    }
    p.put(field, false);
    Canvas l = p.layer();
    globe_at(p, l, eu, ev, er, 1);
    p.put(l);
    // the small satellite that found them, a slim rod with its whip aerials
    Canvas sat = p.layer();
    const double su = p.half() - 22, sv = 16;
    p.line(sat, su - 10, sv + 5, su + 10, sv - 5, 2.6, 8);
    p.line(sat, su - 10, sv + 5, su - 3, sv + 1.5, 2.6, 4);
    for (int k = 0; k < 4; ++k) p.line(sat, su - 2, sv + 1, su - 2 + 9 * std::cos(k * kPi / 2 + 0.4), sv + 1 + 9 * std::sin(k * kPi / 2 + 0.4), 0.4, 15);
    p.put(sat);
    // the sun's wind streaming in from the left
    Canvas w = p.layer();
    for (int k = 0; k < 7; ++k) p.line(w, -p.half(), 20 + k * 10, -p.half() + 14, 22 + k * 10, 0.8, 7);
    p.put(w, false);
}

void moon_hit(Photo& p)  // SOVIET ROCKET HITS MOON
{
    p.grad(0, 100, 0.0, 0.1);
    p.stars(40, 100, 21);
    Canvas m = p.layer();
    p.ball(m, 18, 55, 42, 42, {2, 3, 4, 5, 8, 1}, 0.15);
    p.put(m);
    Canvas cr = p.layer();
    for (int k = 0; k < 12; ++k) {
        const double u = 18 + 60 * (h01(k, 3) - 0.5), v = 55 + 60 * (h01(3, k) - 0.5);
        if ((u - 18) * (u - 18) + (v - 55) * (v - 55) > 34 * 34) continue;
        const double r = 2 + 5 * h01(k, 9);
        p.oval(cr, u, v, r, r * 0.8, 3);
        p.oval(cr, u + r * 0.3, v + r * 0.2, r * 0.7, r * 0.55, 4);
    }
    p.put(cr, false);
    // the flash where it struck and the rocket's trail from the upper left
    Canvas f = p.layer();
    for (int k = 0; k < 12; ++k) {
        const double a = 2 * kPi * k / 12;
        p.line(f, 0, 36, 12 * std::cos(a), 36 + 12 * std::sin(a), 1.2, 15);
    }
    p.ball(f, 0, 36, 5, 5, {1, 15}, 0.6);
    for (int k = 0; k < 30; ++k) p.dot(-p.half() + 4 + k * (p.half() - 8) / 30.0, 6 + k * 1.0, 15);
    p.put(f, false);
}

void shower(Photo& p)  // SHOWER SALES PLUMMET
{
    // a tiled bathroom wall, the shower head dry, a sales chart falling off its board
    for (int py = p.y; py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) {
            const int tu = (px - p.x) % static_cast<int>(std::max(4.0, 10 * p.s)), tv = (py - p.y) % static_cast<int>(std::max(4.0, 10 * p.s));
            p.set(px, py, tu == 0 || tv == 0 ? 5 : ramp_at(px, py, G, 0.8 - 0.2 * (py - p.y) / p.h));
        }
    // the chrome shower: the riser pipe, the arm and the big round rose tipped towards us, all dry
    const double su = -p.half() * 0.55;
    Canvas sh = p.layer();
    p.line(sh, su - 22, 100, su - 22, 16, 4.5, 4);
    p.line(sh, su - 22.8, 100, su - 22.8, 16, 1.4, 15);  // its shine
    p.line(sh, su - 22, 16, su - 6, 10, 4.5, 4);
    p.ball(sh, su + 2, 20, 15, 10, {3, 4, 5, 8, 1, 15}, 0.5);  // the rose
    p.put(sh);
    Canvas face = p.layer();
    p.ball(face, su + 3, 22, 11.5, 6.5, {2, 3, 4, 5}, 0.35);
    p.put(face, false);
    Canvas holes = p.layer();
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 10; ++k) {
            const double a = 2 * kPi * k / 10 + r * 0.3, rr = 2.5 + r * 3;
            p.oval(holes, su + 3 + rr * std::cos(a), 22 + rr * 0.55 * std::sin(a), 0.6, 0.5, kInk);
        }
    p.put(holes, false);
    Canvas taps = p.layer();
    for (int side : {-1, 1}) {
        p.box(taps, su - 22 + side * 10 - 4, 58, su - 22 + side * 10 + 4, 62, G, 0.7, 0.4);
        p.line(taps, su - 22 + side * 10, 58, su - 22 + side * 10, 54, 1.5, 4);
    }
    p.line(taps, su - 32, 60, su - 12, 60, 2, 4);
    p.oval(taps, su - 12, 56, 2, 2, kRed);
    p.oval(taps, su - 32, 56, 2, 2, kBlue);
    p.put(taps);
    Canvas d = p.layer();
    for (int k = 0; k < 2; ++k) p.ball(d, su + 2 + k * 6, 36 + k * 8, 1.3, 2.0, {3, 5, 8, 15}, 0.5);  // the last drops
    p.put(d);
    Canvas ch = p.layer();
    const double c0 = 0, c1 = p.half() - 6;
    p.box(ch, c0, 10, c1, 70, {1, 15}, 0.9, 0);
    const double pts[] = {18, 22, 20, 30, 40, 62};
    p.line(ch, c0 + 4, 12, c0 + 4, 66, 0.8, kInk);  // the axes
    p.line(ch, c0 + 4, 66, c1 - 2, 66, 0.8, kInk);
    for (int k = 1; k < 5; ++k) p.line(ch, c0 + 5, 12 + k * 11, c1 - 3, 12 + k * 11, 0.3, 5);
    for (int k = 0; k + 1 < 6; ++k)
        p.line(ch, c0 + 6 + k * (c1 - c0 - 18) / 5, 10 + pts[k] * 0.85, c0 + 6 + (k + 1) * (c1 - c0 - 18) / 5, 10 + pts[k + 1] * 0.85, 3.2, kRed);
    p.poly(ch, {{c1 - 18, 58}, {c1 - 4, 66}, {c1 - 16, 70}}, kRedR, 0.6, 0);
    p.put(ch);
    Canvas tub = p.layer();
    p.poly(tub, {{-p.half(), 80}, {-10, 80}, {-12, 96}, {-p.half(), 96}}, G, 0.85);
    p.put(tub);
}

void ufo(Photo& p)  // UFO SPOTTED OVER TEXAS
{
    p.grad(0, 75, 0.05, 0.3);
    p.stars(30, 60, 8);
    Canvas mesa = p.layer();
    p.poly(mesa, {{-p.half(), 75}, {-p.half() + 10, 58}, {-30, 58}, {-22, 75}}, G, 0.2, 0.1);
    p.poly(mesa, {{40, 75}, {48, 64}, {p.half(), 64}, {p.half(), 75}}, G, 0.2, 0.1);
    p.put(mesa);
    p.grad(75, 100, 0.3, 0.15);
    // the beam of light down to the ground
    Canvas beam = p.layer();
    p.poly(beam, {{-6, 38}, {6, 38}, {22, 90}, {-22, 90}}, {5, 8, 1}, 0.5, 0);
    p.put(beam, false);
    // the saucer: a flattened disc with a dome and a row of lights
    Canvas u = p.layer();
    p.ball(u, 0, 34, 36, 7, {3, 5, 8, 1, 15}, 0.25);
    p.ball(u, 0, 27, 12, 8, {5, 8, 1, 15}, 0.3);
    p.put(u);
    Canvas lights = p.layer();
    for (int k = -3; k <= 3; ++k) p.oval(lights, k * 9, 35 + std::abs(k) * 0.3, 1.5, 1.2, kWhite);
    p.put(lights, false);
    // a cactus and a windmill on the ranch
    Canvas r = p.layer();
    p.line(r, -p.half() + 20, 98, -p.half() + 20, 70, 4, 9);
    p.line(r, -p.half() + 20, 84, -p.half() + 13, 84, 3, 9);
    p.line(r, -p.half() + 13, 85, -p.half() + 13, 76, 3, 9);
    p.line(r, -p.half() + 20, 80, -p.half() + 26, 80, 3, 9);
    p.line(r, -p.half() + 26, 81, -p.half() + 26, 73, 3, 9);
    // the ranch's windpump: a braced tower, the wheel of blades, the tail vane
    const double wu = p.half() - 18;
    p.line(r, wu - 6, 98, wu - 1, 58, 0.9, kInk);
    p.line(r, wu + 6, 98, wu + 1, 58, 0.9, kInk);
    for (int k = 0; k < 4; ++k) {
        const double v0 = 62 + k * 9, v1 = v0 + 9;
        const double a0 = 1 + (v0 - 58) / 40 * 5, a1 = 1 + (v1 - 58) / 40 * 5;
        p.line(r, wu - a0, v0, wu + a1, v1, 0.5, kInk);
        p.line(r, wu + a0, v0, wu - a1, v1, 0.5, kInk);
    }
    p.put(r);
    Canvas wheel = p.layer();
    for (int k = 0; k < 12; ++k) {
        const double a = k * kPi / 6;
        p.poly(wheel, {{wu, 54}, {wu + 9 * std::cos(a), 54 + 9 * std::sin(a)}, {wu + 9 * std::cos(a + 0.3), 54 + 9 * std::sin(a + 0.3)}}, G, 0.3, 0);
    }
    p.poly(wheel, {{wu + 2, 53}, {wu + 16, 50}, {wu + 16, 57}, {wu + 2, 55}}, G, 0.2, 0);
    p.put(wheel);
}

void cosmonaut(Photo& p)  // MAN ORBITS THE EARTH
{
    p.grad(0, 100, 0.1, 0.3);
    p.stars(25, 100, 2);
    Canvas l = p.layer();
    globe_at(p, l, -p.half() - 10, 40, 45, 3);
    p.put(l, false);
    // the cosmonaut's helmet and shoulders, the visor open, his face smiling
    Canvas h = p.layer();
    p.poly(h, {{-40, 100}, {-32, 74}, {32, 74}, {40, 100}}, {3, 5, 8, 1}, 0.55);  // the suit's shoulders
    p.ball(h, 0, 46, 30, 32, {4, 5, 8, 1, 15}, 0.3);
    p.put(h);
    Canvas f = p.layer();
    p.ball(f, 0, 46, 19, 21, {0, 2, 3}, 0.1);  // the visor's rim
    p.put(f, false);
    Canvas fc = p.layer();  // the face in the open visor, the cap's edge over the brow
    p.face(fc, 0, 49, 14, 17, false);
    p.poly(fc, {{-14, 42}, {-10, 33}, {0, 30}, {10, 33}, {14, 42}, {8, 38}, {-8, 38}}, {3, 4, 5, 8}, 0.45, 0.3);
    p.put(fc);
    // the red letters on the helmet
    const Sheet small = small_font(0);
    stamp_text(p.c, small, 32, "CCCP", static_cast<int>(p.X(-11)), static_cast<int>(p.Y(16)), 1, kRed);
}

void train(Photo& p)  // GREAT TRAIN ROBBERY
{
    p.grad(0, 62, 0.05, 0.22);
    p.grad(62, 100, 0.25, 0.1);
    // the rails running in from the left under the stopped train
    Canvas r = p.layer();
    p.line(r, -p.half(), 70, p.half(), 92, 1.3, 5);
    p.line(r, -p.half(), 76, p.half(), 100, 1.3, 5);
    for (double u = -p.half(); u < p.half(); u += 7) p.line(r, u, 71 + (u + p.half()) * 0.11, u - 3, 78 + (u + p.half()) * 0.12, 1.4, 3);
    p.put(r, false);
    // the mail coaches behind, the locomotive in front: its long side, its
    // blunt nose with the two cab windows, the headlamp and the buffers
    Canvas t = p.layer();
    const double nose = 34;  // where the side meets the front
    auto side_y = [&](double u, double v) { return v + (u + p.half()) * 0.11; };
    p.poly(t, {{-p.half(), side_y(-p.half(), 30)}, {nose, side_y(nose, 30)}, {nose, side_y(nose, 66)}, {-p.half(), side_y(-p.half(), 66)}}, G, 0.4, 0.2);
    for (double u = -p.half() + 4; u < nose - 10; u += 9)  // the coaches' windows and the loco's vents
        p.box(t, u, side_y(u, 38), u + 5, side_y(u, 45), u < -20 ? Ramp{8, 1} : Ramp{3}, 0.6, 0);
    p.line(t, -22, side_y(-22, 30), -22, side_y(-22, 66), 1, kInk);  // the gap between coach and loco
    p.poly(t, {{nose, side_y(nose, 30)}, {nose + 8, side_y(nose, 28)}, {nose + 26, side_y(nose, 36)}, {nose + 28, side_y(nose, 70)}, {nose, side_y(nose, 66)}}, G, 0.55, 0.3);
    p.put(t);
    Canvas f = p.layer();
    p.poly(f, {{nose + 3, side_y(nose, 34)}, {nose + 12, side_y(nose, 33)}, {nose + 13, side_y(nose, 41)}, {nose + 3, side_y(nose, 42)}}, {2}, 0, 0);
    p.poly(f, {{nose + 15, side_y(nose, 35)}, {nose + 23, side_y(nose, 38)}, {nose + 24, side_y(nose, 45)}, {nose + 16, side_y(nose, 43)}}, {2}, 0, 0);
    p.ball(f, nose + 14, side_y(nose, 54), 3.5, 3.5, {8, 1, 15}, 0.8);
    p.oval(f, nose + 5, side_y(nose, 66), 2.5, 2.5, 3);
    p.oval(f, nose + 23, side_y(nose, 68), 2.5, 2.5, 3);
    p.put(f);
    Canvas lamp = p.layer();
    p.poly(lamp, {{nose + 16, side_y(nose, 52)}, {p.half(), side_y(nose, 44)}, {p.half(), side_y(nose, 72)}, {nose + 16, side_y(nose, 56)}}, {4, 5, 8}, 0.5, 0);
    p.put(lamp, false);
    for (double u = -p.half() + 6; u < nose; u += 14) {  // the bogies' wheels
        Canvas wh = p.layer();
        p.oval(wh, u, side_y(u, 68), 3, 3, 2);
        p.oval(wh, u + 7, side_y(u + 7, 68), 3, 3, 2);
        p.put(wh);
    }
    // the signal set at red, and the robbers carrying off the mail sacks
    Canvas g = p.layer();
    p.line(g, p.half() - 8, 100, p.half() - 8, 20, 1.2, kInk);
    p.box(g, p.half() - 12, 14, p.half() - 4, 26, G, 0.1);
    p.oval(g, p.half() - 8, 18, 2, 2, kRed);
    p.put(g);
    // the robbers in balaclavas carrying off the mail sacks, lit by the engine's lamp
    for (int k = 0; k < 2; ++k) {
        Canvas m = p.layer();
        Photo::Pose q;
        q.facing = -1;
        q.head[0] = -0.3; q.neck[0] = -0.15;
        q.sh_f[0] = -0.1; q.sh_n[0] = 0.0; q.sh_f[1] = q.sh_n[1] = 6.0;
        q.hip_f[0] = 0.0; q.hip_n[0] = 0.05;
        const double st = k ? -0.8 : 1;
        q.kn_f[0] = 0.5 * st; q.kn_f[1] = 2.0; q.ft_f[0] = 1.0 * st; q.ft_f[1] = 0.15;
        q.kn_n[0] = -0.8 * st; q.kn_n[1] = 2.1; q.ft_n[0] = -1.0 * st; q.ft_n[1] = 0.15;
        q.el_n[0] = -0.6; q.el_n[1] = 5.3; q.ha_n[0] = 0.1; q.ha_n[1] = 6.5;    // gripping the sack's neck
        q.el_f[0] = -0.6; q.el_f[1] = 4.8; q.ha_f[0] = -0.9; q.ha_f[1] = 4.0;
        q.arms_front = false;
        Photo::Dress d;
        d.top_level = 0.4;
        d.legs_level = 0.2;
        d.skin = {0, 2, 3};
        d.skin_level = 0.5;
        d.hair = -1;
        const double tall = 54 - k * 6, u = -p.half() + 26 + k * 34, v = 100 - k * 3, hk = tall / 7.5;
        p.ball(m, u + 1.0 * hk, v - 5.3 * hk, 1.0 * hk, 1.3 * hk, {3, 4, 5, 8}, 0.3);  // the sack on his back
        p.line(m, u + 0.4 * hk, v - 6.5 * hk, u + 0.1 * hk, v - 6.7 * hk, 0.35 * hk, 4);
        p.figure(m, u, v, tall, q, d);
        p.line(m, u - 0.6 * hk, v - 7.0 * hk, u - 0.05 * hk, v - 7.0 * hk, 0.16 * hk, 8);  // the eye slit
        p.put(m);
    }
    p.put(g);
}

void hotline(Photo& p)  // HOT LINE TO MOSCOW
{
    p.grad(0, 60, 0.75, 0.55);
    // the Kremlin wall and its towers with their stars, a dome with an onion top
    Canvas k = p.layer();
    p.box(k, -p.half(), 48, p.half(), 62, kRedR, 0.5, 0.1);
    for (double u = -p.half(); u < p.half(); u += 6) p.box(k, u, 45, u + 3, 48, kRedR, 0.5, 0);
    auto tower = [&](double u, double top, double wd) {
        p.box(k, u - wd, top + 14, u + wd, 62, kRedR, 0.45, 0.2);
        p.poly(k, {{u - wd, top + 14}, {u, top}, {u + wd, top + 14}}, kGreenR, 0.5, 0.2);
        p.oval(k, u, top - 2, 1.6, 1.6, kRed);
    };
    tower(-50, 8, 7);
    tower(50, 18, 6);
    p.box(k, -28, 30, -16, 48, G, 0.8, 0.2);
    p.ball(k, -22, 24, 7, 8, {3, 9, 6, 13}, 0.3);  // the onion dome
    p.line(k, -22, 16, -22, 10, 1, 5);
    p.put(k);
    // the desk and the telephone on it: the body, the dial, the handset on its cradle, the cord
    p.grad(60, 100, 0.35, 0.2);
    Canvas ph = p.layer();
    p.poly(ph, {{-26, 96}, {-20, 70}, {20, 70}, {26, 96}}, {0, 7, 7, 8}, 0.45, 0.3);
    p.ball(ph, 0, 84, 10, 8, {8, 1, 15}, 0.3);
    p.put(ph);
    Canvas dial = p.layer();
    for (int d = 0; d < 10; ++d) {
        const double a = d * 0.55 + 0.9;
        p.oval(dial, 6.5 * std::cos(a), 84 + 5 * std::sin(a), 1.3, 1.1, kInk);
    }
    p.oval(dial, 0, 84, 2.5, 2, kRed);
    p.put(dial, false);
    Canvas hs = p.layer();
    p.poly(hs, {{-28, 62}, {-22, 58}, {22, 58}, {28, 62}, {22, 66}, {-22, 66}}, {0, 7, 7, 8}, 0.55, 0.3);  // the grip
    p.ball(hs, -27, 66, 8, 5, {0, 7, 8}, 0.3);  // the ear and the mouth pieces
    p.ball(hs, 27, 66, 8, 5, {0, 7, 8}, 0.3);
    p.put(hs);
    Canvas cord = p.layer();
    for (int c = 0; c < 16; ++c) p.oval(cord, 26 + c * 2.2, 92 - c * 0.3 + 1.5 * std::sin(c * 1.6), 1.4, 1.4, 7);
    p.put(cord, false);
}

void olympics(Photo& p)  // TOKYO HOSTS OLYMPICS
{
    p.grad(0, 60, 0.9, 0.65);
    // the stadium's packed stands, the red track below
    Canvas st = p.layer();
    p.poly(st, {{-p.half(), 66}, {-p.half(), 46}, {0, 38}, {p.half(), 46}, {p.half(), 66}}, G, 0.35, 0.1);
    p.put(st);
    p.crowd(48, 9, 0.22);
    p.grad(80, 100, 0.45, 0.3, kRedR);
    Canvas lane = p.layer();
    p.line(lane, -p.half(), 86, p.half(), 84, 0.6, kWhite);
    p.line(lane, -p.half(), 94, p.half(), 92, 0.6, kWhite);
    p.put(lane, false);
    // the five rings over the stands
    Canvas r = p.layer();
    const int colours[5] = {kBlue, kInk, kRed, 5, kGreen};
    for (int k = 0; k < 5; ++k) {
        const double u = -p.half() + 20 + k * 15, v = k % 2 ? 22 : 13;
        const double rad = 8;
        for (int a = 0; a < 90; ++a) {
            const double t = 2 * kPi * a / 90;
            p.oval(r, u + rad * std::cos(t), v + rad * std::sin(t), 1.4, 1.4, colours[k]);
        }
    }
    p.put(r, false);
    // the last runner of the relay in white, the torch held high, its flame streaming back
    Photo::Pose q;
    q.facing = 1;
    q.head[0] = 0.45; q.neck[0] = 0.3;
    q.sh_f[0] = 0.1; q.sh_n[0] = 0.25; q.sh_f[1] = q.sh_n[1] = 6.05;
    q.hip_f[0] = -0.05; q.hip_n[0] = 0.05;
    q.kn_n[0] = 1.4; q.kn_n[1] = 2.9; q.ft_n[0] = 0.9; q.ft_n[1] = 1.3;      // the knee driving up
    q.kn_f[0] = -0.6; q.kn_f[1] = 2.0; q.ft_f[0] = -1.8; q.ft_f[1] = 0.6;    // pushing off
    q.el_n[0] = 0.9; q.el_n[1] = 7.0; q.ha_n[0] = 1.1; q.ha_n[1] = 8.4;      // the torch aloft
    q.el_f[0] = -0.8; q.el_f[1] = 5.0; q.ha_f[0] = -0.6; q.ha_f[1] = 4.2;
    q.arms_front = false;
    Photo::Dress d;
    d.top = {4, 5, 8, 1, 15};
    d.top_level = 0.95;
    d.legs = {4, 5, 8, 1, 15};
    d.legs_level = 0.9;
    d.shorts = 3.0;
    d.skin_level = 0.65;
    const double tall = 52, u = 22, v = 97, hk = tall / 7.5;
    Canvas m = p.layer();
    p.figure(m, u, v, tall, q, d);
    p.ball(m, u + 0.1 * hk, v - 5.2 * hk, 0.35 * hk, 0.35 * hk, kRedR, 0.45);  // the red sun on his vest
    const double tu = u + 1.1 * hk, tv = v - 8.4 * hk;
    p.line(m, tu, tv + 0.6 * hk, tu + 0.15 * hk, tv - 0.9 * hk, 0.3 * hk, 8);  // the torch
    p.poly(m, {{tu - 0.35 * hk, tv - 0.9 * hk}, {tu + 0.6 * hk, tv - 0.9 * hk}, {tu + 0.3 * hk, tv - 0.5 * hk}, {tu, tv - 0.5 * hk}}, G, 0.3, 0);
    p.put(m);
    Canvas fl = p.layer();
    for (int k = 0; k < 5; ++k)
        p.ball(fl, tu + 0.1 * hk - k * 0.8 * hk, tv - 1.6 * hk - k * 0.2 * hk + (k % 2) * 0.3 * hk, (1.2 - k * 0.17) * hk, (0.8 - k * 0.1) * hk, {0, 7, 7, 15}, 0.55 - k * 0.06);
    p.ball(fl, tu + 0.1 * hk, tv - 1.5 * hk, 0.5 * hk, 0.4 * hk, {8, 1, 15}, 0.8);
    p.put(fl);
    // the cauldron waiting on its tower at the top of the stands
    Canvas c = p.layer();
    p.poly(c, {{p.half() - 26, 34}, {p.half() - 8, 34}, {p.half() - 13, 42}, {p.half() - 21, 42}}, G, 0.2);
    p.box(c, p.half() - 19, 42, p.half() - 15, 62, G, 0.3, 0.2);
    p.put(c);
}

void spacewalk(Photo& p)  // FIRST WALK IN SPACE
{
    p.grad(0, 100, 0.0, 0.08);
    p.stars(25, 100, 6);
    // the Earth's rim below: blue sea under bands of white cloud, the air glowing at its edge
    Canvas e = p.layer();
    for (int py = static_cast<int>(p.Y(60)); py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) {
            const double du = (px - p.X(0)) / p.s, dv = (py - p.Y(300)) / p.s;
            const double d = std::sqrt(du * du + dv * dv);
            if (d >= 240) continue;
            const double cloud = std::sin(du * 0.09 + std::sin(dv * 0.2) * 2) * std::sin(dv * 0.35 + du * 0.02) + 0.4 * std::sin(du * 0.23 + dv * 0.5);
            double level = cloud > 0.35 ? 0.75 + 0.2 * cloud : 0.28 + 0.1 * cloud;
            if (d > 235) level = 0.95;  // the bright skin of air
            e.set(px, py, ramp_at(px, py, {2, 11, 5, 8, 1, 15}, level));
        }
    p.put(e, false);
    // the capsule's open hatch at the left
    Canvas cap = p.layer();
    p.poly(cap, {{-p.half(), 8}, {-p.half() + 26, 14}, {-p.half() + 30, 52}, {-p.half(), 60}}, G, 0.45, 0.3);
    p.ball(cap, -p.half() + 21, 32, 5, 9, G, -0.3);
    p.put(cap);
    // the man floating out in his white suit, arms and legs spread, helmet turned to the camera
    Photo::Pose q;
    q.el_f[0] = -1.7; q.el_f[1] = 5.6; q.ha_f[0] = -2.6; q.ha_f[1] = 5.0;
    q.el_n[0] = 1.7; q.el_n[1] = 6.6; q.ha_n[0] = 2.5; q.ha_n[1] = 7.5;
    q.kn_f[0] = -0.9; q.kn_f[1] = 2.0; q.ft_f[0] = -1.1; q.ft_f[1] = 0.3;
    q.kn_n[0] = 0.8; q.kn_n[1] = 2.2; q.ft_n[0] = 1.4; q.ft_n[1] = 0.6;
    q = Photo::turned(q, -0.35);
    Photo::Dress d;
    d.top = {3, 4, 5, 8, 1, 15};
    d.top_level = 0.85;
    d.legs = d.top;
    d.legs_level = 0.78;
    d.skin = {3, 4, 5, 8, 1};  // the gloves
    d.skin_level = 0.6;
    d.hair = -1;
    d.shoe = 4;
    d.bulk = 1.45;
    const double tall = 62, u = 14, v = 86, hk = tall / 7.5;
    auto at = [&](const double* j) { return std::pair<double, double>{u + j[0] * hk, v - j[1] * hk}; };
    // the tether from the hatch to his waist, slack in a curve
    Canvas t = p.layer();
    const auto waist = at(q.hip_f);
    for (int k = 0; k < 60; ++k) {
        const double a = k / 60.0;
        const double tu = -p.half() + 24 + a * (waist.first + p.half() - 24), tv = 34 + a * (waist.second - 34) + 16 * std::sin(a * kPi);
        p.oval(t, tu, tv, 0.6, 0.6, 8);
    }
    p.put(t, false);
    Canvas m = p.layer();
    const auto back = at(q.neck);
    p.box(m, back.first - 1.1 * hk, back.second + 0.2 * hk, back.first + 1.1 * hk, back.second + 2.0 * hk, G, 0.55, 0.3);  // the life-support pack
    p.figure(m, u, v, tall, q, d);
    const auto hd = at(q.head);
    p.ball(m, hd.first, hd.second, 0.95 * hk, 0.95 * hk, {4, 5, 8, 1, 15}, 0.35);  // the helmet
    p.put(m);
    Canvas vz = p.layer();
    p.ball(vz, hd.first + 0.1 * hk, hd.second + 0.1 * hk, 0.6 * hk, 0.55 * hk, {0, 2, 11}, 0.3);  // the visor
    p.oval(vz, hd.first - 0.15 * hk, hd.second - 0.15 * hk, 0.15 * hk, 0.12 * hk, 15);          // its glint
    const auto chest = at(q.sh_n);
    p.box(vz, chest.first - 1.3 * hk, chest.second + 0.6 * hk, chest.first - 0.2 * hk, chest.second + 1.4 * hk, G, 0.35, 0);  // the chest pack
    p.put(vz);
}

void wreck(Photo& p)  // TORREY CANYON WRECKED
{
    p.grad(0, 50, 0.72, 0.55);
    p.sea(50, 0.5, 0.3, G, 7);
    // the slick spreading black over the water, its edge thinning to a sheen
    Canvas oil = p.layer();
    for (int py = static_cast<int>(p.Y(52)); py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) {
            const double du = (px - p.X(6)) / p.s, dv = (py - p.Y(60)) / p.s;
            const double d = std::sqrt(du * du / 9000 + dv * dv / 500) + 0.18 * std::sin(du * 0.08 + dv * 0.3) * std::sin(du * 0.03);
            if (d < 0.8) oil.set(px, py, kInk);
            else if (d < 1.0) oil.set(px, py, ramp_at(px, py, {0, 2, 3}, (d - 0.8) * 4 + 0.1 * std::sin(px * 0.9)));
        }
    p.put(oil, false);
    // the black smoke of the burning cargo, rolling up and drifting downwind
    Canvas smoke = p.layer();
    for (int k = 0; k < 16; ++k) {
        const double t = k / 15.0;
        p.ball(smoke, -4 + t * 70 + 6 * std::sin(k * 1.7), 48 - t * 44 - 10 * t * t, 8 + t * 16, 6 + t * 9, {0, 2, 3, 4}, 0.05 + 0.1 * std::sin(k * 2.1));
    }
    p.put(smoke, false);
    // the tanker broken-backed on the reef: the stern with its bridge and funnel, the bow tilted up
    Canvas ship = p.layer();
    p.poly(ship, {{-p.half() + 8, 46}, {-6, 50}, {-4, 64}, {-p.half() + 12, 62}}, G, 0.3, 0.2);      // the stern half
    p.poly(ship, {{-p.half() + 8, 46}, {-6, 50}, {-6, 52}, {-p.half() + 8, 48}}, {8, 1, 15}, 0.8, 0);  // her deck edge in the light
    p.box(ship, -p.half() + 14, 32, -p.half() + 34, 47, G, 0.85, 0.3);                                // the bridge
    for (int k = 0; k < 4; ++k) p.box(ship, -p.half() + 16 + k * 4.5, 35, -p.half() + 18.5 + k * 4.5, 38, {2}, 0, 0);
    p.box(ship, -p.half() + 20, 22, -p.half() + 28, 32, G, 0.2, 0.1);                                // the funnel
    p.box(ship, -p.half() + 20, 24, -p.half() + 28, 27, {kInk}, 0, 0);
    p.poly(ship, {{6, 64}, {10, 50}, {p.half() - 14, 34}, {p.half() - 8, 40}, {p.half() - 30, 64}}, G, 0.35, 0.2);  // the bow, tilted
    p.poly(ship, {{10, 50}, {p.half() - 14, 34}, {p.half() - 13, 37}, {11, 53}}, {8, 1, 15}, 0.8, 0);
    p.put(ship);
    // the fire at the break
    Canvas fire = p.layer();
    for (int k = 0; k < 5; ++k) p.ball(fire, -4 + k * 3.2, 52 - (k % 2) * 3, 3.2, 6 - (k % 2), {0, 7, 7, 7, 8, 15}, 0.4);
    p.put(fire, false);
    Canvas rocks = p.layer();
    for (int k = 0; k < 5; ++k) p.ball(rocks, -8 + k * 8, 64 + (k % 2) * 2, 6, 3.5, G, -0.2);
    p.put(rocks);
}

void tank(Photo& p)  // TANKS CRUSH PRAGUE
{
    p.grad(0, 100, 0.7, 0.5);
    // old houses with steep roofs, a spire, the street
    Canvas town = p.layer();
    for (int k = 0; k < 7; ++k) {
        const double u0 = -p.half() + k * (2 * p.half() / 7), u1 = u0 + 2 * p.half() / 7 - 1;
        const double top = 28 + 10 * h01(k, 4);
        p.box(town, u0, top + 8, u1, 70, G, 0.55 + 0.15 * (k % 2), 0.2);
        p.poly(town, {{u0 - 1, top + 8}, {(u0 + u1) / 2, top - 6}, {u1 + 1, top + 8}}, kRedR, 0.35 + 0.1 * (k % 2), 0.2);
        for (double wu = u0 + 3; wu < u1 - 3; wu += 6)
            for (double wv = top + 12; wv < 64; wv += 9) p.box(town, wu, wv, wu + 3, wv + 4, G, 0.15, 0);
    }
    p.poly(town, {{10, 30}, {14, 4}, {18, 30}}, G, 0.3, 0.2);  // the church spire
    p.box(town, 8, 30, 20, 50, G, 0.45);
    p.put(town);
    p.grad(70, 100, 0.4, 0.25);
    // the tank: tracks, hull, turret and its gun
    Canvas t = p.layer();
    p.poly(t, {{-44, 82}, {36, 82}, {42, 90}, {34, 97}, {-40, 97}, {-48, 90}}, G, 0.1, 0.1);
    for (int k = 0; k < 7; ++k) p.ball(t, -38 + k * 12, 90, 4.5, 4.5, G, 0.2);
    p.poly(t, {{-46, 74}, {38, 74}, {44, 82}, {-48, 82}}, kGreenR, 0.45, 0.2);
    p.poly(t, {{-22, 62}, {12, 62}, {18, 74}, {-28, 74}}, kGreenR, 0.55, 0.2);
    p.box(t, 14, 65, 70, 68.5, kGreenR, 0.5, 0);
    p.box(t, -10, 58, 0, 62, kGreenR, 0.5);
    p.put(t);
    // people in the street facing it
    Canvas m = p.layer();
    p.person(m, p.half() - 20, 98, 30, 0.2, 1);
    p.person(m, p.half() - 8, 99, 28, 0.35, 0);
    p.put(m);
}

void moon_landing(Photo& p)  // ONE SMALL STEP
{
    p.grad(0, 66, 0.0, 0.05);
    p.stars(25, 60, 13);
    Canvas e = p.layer();
    p.ball(e, -p.half() + 24, 18, 9, 9, {2, 11, 5, 8, 1}, 0.2);  // the Earth
    p.put(e, false);
    // the grey plain with its craters
    for (int py = static_cast<int>(p.Y(66)); py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) p.set(px, py, ramp_at(px, py, G, 0.7 - 0.3 * (py - p.Y(66)) / (p.h * 0.34) + 0.08 * h01(px / 3, py / 2)));
    Canvas cr = p.layer();
    for (int k = 0; k < 6; ++k) p.oval(cr, -p.half() + h01(k, 1) * 2 * p.half(), 74 + h01(1, k) * 22, 6 + 4 * h01(k, 8), 1.6 + h01(k, 8), 4);
    p.put(cr, false);
    // the lander: the gold descent stage on its legs, the ascent stage on top
    Canvas lm = p.layer();
    const double u = -18;
    for (int side : {-1, 1}) {
        p.line(lm, u + side * 12, 52, u + side * 24, 74, 1.4, 5);
        p.oval(lm, u + side * 25, 75, 4, 1.2, 8);
    }
    p.poly(lm, {{u - 16, 46}, {u + 16, 46}, {u + 18, 58}, {u - 18, 58}}, {0, 7, 8, 1}, 0.6);
    p.poly(lm, {{u - 12, 28}, {u + 8, 26}, {u + 14, 34}, {u + 12, 46}, {u - 13, 46}}, G, 0.7, 0.3);
    p.poly(lm, {{u - 6, 31}, {u + 2, 30}, {u + 2, 36}, {u - 6, 37}}, G, 0.1, 0);
    p.line(lm, u + 8, 26, u + 14, 16, 1, 3);
    p.put(lm);
    // the man beside it and the flag
    Canvas m = p.layer();
    p.line(m, 34, 84, 34, 40, 1, 5);
    for (int st = 0; st < 5; ++st) p.box(m, 35, 40 + st * 3, 56, 43 + st * 3, {st % 2 ? 15 : 7}, 0, 0);
    p.box(m, 35, 40, 44, 49, {kBlue}, 0, 0);
    p.person(m, 18, 86, 36, 0.85, 1, 1, {4, 5, 8, 1, 15});
    p.put(m);
    Canvas v = p.layer();
    p.ball(v, 18, 52, 2.8, 2.6, {2, 5, 1}, 0.5);  // the gold visor
    p.put(v, false);
}

void rig(Photo& p, int seed)  // NORTH SEA GOLD
{
    p.grad(0, 62, 0.3, 0.65);  // a grey northern sky
    p.sea(62, 0.4, 0.2, G, seed);
    Canvas r = p.layer();
    // three legs, the deck, the derrick, the crane and the flare boom
    for (int k = 0; k < 3; ++k) p.box(r, -36 + k * 30, 30, -32 + k * 30, 70, G, 0.25, 0.3);
    for (int k = 0; k < 2; ++k) {
        p.line(r, -34 + k * 30, 62, -4 + k * 30, 38, 1, 2);
        p.line(r, -34 + k * 30, 38, -4 + k * 30, 62, 1, 2);
    }
    p.box(r, -44, 30, 30, 38, G, 0.5, 0.2);
    p.box(r, -40, 22, -16, 30, G, 0.7, 0.2);
    p.put(r);
    // the derrick: a lattice tower tapering to its crown block
    Canvas d = p.layer();
    auto leg_u = [](double side, double v) { return 7 + side * (7 - (30 - v) * 0.17); };
    p.line(d, leg_u(-1, 30), 30, leg_u(-1, 2), 2, 0.9, 2);
    p.line(d, leg_u(1, 30), 30, leg_u(1, 2), 2, 0.9, 2);
    for (double v = 30; v > 4; v -= 5) {
        p.line(d, leg_u(-1, v), v, leg_u(1, v - 5), v - 5, 0.45, 3);
        p.line(d, leg_u(1, v), v, leg_u(-1, v - 5), v - 5, 0.45, 3);
        p.line(d, leg_u(-1, v), v, leg_u(1, v), v, 0.45, 3);
    }
    p.box(d, 4, 0, 10, 2.5, G, 0.2, 0);
    p.put(d, false);
    r = p.layer();
    p.line(r, 26, 30, 56, 14, 1.4, 2);  // the flare boom
    p.line(r, -40, 22, -60, 8, 1.2, 2);  // the crane
    p.line(r, -60, 8, -60, 26, 0.5, 2);
    p.oval(r, -16, 20, 6, 1.5, 3);  // the helideck
    p.put(r);
    // the gas flaring off the end of its boom in a great flame, its smoke blown away downwind
    Canvas smoke = p.layer();
    for (int k = 0; k < 8; ++k) p.ball(smoke, 62 + k * 7, 6 - k * 1.5, 4 + k * 1.2, 3 + k * 0.6, {0, 2, 3}, 0.1);
    p.put(smoke, false);
    Canvas f = p.layer();
    for (int k = 0; k < 5; ++k) p.ball(f, 57 + k * 2.2, 13 - k * 2.6, 6 - k * 0.9, 6.5 - k, {0, 7, 7, 7, 8}, 0.15 + k * 0.05);
    p.ball(f, 57, 13, 2.5, 3, {8, 1, 15}, 0.8);
    p.put(f);
    // the swell breaking white about its legs
    Canvas foam = p.layer();
    for (int k = 0; k < 3; ++k) {
        p.ball(foam, -34 + k * 30, 70, 7, 2.2, {5, 8, 1, 15}, 0.6);
        p.oval(foam, -40 + k * 30, 74, 3, 0.8, 15);
    }
    p.put(foam, false);
}

void rock_show(Photo& p)  // CHARITY ROCK SHOW
{
    p.grad(0, 100, 0.0, 0.1);
    // beams of light from the rig, the speaker stacks either side
    for (int k = 0; k < 4; ++k) {
        Canvas b = p.layer();
        const double u = -45 + k * 30;
        p.poly(b, {{u - 2, 0}, {u + 2, 0}, {u + 16 - k * 8, 70}, {u - 2 - k * 8, 70}}, {3, 4, 5}, 0.6, 0);
        p.put(b, false);
    }
    Canvas st = p.layer();
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            const double u = side * (p.half() - 12);
            p.box(st, u - 10, 20 + k * 16, u + 10, 35 + k * 16, G, 0.15, 0.1);
            p.oval(st, u, 27.5 + k * 16, 5, 5, 3);
            p.oval(st, u, 27.5 + k * 16, 2, 2, 2);
        }
    p.box(st, -p.half(), 68, p.half(), 74, G, 0.45, 0);
    p.put(st);
    // the drummer behind his kit, sticks up
    Canvas d = p.layer();
    {
        Photo::Pose q;
        q.el_f[0] = -1.6; q.el_f[1] = 6.6; q.ha_f[0] = -2.0; q.ha_f[1] = 7.8;
        q.el_n[0] = 1.6; q.el_n[1] = 5.2; q.ha_n[0] = 2.3; q.ha_n[1] = 5.6;
        Photo::Dress dr;
        dr.top_level = 0.45;
        dr.legs_level = 0.2;
        dr.skin_level = 0.6;
        p.figure(d, 30, 66, 26, q, dr);
        const double hk = 26 / 7.5;
        p.line(d, 30 - 2.0 * hk, 66 - 7.8 * hk, 30 - 1.4 * hk, 66 - 9.0 * hk, 0.6, 15);
        p.line(d, 30 + 2.3 * hk, 66 - 5.6 * hk, 30 + 3.3 * hk, 66 - 6.4 * hk, 0.6, 15);
    }
    p.ball(d, 30, 60, 8, 6.5, G, 0.45);     // the bass drum
    p.oval(d, 30, 60, 4, 3.2, 3);
    p.oval(d, 16, 50, 6, 1.5, 8);          // the cymbals
    p.oval(d, 45, 48, 6, 1.5, 8);
    p.put(d);
    // the guitarist in the spotlight: feet planted wide, the guitar slung low across him
    Photo::Pose q;
    q.head[0] = -0.1; q.head[1] = 6.95;
    q.kn_f[0] = -1.2; q.kn_f[1] = 2.0; q.ft_f[0] = -1.8; q.ft_f[1] = 0.15;
    q.kn_n[0] = 1.2; q.kn_n[1] = 2.0; q.ft_n[0] = 1.8; q.ft_n[1] = 0.15;
    q.el_f[0] = -1.45; q.el_f[1] = 4.9; q.ha_f[0] = -0.3; q.ha_f[1] = 3.9;   // strumming
    q.el_n[0] = 1.6; q.el_n[1] = 4.7; q.ha_n[0] = 2.2; q.ha_n[1] = 5.5;      // on the neck
    Photo::Dress dr;
    dr.top = {3, 4, 5, 8, 1, 15};
    dr.top_level = 0.8;
    dr.legs = kBlueR;
    dr.legs_level = 0.35;
    dr.skin_level = 0.75;
    const double tall = 62, u = -30, v = 72, hk = tall / 7.5;
    Canvas g = p.layer();
    p.ball(g, u - 0.1 * hk, v - 6.6 * hk, 0.6 * hk, 0.75 * hk, {0, 2}, 0.3);  // long hair to the shoulders
    p.figure(g, u, v, tall, q, dr);
    p.put(g);
    Canvas gt = p.layer();
    p.line(gt, u - 0.1 * hk, v - 3.8 * hk, u + 2.9 * hk, v - 5.8 * hk, 0.3 * hk, 3);                 // the neck
    p.box(gt, u + 2.8 * hk, v - 6.3 * hk, u + 3.4 * hk, v - 5.7 * hk, G, 0.2, 0);                    // the head
    p.ball(gt, u - 0.6 * hk, v - 3.3 * hk, 0.95 * hk, 0.75 * hk, kRedR, 0.35);                       // the body
    p.ball(gt, u + 0.1 * hk, v - 3.6 * hk, 0.7 * hk, 0.6 * hk, kRedR, 0.35);
    p.line(gt, u - 1.1 * hk, v - 3.4 * hk, u + 0.4 * hk, v - 3.9 * hk, 0.6, 15);                    // the strings' sheen
    p.ball(gt, u - 0.3 * hk, v - 3.85 * hk, 0.27 * hk, 0.29 * hk, {3, 4, 5, 8, 1}, 0.45);           // the strumming hand over it
    p.ball(gt, u + 2.2 * hk, v - 5.5 * hk, 0.27 * hk, 0.29 * hk, {3, 4, 5, 8, 1}, 0.45);
    p.put(gt);
    p.crowd(74, 17, 0.2, true);
}

void decimal(Photo& p)  // DECIMAL MONEY ARRIVES
{
    p.grad(0, 100, 0.6, 0.4);
    const Sheet medium = medium_font(0);
    // the new coins, big and bright, the seven-sided one in front
    struct Coin { double u, v, r; const char* value; bool seven; };
    const Coin coins[] = {{-48, 38, 22, "10", false}, {40, 34, 20, "2", false}, {-8, 22, 12, "1", false},
                          {10, 62, 28, "50", true}, {-50, 78, 14, "5", false}};
    for (const Coin& k : coins) {
        Canvas l = p.layer();
        if (k.seven) {
            Pts pts;
            for (int e = 0; e < 7; ++e) {
                const double a = -kPi / 2 + 2 * kPi * e / 7;
                pts.push_back({k.u + k.r * std::cos(a), k.v + k.r * 0.9 * std::sin(a)});
            }
            p.poly(l, pts, {3, 5, 8, 1, 15}, 0.65, 0.5);
        } else {
            p.ball(l, k.u, k.v, k.r, k.r * 0.9, k.r < 15 ? Ramp{0, 7, 8, 1} : Ramp{3, 5, 8, 1, 15}, 0.2);
        }
        p.put(l);
        Canvas rim = p.layer();
        p.oval(rim, k.u, k.v, k.r * 0.8, k.r * 0.72, 4);
        p.oval(rim, k.u, k.v, k.r * 0.72, k.r * 0.64, kClear);
        p.put(rim, false);
        const int tw = text_width(medium, 32, k.value, 1);
        stamp_text(p.c, medium, 32, k.value, static_cast<int>(p.X(k.u)) - tw / 2, static_cast<int>(p.Y(k.v)) - 8, 1, kInk);
    }
}

void capitol(Photo& p)  // WATERGATE HEARING
{
    // the white dome bright against a grey sky
    p.grad(0, 100, 0.45, 0.25);
    Canvas b = p.layer();
    // the wings either side with their colonnades: pale columns before dark bays
    p.box(b, -p.half(), 62, p.half(), 86, G, 0.35, 0.05);
    for (double u = -p.half() + 3; u < p.half(); u += 7) p.box(b, u, 65, u + 3.5, 84, G, 0.9, 0.3);
    p.box(b, -p.half(), 60, p.half(), 64, G, 0.85, 0.1);
    p.poly(b, {{-24, 60}, {0, 52}, {24, 60}}, G, 0.8, 0.2);  // the portico's pediment
    // the drum: its ring of columns, the balustrade over them
    p.box(b, -32, 40, 32, 60, G, 0.3, 0.05);
    for (double u = -30; u < 31; u += 5) p.box(b, u, 42, u + 2.5, 60, G, 0.92, 0.4);
    p.box(b, -34, 38, 34, 42, G, 0.85, 0.2);
    // the dome itself, lit from the left, its ribs running up to the lantern
    p.poly(b, {{-28, 38}, {28, 38}, {25, 24}, {16, 12}, {0, 8}, {-16, 12}, {-25, 24}}, G, 0.72, 0.7);
    p.put(b);
    Canvas ribs = p.layer();
    for (int k = -3; k <= 3; ++k) p.line(ribs, k * 7.5, 38, k * 2.2, 9, 0.5, 4);
    for (int k = 0; k < 2; ++k) p.line(ribs, -26 + k * 3, 28 - k * 9, 26 - k * 3, 28 - k * 9, 0.45, 4);
    p.put(ribs, false);
    Canvas top = p.layer();  // the lantern's ring and the statue standing on it
    p.box(top, -5, 2, 5, 9, G, 0.85, 0.4);
    for (int k = 0; k < 3; ++k) p.box(top, -4 + k * 3, 3, -3 + k * 3, 8, {3}, 0, 0);
    p.box(top, -1, -2, 1, 2, G, 0.3, 0);
    p.put(top);
    p.grad(86, 100, 0.35, 0.2);
    // the television cameras turned on it, their men behind them
    for (int side : {-1, 1}) {
        Canvas cam = p.layer();
        const double u = side * (p.half() - 26);
        Photo::Pose q;
        q.facing = -side;
        q.head[0] = -side * 0.2;
        q.el_n[0] = -side * 0.9; q.el_n[1] = 5.0; q.ha_n[0] = -side * 1.6; q.ha_n[1] = 5.6;
        q.el_f[0] = -side * 0.6; q.el_f[1] = 4.8; q.ha_f[0] = -side * 1.5; q.ha_f[1] = 5.2;
        q.sh_f[0] = -0.3; q.sh_n[0] = 0.3;
        Photo::Dress d;
        d.top_level = 0.15;
        d.legs_level = 0.1;
        d.skin_level = 0.6;
        p.figure(cam, u + side * 10, 100, 34, q, d);
        p.box(cam, u - 8, 74, u + 8, 84, G, 0.15);
        p.box(cam, u - 8 * side - 6, 76, u - 8 * side, 82, G, 0.1);  // the lens
        p.ball(cam, u - 3, 71, 4, 3, G, 0.2);
        p.ball(cam, u + 4, 71, 4, 3, G, 0.2);  // the film reels
        p.line(cam, u, 84, u - 7, 100, 1, kInk);
        p.line(cam, u, 84, u + 7, 100, 1, kInk);
        p.line(cam, u, 84, u, 100, 1, kInk);
        p.put(cam);
    }
}

void terminal(Photo& p)  // MORE NORTH SEA GOLD
{
    p.grad(0, 58, 0.9, 0.6);
    p.sea(58, 0.5, 0.3, G, 11);
    // the storage tanks on the shore, round and white, shaded as drums
    Canvas t = p.layer();
    p.poly(t, {{-p.half(), 46}, {p.half(), 50}, {p.half(), 60}, {-p.half(), 60}}, kGreenR, 0.4, 0.1);
    for (int k = 0; k < 5; ++k) {
        const double u = -p.half() + 16 + k * 28;
        Pts drum;
        for (int a = 0; a <= 12; ++a) drum.push_back({u - 11 * std::cos(kPi * a / 12), 50 + 2.5 * std::sin(kPi * a / 12)});
        drum.push_back({u + 11, 30});
        drum.push_back({u - 11, 30});
        p.poly(t, drum, G, 0.75, 0.9);
        p.oval(t, u, 30, 11, 2.5, 15);
        p.line(t, u - 11, 38, u + 11, 38, 0.4, 5);  // the stair round it
    }
    p.put(t);
    // the jetty on its piles running out to the tanker, the loading arms bent over her deck
    Canvas j = p.layer();
    p.box(j, -p.half(), 60, 20, 63, G, 0.35, 0.1);
    for (double u = -p.half() + 6; u < 20; u += 10) p.box(j, u, 63, u + 1.5, 70, G, 0.15, 0);
    p.put(j);
    // the tanker: a long dark hull, the bridge and funnel aft, pipes along her deck
    Canvas sh = p.layer();
    p.poly(sh, {{-70, 68}, {66, 68}, {78, 72}, {68, 84}, {-66, 84}}, {0, 2, 3, 4}, 0.45, 0.3);
    p.poly(sh, {{-70, 68}, {66, 68}, {70, 70}, {-70, 70}}, {8, 1, 15}, 0.8, 0);  // her deck edge
    p.box(sh, -66, 52, -46, 68, G, 0.85, 0.3);                                   // the bridge
    for (int k = 0; k < 4; ++k) p.box(sh, -64 + k * 4.8, 55, -62 + k * 4.8, 58, {2}, 0, 0);
    p.box(sh, -62, 42, -52, 52, kRedR, 0.5, 0.2);                                 // the funnel
    p.box(sh, -62, 42, -52, 45, {kInk}, 0, 0);
    p.put(sh);
    Canvas arms = p.layer();
    for (int k = 0; k < 3; ++k) {
        const double u = -14 + k * 12;
        p.line(arms, u, 60, u + 2, 44, 1.6, 2);
        p.line(arms, u + 2, 44, u + 9, 52, 1.4, 2);
        p.line(arms, u + 9, 52, u + 9, 67, 1.2, 2);
    }
    for (int k = 0; k < 8; ++k) p.line(arms, -40 + k * 12, 67, -30 + k * 12, 67, 0.8, 5);
    p.put(arms, false);
}

void tory(Photo& p)  // WOMAN HEADS TORIES
{
    p.grad(0, 100, 0.7, 0.5);
    // the party's blue backdrop with its banner, flags either side
    Canvas bn = p.layer();
    p.box(bn, -p.half(), 4, p.half(), 18, kBlueR, 0.55, 0);
    for (double u = -p.half() + 8; u < p.half() - 8; u += 12) p.poly(bn, {{u, 8}, {u + 4, 14}, {u + 8, 8}}, {8, 1, 15}, 0.8, 0);
    p.put(bn);
    for (int side : {-1, 1}) {
        Canvas f = p.layer();
        const double u = side * (p.half() - 14);
        p.line(f, u, 100, u, 24, 1, kInk);
        p.flat(f, {{u, 25}, {u - side * 22, 27}, {u - side * 22, 43}, {u, 41}}, kBlue);
        p.line(f, u, 33, u - side * 22, 35, 2.5, 15);
        p.line(f, u - side * 11, 25.5, u - side * 11, 42, 2.5, 15);
        p.line(f, u, 33, u - side * 22, 35, 1, kRed);
        p.line(f, u - side * 11, 25.5, u - side * 11, 42, 1, kRed);
        p.put(f);
    }
    // her hair set in a full wave swept up and back from the brow, behind the head
    Canvas hair = p.layer();
    p.poly(hair, {{-14, 42}, {-18, 30}, {-15, 18}, {-4, 11}, {9, 12}, {17, 18}, {19, 30}, {15, 42}, {10, 36}, {-10, 36}}, {2, 3, 4, 5, 8}, 0.5, 0.5);
    p.put(hair);
    Canvas w = p.layer();
    // the suit's shoulders with their lapels, the blouse's bow, the neck, the face
    p.poly(w, {{-40, 100}, {-36, 70}, {-12, 60}, {12, 60}, {36, 70}, {40, 100}}, kBlueR, 0.55, 0.3);
    p.poly(w, {{-12, 60}, {-4, 62}, {-2, 90}, {-14, 72}}, kBlueR, 0.35, 0);
    p.poly(w, {{12, 60}, {4, 62}, {2, 90}, {14, 72}}, kBlueR, 0.75, 0);
    p.poly(w, {{-4, 62}, {4, 62}, {2, 90}, {-2, 90}}, {5, 8, 1, 15}, 0.8, 0);
    p.box(w, -4.5, 50, 4.5, 62, {3, 4, 5, 8, 1}, 0.6, 0.2);
    p.put(w);
    Canvas face = p.layer();
    p.face(face, 0, 38, 11, 14.5, true);
    p.put(face);
    Canvas top = p.layer();  // the wave over the brow
    p.poly(top, {{-13, 30}, {-12, 22}, {-4, 16}, {8, 16}, {14, 22}, {13, 30}, {6, 24}, {-4, 24}}, {2, 3, 4, 5, 8}, 0.65, 0.5);
    p.put(top);
    Canvas bow = p.layer();
    p.poly(bow, {{0, 64}, {-8, 59}, {-8, 69}}, {8, 1, 15}, 0.85, 0);
    p.poly(bow, {{0, 64}, {8, 59}, {8, 69}}, {8, 1, 15}, 0.85, 0);
    p.put(bow);
    Canvas pearls = p.layer();
    for (int k = 0; k < 7; ++k) p.oval(pearls, -6 + k * 2, 56.5 + 0.2 * (k - 3) * (k - 3), 0.9, 0.9, 15);
    p.put(pearls, false);
    // a raised hand, waving to the hall
    Canvas hand = p.layer();
    p.line(hand, 32, 76, 44, 46, 7, 11);
    p.line(hand, 44, 46, 46, 34, 6, 11);
    p.ball(hand, 46, 29, 4, 5, {3, 4, 5, 8, 1}, 0.35);
    p.put(hand);
    // the lectern before her with its microphones
    Canvas lec = p.layer();
    p.poly(lec, {{-26, 100}, {-22, 88}, {22, 88}, {26, 100}}, G, 0.25, 0.2);
    p.box(lec, -26, 86, 26, 89, G, 0.4, 0);
    for (int side : {-1, 1}) {
        p.line(lec, side * 5, 87, side * 9, 74, 0.8, kInk);
        p.ball(lec, side * 9, 72, 1.8, 2.6, G, 0.3);
    }
    p.put(lec);
}

void viking(Photo& p)  // VIKING ON MARS
{
    p.grad(0, 55, 0.7, 0.5, {0, 7, 8, 1});
    // the rusty plain strewn with rocks
    for (int py = static_cast<int>(p.Y(55)); py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) p.set(px, py, ramp_at(px, py, {0, 7, 8}, 0.55 - 0.25 * (py - p.Y(55)) / (p.h * 0.45) + 0.15 * h01(px / 2, py / 2)));
    Canvas rocks = p.layer();
    for (int k = 0; k < 16; ++k) {
        const double v = 60 + h01(k, 2) * 38, r = 1.5 + (v - 55) * 0.12 * h01(k, 5);
        p.ball(rocks, -p.half() + h01(k, 1) * 2 * p.half(), v, r * 1.4, r, {0, 7, 8}, 0.1);
    }
    p.put(rocks);
    // the lander: a six-sided body on three legs, the dish, the arm, the mast
    Canvas l = p.layer();
    p.line(l, -20, 60, -34, 80, 2, 5);
    p.line(l, 12, 60, 26, 80, 2, 5);
    p.line(l, -4, 62, -4, 84, 2, 5);
    for (double u : {-34.0, 26.0, -4.0}) p.oval(l, u, 81 + (u == -4 ? 3 : 0), 5, 1.8, 8);
    p.poly(l, {{-26, 50}, {18, 50}, {22, 58}, {14, 64}, {-22, 64}, {-30, 58}}, G, 0.75, 0.3);
    p.box(l, -20, 40, -10, 50, G, 0.6);  // the power units
    p.box(l, 4, 42, 12, 50, G, 0.55);
    p.line(l, 0, 50, 4, 18, 1.2, 3);  // the mast and the dish
    p.ball(l, 4, 16, 11, 3.5, {4, 5, 8, 1, 15}, 0.3);
    p.line(l, 18, 56, 38, 66, 1.2, 3);  // the sampling arm
    p.line(l, -18, 40, -22, 28, 1, 3);  // the camera
    p.box(l, -25, 24, -19, 28, G, 0.4);
    p.put(l);
}

void heatwave(Photo& p)  // HEATWAVE GRIPS BRITAIN
{
    p.grad(0, 58, 0.95, 0.7);
    Canvas sun = p.layer();
    for (int k = 0; k < 16; ++k) {
        const double a = 2 * kPi * k / 16;
        p.line(sun, 30 + 14 * std::cos(a), 20 + 14 * std::sin(a), 30 + 22 * std::cos(a), 20 + 22 * std::sin(a), 1.5, 15);
    }
    p.ball(sun, 30, 20, 11, 11, {1, 15}, 0.8);
    p.put(sun, false);
    // the dried-up reservoir: the mud baked into plates split by dark cracks, wider towards us
    {
        std::vector<std::pair<double, double>> seeds;
        for (int k = 0; k < 90; ++k) seeds.push_back({h01(k, 41) * 2.4 - 1.2, h01(41, k) * 1.1});
        const int y0 = static_cast<int>(p.Y(58));
        for (int py = y0; py < p.y + p.h; ++py) {
            const double t = (py - y0 + 1.0) / (p.y + p.h - y0);   // 0 far .. 1 near
            const double depth = 0.12 + 0.88 * t;                  // perspective: plates grow towards us
            for (int px = p.x; px < p.x + p.w; ++px) {
                const double a = (px - p.X(0)) / (p.w / 2.0) / (0.3 + 1.2 * depth), b = std::pow(t, 0.5);
                double d1 = 9, d2 = 9;
                int near = 0;
                for (size_t k = 0; k < seeds.size(); ++k) {
                    const double da = (a - seeds[k].first) * 3.0, db = (b - seeds[k].second) * 6;
                    const double d = da * da + db * db;
                    if (d < d1) {
                        d2 = d1;
                        d1 = d;
                        near = static_cast<int>(k);
                    } else if (d < d2) {
                        d2 = d;
                    }
                }
                const double edge = std::sqrt(d2) - std::sqrt(d1);
                const double level = 0.78 - 0.25 * t + 0.12 * (h01(near, 3) - 0.5);
                p.set(px, py, edge < 0.035 + 0.05 * t ? (t > 0.5 ? 2 : 3) : ramp_at(px, py, G, level + 0.1 * std::min(1.0, edge * 2)));
            }
        }
    }
    // a rowing boat stranded on the mud, its planks dry
    Canvas boat = p.layer();
    p.poly(boat, {{-70, 82}, {-20, 78}, {-10, 74}, {-22, 88}, {-62, 91}}, G, 0.3, 0.3);
    p.poly(boat, {{-70, 82}, {-20, 78}, {-10, 74}, {-22, 80}, {-60, 84}}, G, 0.6, 0.2);
    p.put(boat);
    Canvas planks = p.layer();
    p.line(planks, -66, 86, -18, 82, 0.5, 2);
    p.line(planks, -40, 81, -40, 86, 1.2, 3);
    p.put(planks, false);
    // the thermometer at the top of its scale
    Canvas th = p.layer();
    const double tu = -p.half() + 12;
    p.box(th, tu - 4, 6, tu + 4, 56, {1, 15}, 0.9, 0);
    p.box(th, tu - 1, 9, tu + 1, 50, {kRed}, 0, 0);
    p.ball(th, tu, 52, 4, 4, {0, 7, 8}, 0.4);
    for (int k = 0; k < 8; ++k) p.line(th, tu + 1.5, 12 + k * 5, tu + 3.5, 12 + k * 5, 0.5, kInk);
    p.put(th);
}

void oil_beach(Photo& p)  // MORE OIL HITS FRANCE
{
    p.grad(0, 50, 0.75, 0.55);
    p.sea(50, 0.2, 0.05, {0, 2, 3, 4}, 5);  // the black tide
    // the beach, the oil along its edge, the lighthouse on the point
    Canvas b = p.layer();
    p.poly(b, {{-p.half(), 70}, {p.half(), 86}, {p.half(), 100}, {-p.half(), 100}}, G, 0.75, 0.1);
    p.put(b, false);
    Canvas o = p.layer();
    for (int k = 0; k < 12; ++k) p.oval(o, -p.half() + k * p.half() / 6, 72 + k * 1.3 + 2 * h01(k, 1), 10, 2.2, kInk);
    p.put(o, false);
    Canvas lh = p.layer();
    p.poly(lh, {{-p.half(), 50}, {-p.half() + 30, 46}, {-p.half() + 44, 58}, {-p.half(), 62}}, G, 0.3, 0.2);
    p.poly(lh, {{-p.half() + 16, 46}, {-p.half() + 24, 46}, {-p.half() + 22, 14}, {-p.half() + 18, 14}}, G, 0.9, 0.3);
    p.box(lh, -p.half() + 18, 22, -p.half() + 22, 28, {kRed}, 0, 0);
    p.box(lh, -p.half() + 16, 8, -p.half() + 24, 14, G, 0.2);
    p.poly(lh, {{-p.half() + 16, 8}, {-p.half() + 20, 4}, {-p.half() + 24, 8}}, G, 0.1);
    p.put(lh);
    // a worker in oilskins bent over his shovel, lifting the black tar off the sand into a drum
    Photo::Pose q;
    q.facing = 1;
    q.head[0] = 2.0; q.head[1] = 6.2; q.neck[0] = 1.6; q.neck[1] = 5.75;
    q.sh_f[0] = 1.15; q.sh_n[0] = 1.3; q.sh_f[1] = 5.55; q.sh_n[1] = 5.5;
    q.hip_f[0] = -0.1; q.hip_n[0] = 0.0; q.hip_f[1] = q.hip_n[1] = 3.7;
    q.kn_n[0] = 1.1; q.kn_n[1] = 1.9; q.ft_n[0] = 1.2; q.ft_n[1] = 0.15;
    q.kn_f[0] = -0.7; q.kn_f[1] = 1.9; q.ft_f[0] = -1.3; q.ft_f[1] = 0.15;
    q.el_f[0] = 1.3; q.el_f[1] = 4.3; q.ha_f[0] = 1.2; q.ha_f[1] = 5.0;
    q.el_n[0] = 2.2; q.el_n[1] = 4.0; q.ha_n[0] = 2.7; q.ha_n[1] = 3.1;
    q.arms_front = false;
    Photo::Dress d;
    d.top = {3, 4, 5, 8, 1, 15};
    d.top_level = 0.85;
    d.legs = {3, 4, 5, 8, 1, 15};
    d.legs_level = 0.75;
    d.hair = -1;
    d.bulk = 1.1;
    const double tall = 62, u = 14, v = 97, hk = tall / 7.5;
    Canvas m = p.layer();
    // the drum he fills, the shovel's shaft from his hands to the blade in the tar
    p.box(m, u + 4.2 * hk, v - 2.4 * hk, u + 6.0 * hk, v, G, 0.2, 0.3);
    p.box(m, u + 4.2 * hk, v - 2.4 * hk, u + 6.0 * hk, v - 2.0 * hk, {0}, 0, 0);
    p.figure(m, u, v, tall, q, d);
    p.line(m, u + 0.8 * hk, v - 5.6 * hk, u + 3.6 * hk, v - 0.6 * hk, 0.22 * hk, 3);
    p.poly(m, {{u + 3.2 * hk, v - 0.7 * hk}, {u + 4.2 * hk, v - 0.9 * hk}, {u + 4.3 * hk, v - 0.3 * hk}, {u + 3.4 * hk, v - 0.1 * hk}}, {0, 2}, 0.3, 0);
    // the sou'wester on his head, its brim down over the neck
    const double hu = u + q.head[0] * hk, hv = v - q.head[1] * hk;
    p.ball(m, hu, hv - 0.3 * hk, 0.55 * hk, 0.42 * hk, {3, 4, 5, 8, 1}, 0.5);
    p.line(m, hu - 0.8 * hk, hv + 0.15 * hk, hu + 0.6 * hk, hv - 0.05 * hk, 0.2 * hk, 4);
    p.put(m);
    // a seabird fouled with oil on the sand
    Canvas bd = p.layer();
    p.ball(bd, -34, 91, 7, 4, {0, 2, 3}, 0.2);
    p.ball(bd, -27, 86, 2.6, 2.6, {0, 2, 3}, 0.2);
    p.poly(bd, {{-25, 86}, {-20, 87}, {-25, 88}}, {3}, 0, 0);
    p.poly(bd, {{-40, 90}, {-48, 84}, {-36, 88}}, {0, 2}, 0.3, 0);
    p.put(bd);
}

void angkor(Photo& p)  // CAMBODIA FALLS
{
    // a hazy dawn behind the temple, its moat still before it
    const double water = 70;
    p.grad(0, water, 0.55, 0.9);
    // the smoke of the fighting rising behind
    Canvas sm = p.layer();
    for (int col : {-1, 1})
        for (int k = 0; k < 9; ++k) p.ball(sm, col * (62 + k * 2) + 3 * std::sin(k), 62 - k * 7, 5 + k * 1.1, 4 + k * 0.7, {2, 3, 4, 5}, 0.1);
    p.put(sm, false);
    // the temple dark against the light: galleries on their terraces, five towers shaped like lotus buds
    Canvas t = p.layer();
    p.box(t, -86, 60, 86, water, G, 0.18, 0.05);
    p.box(t, -70, 52, 70, 60, G, 0.22, 0.05);
    p.box(t, -48, 44, 48, 52, G, 0.25, 0.05);
    for (int k = 0; k < 14; ++k) p.box(t, -82 + k * 12, 62, -78 + k * 12, 68, {2}, 0, 0);  // the galleries' openings
    auto tower = [&](double u, double foot, double top, double wd) {
        Pts pts;
        for (int k = 0; k <= 16; ++k) {
            const double s2 = k / 16.0;  // 0 at the top .. 1 at the foot
            const double w = wd * std::pow(std::sin(kPi * (0.08 + 0.62 * s2)), 1.3) * (0.75 + 0.25 * s2);
            pts.push_back({u - w, top + (foot - top) * s2});
        }
        for (int k = 16; k >= 0; --k) {
            const double s2 = k / 16.0;
            const double w = wd * std::pow(std::sin(kPi * (0.08 + 0.62 * s2)), 1.3) * (0.75 + 0.25 * s2);
            pts.push_back({u + w, top + (foot - top) * s2});
        }
        p.poly(t, pts, G, 0.22, 0.25);
        for (int k = 1; k < 6; ++k) {
            const double s2 = k / 6.0, w = wd * std::pow(std::sin(kPi * (0.08 + 0.62 * s2)), 1.3) * (0.75 + 0.25 * s2);
            p.line(t, u - w * 0.9, top + (foot - top) * s2, u + w * 0.9, top + (foot - top) * s2, 0.6, 4);  // the tiers
        }
    };
    tower(-58, 54, 30, 8);
    tower(58, 54, 30, 8);
    tower(-30, 46, 20, 9);
    tower(30, 46, 20, 9);
    tower(0, 46, 4, 12);
    p.put(t);
    // its reflection in the moat, darker and broken by ripples
    const int wy = static_cast<int>(p.Y(water));
    for (int py = wy; py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px) {
            const int sy = 2 * wy - py - 1, sx = px + static_cast<int>(std::round(1.5 * std::sin(py * 1.3)));
            const bool temple = p.in(sx, sy) && t.at(sx, sy) != kClear;
            const double sky = 0.9 - 0.35 * (wy - sy) / std::max(1.0, p.Y(water) - p.y);
            p.set(px, py, ramp_at(px, py, G, temple ? 0.08 : sky - 0.2 - 0.1 * ((py + px / 7) % 5 == 0)));
        }
    // palms before it
    Canvas palm = p.layer();
    for (double u : {-p.half() + 10, p.half() - 14}) {
        p.line(palm, u, 100, u + 3, 44, 1.6, kInk);
        for (int k = 0; k < 7; ++k) {
            const double a = kPi * (0.05 + 0.9 * k / 6);
            p.line(palm, u + 3, 44, u + 3 - 15 * std::cos(a), 44 - 7 * std::sin(a) + 7, 1.5, kInk);
        }
    }
    p.put(palm, false);
}

void shipyard(Photo& p)  // POLISH WORKERS STRIKE
{
    p.grad(0, 100, 0.75, 0.5);
    // the cranes of the yard behind the gate: lattice towers and long jibs
    Canvas cr = p.layer();
    for (int k = 0; k < 3; ++k) {
        const double u = -56 + k * 50, top = 8 + k * 5, jib = top + 2;
        p.line(cr, u - 3, 66, u - 2, top, 1.4, 3);
        p.line(cr, u + 3, 66, u + 2, top, 1.4, 3);
        for (double v = top + 4; v < 66; v += 6) p.line(cr, u - 3, v, u + 3, v + 5, 0.6, 3);
        p.line(cr, u - 12, jib, u + 34, jib, 2.0, 3);
        p.line(cr, u, top - 5, u + 30, jib, 0.6, 3);
        p.line(cr, u, top - 5, u - 12, jib, 0.6, 3);
        p.box(cr, u - 12, jib, u - 6, jib + 5, G, 0.2, 0);  // the counterweight
        p.line(cr, u + 26, jib, u + 26, jib + 18, 0.4, 3);
    }
    p.put(cr, false);
    // the gate with its banner and flowers
    Canvas g = p.layer();
    p.box(g, -p.half(), 46, -30, 80, G, 0.55, 0.1);
    p.box(g, 30, 46, p.half(), 80, G, 0.55, 0.1);
    p.box(g, -34, 42, -28, 80, G, 0.4, 0.1);
    p.box(g, 28, 42, 34, 80, G, 0.4, 0.1);
    p.put(g);
    Canvas bn = p.layer();
    p.box(bn, -28, 46, 28, 51, {15}, 0, 0);
    p.box(bn, -28, 51, 28, 56, {kRed}, 0, 0);
    for (int k = 0; k < 6; ++k) p.oval(bn, -26 + k * 10, 59.5, 2.2, 2.2, k % 2 ? kRed : 15);
    p.put(bn);
    Canvas bars = p.layer();  // the shut iron gate under the banner
    for (double u = -26; u <= 26; u += 5) p.line(bars, u, 62, u, 80, 0.9, 2);
    p.line(bars, -28, 64, 28, 64, 1.2, 2);
    p.put(bars, false);
    // the strikers up on the wall either side, fists raised, one waving the national flag
    const double spots[6] = {-p.half() + 10, -70, -44, 44, 70, p.half() - 10};
    for (int k = 0; k < 6; ++k) {
        Canvas m = p.layer();
        Photo::Pose q;
        if (k % 2 == 0) {
            q.el_n[0] = 1.5; q.el_n[1] = 6.9; q.ha_n[0] = 1.4; q.ha_n[1] = 8.3;
        }
        if (k == 3) {
            q.el_f[0] = -1.5; q.el_f[1] = 7.0; q.ha_f[0] = -1.2; q.ha_f[1] = 8.4;
        }
        Photo::Dress d;
        d.top_level = 0.15 + 0.12 * (k % 3);
        d.legs_level = 0.2;
        d.skin_level = 0.7;
        const double tall = 32, u = spots[k], v = 47, hk = tall / 7.5;
        p.figure(m, u, v, tall, q, d);
        if (k == 3) {
            const double fu = u - 1.2 * hk, fv = v - 8.4 * hk;
            p.line(m, fu, fv + 3, fu, fv - 9, 0.8, kInk);
            p.flat(m, {{fu, fv - 9}, {fu - 20, fv - 7}, {fu - 20, fv - 2}, {fu, fv - 4}}, 15);
            p.flat(m, {{fu, fv - 4}, {fu - 20, fv - 2}, {fu - 20, fv + 3}, {fu, fv + 1}}, kRed);
        }
        p.put(m);
    }
    p.crowd(74, 23, 0.3, true);
}

void princess(Photo& p)  // A NEW PRINCESS
{
    p.grad(0, 100, 0.3, 0.15);
    // the palace's tall windows behind her
    Canvas win = p.layer();
    for (int k = -2; k <= 2; ++k)
        if (k != 0) {
            const double u = k * 34;
            p.box(win, u - 8, 14, u + 8, 70, G, 0.5, 0.3);
            p.oval(win, u, 14, 8, 6, 5);
            p.line(win, u, 10, u, 70, 0.6, 3);
            p.line(win, u - 8, 40, u + 8, 40, 0.6, 3);
        }
    p.put(win);
    // the veil falling from her tiara over her shoulders
    Canvas v = p.layer();
    p.poly(v, {{-30, 100}, {-24, 44}, {-12, 22}, {12, 22}, {24, 44}, {30, 100}}, {4, 5, 8, 1}, 0.6, 0.3);
    p.put(v);
    // the gown, the neck, the face
    Canvas b = p.layer();
    p.poly(b, {{-30, 100}, {-20, 70}, {-8, 62}, {8, 62}, {20, 70}, {30, 100}}, {8, 1, 15}, 0.85, 0.3);
    for (int side : {-1, 1}) p.ball(b, side * 19, 71, 10, 9, {5, 8, 1, 15}, 0.45);  // the full puffed sleeves
    p.poly(b, {{-8, 62}, {8, 62}, {4, 70}, {-4, 70}}, {5, 8, 1, 15}, 0.5, 0);  // the ruffled neckline's shadow
    p.poly(b, {{-4, 54}, {4, 54}, {5, 64}, {0, 68}, {-5, 64}}, {5, 8, 1}, 0.75, 0.1);
    p.put(b);
    Canvas fc = p.layer();
    p.face(fc, 0, 42, 9, 12, true);
    p.put(fc);
    // the fair hair in a short cut, the tiara on it
    Canvas hair = p.layer();
    p.poly(hair, {{-11, 46}, {-13, 34}, {-7, 26}, {4, 25}, {12, 30}, {12, 46}, {9, 36}, {2, 32}, {-4, 36}, {-9, 38}}, {3, 4, 5, 8}, 0.75, 0.4);
    p.put(hair);
    Canvas f = p.layer();
    p.line(f, -9, 28, 9, 28, 1, 15);
    for (int k = 0; k < 5; ++k) p.line(f, -8 + k * 4, 28, -8 + k * 4, 25 - (k == 2 ? 3 : k % 2), 1, 15);
    p.put(f, false);
    // the bouquet of roses and leaves at her waist
    Canvas bq = p.layer();
    for (int k = 0; k < 5; ++k) p.ball(bq, -9 + k * 4.5, 84 + (k % 2) * 4, 3, 4, kGreenR, 0.2);
    for (int k = 0; k < 7; ++k) p.ball(bq, -7 + (k % 4) * 4.5, 78 + (k / 4) * 4, 2.8, 2.8, k % 3 ? kRedR : Ramp{8, 1, 15}, 0.35);
    p.put(bq);
    // the coronet in the corner, as the paper prints it over royal news
    Canvas cr = p.layer();
    const double cu = p.half() - 14;
    p.poly(cr, {{cu - 10, 24}, {cu - 10, 10}, {cu - 5, 16}, {cu, 6}, {cu + 5, 16}, {cu + 10, 10}, {cu + 10, 24}}, {0, 7, 8}, 0.55);
    for (int k = -1; k <= 1; ++k) p.oval(cr, cu + k * 6, 20, 1.4, 1.4, 15);
    p.put(cr);
}

void phones(Photo& p)  // PHONE SALES INCREASE
{
    p.grad(0, 100, 0.8, 0.55);
    // the shop's shelves of new push-button telephones, a price ticket on each
    for (int row = 0; row < 2; ++row) {
        Canvas sh = p.layer();
        const double v = 40 + row * 40;
        p.box(sh, -p.half(), v, p.half(), v + 4, G, 0.35, 0);
        for (double u = -p.half() + 6; u < p.half() - 18; u += 30) {
            const bool red = static_cast<int>(u + row * 3) % 2 == 0;
            const Ramp r = red ? kRedR : Ramp{3, 5, 8, 1, 15};
            p.poly(sh, {{u, v}, {u + 3, v - 16}, {u + 21, v - 16}, {u + 24, v}}, r, 0.6);
            p.poly(sh, {{u + 1, v - 17}, {u + 23, v - 17}, {u + 21, v - 22}, {u + 3, v - 22}}, r, 0.45);
            for (int k = 0; k < 9; ++k) p.box(sh, u + 7 + (k % 3) * 3.6, v - 13 + (k / 3) * 3.4, u + 9 + (k % 3) * 3.6, v - 11 + (k / 3) * 3.4, {15}, 0, 0);
            p.box(sh, u + 16, v - 4, u + 26, v + 2, {15}, 0, 0);
        }
        p.put(sh);
    }
    // the sales arrow climbing across the window
    Canvas a = p.layer();
    p.line(a, -p.half() + 8, 96, p.half() - 16, 8, 3, kGreen);
    p.poly(a, {{p.half() - 6, 2}, {p.half() - 10, 16}, {p.half() - 22, 6}}, kGreenR, 0.3, 0);
    p.put(a);
}

void yachts(Photo& p)  // AUSTRALIA TAKES CUP
{
    p.grad(0, 60, 0.75, 0.55);
    p.sea(60, 0.5, 0.25, kBlueR, 2);
    // a racing yacht heeled hard over under a full mainsail and genoa, her crew along the windward rail;
    // points in her own frame (u along the hull towards the bow, v up the mast), tipped by the heel
    auto yacht = [&](double u0, double v0, double size, double heel, const Ramp& hull, bool crew) {
        auto P = [&](double a, double b) {  // a along the hull, b up the mast, in hull lengths
            return std::pair<double, double>{u0 + size * (a * std::cos(heel * 0.3) + b * std::sin(heel)), v0 - size * (b * std::cos(heel) - a * 0.02)};
        };
        auto poly = [&](Canvas& l, std::initializer_list<std::pair<double, double>> pts, const Ramp& r, double level, double tilt) {
            Pts out;
            for (auto [a, b] : pts) out.push_back(P(a, b));
            p.poly(l, out, r, level, tilt);
        };
        Canvas y = p.layer();
        poly(y, {{0.02, 0.08}, {0.02, 1.25}, {0.42, 0.1}}, {4, 5, 8, 1, 15}, 0.8, 0.5);     // the genoa, before the mast
        poly(y, {{-0.02, 0.1}, {-0.02, 1.35}, {-0.46, 0.12}}, {4, 5, 8, 1, 15}, 0.88, 0.4);  // the mainsail
        p.put(y);
        Canvas seams = p.layer();
        for (int k = 1; k < 5; ++k) {
            const double t = k / 5.0;
            const auto m0 = P(-0.02, 0.1 + 1.25 * t), m1 = P(-0.46 * (1 - t), 0.12 + 1.23 * t);
            p.line(seams, m0.first, m0.second, m1.first, m1.second, 0.35, 5);
        }
        p.put(seams, false);
        Canvas h = p.layer();
        const auto mb = P(0, 0.06), mt = P(0, 1.38);
        p.line(h, mb.first, mb.second, mt.first, mt.second, std::max(0.8, size * 0.012), 2);  // the mast
        poly(h, {{-0.5, 0.06}, {0.55, 0.08}, {0.42, -0.04}, {-0.44, -0.05}}, hull, 0.55, 0.2);      // the hull
        poly(h, {{-0.5, 0.06}, {0.55, 0.08}, {0.54, 0.05}, {-0.49, 0.03}}, {8, 1, 15}, 0.9, 0);     // her sheer line
        if (crew)
            for (int k = 0; k < 5; ++k) {  // heads and shoulders along the rail
                const auto c = P(-0.3 + k * 0.09, 0.1);
                p.ball(h, c.first, c.second - size * 0.012, size * 0.02, size * 0.022, G, 0.2);
                p.ball(h, c.first, c.second - size * 0.05, size * 0.014, size * 0.016, {3, 4, 5, 8, 1}, 0.45);
            }
        p.put(h);
        Canvas foam = p.layer();
        const auto bow = P(0.55, 0.0);
        for (int k = 0; k < 7; ++k) p.oval(foam, bow.first - k * size * 0.13, bow.second + 1 + (k % 2), size * (0.07 - k * 0.006), size * 0.012, k % 2 ? 1 : 15);
        p.put(foam, false);
    };
    yacht(-p.half() * 0.45, 63, 44, 0.2, G, false);         // her rival behind
    yacht(p.half() * 0.25, 82, 74, 0.32, kGreenR, true);     // the winner, close
    // the cup, a tall silver ewer, in the corner
    Canvas c = p.layer();
    const double cu = -p.half() + 14;
    p.poly(c, {{cu - 8, 8}, {cu + 8, 8}, {cu + 5, 22}, {cu + 2, 26}, {cu + 2, 34}, {cu + 6, 38}, {cu - 6, 38}, {cu - 2, 34}, {cu - 2, 26}, {cu - 5, 22}},
           {3, 5, 8, 1, 15}, 0.65, 0.5);
    p.box(c, cu - 8, 38, cu + 8, 44, G, 0.2);
    p.put(c);
}

void glasshouse(Photo& p)  // GREENHOUSE EFFECT SHINES
{
    p.grad(0, 70, 0.9, 0.65);
    Canvas sun = p.layer();
    for (int k = 0; k < 12; ++k) {
        const double a = 2 * kPi * k / 12;
        p.line(sun, -p.half() + 22 + 12 * std::cos(a), 18 + 12 * std::sin(a), -p.half() + 22 + 19 * std::cos(a), 18 + 19 * std::sin(a), 1.3, 15);
    }
    p.ball(sun, -p.half() + 22, 18, 9, 9, {1, 15}, 0.8);
    p.put(sun, false);
    p.grad(70, 100, 0.4, 0.2, kGreenR);
    // the glasshouse seen from a corner: its gable end towards us, the long side running back,
    // tomato plants heavy with fruit behind the glass, the panes flashing in the sun
    const double u0 = -p.half() * 0.55, W = 54, base = 92, wall = 28, apex = 48;
    const double ou = 96, ov = -20;  // the long side's run back
    auto at = [&](double a, double h, double d) { return std::pair<double, double>{u0 + a + d * ou, base - h + d * ov}; };
    const Pts gable = {at(0, 0, 0), at(W, 0, 0), at(W, wall, 0), at(W / 2, apex, 0), at(0, wall, 0)};
    const Pts side = {at(W, 0, 0), at(W, 0, 1), at(W, wall, 1), at(W, wall, 0)};
    const Pts roof = {at(W, wall, 0), at(W, wall, 1), at(W / 2, apex, 1), at(W / 2, apex, 0)};
    Canvas in = p.layer();  // what shows through: the far glass dim, the plants, the red fruit
    p.poly(in, side, G, 0.35, 0.1);
    p.poly(in, gable, G, 0.3, 0.1);
    for (int k = 0; k < 7; ++k) {
        const auto c = at(W * 0.8, 12, 0.1 + k * 0.13);
        p.ball(in, c.first, c.second, 6.5, 10, kGreenR, 0.05);
        for (int f = 0; f < 3; ++f) p.oval(in, c.first - 3 + f * 3, c.second - 4 + (f % 2) * 6, 1.5, 1.5, kRed);
    }
    for (int k = 0; k < 3; ++k) {
        const auto c = at(W * (0.2 + k * 0.3), 12, 0.05);
        p.ball(in, c.first, c.second, 6, 9, kGreenR, 0.1);
        p.oval(in, c.first + 1, c.second - 2, 1.5, 1.5, kRed);
    }
    p.put(in, false);
    // the glass over them: half its pixels pale, so the plants show through
    Canvas glass = p.layer();
    p.poly(glass, side, {5, 8, 1, 15}, 0.75, 0.3);
    p.poly(glass, gable, {5, 8, 1, 15}, 0.65, 0.3);
    for (int py = p.y; py < p.y + p.h; ++py)
        for (int px = p.x; px < p.x + p.w; ++px)
            if (glass.at(px, py) != kClear && (px + py) % 2 == 0) p.c.set(px, py, glass.at(px, py));
    Canvas top = p.layer();
    p.poly(top, roof, {5, 8, 1, 15}, 0.9, 0.4);  // the roof catches the sky
    p.put(top, false);
    // the frame: glazing bars, ridge, eaves and corner posts; a low brick wall along the foot
    Canvas bars = p.layer();
    auto bar = [&](std::pair<double, double> a0, std::pair<double, double> a1, double wd) { p.line(bars, a0.first, a0.second, a1.first, a1.second, wd, 2); };
    for (int k = 0; k <= 8; ++k) {
        const double d = k / 8.0;
        bar(at(W, 6, d), at(W, wall, d), 0.5);
        bar(at(W, wall, d), at(W / 2, apex, d), 0.5);
    }
    for (int k = 1; k < 4; ++k) {
        const double a = W * k / 4, h = a < W / 2 ? wall + (apex - wall) * a / (W / 2) : wall + (apex - wall) * (W - a) / (W / 2);
        bar(at(a, 6, 0), at(a, h, 0), 0.5);
    }
    bar(at(0, wall, 0), at(W / 2, apex, 0), 0.9);
    bar(at(W / 2, apex, 0), at(W, wall, 0), 0.9);
    bar(at(W / 2, apex, 0), at(W / 2, apex, 1), 0.9);
    bar(at(W, wall, 0), at(W, wall, 1), 0.9);
    bar(at(0, wall, 0), at(W, wall, 0), 0.7);
    bar(at(0, 0, 0), at(0, wall, 0), 1.0);
    bar(at(W, 0, 0), at(W, wall, 0), 1.0);
    p.put(bars, false);
    Canvas brick = p.layer();
    p.poly(brick, {at(0, 0, 0), at(W, 0, 0), at(W, 6, 0), at(0, 6, 0)}, kRedR, 0.3, 0.2);
    p.poly(brick, {at(W, 0, 0), at(W, 0, 1), at(W, 6, 1), at(W, 6, 0)}, kRedR, 0.18, 0.2);
    p.poly(brick, {at(W * 0.35, 6, 0), at(W * 0.65, 6, 0), at(W * 0.65, 30, 0), at(W * 0.35, 30, 0)}, G, 0.3, 0.2);  // the door
    p.put(brick);
    Canvas glint = p.layer();
    for (int k = 0; k < 3; ++k) {
        const auto g0 = at(W * 0.85, wall + 3, 0.2 + k * 0.25), g1 = at(W * 0.6, apex - 4, 0.26 + k * 0.25);
        p.line(glint, g0.first, g0.second, g1.first, g1.second, 1.0, 15);
    }
    for (int k = 0; k < 2; ++k) {
        const auto g0 = at(W, 9, 0.3 + k * 0.35), g1 = at(W, 22, 0.38 + k * 0.35);
        p.line(glint, g0.first, g0.second, g1.first, g1.second, 0.8, 15);
    }
    p.put(glint, false);
}

void colliery(Photo& p)  // PIT STRIKE BEGINS
{
    p.grad(0, 100, 0.6, 0.4);
    // the winding tower with its wheels, the engine house, a slag heap
    Canvas t = p.layer();
    p.poly(t, {{-p.half(), 60}, {-p.half() + 40, 36}, {-p.half() + 80, 60}}, G, 0.15, 0.1);
    p.box(t, 20, 36, p.half(), 64, kRedR, 0.4, 0.1);
    p.poly(t, {{18, 36}, {p.half() / 2 + 26, 26}, {p.half() + 2, 36}}, G, 0.25, 0.1);
    p.line(t, -14, 64, -4, 14, 2, 2);
    p.line(t, 14, 64, 4, 14, 2, 2);
    p.line(t, -10, 44, 10, 44, 1.2, 2);
    p.line(t, -7, 30, 7, 30, 1.2, 2);
    p.line(t, 0, 14, 40, 50, 1.6, 2);  // the back stay
    p.put(t);
    Canvas wh = p.layer();
    for (int k = 0; k < 2; ++k) {
        const double u = -4 + k * 8;
        for (int a = 0; a < 60; ++a) p.oval(wh, u + 8 * std::cos(a * kPi / 30), 12 + 8 * std::sin(a * kPi / 30), 0.8, 0.8, 2);
        for (int a = 0; a < 4; ++a) p.line(wh, u - 8 * std::cos(a * kPi / 4), 12 - 8 * std::sin(a * kPi / 4), u + 8 * std::cos(a * kPi / 4), 12 + 8 * std::sin(a * kPi / 4), 0.5, 2);
    }
    p.put(wh, false);
    p.grad(64, 100, 0.35, 0.2);
    // the pickets round their brazier in donkey jackets and caps, their banner held up behind
    Canvas ban = p.layer();
    p.box(ban, -60, 50, 0, 62, {15}, 0, 0);
    p.box(ban, -58, 52.5, -2, 55, {kRed}, 0, 0);
    p.box(ban, -58, 57, -2, 59.5, {kRed}, 0, 0);
    p.line(ban, -60, 48, -60, 84, 1.2, kInk);
    p.line(ban, 0, 48, 0, 84, 1.2, kInk);
    p.put(ban);
    const double men[4][3] = {{-70, 54, 0}, {-38, 58, 1}, {-6, 56, 0}, {58, 54, 2}};
    for (int k = 0; k < 4; ++k) {
        Canvas m = p.layer();
        Photo::Pose q;
        const int kind = static_cast<int>(men[k][2]);
        if (kind == 1) {  // a fist raised
            q.el_n[0] = 1.6; q.el_n[1] = 6.9; q.ha_n[0] = 1.5; q.ha_n[1] = 8.4;
        } else if (kind == 2) {  // hands held out to the fire
            q.facing = -1;
            q.el_f[0] = -1.3; q.el_f[1] = 5.0; q.ha_f[0] = -2.2; q.ha_f[1] = 5.0;
            q.el_n[0] = -0.4; q.el_n[1] = 4.9; q.ha_n[0] = -1.9; q.ha_n[1] = 4.7;
        } else {  // hands in the pockets
            q.el_f[0] = -1.3; q.el_f[1] = 4.8; q.ha_f[0] = -0.8; q.ha_f[1] = 4.0;
            q.el_n[0] = 1.3; q.el_n[1] = 4.8; q.ha_n[0] = 0.8; q.ha_n[1] = 4.0;
        }
        Photo::Dress d;
        d.top_level = 0.12 + 0.08 * (k % 2);
        d.legs_level = 0.3;
        d.coat = 2.6;
        d.skin_level = 0.7;
        d.hair = -1;
        d.bulk = 1.12;
        const double u = men[k][0], tall = men[k][1], v = 100, hk = tall / 7.5;
        p.figure(m, u, v, tall, q, d);
        // the shoulder yoke of the donkey jacket, the flat cap and its peak
        p.box(m, u - 0.9 * hk, v - 6.25 * hk, u + 0.9 * hk, v - 5.75 * hk, G, 0.55, 0);
        const double hu = u + q.head[0] * hk, hv = v - q.head[1] * hk;
        p.ball(m, hu, hv - 0.3 * hk, 0.5 * hk, 0.3 * hk, G, 0.1);
        p.line(m, hu - 0.45 * hk, hv - 0.1 * hk, hu + 0.45 * hk + (q.facing ? 0.2 * q.facing * hk : 0), hv - 0.1 * hk, 0.18 * hk, 2);
        p.put(m);
    }
    Canvas m = p.layer();
    p.box(m, 26, 84, 38, 100, G, 0.15);
    for (int k = 0; k < 3; ++k) p.box(m, 27, 87 + k * 4, 37, 88 + k * 4, {0}, 0, 0);  // the holes in the brazier's drum
    p.put(m);
    Canvas fire = p.layer();
    for (int k = 0; k < 4; ++k) p.ball(fire, 27 + k * 4, 80 - (k % 2) * 3, 3.8, 7 - (k % 2) * 1.5, {0, 7, 7, 7, 8}, 0.2);
    p.ball(fire, 32, 81, 2.4, 3.4, {8, 1, 15}, 0.7);
    for (int k = 0; k < 4; ++k) p.oval(fire, 30 + k * 2.5, 76 - k * 3, 0.8, 0.8, k % 2 ? 7 : 8);  // sparks
    p.put(fire, false);
}

}  // namespace

void paint_story_photo(Canvas& c, int x, int y, int w, int h, int row)
{
    Photo p(c, x, y, w, h);
    switch (row) {
    case 0: bomb(p); break;
    case 1: sound_barrier(p); break;
    case 2: nato(p); break;
    case 3: football(p); break;
    case 4: korea(p); break;
    case 5: singer(p); break;
    case 6: comet(p); break;
    case 7: mile(p); break;
    case 8: submarine(p); break;
    case 9: vaccine(p); break;
    case 10: sputnik(p); break;
    case 11: belts(p); break;
    case 12: moon_hit(p); break;
    case 13: shower(p); break;
    case 14: ufo(p); break;
    case 15: cosmonaut(p); break;
    case 16: train(p); break;
    case 17: hotline(p); break;
    case 18: olympics(p); break;
    case 19: spacewalk(p); break;
    case 20: wreck(p); break;
    case 21: tank(p); break;
    case 22: moon_landing(p); break;
    case 23: rig(p, 3); break;
    case 24: rock_show(p); break;
    case 25: decimal(p); break;
    case 26: capitol(p); break;
    case 27: terminal(p); break;
    case 28: tory(p); break;
    case 29: viking(p); break;
    case 30: heatwave(p); break;
    case 31: oil_beach(p); break;
    case 32: angkor(p); break;
    case 33: shipyard(p); break;
    case 34: princess(p); break;
    case 35: phones(p); break;
    case 36: yachts(p); break;
    case 37: glasshouse(p); break;
    default: colliery(p); break;
    }
    p.frame();
}

}  // namespace vx::assetgen
