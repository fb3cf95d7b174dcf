#include "airframe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "paint.h"

namespace vx::assetgen {

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;
constexpr double kTaildraggerPitch = 9;  // degrees nose up on the main wheels and the tail wheel

// clang-format off
// Each type's shape in metres. Columns: name, length, radius, nose, tail, pointed, gear,
// wing: x of the root's leading edge, root chord, tip chord, half span, sweep, dihedral, high;
// engines: power, per wing, places, nacelle length and radius, propeller radius, blades, rear pods, centre;
// tail: kind, fin height, root, tip, sweep; tailplane half span, root, tip, sweep, dihedral;
// hump, delta, ramp, taildragger, sponsons, dorsal fillet, big windows.
constexpr std::array<Airframe, kAirframes> kTypes = {{
    {"DC-3",      19.7, 1.25, 2.6,  6.5, 0.15, 0.9,  6.0,  4.4, 1.6, 14.5, 15, 6, false,
     Power::piston,    1, {0.20, 0},    4.3, 0.72, 1.75, 3, false, Centre::none,
     TailKind::conventional, 3.4, 4.2, 1.5, 28, 4.3, 2.6, 1.2, 10, 0, false, false, false, true, false, false, false},
    {"DC-4",      28.6, 1.45, 3.0,  9.0, 0.35, 1.5, 10.3,  5.6, 1.8, 17.9,  8, 7, false,
     Power::piston,    2, {0.24, 0.50}, 4.8, 0.70, 2.0, 3, false, Centre::none,
     TailKind::conventional, 5.0, 4.8, 1.8, 28, 6.4, 3.0, 1.4, 8, 0, false, false, false, false, false, false, false},
    {"DC-6",      32.2, 1.60, 3.4, 10.0, 0.35, 1.5, 11.6,  5.8, 1.9, 17.9,  8, 7, false,
     Power::piston,    2, {0.24, 0.50}, 5.2, 0.75, 2.0, 3, false, Centre::none,
     TailKind::conventional, 5.6, 5.2, 1.9, 33, 6.6, 3.1, 1.4, 8, 0, false, false, false, false, false, false, false},
    {"Viscount",  26.1, 1.55, 2.8,  8.5, 0.45, 1.1,  9.6,  4.5, 1.6, 14.3,  3, 7, false,
     Power::turboprop, 2, {0.24, 0.49}, 5.6, 0.55, 1.5, 4, false, Centre::none,
     TailKind::conventional, 4.4, 4.6, 1.7, 36, 5.6, 2.6, 1.2, 6, 12, false, false, false, false, false, true, true},
    {"707",       46.6, 1.88, 5.6, 12.5, 0.85, 1.6, 17.0, 10.0, 2.4, 22.2, 37, 7, false,
     Power::jet,       2, {0.37, 0.68}, 6.0, 0.78, 0, 0, false, Centre::none,
     TailKind::conventional, 7.5, 8.0, 2.6, 40, 6.7, 4.5, 1.5, 35, 7, false, false, false, false, false, true, false},
    {"Electra",   31.8, 1.75, 3.2,  9.5, 0.5,  1.2, 11.0,  5.2, 2.4, 15.1,  3, 7, false,
     Power::turboprop, 2, {0.30, 0.60}, 7.2, 0.68, 2.05, 4, false, Centre::none,
     TailKind::conventional, 4.8, 5.2, 2.1, 30, 6.4, 3.2, 1.6, 6, 0, false, false, false, false, false, false, true},
    {"DC-8",      45.9, 1.87, 5.4, 12.0, 0.8,  1.5, 16.5, 10.2, 2.5, 21.7, 33, 6, false,
     Power::jet,       2, {0.34, 0.64}, 6.6, 0.80, 0, 0, false, Centre::none,
     TailKind::conventional, 7.0, 7.6, 2.6, 36, 7.0, 4.4, 1.5, 33, 8, false, false, false, false, false, false, false},
    {"720",       41.5, 1.88, 5.6, 12.0, 0.85, 1.6, 15.4,  9.6, 2.3, 19.9, 37, 7, false,
     Power::jet,       2, {0.37, 0.68}, 5.6, 0.78, 0, 0, false, Centre::none,
     TailKind::conventional, 7.0, 7.6, 2.5, 40, 6.5, 4.3, 1.5, 35, 7, false, false, false, false, false, true, false},
    {"727",       46.7, 1.88, 5.5, 10.5, 0.85, 1.1, 19.0,  8.2, 2.0, 16.4, 35, 3, false,
     Power::jet,       0, {0, 0},       6.2, 0.75, 0, 0, true,  Centre::s_duct,
     TailKind::t_tail, 6.2, 7.6, 3.6, 50, 5.5, 3.2, 1.3, 38, 0, false, false, false, false, false, false, false},
    {"Trident",   35.0, 1.72, 4.6,  8.5, 0.8,  1.1, 13.2,  7.2, 1.8, 14.5, 35, 3, false,
     Power::jet,       0, {0, 0},       5.4, 0.70, 0, 0, true,  Centre::s_duct,
     TailKind::t_tail, 5.2, 7.0, 3.8, 48, 5.2, 2.9, 1.2, 40, -4, false, false, false, false, false, false, false},
    {"BAC One-Eleven", 28.5, 1.58, 4.0, 7.5, 0.8, 1.0, 11.2, 5.6, 1.5, 13.5, 22, 3, false,
     Power::jet,       0, {0, 0},       5.0, 0.72, 0, 0, true,  Centre::none,
     TailKind::t_tail, 4.4, 5.4, 3.2, 45, 4.6, 2.6, 1.2, 30, 0, false, false, false, false, false, false, false},
    {"DC-9",      36.4, 1.67, 4.3,  8.5, 0.85, 1.0, 14.6,  6.0, 1.5, 14.3, 26, 3, false,
     Power::jet,       0, {0, 0},       5.6, 0.72, 0, 0, true,  Centre::none,
     TailKind::t_tail, 4.9, 5.8, 3.2, 45, 5.6, 2.8, 1.2, 30, 0, false, false, false, false, false, false, false},
    {"Hercules",  29.8, 2.15, 3.4, 11.0, 0.25, 0.45, 10.0, 4.9, 2.7, 20.2,  2, 2, true,
     Power::turboprop, 2, {0.25, 0.50}, 6.6, 0.72, 2.05, 4, false, Centre::none,
     TailKind::conventional, 6.6, 6.6, 3.2, 22, 8.0, 3.6, 1.9, 5, 0, false, false, true, false, true, true, false},
    {"737",       30.5, 1.88, 4.5,  8.5, 0.85, 0.9, 11.3,  6.4, 1.6, 14.2, 28, 6, false,
     Power::jet,       1, {0.32, 0},    6.2, 0.70, 0, 0, false, Centre::none,
     TailKind::conventional, 6.0, 6.6, 2.1, 38, 6.4, 3.6, 1.2, 30, 7, false, false, false, false, false, true, false},
    {"747",       70.6, 3.25, 7.0, 16.0, 0.8,  2.0, 25.5, 15.0, 4.0, 29.8, 40, 7, false,
     Power::jet,       2, {0.40, 0.70}, 7.6, 1.30, 0, 0, false, Centre::none,
     TailKind::conventional, 10.0, 12.0, 4.2, 45, 11.0, 7.5, 2.5, 37, 7, true, false, false, false, false, false, false},
    {"DC-10",     55.5, 3.00, 6.5, 12.5, 0.8,  1.8, 21.0, 11.8, 3.0, 25.2, 38, 5, false,
     Power::jet,       1, {0.34, 0},    7.0, 1.35, 0, 0, false, Centre::fin_pod,
     TailKind::conventional, 7.2, 6.8, 3.0, 45, 10.5, 6.0, 2.0, 35, 6, false, false, false, false, false, false, false},
    {"TriStar",   54.2, 2.98, 6.5, 13.0, 0.8,  1.8, 20.6, 11.0, 3.0, 23.7, 37, 5, false,
     Power::jet,       1, {0.34, 0},    7.0, 1.30, 0, 0, false, Centre::s_duct,
     TailKind::conventional, 9.0, 10.0, 3.2, 45, 10.0, 6.0, 2.0, 33, 3, false, false, false, false, false, false, false},
    {"Concorde",  61.7, 1.45, 10.0, 8.0, 1.0,  2.9, 14.5, 45.0, 1.4, 12.8, 0, 0, false,
     Power::jet,       0, {0, 0},       0, 0, 0, 0, false, Centre::none,
     TailKind::none, 7.6, 10.5, 2.2, 55, 0, 0, 0, 0, 0, false, true, false, false, false, false, false},
    {"MD-80",     45.1, 1.67, 4.3,  8.5, 0.85, 1.0, 19.2,  7.0, 1.6, 16.4, 26, 3, false,
     Power::jet,       0, {0, 0},       6.2, 0.80, 0, 0, true,  Centre::none,
     TailKind::t_tail, 5.0, 6.0, 3.3, 45, 6.1, 3.2, 1.3, 30, 0, false, false, false, false, false, false, false},
    {"767",       48.5, 2.52, 5.6, 12.5, 0.8,  1.5, 18.0,  9.2, 2.3, 23.8, 33, 6, false,
     Power::jet,       1, {0.33, 0},    6.6, 1.20, 0, 0, false, Centre::none,
     TailKind::conventional, 8.2, 8.6, 2.8, 40, 9.3, 5.0, 1.6, 32, 7, false, false, false, false, false, false, false},
    {"757",       47.3, 1.88, 5.0, 11.5, 0.8,  1.4, 18.6,  8.0, 1.8, 19.0, 27, 5, false,
     Power::jet,       1, {0.34, 0},    6.0, 1.10, 0, 0, false, Centre::none,
     TailKind::conventional, 7.2, 7.6, 2.4, 40, 7.5, 4.2, 1.4, 32, 7, false, false, false, false, false, false, false},
    {"BAe 146",   26.2, 1.78, 3.6,  7.5, 0.6,  0.7, 10.4,  4.4, 1.5, 13.1, 18, -3, true,
     Power::jet,       2, {0.30, 0.52}, 3.6, 0.62, 0, 0, false, Centre::none,
     TailKind::t_tail, 4.0, 5.2, 3.2, 40, 5.5, 2.6, 1.3, 20, 0, false, false, false, false, true, false, false},
}};
// clang-format on

struct V3 {
    double x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 unit(V3 a)
{
    const double l = std::sqrt(dot(a, a));
    return l > 1e-12 ? a * (1.0 / l) : V3{0, 0, 1};
}

// What each surface is made of: it picks the colours and the extras drawn on it.
enum Mat : int8_t {
    kFuselage, kWingTop, kMetal, kFin, kFairing, kNacelle, kIntake, kExhaust, kTyre, kStrut, kSpinner, kDisc
};

struct Vert {
    V3 p, n;
    double u = 0, v = 0;
};
struct Tri {
    Vert a, b, c;
    int part;
    Mat mat;
    bool two_sided;
};

// The light, from the front left and above; and the ground's sun for the shadow.
const V3 kLight = unit({-0.55, -0.45, 0.75});

class Model {
public:
    std::vector<Tri> tris;
    int next_part = 1;

    void tri(const Vert& a, const Vert& b, const Vert& c, int part, Mat m, bool two)
    {
        tris.push_back({a, b, c, part, m, two});
    }

    // A body along x: section(s) gives for s in 0..1 the station's x, centre
    // (y, z), half width and the heights above and below the centre; `square`
    // > 2 makes the section boxy. Caps close the ends when they are open.
    template <class F>
    void body(int part, Mat mat, int stations, F section, double square, Mat front_cap, Mat back_cap, double zref_scale = 1)
    {
        constexpr int kAround = 28;
        std::vector<std::vector<Vert>> g(static_cast<size_t>(stations + 1), std::vector<Vert>(kAround));
        std::vector<std::array<double, 6>> sec(static_cast<size_t>(stations + 1));
        for (int i = 0; i <= stations; ++i) {
            const double s = static_cast<double>(i) / stations;
            sec[static_cast<size_t>(i)] = section(s);
        }
        for (int i = 0; i <= stations; ++i) {
            const auto [x, yc, zc, ry, up, down] = sec[static_cast<size_t>(i)];
            for (int j = 0; j < kAround; ++j) {
                const double th = 2 * std::numbers::pi * j / kAround;  // 0 on top, a quarter turn on the near side
                const double sn = std::sin(th), cs = std::cos(th);
                const double e = 2.0 / square;
                const double sy = (sn < 0 ? -1 : 1) * std::pow(std::abs(sn), e), sz = (cs < 0 ? -1 : 1) * std::pow(std::abs(cs), e);
                Vert& v = g[static_cast<size_t>(i)][static_cast<size_t>(j)];
                v.p = {x, yc - ry * sy, zc + (sz > 0 ? up : down) * sz};
                v.u = static_cast<double>(i) / stations;
                v.v = (v.p.z - zc) * zref_scale;
            }
        }
        // normals from the neighbours, pointing outwards
        for (int i = 0; i <= stations; ++i)
            for (int j = 0; j < kAround; ++j) {
                const auto& row = g[static_cast<size_t>(i)];
                const V3 along = g[static_cast<size_t>(std::min(i + 1, stations))][static_cast<size_t>(j)].p -
                                 g[static_cast<size_t>(std::max(i - 1, 0))][static_cast<size_t>(j)].p;
                const V3 round = row[static_cast<size_t>((j + 1) % kAround)].p - row[static_cast<size_t>((j + kAround - 1) % kAround)].p;
                V3 n = unit(cross(along, round));
                const auto& sc = sec[static_cast<size_t>(i)];
                const V3 out = row[static_cast<size_t>(j)].p - V3{sc[0], sc[1], sc[2]};
                if (dot(n, out) < 0) n = n * -1.0;
                if (dot(out, out) < 1e-9) n = {i == 0 ? -1.0 : 1.0, 0, 0};
                g[static_cast<size_t>(i)][static_cast<size_t>(j)].n = n;
            }
        for (int i = 0; i < stations; ++i)
            for (int j = 0; j < kAround; ++j) {
                const int k = (j + 1) % kAround;
                const Vert &a = g[static_cast<size_t>(i)][static_cast<size_t>(j)], &b = g[static_cast<size_t>(i + 1)][static_cast<size_t>(j)];
                const Vert &c = g[static_cast<size_t>(i + 1)][static_cast<size_t>(k)], &d = g[static_cast<size_t>(i)][static_cast<size_t>(k)];
                tri(a, b, c, part, mat, false);
                tri(a, c, d, part, mat, false);
            }
        auto cap = [&](int i, Mat m, double nx) {
            const auto& sc = sec[static_cast<size_t>(i)];
            if (sc[3] < 0.02) return;
            Vert centre;
            centre.p = {sc[0], sc[1], sc[2]};
            centre.n = {nx, 0, 0};
            for (int j = 0; j < kAround; ++j) {
                Vert a = g[static_cast<size_t>(i)][static_cast<size_t>(j)], b = g[static_cast<size_t>(i)][static_cast<size_t>((j + 1) % kAround)];
                a.n = b.n = centre.n;
                // on a cap u, v hold the place across it: 0 at the centre, 1 at the rim
                a.u = b.u = 1;
                centre.u = 0;
                tri(centre, a, b, part, m, true);
            }
        };
        cap(0, front_cap, -1);
        cap(stations, back_cap, 1);
    }

    // A flat surface from rows of points (leading edge, trailing edge), each row
    // at span fraction eta.
    void plate(int part, Mat mat, const std::vector<std::pair<V3, V3>>& rows)
    {
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            const double e0 = static_cast<double>(i) / (rows.size() - 1), e1 = static_cast<double>(i + 1) / (rows.size() - 1);
            Vert a{rows[i].first, {}, 0, e0}, b{rows[i].second, {}, 1, e0};
            Vert c{rows[i + 1].second, {}, 1, e1}, d{rows[i + 1].first, {}, 0, e1};
            const V3 n = unit(cross(b.p - a.p, d.p - a.p));
            a.n = b.n = c.n = d.n = n;
            tri(a, b, c, part, mat, true);
            tri(a, c, d, part, mat, true);
        }
    }
};

struct Disc {
    V3 centre;
    double radius;
    int blades;
    double phase;
};

struct Strut {
    V3 a, b;
    double width;  // pixels
    Mat mat;
};

struct Built {
    Model model;
    std::vector<Disc> discs;
    std::vector<Strut> struts;
    std::vector<std::pair<V3, V3>> wheels;  // centre, (radius, width, 0)
    int fuselage = 0;
    double zc = 0;  // the fuselage's centre over the ground
    double main_x = 0;
};

// The fuselage's section at s (0 nose ... 1 tail): x, y, z of its centre, half width, up, down.
std::array<double, 6> fuselage_section(const Airframe& a, double zc0, double s)
{
    const double L = a.length, R = a.radius, x = s * L;
    double r = R, zc = zc0, up_extra = 0, ry = R;
    if (x < a.nose) {
        const double t = x / a.nose;  // 0 at the tip
        const double round = std::sqrt(std::max(0.0, 1 - (1 - t) * (1 - t)));
        const double taper = 1 - std::pow(1 - t, 2.2);
        const double f = (1 - a.pointed) * round + a.pointed * taper;
        r = R * std::max(f, 0.0);
        ry = r;
        zc = zc0 - R * 0.28 * a.pointed * (1 - t) * (1 - t);  // the tip lies below the centre line
    }
    if (x > L - a.tail) {
        const double t = (x - (L - a.tail)) / a.tail;  // 0 at the tail cone's start
        const double tip = a.ramp ? 0.18 : 0.12;
        const double k = a.ramp ? std::pow(t, 0.8) : t * t * (1.6 - 0.6 * t);
        r = R * (1 - (1 - tip) * k);
        ry = r;
        zc = zc0 + (R - r) * (a.ramp ? 0.92 : 0.82);
    }
    if (a.hump) {
        // the upper deck rises behind the cockpit and fairs back into the roof
        const double h0 = 1.5, h1 = 9.0, h2 = 22.0, h3 = 30.0;
        double e = 0;
        if (x > h0 && x < h1) {
            const double t = (x - h0) / (h1 - h0);
            e = std::sqrt(t * (2 - t));  // a rounded front over the cockpit
        } else if (x >= h1 && x <= h2) {
            e = 1;
        } else if (x > h2 && x < h3) {
            const double t = (h3 - x) / (h3 - h2);
            e = t * t * (3 - 2 * t);  // a long fairing back into the roof
        }
        up_extra = R * 0.55 * e;
    }
    if (a.delta && x < 7.0) zc -= (7.0 - x) * std::tan(11 * kDeg);  // the nose lowered for the view on the ground
    return {x, 0, zc, ry, r + up_extra, r};
}

// Leading and trailing edge of a half wing at span fraction eta; dir -1 the near half.
std::pair<V3, V3> wing_row(const Airframe& a, double z_root, double eta, double dir)
{
    const double y = dir * a.half_span * eta;
    const double le = a.wing_x + a.half_span * eta * std::tan(a.sweep * kDeg);
    const double chord = a.root_chord + (a.tip_chord - a.root_chord) * eta;
    const double z = z_root + a.half_span * eta * std::tan(a.dihedral * kDeg);
    return {V3{le, y, z}, V3{le + chord, y, z}};
}

Built build(const Airframe& a)
{
    Built b;
    Model& m = b.model;
    const double L = a.length, R = a.radius;
    const double zc = a.gear + R;
    b.zc = zc;
    b.fuselage = m.next_part++;
    m.body(b.fuselage, kFuselage, 120, [&](double s) { return fuselage_section(a, zc, s); }, a.ramp ? 3.0 : 2.0,
           kFuselage, kExhaust, 1.0 / R);
    if (a.sponsons)
        for (double dir : {-1.0, 1.0}) {
            const double x0 = a.wing_x - 1.0, x1 = a.wing_x + a.root_chord + 2.5;
            m.body(b.fuselage, kFuselage, 16, [&](double s) -> std::array<double, 6> {
                const double k = s < 0.3 ? std::sqrt(s / 0.3) : s > 0.75 ? std::sqrt((1 - s) / 0.25) : 1.0;
                return {x0 + (x1 - x0) * s, dir * R * 0.78, zc - R * 0.62, 0.55 * R * k * 0.7, 0.45 * R * k, 0.3 * R * k};
            }, 2.0, kFuselage, kFuselage, 1.0 / R);
        }

    // wings
    const double semi = a.half_span;
    const double z_root = a.high_wing ? zc + R * 0.9 : zc - R * 0.62;
    auto wing_rows = [&](double dir) {
        std::vector<std::pair<V3, V3>> rows;
        if (a.delta) {
            // an ogee: the leading edge runs back from beside the cockpit, curving out to a small tip
            const double x_front = 14.5, x_te = L * 0.935;
            for (int k = 0; k <= 10; ++k) {
                const double eta = k / 10.0;
                const double le = x_front + (L * 0.86 - x_front) * std::pow(eta, 0.55);
                const double te = x_te - eta * 1.5;
                const double z = z_root + (eta > 0.6 ? -(eta - 0.6) * 1.2 : 0.0);
                rows.push_back({V3{le, dir * (R * 0.3 + (semi - R * 0.3) * eta), z}, V3{std::max(te, le + 1.2), dir * (R * 0.3 + (semi - R * 0.3) * eta), z}});
            }
            return rows;
        }
        for (double eta : {0.0, 1.0}) rows.push_back(wing_row(a, z_root, eta, dir));
        return rows;
    };
    const int far_wing = m.next_part++, near_wing = m.next_part++;
    m.plate(far_wing, kWingTop, wing_rows(1));
    m.plate(near_wing, kWingTop, wing_rows(-1));

    // engines on the wing
    for (int k = 0; k < a.wing_engines; ++k)
        for (double dir : {-1.0, 1.0}) {
            const double eta = a.eng_eta[k];
            const auto row = wing_row(a, z_root, eta, dir);
            const double chord = row.second.x - row.first.x;
            const int part = m.next_part++;
            const double r = a.eng_radius, len = a.eng_len;
            double x0, zc_e;
            if (a.power == Power::jet) {
                // pods on pylons, hung forward of the leading edge; the 737's lie flat under the wing
                const bool flush = std::string_view(a.name) == "737";
                x0 = row.first.x - len * (flush ? 0.35 : 0.55);
                zc_e = row.first.z - (flush ? r * 0.9 : r + (a.high_wing ? 0.45 : 0.9));
                const double pylon_z = zc_e + r * 0.6;
                m.plate(part, kMetal, {{V3{x0 + len * 0.35, row.first.y, pylon_z}, V3{x0 + len * 0.9, row.first.y, pylon_z}},
                                        {V3{row.first.x + 0.2, row.first.y, row.first.z}, V3{row.first.x + chord * 0.6, row.first.y, row.first.z}}});
                m.body(part, kNacelle, 16, [&](double s) -> std::array<double, 6> {
                    const double rr = r * (s < 0.12 ? 0.88 + s : s > 0.7 ? 1 - (s - 0.7) * 1.3 : 1.0);
                    return {x0 + len * s, row.first.y, zc_e, rr, rr, rr};
                }, 2.0, kIntake, kExhaust);
            } else {
                // a nacelle over (low wing) or under (high wing) the leading edge, a spinner and the disc
                const double reach = a.power == Power::piston ? 0.42 : 0.5;
                x0 = row.first.x - len * reach;
                zc_e = a.high_wing ? row.first.z - r * 0.55 : row.first.z + r * 0.25;
                const bool radial = a.power == Power::piston;
                m.body(part, kNacelle, 20, [&](double s) -> std::array<double, 6> {
                    double rr;
                    if (radial) rr = r * (s < 0.05 ? 0.82 + s * 3 : s < 0.35 ? 1.0 : 1.0 - (s - 0.35) * 1.2);
                    else rr = r * (s < 0.15 ? 0.55 + s * 3 : s < 0.45 ? 1.0 : 1.0 - (s - 0.45) * 1.25);
                    rr = std::max(rr, 0.05);
                    const double drop = a.high_wing ? -r * 0.35 * s : 0.0;
                    return {x0 + len * s, row.first.y, zc_e + drop, rr, rr * (a.high_wing ? 1.0 : 1.05), rr * 1.15};
                }, 2.0, radial ? kIntake : kNacelle, kExhaust);
                const double sp = radial ? r * 0.45 : r * 0.5;
                const double sx = x0 - sp * 0.9;
                m.body(part, kSpinner, 6, [&](double s) -> std::array<double, 6> {
                    const double rr = sp * std::sqrt(std::max(0.0, s * (2 - s)) ) * (radial ? 0.8 : 0.65);
                    return {sx + (x0 - sx) * s, row.first.y, zc_e, rr, rr, rr};
                }, 2.0, kSpinner, kSpinner);
                b.discs.push_back({V3{x0 - sp * 0.25, row.first.y, zc_e}, a.prop_radius, a.blades, 0.35 * k + (dir < 0 ? 0.1 : 0.6)});
            }
            // the main gear hangs under the inner nacelles of the propeller types
            if (a.power != Power::jet && k == 0 && !a.high_wing) {
                const double wx = row.first.x + chord * (a.taildragger ? 0.1 : 0.3);
                b.struts.push_back({V3{wx, row.first.y, zc_e - r}, V3{wx, row.first.y, 0.7}, 2.0, kStrut});
                b.wheels.push_back({V3{wx, row.first.y + (dir < 0 ? -0.2 : 0.2), a.taildragger ? 0.6 : 0.5}, V3{a.taildragger ? 0.6 : 0.5, 0.35, 0}});
                b.main_x = wx;
            }
        }
    if (a.delta)
        // two engines side by side in one long box under each wing
        for (double dir : {-1.0, 1.0}) {
            const int part = m.next_part++;
            const double y = dir * 4.6, x0 = L * 0.58, x1 = L * 0.985, w = 1.6, h = 1.25;
            m.body(part, kNacelle, 12, [&](double s) -> std::array<double, 6> {
                return {x0 + (x1 - x0) * s, y, z_root - h * 0.8, w, h * 0.85, h};
            }, 4.0, kIntake, kExhaust);
        }

    // engines on the rear fuselage
    if (a.rear_pods)
        for (double dir : {-1.0, 1.0}) {
            const int part = m.next_part++;
            const double r = a.eng_radius, len = a.eng_len;
            const double x0 = L - a.tail - len * 0.25 + (a.centre == Centre::s_duct ? 0.2 : -0.6);
            const double y = dir * (R + r + 0.5), z = zc + R * 0.38;
            m.plate(part, kMetal, {{V3{x0 + len * 0.3, dir * R * 0.6, z}, V3{x0 + len * 0.75, dir * R * 0.6, z}},
                                    {V3{x0 + len * 0.3, y, z}, V3{x0 + len * 0.75, y, z}}});
            m.body(part, kNacelle, 16, [&](double s) -> std::array<double, 6> {
                const double rr = r * (s < 0.1 ? 0.9 + s : s > 0.72 ? 1 - (s - 0.72) * 1.2 : 1.0);
                return {x0 + len * s, y, z, rr, rr, rr};
            }, 2.0, kIntake, kExhaust);
        }

    // the fin, the tailplane and the centre engine
    const double fin_base = zc + R * 0.55;
    double fin_root_x = L - a.fin_root - 0.3;
    double fin_z0 = fin_base;
    if (a.centre == Centre::fin_pod) {
        // the third engine sits through the fin's root, high over the tail
        const int part = m.next_part++;
        const double r = a.eng_radius * 0.95, len = a.eng_len * 1.15;
        const double x0 = L - len - 1.6, z = zc + R + r + 0.6;
        m.body(part, kNacelle, 16, [&](double s) -> std::array<double, 6> {
            const double rr = r * (s < 0.1 ? 0.9 + s : s > 0.75 ? 1 - (s - 0.75) * 1.0 : 1.0);
            return {x0 + len * s, 0, z, rr, rr, rr};
        }, 2.0, kIntake, kExhaust);
        // the pylon fairing from the fuselage to the engine
        m.plate(part, kFairing, {{V3{x0 + len * 0.15, 0, zc + R * 0.6}, V3{L - 2.5, 0, zc + R * 0.8}}, {V3{x0 + len * 0.2, 0, z}, V3{x0 + len * 0.9, 0, z}}});
        fin_z0 = z + r * 0.7;
        fin_root_x = x0 + len * 0.32;
    }
    if (a.centre == Centre::s_duct) {
        // the centre engine's intake on the spine in front of the fin
        const int part = m.next_part++;
        const double r = R * (a.length > 50 ? 0.45 : 0.5), x0 = L - a.fin_root - (a.length > 50 ? 3.5 : 2.6), len = a.fin_root * 1.1;
        m.body(part, kNacelle, 12, [&](double s) -> std::array<double, 6> {
            const double k = s < 0.15 ? 0.85 + s : 1.0;
            return {x0 + len * s, 0, zc + R * 0.5 + r + s * 0.5, r * 0.95 * k, r * k, r * 0.9};
        }, 2.0, kIntake, kNacelle);
    }
    const int fin = m.next_part++;
    {
        const double h = a.fin_height;
        const double tip_x = fin_root_x + h * std::tan(a.fin_sweep * kDeg);
        std::vector<std::pair<V3, V3>> rows;
        if (a.fillet) {
            // the dorsal fin: a low strake running forward along the spine
            rows.push_back({V3{fin_root_x - a.fin_root * 0.9, 0, fin_z0 - 0.3}, V3{fin_root_x + a.fin_root, 0, fin_z0 - 0.3}});
            rows.push_back({V3{fin_root_x - 0.2, 0, fin_z0 + h * 0.16}, V3{fin_root_x + a.fin_root - 0.1 * h, 0, fin_z0 + h * 0.16}});
        } else {
            rows.push_back({V3{fin_root_x, 0, fin_z0 - 0.3}, V3{fin_root_x + a.fin_root, 0, fin_z0 - 0.3}});
        }
        const double te_root = fin_root_x + a.fin_root, te_tip = tip_x + a.fin_tip;
        if (a.taildragger) {
            // a rounded fin: leading edge curving into the top
            for (int k = 1; k <= 6; ++k) {
                const double t = k / 6.0, ang = t * std::numbers::pi / 2;
                const double le = fin_root_x + (tip_x - fin_root_x) * std::sin(ang) * 0.9 + (1 - std::cos(ang)) * 0.8;
                const double te = te_root + (te_tip - te_root) * t * 0.6;
                const double z = fin_z0 + h * (t < 1 ? std::sin(ang) : 1.0);
                rows.push_back({V3{le, 0, z}, V3{std::max(te, le + 0.3), 0, z}});
            }
        } else {
            rows.push_back({V3{tip_x, 0, fin_z0 + h}, V3{te_tip, 0, fin_z0 + h}});
        }
        m.plate(fin, kFin, rows);
        for (Tri& t : m.tris)
            if (t.part == fin)
                for (Vert* v : {&t.a, &t.b, &t.c}) v->v = (v->p.z - fin_z0) / h;  // the band's place: height up the fin
        if (std::string_view(a.name) == "707" || std::string_view(a.name) == "720")
            b.struts.push_back({V3{tip_x, 0, fin_z0 + h - 0.2}, V3{tip_x - 2.6, 0, fin_z0 + h - 0.2}, 1.0, kMetal});  // the radio probe
        if (a.tail_kind != TailKind::none) {
            const bool high = a.tail_kind == TailKind::t_tail;
            const double tx = high ? tip_x - 0.6 : L - a.tp_root - 1.2 - (a.ramp ? 1.0 : 0.0);
            const double tz = high ? fin_z0 + h : (a.ramp ? zc + R * 0.7 : zc + R * 0.25);
            for (double dir : {1.0, -1.0}) {
                const int part = m.next_part++;
                std::vector<std::pair<V3, V3>> r;
                for (double eta : {0.0, 1.0}) {
                    const double y = dir * a.tp_half * eta, le = tx + a.tp_half * eta * std::tan(a.tp_sweep * kDeg);
                    const double chord = a.tp_root + (a.tp_tip - a.tp_root) * eta;
                    const double z = tz + a.tp_half * eta * std::tan(a.tp_dihedral * kDeg);
                    r.push_back({V3{le, y, z}, V3{le + chord, y, z}});
                }
                m.plate(part, kWingTop, r);
            }
        }
    }

    // landing gear
    if (a.power == Power::jet || a.high_wing) {
        const double gx = a.delta ? L * 0.62 : a.high_wing ? a.wing_x + a.root_chord * 0.55 : a.wing_x + a.root_chord * 0.72;
        const double gy = a.high_wing ? R * 0.85 : std::min(semi * 0.18, R * 1.9);
        const double wr = std::clamp(R * 0.3, 0.45, 0.65);
        b.main_x = gx;
        for (double dir : {-1.0, 1.0}) {
            b.struts.push_back({V3{gx, dir * gy, a.high_wing ? zc - R * 0.6 : z_root}, V3{gx, dir * gy, wr}, 2.2, kStrut});
            b.wheels.push_back({V3{gx - wr * 1.05, dir * (gy + 0.3), wr}, V3{wr, 0.4, 0}});
            b.wheels.push_back({V3{gx + wr * 1.05, dir * (gy + 0.3), wr}, V3{wr, 0.4, 0}});
        }
        const double nx = a.delta ? 13.0 : std::max(a.nose * 0.75, 2.4);
        const double nr = wr * 0.75;
        b.struts.push_back({V3{nx, 0, zc - R * 0.8}, V3{nx, 0, nr}, 1.8, kStrut});
        b.wheels.push_back({V3{nx, -0.25, nr}, V3{nr, 0.3, 0}});
    } else if (a.taildragger) {
        const double tx = L - a.tail * 0.45;
        b.struts.push_back({V3{tx, 0, zc - R * 0.3}, V3{tx + 0.3, 0, 0.25}, 1.4, kStrut});
        b.wheels.push_back({V3{tx + 0.3, -0.1, 0.25}, V3{0.25, 0.15, 0}});
    } else {
        const double nx = a.nose * 0.85;
        b.struts.push_back({V3{nx, 0, zc - R * 0.8}, V3{nx, 0, 0.4}, 1.8, kStrut});
        b.wheels.push_back({V3{nx, -0.2, 0.4}, V3{0.4, 0.3, 0}});
    }
    for (const auto& wheel : b.wheels) {
        const int part = m.next_part++;
        const V3 c = wheel.first;
        const double r = wheel.second.x, w = wheel.second.y;
        // a wheel: a short cylinder across the aircraft (built directly: its axis is y)
        constexpr int kN = 16;
        for (int j = 0; j < kN; ++j) {
            const double t0 = 2 * std::numbers::pi * j / kN, t1 = 2 * std::numbers::pi * (j + 1) / kN;
            auto at = [&](double t, double dy) { return V3{c.x + r * std::cos(t), c.y + dy, c.z + r * std::sin(t)}; };
            const V3 n0{std::cos(t0), 0, std::sin(t0)}, n1{std::cos(t1), 0, std::sin(t1)};
            Vert a0{at(t0, -w / 2), n0, 1, 0}, a1{at(t1, -w / 2), n1, 1, 0}, b0{at(t0, w / 2), n0, 1, 0}, b1{at(t1, w / 2), n1, 1, 0};
            m.tri(a0, b0, b1, part, kTyre, false);
            m.tri(a0, b1, a1, part, kTyre, false);
            Vert hub{V3{c.x, c.y - w / 2, c.z}, V3{0, -1, 0}, 0, 0};
            Vert e0 = a0, e1 = a1;
            e0.n = e1.n = hub.n;
            m.tri(hub, e0, e1, part, kTyre, true);
        }
    }
    // the taildragger sits nose high on its main wheels
    if (a.taildragger) {
        const double p = -kTaildraggerPitch * kDeg, px = b.main_x;
        for (Tri& t : m.tris)
            for (Vert* v : {&t.a, &t.b, &t.c}) {
                if (t.mat == kTyre && v->p.x < b.main_x + 1) continue;
                const double dx = v->p.x - px, z = v->p.z - 0.6;
                v->p.x = px + dx * std::cos(p) - z * std::sin(p);
                v->p.z = 0.6 + dx * std::sin(p) + z * std::cos(p);
                const double nx = v->n.x, nz = v->n.z;
                v->n.x = nx * std::cos(p) - nz * std::sin(p);
                v->n.z = nx * std::sin(p) + nz * std::cos(p);
            }
        for (Disc& d : b.discs) {
            const double dx = d.centre.x - px, z = d.centre.z - 0.6;
            d.centre.x = px + dx * std::cos(p) - z * std::sin(p);
            d.centre.z = 0.6 + dx * std::sin(p) + z * std::cos(p);
        }
        for (Strut& s : b.struts)
            for (V3* v : {&s.a, &s.b}) {
                if (v->z < 0.8) continue;
                const double dx = v->x - px, z = v->z - 0.6;
                v->x = px + dx * std::cos(p) - z * std::sin(p);
                v->z = 0.6 + dx * std::sin(p) + z * std::cos(p);
            }
    }
    return b;
}

// The camera.
struct Cam {
    double ca, sa, ce, se, s, ox, oy;
    bool mirror;
    double w;
    V3 centre;       // the point the camera looks at
    double distance;  // how far the camera stands from it: what lies nearer is drawn larger
    // screen x, y and depth (metres, larger is farther)
    std::array<double, 3> project(V3 p) const
    {
        auto flat = [&](V3 q) {
            const double d = q.x * sa + q.y * ca;
            return std::array<double, 3>{q.x * ca - q.y * sa, q.z * ce + d * se, d * ce - q.z * se};
        };
        const auto c = flat(centre);
        auto f = flat(p);
        const double k = distance / (distance + f[2] - c[2]);
        f[0] = c[0] + (f[0] - c[0]) * k;
        f[1] = c[1] + (f[1] - c[1]) * k;
        double sx = ox + s * f[0];
        const double sy = oy - s * f[1];
        if (mirror) sx = w - sx;
        return {sx, sy, f[2]};
    }
    V3 toward() const { return unit({-sa * ce, -ca * ce, se}); }
};

Cam make_cam(const Airframe& a, const View& v, double main_x, double width, double left)
{
    Cam c{std::cos(v.yaw * kDeg), std::sin(v.yaw * kDeg), std::cos(v.elevation * kDeg), std::sin(v.elevation * kDeg),
          v.scale, 0, 0, v.facing_right, width, V3{a.length * 0.5, 0, a.gear + a.radius}, a.length * 1.7};
    // the main wheels' contact with the ground stands on stand_y
    c.oy = 0;
    c.oy = v.stand_y - c.project(V3{main_x, 0, 0})[1];
    c.ox = v.nose_x - left;
    return c;
}

struct GPix {
    float depth = std::numeric_limits<float>::infinity();
    int16_t part = 0;
    Mat mat = kFuselage;
    float nx = 0, ny = 0, nz = 0, u = 0, v = 0;
    bool far = false;  // beyond the fuselage: drawn a little darker, further away
};

struct Buffer {
    int w, h;
    std::vector<GPix> px;
    Buffer(int w_, int h_) : w(w_), h(h_), px(static_cast<size_t>(w_ * h_)) {}
    GPix& at(int x, int y) { return px[static_cast<size_t>(y * w + x)]; }
    const GPix* get(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h ? &px[static_cast<size_t>(y * w + x)] : nullptr; }
};

struct SV {
    double x, y, z;
    double a[5];
};

void raster(Buffer& buf, const SV& A, const SV& B, const SV& C, int part, Mat mat, bool far = false)
{
    const double area = (B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x);
    if (std::abs(area) < 1e-9) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({A.x, B.x, C.x}))));
    const int x1 = std::min(buf.w - 1, static_cast<int>(std::ceil(std::max({A.x, B.x, C.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({A.y, B.y, C.y}))));
    const int y1 = std::min(buf.h - 1, static_cast<int>(std::ceil(std::max({A.y, B.y, C.y}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double w0 = ((B.x - px) * (C.y - py) - (B.y - py) * (C.x - px)) / area;
            const double w1 = ((C.x - px) * (A.y - py) - (C.y - py) * (A.x - px)) / area;
            const double w2 = 1 - w0 - w1;
            if (w0 < -1e-9 || w1 < -1e-9 || w2 < -1e-9) continue;
            const double z = w0 * A.z + w1 * B.z + w2 * C.z;
            GPix& g = buf.at(x, y);
            if (z >= g.depth) continue;
            g.depth = static_cast<float>(z);
            g.part = static_cast<int16_t>(part);
            g.mat = mat;
            g.far = far;
            float* out[5] = {&g.nx, &g.ny, &g.nz, &g.u, &g.v};
            for (int k = 0; k < 5; ++k) *out[k] = static_cast<float>(w0 * A.a[k] + w1 * B.a[k] + w2 * C.a[k]);
        }
}

}  // namespace

const Airframe& airframe(int type) { return kTypes[static_cast<size_t>(std::clamp(type, 0, kAirframes - 1))]; }

namespace {

// Every vertex of the model and its extras, projected with a camera whose
// left edge is at 0: the bounds in picture space.
std::array<double, 4> extent(const Built& b, const Cam& c)
{
    std::array<double, 4> e{1e9, 1e9, -1e9, -1e9};
    auto add = [&](V3 p) {
        const auto q = c.project(p);
        e[0] = std::min(e[0], q[0]);
        e[1] = std::min(e[1], q[1]);
        e[2] = std::max(e[2], q[0]);
        e[3] = std::max(e[3], q[1]);
    };
    for (const Tri& t : b.model.tris) {
        add(t.a.p);
        add(t.b.p);
        add(t.c.p);
    }
    for (const Disc& d : b.discs)
        for (int k = 0; k < 8; ++k) {
            const double t = 2 * std::numbers::pi * k / 8;
            add(d.centre + V3{0, d.radius * std::cos(t), d.radius * std::sin(t)});
        }
    return e;
}

Cam placed_cam(const Airframe& a, const View& v, const Built& b, double width)
{
    View unmirrored = v;
    unmirrored.facing_right = false;
    unmirrored.nose_x = 0;
    Cam probe = make_cam(a, unmirrored, b.main_x, width, 0);
    const auto e = extent(b, probe);
    Cam c = make_cam(a, v, b.main_x, width, e[0]);
    return c;
}

}  // namespace

std::vector<double> airframe_bounds(const Airframe& a, const View& v)
{
    const Built b = build(a);
    const Cam c = placed_cam(a, v, b, 320);
    const auto e = extent(b, c);
    return {e[0], e[1], e[2], e[3]};
}

int draw_airframe(Canvas& pic, const Airframe& a, const View& view, const Look& look)
{
    const Built b = build(a);
    const int W = pic.width(), H = pic.height();
    const Cam cam = placed_cam(a, view, b, W);
    const V3 toward = cam.toward();

    auto sv = [&](const Vert& v) {
        const auto q = cam.project(v.p);
        return SV{q[0], q[1], q[2], {v.n.x, v.n.y, v.n.z, v.u, v.v}};
    };

    // the shadow: the model pressed flat onto the ground along the sun's rays
    if (look.shadow) {
        const V3 sun = unit({-0.35, -0.25, 1.0});
        Buffer sh(W, H);
        auto flat = [&](const Vert& v) {
            Vert f = v;
            f.p = {v.p.x - v.p.z * sun.x / sun.z, v.p.y - v.p.z * sun.y / sun.z, 0};
            return sv(f);
        };
        for (const Tri& t : b.model.tris) raster(sh, flat(t.a), flat(t.b), flat(t.c), 1, kFuselage);
        for (int y = std::max(0, look.shadow_top); y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (sh.at(x, y).part != 0) pic.set(x, y, look.shadow(pic.at(x, y)));
    }

    Buffer g(W, H);
    for (const Tri& t : b.model.tris) {
        SV A = sv(t.a), B = sv(t.b), C = sv(t.c);
        if (t.two_sided) {
            // a flat surface shows the side that faces the camera
            const V3 n = t.a.n;
            if (dot(n, toward) < 0)
                for (SV* s : {&A, &B, &C})
                    for (int k = 0; k < 3; ++k) s->a[k] = -s->a[k];
        }
        raster(g, A, B, C, t.part, t.mat, (t.a.p.y + t.b.p.y + t.c.p.y) / 3 > a.radius * 1.05);
    }
    // struts and the radio probe: thin strokes facing the camera
    for (const Strut& s : b.struts) {
        const auto p = cam.project(s.a), q = cam.project(s.b);
        double dx = q[0] - p[0], dy = q[1] - p[1];
        const double l = std::hypot(dx, dy);
        if (l < 1e-6) continue;
        const double hx = -dy / l * s.width / 2, hy = dx / l * s.width / 2;
        const int part = 1000 + static_cast<int>(&s - b.struts.data());
        SV A{p[0] + hx, p[1] + hy, p[2], {-0.6, -0.6, 0.4, 0, 0}}, B{p[0] - hx, p[1] - hy, p[2], {-0.6, -0.6, 0.4, 0, 0}};
        SV C{q[0] - hx, q[1] - hy, q[2], {-0.6, -0.6, 0.4, 0, 0}}, D{q[0] + hx, q[1] + hy, q[2], {-0.6, -0.6, 0.4, 0, 0}};
        raster(g, A, B, C, part, s.mat);
        raster(g, A, C, D, part, s.mat);
    }

    // colour each pixel by its surface and its light
    const double L = a.length;
    const double win_v = a.power == Power::jet ? 0.30 : 0.28;
    Canvas out = pic;
    int covered = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const GPix& p = g.at(x, y);
            if (p.part == 0) continue;
            ++covered;
            const V3 n = unit({p.nx, p.ny, p.nz});
            const double lit = std::max(0.0, dot(n, kLight));
            const double facing = std::max(0.0, dot(n, toward));
            double level = 0.12 + 0.8 * lit + 0.15 * facing;
            const double dim = p.far ? 0.3 : 0.0;
            int c = 0;
            switch (p.mat) {
            case kFuselage: {
                const double xm = p.u * L, v = p.v;
                level = 0.2 + 0.75 * lit + 0.2 * facing;
                // the cockpit's windows where the nose rises to the roof
                const double ck0 = a.delta ? 5.2 : a.nose * (a.pointed > 0.5 ? 0.42 : 0.3);
                const double ck1 = ck0 + (a.delta ? 1.6 : std::clamp(a.nose * 0.3, 1.1, 2.2));
                const double ckv0 = a.hump ? 1.12 : a.delta ? 0.15 : 0.28, ckv1 = a.hump ? 1.42 : a.delta ? 0.62 : 0.62;
                if (xm > ck0 && xm < ck1 && v > ckv0 && v < ckv1 && n.y < 0.2) {
                    c = ((x + y) % 4 == 0 && v > (ckv0 + ckv1) / 2) ? look.glint : look.glass;
                    break;
                }
                // the cheat line under the windows (clear of the large oval ones), a thin second stripe below it
                const double drop = a.big_windows ? 0.12 : 0.0;
                const bool cheat = v > win_v - 0.34 - drop && v < win_v - 0.12 - drop && xm > a.nose * 0.35 && xm < L - 0.8;
                const bool stripe2 = look.stripe2 >= 0 && v > win_v - 0.44 - drop && v < win_v - 0.36 - drop && xm > a.nose * 0.5 &&
                                     xm < L - a.tail * 0.4;
                if (cheat) c = lit > 0.2 ? look.livery.back() : look.livery[look.livery.size() - 2];
                else if (stripe2) c = look.stripe2;
                else c = ramp_at(x, y, look.body, level);
                break;
            }
            case kWingTop: {
                if (a.delta) {  // the delta is painted white like the fuselage
                    c = ramp_at(x, y, look.body, 0.25 + 0.7 * lit + 0.1 * facing - dim);
                    break;
                }
                level = 0.3 + 0.45 * lit + 0.1 * facing - dim;
                if (p.u < 0.08) level += 0.25;  // the leading edge catches the light
                c = ramp_at(x, y, look.metal, level);
                if (p.u > 0.74 && p.u < 0.79) c = ramp_at(x, y, look.metal, level - 0.35);  // the flaps' hinge
                break;
            }
            case kMetal: c = ramp_at(x, y, look.metal, level); break;
            case kFin:
                // the airline's colour with a light band across the fin's middle
                c = p.v > 0.5 && p.v < 0.64 ? look.band : ramp_at(x, y, look.livery, 0.3 + 0.8 * lit);
                break;
            case kFairing: c = ramp_at(x, y, look.livery, 0.3 + 0.8 * lit); break;
            case kNacelle:
                // the propeller types' cowlings in a darker metal, so that they stand out against the white cabin
                c = ramp_at(x, y, look.engine, (a.power == Power::jet ? 0.05 + 0.55 * lit : 0.05 + 0.5 * lit) + 0.1 * facing - dim);
                break;
            case kIntake: c = p.u < 0.45 ? ramp_at(x, y, look.engine, 0.35) : look.intake; break;
            case kExhaust: c = look.intake; break;
            case kTyre: c = p.u < 0.45 && p.mat == kTyre && std::abs(p.ny) > 0.9 ? look.strut : look.tyre; break;
            case kStrut: c = look.strut; break;
            case kSpinner: c = ramp_at(x, y, look.livery, 0.3 + 0.8 * lit); break;
            case kDisc: break;
            }
            out.set(x, y, c);
        }
    // outlines: against the background, and where a part lies in front of another
    Canvas lined = out;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const GPix& p = g.at(x, y);
            if (p.part == 0) continue;
            bool edge = false, seam = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const GPix* q = g.get(x + dx, y + dy);
                if (!q || q->part == 0) edge = true;
                else if (q->part != p.part && q->depth > p.depth + 0.4) seam = true;
            }
            if (edge) lined.set(x, y, look.outline);
            else if (seam) lined.set(x, y, look.seam);
        }
    out = lined;

    // cabin windows, door outlines: points on the near side of the fuselage, where visible
    auto visible = [&](V3 p, int& sx, int& sy) {
        const auto q = cam.project(p);
        sx = static_cast<int>(std::floor(q[0]));
        sy = static_cast<int>(std::floor(q[1]));
        const GPix* gp = g.get(sx, sy);
        return gp && gp->part == b.fuselage && std::abs(gp->depth - q[2]) < 0.6;
    };
    auto near_side = [&](double x, double zrel) {
        const auto sec = fuselage_section(a, b.zc, x / L);
        const double h = zrel > 0 ? sec[4] : sec[5];
        const double f = std::clamp(zrel / std::max(h, 1e-6), -1.0, 1.0);
        return V3{x, -sec[3] * std::sqrt(1 - f * f), sec[2] + zrel};
    };
    auto tilt = [&](V3 v) {
        if (!a.taildragger) return v;
        const double p = -kTaildraggerPitch * kDeg, px = b.main_x;
        const double dx = v.x - px, z = v.z - 0.6;
        return V3{px + dx * std::cos(p) - z * std::sin(p), v.y, 0.6 + dx * std::sin(p) + z * std::cos(p)};
    };
    {
        const double pitch_px = a.big_windows ? 5.0 : 3.0;
        const double pitch = std::max(pitch_px / cam.s, a.big_windows ? 1.6 : 0.5);
        const double from = a.nose + (a.delta ? 3.0 : 1.6), to = L - a.tail * (a.ramp ? 1.6 : 0.75) - (a.rear_pods ? 3.0 : 0);
        const double door1 = a.nose + 0.6;
        for (double x = from; x < to; x += pitch) {
            const double zrel = win_v * a.radius;
            int sx, sy;
            if (!visible(tilt(near_side(x, zrel)), sx, sy)) continue;
            const bool tall = cam.s * a.radius > 7;
            out.set(sx, sy, look.window);
            if (tall) out.set(sx, sy + 1, look.window);
            if (a.big_windows) {
                out.set(sx + 1, sy, look.window);
                out.set(sx + 1, sy + 1, look.window);
            }
        }
        if (a.hump)
            for (double x = 10.0; x < 22.0; x += pitch) {
                int sx, sy;
                if (visible(near_side(x, a.radius * 1.25), sx, sy)) out.set(sx, sy, look.window);
            }
        // the front door behind the cockpit and one at the rear
        for (double dx : {door1, to + pitch}) {
            int x0, y0, x1, y1;
            const double w = std::max(0.9, 3.0 / cam.s);
            if (!visible(tilt(near_side(dx, win_v * a.radius + 0.35)), x0, y0)) continue;
            if (!visible(tilt(near_side(dx + w, -a.radius * 0.45)), x1, y1)) continue;
            for (int yy = y0; yy <= y1; ++yy) {
                out.set(x0, yy, look.seam);
                out.set(x1, yy, look.seam);
            }
            for (int xx = x0; xx <= x1; ++xx) out.set(xx, y0, look.seam);
        }
    }

    // propellers: a blurred disc with its blades, over whatever lies behind
    for (const Disc& d : b.discs) {
        Buffer db(W, H);
        constexpr int kN = 36;
        for (int k = 0; k < kN; ++k) {
            const double t0 = 2 * std::numbers::pi * k / kN, t1 = 2 * std::numbers::pi * (k + 1) / kN;
            // the disc is turned a little towards the viewer, so that it reads as a disc
            const V3 across{-std::sin(20 * kDeg), std::cos(20 * kDeg), 0};
            Vert c{d.centre, {}, 0, 0};
            Vert p0{d.centre + across * (d.radius * std::cos(t0)) + V3{0, 0, d.radius * std::sin(t0)}, {}, std::cos(t0), std::sin(t0)};
            Vert p1{d.centre + across * (d.radius * std::cos(t1)) + V3{0, 0, d.radius * std::sin(t1)}, {}, std::cos(t1), std::sin(t1)};
            raster(db, sv(c), sv(p0), sv(p1), 1, kDisc);
        }
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const GPix& p = db.at(x, y);
                if (p.part == 0 || p.depth > g.at(x, y).depth) continue;
                const double r = std::hypot(p.u, p.v);
                double ang = std::atan2(p.v, p.u) / (2 * std::numbers::pi) * d.blades + d.phase * d.blades;
                ang -= std::floor(ang);
                const double blade = std::min(ang, 1 - ang);  // 0 on a blade
                const int under = out.at(x, y);
                // the tips' track: dark over the light paint, light over the rest
                const bool light = under == look.body.back() || under == look.body[look.body.size() - 2];
                if (r > 0.84) {
                    if (r > 0.92 || ((x + y) & 1)) out.set(x, y, light ? look.strut : look.haze(under));
                } else if (blade < 0.07 && r > 0.16) {
                    out.set(x, y, look.blade);  // a blade caught in motion
                } else if (blade < 0.14 && r > 0.16) {
                    if (bayer(x, y) < 8) out.set(x, y, look.blade);
                } else if (bayer(x, y) < 2) {
                    out.set(x, y, look.haze(under));
                }
            }
    }
    pic = out;
    return covered;
}

}  // namespace vx::assetgen
