/*
 * Builds small solids as a list of flat triangles and draws them onto a canvas with a depth
 * buffer. The shape methods only append triangles in model space; turning, lighting and clipping
 * wait until render, which leaves the model unchanged, so one model can be drawn from several
 * views. A triangle carries a material index, which must be valid by the time render looks it up,
 * and a part number, which serves only to place ink lines. In view space x runs right, y up, and a
 * larger z is nearer the viewer.
 */
#include "solids.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vx::assetgen {
namespace {

Vec3 sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 mul(const Vec3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
Vec3 cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 unit(const Vec3& a)
{
    const double l = std::sqrt(dot(a, a));
    // A vector with almost no length has no direction, so +z stands in for it and the division by
    // zero is avoided.
    return l > 1e-12 ? mul(a, 1 / l) : Vec3{0, 0, 1};
}

// model space to view space: yaw about y, then pitch about x, then roll in the screen plane
Vec3 turn(const View& v, const Vec3& p)
{
    // The order of the three turns matters: yaw acts on the model's own upright axis, and roll
    // comes last so that it leaves z, and with it the depth, alone. With a positive pitch, points
    // high on the model gain z and come nearer, which brings the top into view.
    const double cy = std::cos(v.yaw), sy = std::sin(v.yaw);
    const double x1 = p.x * cy + p.z * sy, z1 = -p.x * sy + p.z * cy;
    const double cp = std::cos(v.pitch), sp = std::sin(v.pitch);
    const double y2 = p.y * cp - z1 * sp, z2 = p.y * sp + z1 * cp;
    const double cr = std::cos(v.roll), sr = std::sin(v.roll);
    return {x1 * cr - y2 * sr, x1 * sr + y2 * cr, z2};
}

}  // namespace

Vec3 v3(double x, double y, double z) { return {x, y, z}; }

Vec3 project(const View& view, const Vec3& p)
{
    const Vec3 q = turn(view, p);
    // y is subtracted because canvas rows count downwards. z is scaled as well, so it is in pixels
    // and can be compared with the depths render works with; render repeats these formulas, so
    // change both together.
    return {view.cx + view.scale * q.x, view.cy - view.scale * q.y, q.z * view.scale};
}

int Solids::material(Material m)
{
    mats_.push_back(std::move(m));
    return static_cast<int>(mats_.size()) - 1;
}

void Solids::tri(const Vec3& a, const Vec3& b, const Vec3& c, int mat, int part) { tris_.push_back({a, b, c, mat, part}); }

void Solids::quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, int mat, int part)
{
    // The corners must go round the outline in order, since the cut runs from a to c. Each half
    // gets its own normal in render, so a quad that isn't flat shows two shades.
    tri(a, b, c, mat, part);
    tri(a, c, d, mat, part);
}

void Solids::lathe(double x0, double x1, const std::function<void(double, double&, double&, double&)>& section, int mat,
                   int part, int along, int around)
{
    std::vector<std::vector<Vec3>> rings;
    for (int i = 0; i <= along; ++i) {
        const double t = static_cast<double>(i) / along;
        // Zeroed for each ring, so a value the section leaves unset counts as 0.
        double ry = 0, rz = 0, yc = 0;
        section(t, ry, rz, yc);
        std::vector<Vec3> ring;
        for (int k = 0; k < around; ++k) {
            const double a = 2 * std::numbers::pi * k / around;
            ring.push_back({x0 + (x1 - x0) * t, yc + ry * std::cos(a), rz * std::sin(a)});
        }
        rings.push_back(ring);
    }
    for (int i = 0; i < along; ++i)
        for (int k = 0; k < around; ++k) {
            // The last point joins up with the first again, which closes the tube.
            const int k2 = (k + 1) % around;
            quad(rings[i][k], rings[i + 1][k], rings[i + 1][k2], rings[i][k2], mat, part);
        }
    // close the ends
    for (int end : {0, along}) {
        // The mean of the ring's points is the hub of a fan of triangles. Where the section has
        // shrunk to a point, these triangles have no area and render drops them.
        Vec3 centre{};
        for (const Vec3& p : rings[end]) centre = add(centre, mul(p, 1.0 / around));
        for (int k = 0; k < around; ++k) tri(centre, rings[end][k], rings[end][(k + 1) % around], mat, part);
    }
}

void Solids::plate(const std::vector<Vec3>& outline, const Vec3& normal, double thick, int mat, int part)
{
    const Vec3 n = mul(unit(normal), thick / 2);
    std::vector<Vec3> top, bottom;
    for (const Vec3& p : outline) {
        top.push_back(add(p, n));
        bottom.push_back(sub(p, n));
    }
    // A fan from corner 0 covers the outline only if it is convex. Writing the test as k + 1 <
    // size keeps an empty outline from wrapping the unsigned size below zero.
    for (size_t k = 1; k + 1 < outline.size(); ++k) {
        tri(top[0], top[k], top[k + 1], mat, part);
        tri(bottom[0], bottom[k], bottom[k + 1], mat, part);
    }
    for (size_t k = 0; k < outline.size(); ++k) {
        const size_t k2 = (k + 1) % outline.size();
        quad(top[k], top[k2], bottom[k2], bottom[k], mat, part);
    }
}

void Solids::rod(const Vec3& a, const Vec3& b, double radius, int mat, int part, int sides)
{
    const Vec3 axis = unit(sub(b, a));
    // The helper must not lie along the rod, or the cross product vanishes. Within about 26
    // degrees of upright (|y| of 0.9 or more) the x axis takes over from y.
    const Vec3 helper = std::fabs(axis.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 u = unit(cross(axis, helper)), w = cross(axis, u);
    std::vector<Vec3> ra, rb;
    for (int k = 0; k < sides; ++k) {
        const double t = 2 * std::numbers::pi * k / sides;
        const Vec3 off = add(mul(u, radius * std::cos(t)), mul(w, radius * std::sin(t)));
        ra.push_back(add(a, off));
        rb.push_back(add(b, off));
    }
    for (int k = 0; k < sides; ++k) quad(ra[k], rb[k], rb[(k + 1) % sides], ra[(k + 1) % sides], mat, part);
}

void Solids::box(const Vec3& lo, const Vec3& hi, int mat, int part)
{
    // Corners 0 to 3 go round the face at lo.z, and 4 to 7 repeat them at hi.z, so p[k + 4] lies
    // straight across from p[k].
    const Vec3 p[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                       {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
    quad(p[0], p[1], p[2], p[3], mat, part);
    quad(p[4], p[5], p[6], p[7], mat, part);
    quad(p[0], p[1], p[5], p[4], mat, part);
    quad(p[3], p[2], p[6], p[7], mat, part);
    quad(p[0], p[3], p[7], p[4], mat, part);
    quad(p[1], p[2], p[6], p[5], mat, part);
}

void Solids::disc(const Vec3& c, double r, int axis, int mat, int part)
{
    const int n = 24;
    for (int k = 0; k < n; ++k) {
        const double a0 = 2 * std::numbers::pi * k / n, a1 = 2 * std::numbers::pi * (k + 1) / n;
        auto at = [&](double a) {
            const double s = r * std::sin(a), t = r * std::cos(a);
            if (axis == 0) return Vec3{c.x, c.y + s, c.z + t};
            if (axis == 1) return Vec3{c.x + s, c.y, c.z + t};
            return Vec3{c.x + s, c.y + t, c.z};
        };
        tri(c, at(a0), at(a1), mat, part);
    }
}

void Solids::sphere(const Vec3& c, double r, int mat, int part, int rings, int segments)
{
    auto at = [&](int i, int k) {
        const double th = std::numbers::pi * i / rings, ph = 2 * std::numbers::pi * k / segments;
        return Vec3{c.x + r * std::sin(th) * std::cos(ph), c.y + r * std::cos(th), c.z + r * std::sin(th) * std::sin(ph)};
    };
    // At the poles one side of each quad shrinks to a point, leaving one real triangle and one
    // without area that render skips.
    for (int i = 0; i < rings; ++i)
        for (int k = 0; k < segments; ++k) quad(at(i, k), at(i + 1, k), at(i + 1, k + 1), at(i, k + 1), mat, part);
}

Canvas Solids::render(const View& view, int w, int h, int ink) const
{
    const size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
    // Starting at minus infinity lets the first surface to reach a pixel win. A material of -1
    // marks a pixel nothing has covered.
    std::vector<double> depth(n, -std::numeric_limits<double>::infinity());
    std::vector<int> mat(n, -1), part(n, -1);
    std::vector<double> level(n, 0);
    std::vector<Vec3> where(n);
    const Vec3 light = unit(view.light);
    for (const Tri& t : tris_) {
        const Vec3 a = turn(view, t.a), b = turn(view, t.b), c = turn(view, t.c);
        Vec3 normal = unit(cross(sub(b, a), sub(c, a)));
        // Thanks to this flip the shape methods needn't keep a consistent winding.
        if (normal.z < 0) normal = mul(normal, -1);  // faces are lit from the side we see
        const Material& m = mats_[static_cast<size_t>(t.mat)];
        const double lit = std::max(0.0, dot(normal, light));
        // Contrast spreads the light about the middle level 0.5, then bias shifts it. With
        // contrast 0.5 and bias 0, full light gives 0.75 and none gives 0.25.
        const double lv = m.bias + 0.5 + m.contrast * (lit - 0.5);
        auto sx = [&](const Vec3& p) { return view.cx + view.scale * p.x; };
        auto sy = [&](const Vec3& p) { return view.cy - view.scale * p.y; };
        const double ax = sx(a), ay = sy(a), bx = sx(b), by = sy(b), cx = sx(c), cy = sy(c);
        // Twice the signed area on screen. Its sign cancels in the weights below, so both windings
        // fill; a triangle seen edge-on is skipped before it can cause a division by zero.
        const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
        if (std::fabs(area) < 1e-9) continue;
        // Clamping the bounding box keeps the buffer indices in range; a triangle wholly off the
        // canvas gets an empty loop.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
        const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
        const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                const double wa = ((bx - px) * (cy - py) - (by - py) * (cx - px)) / area;
                const double wb = ((cx - px) * (ay - py) - (cy - py) * (ax - px)) / area;
                const double wc = 1 - wa - wb;
                // The small tolerance lets both neighbours claim a pixel centre on their shared
                // edge, so rounding opens no gaps.
                if (wa < -1e-9 || wb < -1e-9 || wc < -1e-9) continue;
                // This comes before the depth is written, so whatever lies behind still shows
                // through the pixels left out.
                if (m.stipple < 16 && bayer(x, y) >= m.stipple) continue;
                const double z = (wa * a.z + wb * b.z + wc * c.z) * view.scale;
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                // At equal depth the triangle added first stays.
                if (z <= depth[i]) continue;
                depth[i] = z;
                mat[i] = t.mat;
                part[i] = t.part;
                level[i] = lv;
                where[i] = add(add(mul(t.a, wa), mul(t.b, wb)), mul(t.c, wc));
            }
    }
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
            if (mat[i] < 0) continue;
            const Material& m = mats_[static_cast<size_t>(mat[i])];
            // The paint function gets the point in model coordinates, so markings stay fixed to
            // the surface as the view turns. A negative answer falls back to the ramp.
            int colour = m.paint ? m.paint(where[i], level[i], x, y) : -1;
            if (colour < 0) colour = ramp_at(x, y, m.ramp, level[i]);
            out.set(x, y, colour);
        }
    if (ink >= 0) {
        // ink on the far side of every edge where one part passes in front of another
        Canvas edges = out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
                if (mat[i] < 0) continue;
                const int nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (nx[k] < 0 || ny[k] < 0 || nx[k] >= w || ny[k] >= h) continue;
                    const size_t j = static_cast<size_t>(ny[k]) * static_cast<size_t>(w) + static_cast<size_t>(nx[k]);
                    if (mat[j] < 0 || part[j] == part[i]) continue;
                    // Depths are in pixels, so a step must exceed 1.5 pixels to be inked: 10
                    // beside 12 gets a line, 10 beside 11 doesn't. Parts that merely touch
                    // therefore join without one, and a larger scale can bring out more lines.
                    if (depth[i] < depth[j] - 1.5) {
                        edges.set(x, y, ink);
                        break;
                    }
                }
            }
        out = edges;
        outline(out, ink);
    }
    return out;
}

}  // namespace vx::assetgen
