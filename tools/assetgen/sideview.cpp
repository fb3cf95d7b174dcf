/*
 * Draws an aircraft whose parts are placed as fractions of its length and fuselage depth.
 * side_aircraft paints from back to front on one layer: fin and tailplane, then the fuselage with
 * its stripe and windows, then the near wing and the engines. The fuselage and each jet pod are
 * finished on a layer of the same size, then blitted over what is already there. The drawing has
 * its nose at the left, and mirrored turns it round.
 */
#include "sideview.h"

#include <algorithm>
#include <cmath>

namespace vx::assetgen {

Canvas mirrored(const Canvas& c)
{
    Canvas m(c.width(), c.height());
    // Column x lands in column width - 1 - x: in a layer 126 wide, column 2 goes to 123.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) m.set(c.width() - 1 - x, y, c.at(x, y));
    return m;
}

Canvas side_aircraft(const SideStyle& s, bool facing_left)
{
    const int L = s.length;
    // The floor of 5 pixels keeps short aircraft solid: length 36 at the default depth would give
    // only 4.
    const double H = std::max(5.0, L * s.depth);  // fuselage depth
    const int W = L + 6, Hc = static_cast<int>(H * (s.fin + 2.3)) + 6;
    Canvas c(W, Hc);
    // The fin rises H * fin above this, so its tip stays at 0.1 H + 2 and a taller fin moves the
    // fuselage down instead.
    const double top = H * (s.fin + 0.1) + 2;  // fuselage top; the fin rises above it
    const double bottom = top + H;
    const double x0 = 2, x1 = x0 + L;

    // The fin and the tailplane behind the fuselage.
    const double fin_root = x1 - L * 0.20;
    c.polygon({{fin_root, top + 1}, {x1 - L * 0.08, top - H * s.fin}, {x1 - L * 0.01, top - H * s.fin},
               {x1 - 0.5, top + H * 0.3}},
              s.tail);
    c.polygon({{x1 - L * 0.16, top + H * 0.45}, {x1 + 1, top + H * 0.1}, {x1 + 1, top + H * 0.45}}, s.outline);

    // The fuselage: a long body with a rounded nose and a tail cone that sweeps up.
    Canvas body(W, Hc);
    auto section = [&](double x) {
        // upper and lower edge at x
        double t = (x - x0) / L;
        double up = top, lo = bottom;
        if (t < 0.10) {
            // k follows a quarter ellipse from 0 at the tip to 1 at a tenth of the length. At the
            // tip the edges lie 0.55 H and 0.65 H below top, which gives a blunt, slightly low
            // nose.
            double k = std::sqrt(std::max(0.0, 1.0 - std::pow((0.10 - t) / 0.10, 2.0)));
            up = top + H * 0.5 * (1 - k) + H * 0.05;
            lo = bottom - H * 0.35 * (1 - k);
        } else if (t > 0.72) {
            // At the very end the lower edge has risen by 0.75 H and the upper one dropped by 0.08
            // H, leaving a cone 0.17 H thick.
            double k = (t - 0.72) / 0.28;
            lo = bottom - H * 0.75 * k;
            up = top + H * 0.08 * k;
        }
        return std::pair<double, double>{up, lo};
    };
    for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); ++x) {
        auto [up, lo] = section(x + 0.5);
        for (int y = static_cast<int>(std::floor(up)); y <= static_cast<int>(std::ceil(lo)); ++y) {
            // Only pixels whose centre lies between the two edges belong to the body.
            if (y + 0.5 < up || y + 0.5 > lo) continue;
            // v runs from 0 at the crown to 1 at the belly, so level falls from 1.0 to 0.05.
            double v = (y + 0.5 - up) / std::max(1.0, lo - up);
            // light from above: bright crown, darker belly
            double level = 0.95 - 0.9 * v + (v < 0.2 ? 0.05 : 0.0);
            body.set(x, y, ramp_at(x, y, s.body, level));
        }
    }
    // cheat line and cabin windows
    const double wy = top + H * 0.32;
    if (s.stripe >= 0)
        for (int x = static_cast<int>(x0 + L * 0.08); x < static_cast<int>(x1 - L * 0.12); ++x) {
            body.set(x, static_cast<int>(wy + 2), s.stripe);
            if (H > 9) body.set(x, static_cast<int>(wy + 3), s.stripe);
        }
    const int step = L >= 100 ? 4 : 3;
    for (int x = static_cast<int>(x0 + L * 0.16); x < static_cast<int>(x1 - L * 0.22); x += step) {
        body.set(x, static_cast<int>(wy), s.window);
        if (H > 10) body.set(x, static_cast<int>(wy) + 1, s.window);
    }
    // the cockpit glazing
    for (int k = 0; k < std::max(2, L / 40); ++k)
        body.set(static_cast<int>(x0 + L * 0.05) + k, static_cast<int>(top + H * 0.28), s.window);
    body.set(static_cast<int>(x0 + L * 0.05) - 1, static_cast<int>(top + H * 0.36), s.window);
    c.blit(body, 0, 0);

    // The near wing: seen from the side a thin sweep under the cabin, or over it.
    const double wx = x0 + L * (s.high_wing ? 0.30 : 0.36);
    const double wl = L * (s.high_wing ? 0.22 : 0.26);
    if (s.high_wing) {
        c.polygon({{wx, top - 1}, {wx + wl, top - 1}, {wx + wl, top + 1}, {wx - 2, top + 1}}, s.outline);
        c.stroke(wx + 4, top + 1, wx + wl * 0.6, bottom + 1, 1.2, s.outline);  // strut
    } else {
        c.polygon({{wx, bottom - H * 0.25}, {wx + wl, bottom - H * 0.05}, {wx + wl + 3, bottom + 1},
                   {wx - 2, bottom + 1}},
                  s.outline);
    }
    // Engines.
    for (int e = 0; e < std::clamp(s.engines, 1, 3); ++e) {
        const double ex = wx + (s.jet ? -L * 0.04 : -L * 0.06) + e * L * 0.12;
        if (s.jet) {
            const double ey = bottom + H * 0.35;
            // Neighbouring pods are 0.13 L wide but only 0.12 L apart, so they overlap. Outlining
            // each on its own layer keeps the edge between them visible.
            Canvas pod(W, Hc);
            ellipse(pod, ex + L * 0.06, ey, L * 0.065, std::max(2.0, H * 0.32), s.engine);
            pod.hline(static_cast<int>(ex), static_cast<int>(ex + 1), static_cast<int>(ey), s.outline);
            outline(pod, s.outline);
            c.blit(pod, 0, 0);
        } else if (s.high_wing && e == 0) {
            // a single engine in the nose
            const double px = x0 - 1, py = top + H * 0.5;
            if (s.blur) {
                for (int y = static_cast<int>(py - H * 1.1); y <= static_cast<int>(py + H * 1.1); ++y)
                    if (((y + static_cast<int>(px)) & 1) == 0) c.set(static_cast<int>(px), y, s.engine);
            } else {
                // The blades turn across the line of sight, so only their height changes: phase 0
                // shows the full length, phase 2 (1.6 radians) almost a dot.
                const double a = s.prop_phase * 0.8;
                c.stroke(px, py - H * std::cos(a), px, py + H * std::cos(a), 1.2, s.outline);
            }
        } else if (!s.high_wing) {
            const double ny = bottom - H * 0.2;
            c.rect(static_cast<int>(ex), static_cast<int>(ny - H * 0.25), static_cast<int>(L * 0.09),
                   static_cast<int>(std::max(2.0, H * 0.5)), s.engine);
            const double px = ex - 1, py = ny;
            if (s.blur) {
                // Every other pixel is left out for a see-through disc, and e shifts the pattern
                // from one propeller to the next.
                for (int y = static_cast<int>(py - H * 0.9); y <= static_cast<int>(py + H * 0.9); ++y)
                    if (((y + e) & 1) == 0) c.set(static_cast<int>(px), y, s.engine);
            } else {
                const double a = (s.prop_phase + e) * 0.8;
                c.stroke(px, py - H * 0.8 * std::cos(a), px, py + H * 0.8 * std::cos(a), 1.2, s.outline);
            }
        }
    }
    outline(c, s.outline);
    return facing_left ? c : mirrored(c);
}

}  // namespace vx::assetgen
