#include "flying.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vx::assetgen {
namespace {

// A fuselage from x_tail to x_nose of radius R: a rounded nose, a tail cone
// that sweeps up, cabin windows on a line above the middle and the cockpit
// glazing near the nose.
void fuselage(Solids& s, const PlaneLook& look, double x_tail, double x_nose, double R, double nose_share = 0.12,
              double tail_share = 0.34, bool windows = true)
{
    const double px = 1.0 / look.scale;  // a pixel in model units
    const double len = x_nose - x_tail;
    const double wy = R * 0.22;
    const double cabin0 = x_tail + len * (tail_share + 0.02), cabin1 = x_nose - len * nose_share - R * 0.9;
    const double pitch = 3 * px;
    Material m{look.body, 0.12, 1.0};
    m.paint = [=](const Vec3& p, double, int, int) {
        if (!windows) return -1;
        const bool side = std::fabs(p.z) > R * 0.35;
        if (side && p.x > cabin0 && p.x < cabin1 && std::fabs(p.y - wy) < std::max(0.55 * px, R * 0.09) &&
            std::fmod(p.x - cabin0, pitch) < pitch * 0.5)
            return look.window;
        if (look.stripe >= 0 && side && p.x > x_tail + len * 0.2 && p.x < x_nose - len * 0.05 &&
            std::fabs(p.y - (wy - R * 0.3)) < std::max(0.6 * px, R * 0.07))
            return look.stripe;
        // the cockpit: a band of glazing round the top of the nose
        const double cx = x_nose - len * nose_share * 0.55;
        if (p.x > cx - R * 0.55 && p.x < cx + R * 0.1 && p.y > R * 0.12 && p.y < R * 0.5) return look.window;
        return -1;
    };
    const int mat = s.material(m);
    s.lathe(x_tail, x_nose,
            [=](double t, double& ry, double& rz, double& yc) {
                double r = R;
                yc = 0;
                if (t > 1 - nose_share) {
                    const double k = (t - (1 - nose_share)) / nose_share;
                    r = R * std::sqrt(std::max(0.0, 1 - k * k));
                    r = std::max(r, R * 0.06);
                    yc = -R * 0.18 * k;
                } else if (t < tail_share) {
                    const double k = 1 - t / tail_share;
                    r = R * (1 - 0.82 * k);
                    yc = R * 0.5 * k;
                }
                ry = r;
                rz = r;
            },
            mat, s.part(), 40, 20);
}

// A wing (or a tailplane, or a fin with `up` set): root and tip leading
// edges and chords; the plate is thickened across its plane.
void surface(Solids& s, int mat, const Vec3& root_le, double root_chord, const Vec3& tip_le, double tip_chord,
             double thick, bool up = false)
{
    const Vec3 root_te{root_le.x - root_chord, root_le.y, root_le.z};
    const Vec3 tip_te{tip_le.x - tip_chord, tip_le.y, tip_le.z};
    s.plate({root_le, tip_le, tip_te, root_te}, up ? Vec3{0, 0, 1} : Vec3{0, 1, 0}, thick, mat, s.part());
}

// An engine nacelle: a body of revolution about an axis parallel to x through (y, z).
void nacelle_at(Solids& s, int mat, double x_back, double x_front, double y, double z, double r)
{
    const int part = s.part();
    const int along = 12, around = 14;
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= along; ++i) {
        const double t = static_cast<double>(i) / along;
        double k = 1;
        if (t > 0.75) k = 0.7 + 0.3 * std::sqrt(std::max(0.0, 1 - std::pow((t - 0.75) / 0.25, 2)));
        if (t < 0.35) k = 0.5 + 0.5 * t / 0.35;
        std::vector<Vec3> ring;
        for (int a = 0; a < around; ++a) {
            const double th = 2 * std::numbers::pi * a / around;
            ring.push_back({x_back + (x_front - x_back) * t, y + r * k * std::cos(th), z + r * k * std::sin(th)});
        }
        rings.push_back(ring);
    }
    for (int i = 0; i < along; ++i)
        for (int a = 0; a < around; ++a)
            s.quad(rings[i][a], rings[i + 1][a], rings[i + 1][(a + 1) % around], rings[i][(a + 1) % around], mat, part);
    Vec3 front{x_front, y, z}, back{x_back, y, z};
    for (int a = 0; a < around; ++a) {
        s.tri(front, rings[along][a], rings[along][(a + 1) % around], mat, part);
        s.tri(back, rings[0][a], rings[0][(a + 1) % around], mat, part);
    }
}

// A propeller in front of (x, y, z): a turning disc, or standing blades.
void propeller(Solids& s, const PlaneLook& look, double x, double y, double z, double r, bool spinning, int blades,
               double phase)
{
    if (spinning) {
        Material blur{look.blade, 0.2, 0.3};
        blur.stipple = 7;
        s.disc({x, y, z}, r, 0, s.material(blur), s.part());
        // the hub
        Material hub{look.metal, 0.1, 1.0};
        s.sphere({x, y, z}, r * 0.12, s.material(hub), s.part(), 6, 8);
    } else {
        Material m{look.blade, -0.1, 0.8};
        const int mat = s.material(m), part = s.part();
        for (int b = 0; b < blades; ++b) {
            const double a = phase + 2 * std::numbers::pi * b / blades;
            s.rod({x, y, z}, {x, y + r * std::cos(a), z + r * std::sin(a)}, r * 0.07, mat, part, 4);
        }
        s.sphere({x, y, z}, r * 0.12, mat, part, 6, 8);
    }
}

}  // namespace

View apron_view(double scale, double cx, double cy, double yaw, double pitch, double roll)
{
    View v;
    v.yaw = yaw;
    v.pitch = pitch;
    v.roll = roll;
    v.scale = scale;
    v.cx = cx;
    v.cy = cy;
    return v;
}

void propliner(Solids& s, const PlaneLook& look, bool spinning)
{
    const double R = 0.55;
    fuselage(s, look, -5.2, 4.8, R, 0.1, 0.36);
    const int wing = s.material({look.wing, 0.05, 1.0});
    // low wing with a little dihedral, tapered to round tips
    for (int side : {-1, 1}) {
        surface(s, wing, {1.3, -R * 0.55, side * 0.4}, 2.6, {0.05, -R * 0.55 + 0.55, side * 7.6}, 1.0, 0.16);
    }
    // the tail: a round-topped fin and the tailplane
    const int tail = s.material({look.tail, 0.05, 1.0});
    s.plate({{-3.7, 0.35, 0}, {-4.6, 2.0, 0}, {-5.0, 2.15, 0}, {-5.35, 1.9, 0}, {-5.35, 0.5, 0}}, {0, 0, 1}, 0.12, tail,
            s.part());
    for (int side : {-1, 1}) surface(s, wing, {-4.2, 0.3, 0}, 1.1, {-4.7, 0.3, side * 2.5}, 0.6, 0.1);
    // two radial engines in nacelles on the wing, their propellers in front
    const int metal = s.material({look.metal, 0.0, 1.0});
    for (int side : {-1, 1}) {
        const double z = side * 2.3;
        nacelle_at(s, metal, -0.6, 2.3, -R * 0.45, z, 0.42);
        propeller(s, look, 2.4, -R * 0.45, z, 1.05, spinning, 3, side * 0.6);
    }
}

void jetliner(Solids& s, const PlaneLook& look, int engines, bool hump, bool buried, bool gear)
{
    const double R = hump ? 0.62 : 0.5;
    if (gear) {
        // the nose leg and the two main legs, each on a pair of wheels
        const int leg = s.material({look.metal, -0.1, 0.8});
        const int tyre = s.material({{0, 2, 3}, 0.0, 0.6});
        const double ground = -R - 0.75;
        for (const Vec3& foot : {Vec3{3.8, ground, 0}, Vec3{-0.4, ground, 0.9}, Vec3{-0.4, ground, -0.9}}) {
            s.rod({foot.x, -R * 0.6, foot.z}, {foot.x, foot.y + 0.2, foot.z}, 0.07, leg, s.part(), 4);
            for (double dz : {-0.14, 0.14}) s.disc({foot.x, foot.y + 0.2, foot.z + dz}, 0.22, 2, tyre, s.part());
        }
    }
    fuselage(s, look, -5.2, 5.0, R, 0.1, 0.3);
    if (hump) {
        // the upper deck over the front of the cabin
        Material m{look.body, 0.15, 1.0};
        const double px = 1.0 / look.scale;
        m.paint = [=](const Vec3& p, double, int, int) {
            if (std::fabs(p.z) > R * 0.25 && p.x > 1.6 && p.x < 3.6 && std::fmod(p.x, 3 * px) < 1.5 * px &&
                std::fabs(p.y - R * 1.05) < 0.6 * px)
                return look.window;
            if (p.x > 3.7 && p.y > R * 0.95) return look.window;
            return -1;
        };
        s.lathe(0.2, 4.4,
                [=](double t, double& ry, double& rz, double& yc) {
                    const double k = t < 0.6 ? std::sqrt(t / 0.6) : std::sqrt(std::max(0.0, 1 - std::pow((t - 0.6) / 0.4, 2)));
                    ry = R * 0.5 * std::max(0.1, k);
                    rz = R * 0.55 * std::max(0.2, k);
                    yc = R * 0.62;
                },
                s.material(m), s.part(), 20, 16);
    }
    const int wing = s.material({look.wing, 0.05, 1.0});
    const double wy = -R * 0.5;
    const double span = hump ? 6.2 : 5.6;
    auto le_x = [&](double z) { return 1.4 - std::fabs(z) * 0.55; };
    auto wing_y = [&](double z) { return wy + std::fabs(z) * 0.09; };
    for (int side : {-1, 1}) surface(s, wing, {1.4, wy, side * 0.3}, 3.0, {le_x(span), wing_y(span), side * span}, 0.8, 0.14);
    const int tail = s.material({look.tail, 0.05, 1.0});
    s.plate({{-3.4, 0.3, 0}, {-4.8, 2.5, 0}, {-5.4, 2.5, 0}, {-5.3, 0.3, 0}}, {0, 0, 1}, 0.12, tail, s.part());
    for (int side : {-1, 1}) surface(s, wing, {-4.0, 0.25, 0}, 1.2, {-5.0, 0.45, side * 2.3}, 0.55, 0.1);
    const int metal = s.material({look.metal, 0.05, 1.0});
    if (buried) {
        // engines in the wing roots: their intakes in the leading edge
        for (int side : {-1, 1}) nacelle_at(s, metal, -0.9, 1.5, wy + 0.02, side * 0.9, 0.28);
        return;
    }
    std::vector<double> at = engines >= 4 ? std::vector<double>{2.0, 3.9} : std::vector<double>{2.1};
    for (int side : {-1, 1})
        for (double d : at) {
            const double z = side * d, x = le_x(d), y = wing_y(d) - 0.5;
            nacelle_at(s, metal, x - 1.3, x + 0.5, y, z, hump ? 0.34 : 0.3);
            // the pylon
            s.plate({{x - 0.2, y + 0.1, z}, {x - 0.9, y + 0.1, z}, {x - 1.2, wing_y(d), z}, {x - 0.3, wing_y(d), z}},
                    {0, 0, 1}, 0.08, metal, s.part());
        }
}

void first_flyer(Solids& s, const PlaneLook& look, bool spinning, double prop_z)
{
    const int cloth = s.material({look.wing, 0.15, 0.9});
    const int wood = s.material({look.metal, -0.05, 0.8});
    const double span = 5.8, top = 1.0, low = -0.5;
    for (double y : {top, low}) {
        const int part = s.part();
        s.plate({{0.6, y, -span}, {0.6, y, span}, {-0.5, y, span}, {-0.5, y, -span}}, {0, 1, 0}, 0.08, cloth, part);
    }
    // the struts between the wings, front and rear
    const int struts = s.part();
    for (double z : {-5.6, -4.3, -3.0, -1.7, -0.6, 0.6, 1.7, 3.0, 4.3, 5.6})
        for (double x : {0.55, -0.45}) s.rod({x, low, z}, {x, top, z}, 0.028, wood, struts, 4);
    // the elevator ahead on its outriggers
    const int booms = s.part();
    for (double z : {-0.9, 0.9}) {
        s.rod({0.6, low, z}, {3.4, 0.2, z * 0.7}, 0.04, wood, booms, 4);
        s.rod({0.6, top, z}, {3.4, 0.55, z * 0.7}, 0.04, wood, booms, 4);
    }
    for (double y : {0.15, 0.6}) {
        const int part = s.part();
        s.plate({{3.9, y, -1.5}, {3.9, y, 1.5}, {3.2, y, 1.5}, {3.2, y, -1.5}}, {0, 1, 0}, 0.06, cloth, part);
    }
    // the twin rudders behind on their booms
    for (double z : {-0.35, 0.35}) {
        s.rod({-0.5, low, z * 3}, {-3.3, 0.1, z}, 0.04, wood, booms, 4);
        s.rod({-0.5, top, z * 3}, {-3.3, 0.6, z}, 0.04, wood, booms, 4);
        s.plate({{-3.2, -0.4, z}, {-3.2, 1.1, z}, {-3.8, 1.1, z}, {-3.8, -0.4, z}}, {0, 0, 1}, 0.05, cloth, s.part());
    }
    // the engine, the pilot lying on the lower wing beside it
    s.box({-0.4, low + 0.05, 0.1}, {0.3, low + 0.45, 0.6}, wood, s.part());
    Material coat{look.body, -0.1, 0.9};
    const int man = s.material(coat);
    const int pilot = s.part();
    s.rod({0.5, low + 0.15, -0.4}, {-0.6, low + 0.1, -0.4}, 0.16, man, pilot, 6);
    s.sphere({0.65, low + 0.22, -0.4}, 0.16, man, pilot, 6, 8);
    // two pusher propellers behind the wings, turning opposite ways
    for (int side : {-1, 1}) propeller(s, look, -0.75, 0.25, side * prop_z, 0.36, spinning, 2, side * 0.5);
    // the chains' shafts from the engine
    for (int side : {-1, 1}) s.rod({-0.2, low + 0.35, 0.35}, {-0.75, 0.25, side * prop_z}, 0.03, wood, s.part(), 3);
}

void rocket_plane(Solids& s, const PlaneLook& look, bool firing)
{
    // a bullet with wings: the nose a sharp ogive, the body widest a third of the way back
    Material m{look.body, 0.1, 1.0};
    const double px = 1.0 / look.scale;
    m.paint = [=](const Vec3& p, double, int, int) {
        if (p.x > 1.5 && p.x < 2.3 && p.y > 0.35 && std::fabs(p.z) < 0.5) return look.window;  // the flush canopy
        if (look.stripe >= 0 && std::fabs(p.x + 1.0) < 0.9 * px * 2) return look.stripe;
        return -1;
    };
    s.lathe(-4.0, 4.5,
            [](double t, double& ry, double& rz, double& yc) {
                double r = t > 0.55 ? 0.8 * std::sqrt(std::max(0.0, 1 - std::pow((t - 0.55) / 0.45, 1.6))) : 0.8 * (0.72 + 0.28 * t / 0.55);
                ry = std::max(r, 0.04);
                rz = ry;
                yc = 0;
            },
            s.material(m), s.part(), 36, 20);
    const int wing = s.material({look.wing, 0.05, 1.0});
    for (int side : {-1, 1}) surface(s, wing, {0.6, -0.15, side * 0.5}, 1.9, {-0.1, -0.1, side * 4.0}, 0.9, 0.1);
    const int tail = s.material({look.tail, 0.05, 1.0});
    s.plate({{-2.4, 0.5, 0}, {-3.4, 2.0, 0}, {-4.0, 2.0, 0}, {-4.0, 0.4, 0}}, {0, 0, 1}, 0.1, tail, s.part());
    for (int side : {-1, 1}) surface(s, wing, {-2.9, 0.6, 0}, 1.0, {-3.4, 0.6, side * 1.7}, 0.5, 0.08);
    if (firing) {
        // four rocket chambers' flames streaming from the tail
        Material flame{{look.blade}, 0.35, 0.2};
        flame.stipple = 11;
        const int f = s.material(flame), part = s.part();
        for (int k = 0; k < 4; ++k) {
            const double yy = (k / 2 == 0 ? 0.18 : -0.18), zz = (k % 2 == 0 ? 0.18 : -0.18);
            s.lathe(-6.6, -4.0,
                    [=](double t, double& ry, double& rz, double& yc) {
                        ry = 0.05 + 0.13 * t;
                        rz = ry;
                        yc = yy;
                    },
                    f, part, 8, 8);
            (void)zz;
        }
    }
}

}  // namespace vx::assetgen
