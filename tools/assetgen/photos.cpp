/*
 * Paints small grey scenes procedurally, one recipe per kind of photograph, straight onto the
 * caller's canvas. Sizes are mostly fractions of the photo's width and height, and a hash of the
 * seed shifts details, so the same seed and size repeat the same picture. A local painter
 * translates photo coordinates to the canvas and turns levels into dithered greys. Each recipe
 * works from back to front, so the order of its calls decides what hides what, and a one-pixel
 * frame closes the picture.
 */
#include "photos.h"

#include <cmath>
#include <numbers>

#include "paint.h"
#include "sideview.h"

namespace vx::assetgen {
namespace {

// Paper palette greys, darkest first.
const Ramp kGrey = {2, 3, 4, 5, 8, 1, 15};
// Lies outside the grey ramp; used for the frame and the aircraft's outline.
constexpr int kInk = 0;

// A repeatable pseudo-random number from 0 to 1, both ends included. The two arguments are mixed
// with different factors, so swapping them gives a second, unrelated value; the scenes use this to
// get x and y from the same seed and index.
double h01(int a, int b)
{
    unsigned h = static_cast<unsigned>(a) * 2654435761u ^ static_cast<unsigned>(b) * 40503u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return ((h ^ (h >> 13)) & 0xFFFF) / 65535.0;
}

// Coordinates passed to the methods count from the photo's top-left corner. px clips to the photo,
// and blob and box inherit that by drawing through it, so shapes may hang over the edges. grad
// fills its rows directly and needs a range within the photo.
struct Photo_ {
    Canvas& c;
    int x, y, w, h;
    int seed;
    void grad(double t0, double t1, int top = 0, int bottom = -1)
    {
        // A negative bottom stands for the photo's full height.
        if (bottom < 0) bottom = h;
        vgradient(c, x, y + top, w, bottom - top, kGrey, t0, t1);
    }
    // level at a point inside the photo
    void px(int u, int v, double level)
    {
        if (u >= 0 && v >= 0 && u < w && v < h) c.set(x + u, y + v, ramp_at(x + u, y + v, kGrey, level));
    }
    void blob(double u, double v, double ru, double rv, double level)
    {
        for (int j = static_cast<int>(v - rv); j <= static_cast<int>(v + rv); ++j)
            for (int i = static_cast<int>(u - ru); i <= static_cast<int>(u + ru); ++i) {
                double a = (i + 0.5 - u) / ru, b = (j + 0.5 - v) / rv;
                double d = a * a + b * b;
                // The slope adds at most about 0.18 towards the upper left and takes as much away
                // at the lower right, so level 0.7 runs from about 0.52 to 0.88. Sums outside 0 to
                // 1 are clamped by ramp_at.
                if (d < 1) px(i, j, level + 0.25 * (-a - b) * 0.5);
            }
    }
    void box(int u, int v, int bw, int bh, double level)
    {
        for (int j = v; j < v + bh; ++j)
            for (int i = u; i < u + bw; ++i) px(i, j, level);
    }
};

}  // namespace

void paint_photo(Canvas& c, int x, int y, int w, int h, Photo kind, int seed)
{
    Photo_ p{c, x, y, w, h, seed};
    // Between 62 and 72 percent of the height; at h = 80 that is row 49.6 to 57.6.
    const double horizon = h * (0.62 + 0.1 * h01(seed, 1));
    switch (kind) {
    case Photo::Blast: {
        p.grad(0.75, 0.95, 0, static_cast<int>(horizon));
        p.grad(0.45, 0.2, static_cast<int>(horizon), h);
        const double cx = w * (0.4 + 0.2 * h01(seed, 2));
        // The stem is a stack of flat blobs, one per row, whose radius grows by 0.08 pixel a row
        // so that it widens towards the ground.
        for (int v = static_cast<int>(h * 0.3); v < horizon; ++v) p.blob(cx, v, w * 0.05 + (v - h * 0.3) * 0.08, 1.5, 0.55);
        // Nine overlapping puffs span 20 percent of the width to either side of the stem. k % 3
        // drops them by 0, 2 or 4 pixels and darkens the lower ones, which breaks up the edge of
        // the cap.
        for (int k = 0; k < 9; ++k) p.blob(cx + (k - 4) * w * 0.05, h * 0.25 + (k % 3) * 2, w * 0.1, h * 0.1, 0.7 - 0.04 * (k % 3));
        p.blob(cx, h * 0.2, w * 0.14, h * 0.09, 0.85);
        break;
    }
    case Photo::Rocket: {
        p.grad(0.1, 0.5);
        for (int k = 0; k < 20; ++k) p.px(static_cast<int>(h01(seed, k) * w), static_cast<int>(h01(k, seed) * h * 0.5), 1.0);
        const double cx = w * 0.5;
        // The exhaust sways by two pixels and widens by half a pixel a row. It starts at 0.62 h,
        // just where the body painted next ends: 0.18 h plus 0.44 h.
        for (int v = static_cast<int>(h * 0.62); v < h; ++v) p.blob(cx + std::sin(v * 0.5) * 2, v, 3 + (v - h * 0.62) * 0.5, 1.5, 0.95);
        p.box(static_cast<int>(cx - 3), static_cast<int>(h * 0.18), 7, static_cast<int>(h * 0.44), 0.85);
        for (int k = 0; k < 4; ++k) p.px(static_cast<int>(cx) - 3 + k, static_cast<int>(h * 0.18) - 1 - k / 2, 0.9);
        p.box(static_cast<int>(cx - 6), static_cast<int>(h * 0.55), 13, 3, 0.7);
        p.box(static_cast<int>(w * 0.75), static_cast<int>(h * 0.2), 4, static_cast<int>(h * 0.8), 0.25);
        break;
    }
    case Photo::Sky: {
        p.grad(0.0, 0.15);
        for (int k = 0; k < 30; ++k) p.px(static_cast<int>(h01(seed, k) * w), static_cast<int>(h01(k, seed + 3) * h), 0.9);
        // Both radii come from the height, which keeps the disc round whatever the photo's width.
        p.blob(w * (0.3 + 0.3 * h01(seed, 5)), h * 0.45, h * 0.3, h * 0.3, 0.7);
        p.blob(w * 0.78, h * 0.25, h * 0.08, h * 0.08, 0.9);
        p.box(static_cast<int>(w * 0.7), static_cast<int>(h * 0.7), 8, 3, 0.8);
        // The upright covers columns 3 and 4 of the 8-wide bar and reaches two rows beyond it
        // above and below, so the cross is symmetric.
        p.box(static_cast<int>(w * 0.7) + 3, static_cast<int>(h * 0.7) - 2, 2, 7, 0.6);
        break;
    }
    case Photo::Crowd: {
        p.grad(0.8, 0.6, 0, static_cast<int>(h * 0.5));
        p.box(static_cast<int>(w * 0.15), static_cast<int>(h * 0.15), static_cast<int>(w * 0.7), static_cast<int>(h * 0.4), 0.45);
        for (int k = 0; k < 6; ++k) p.box(static_cast<int>(w * 0.2 + k * w * 0.11), static_cast<int>(h * 0.22), 3, static_cast<int>(h * 0.3), 0.7);
        // The ground is painted after the building and its columns, which run a little below half
        // height, and so cuts their feet off in a straight line.
        p.grad(0.3, 0.15, static_cast<int>(h * 0.5), h);
        // One head every three pixels, with radii that make neighbours overlap. The shade uses
        // h01(k, k), which leaves the seed out, so only the positions differ between pictures.
        for (int k = 0; k < w / 3; ++k) p.blob(k * 3 + h01(k, seed) * 2, h * 0.55 + h01(seed, k) * h * 0.3, 2, 2.5, 0.3 + 0.4 * h01(k, k));
        // Poles and banners come after the heads so that they stand in front of the crowd.
        for (int k = 0; k < 3; ++k) {
            int u = static_cast<int>(w * (0.2 + 0.3 * k + 0.05 * h01(seed, k)));
            p.box(u, static_cast<int>(h * 0.35), 1, static_cast<int>(h * 0.3), 0.1);
            p.box(u + 1, static_cast<int>(h * 0.35), 8, 5, 0.95);
        }
        break;
    }
    case Photo::Sun: {
        p.grad(0.95, 0.6, 0, static_cast<int>(horizon));
        p.blob(w * 0.6, h * 0.3, h * 0.15, h * 0.15, 1.0);
        for (int k = 0; k < 12; ++k) {
            double a = k * std::numbers::pi / 6;
            // The rays start at 0.2 h while the disc ends at 0.15 h, leaving a ring of sky between
            // them.
            for (int r = static_cast<int>(h * 0.2); r < h * 0.32; ++r)
                p.px(static_cast<int>(w * 0.6 + r * std::cos(a)), static_cast<int>(h * 0.3 + r * std::sin(a)), 1.0);
        }
        for (int v = static_cast<int>(horizon); v < h; ++v)
            for (int u = 0; u < w; ++u) p.px(u, v, 0.55 + 0.2 * std::sin(u * 0.4 + v * 0.1) - 0.2 * (v - horizon) / h);
        p.blob(w * 0.2, horizon - 4, 5, 6, 0.2);
        p.box(static_cast<int>(w * 0.2), static_cast<int>(horizon - 2), 1, 4, 0.1);
        break;
    }
    case Photo::Sea: {
        p.grad(0.8, 0.55, 0, static_cast<int>(horizon));
        for (int v = static_cast<int>(horizon); v < h; ++v)
            for (int u = 0; u < w; ++u) p.px(u, v, 0.35 + 0.2 * std::sin(u * 0.5 + v * 1.3 + seed));
        // The ship starts at 0.55 w at the latest and is 0.45 w long, so the hull still ends
        // within the photo.
        const double sx = w * (0.25 + 0.3 * h01(seed, 9)), sy = horizon;
        for (int u = 0; u < w * 0.45; ++u) {
            // The first four columns start 4, 3, 2 and 1 pixels lower than the deck, which gives a
            // sloping bow.
            double top = sy - 6 + (u < 4 ? 4 - u : 0);
            for (int v = static_cast<int>(top); v < sy + 2; ++v) p.px(static_cast<int>(sx + u), v, 0.12);
        }
        p.box(static_cast<int>(sx + w * 0.25), static_cast<int>(sy - 14), 8, 8, 0.2);
        p.box(static_cast<int>(sx + w * 0.29), static_cast<int>(sy - 20), 3, 6, 0.1);
        if (seed % 2) p.blob(sx + w * 0.3, sy - 26, 6, 4, 0.35);  // smoke
        break;
    }
    case Photo::Stadium: {
        p.grad(0.85, 0.7, 0, static_cast<int>(h * 0.3));
        for (int v = static_cast<int>(h * 0.3); v < h * 0.55; ++v)
            for (int u = 0; u < w; ++u) p.px(u, v, 0.25 + 0.35 * h01(u / 2, v / 2));
        p.grad(0.55, 0.45, static_cast<int>(h * 0.55), h);
        for (int k = 0; k < 4; ++k)
            for (int u = 0; u < w; ++u) p.px(u, static_cast<int>(h * 0.62 + k * h * 0.1), 0.95);
        for (int k = 0; k < 2; ++k) {
            double u = w * (0.35 + 0.25 * k + 0.05 * h01(seed, k)), v = h * 0.75;
            p.blob(u, v - 12, 2.5, 2.5, 0.15);
            p.box(static_cast<int>(u) - 2, static_cast<int>(v - 10), 4, 7, 0.15);
            // The legs move apart by one pixel on each side every second row.
            for (int t = 0; t < 6; ++t) {
                p.px(static_cast<int>(u - 1 - t / 2), static_cast<int>(v - 3 + t), 0.1);
                p.px(static_cast<int>(u + 1 + t / 2), static_cast<int>(v - 3 + t), 0.1);
            }
        }
        break;
    }
    case Photo::City: {
        p.grad(0.9, 0.65);
        for (int k = 0; k < 9; ++k) {
            int bw = 8 + static_cast<int>(h01(seed, k) * 10), bh = static_cast<int>(h * (0.3 + 0.5 * h01(k, seed)));
            // Nine buildings at a pitch of w / 8 start four pixels left of the photo and end with
            // one at w - 4, so the skyline runs past both edges and px trims it.
            int u = static_cast<int>(k * w / 8.0) - 4;
            p.box(u, h - bh, bw, bh, 0.2 + 0.25 * h01(k, 3));
            // Lit windows stand every 3 pixels across and 4 down, starting inside the walls and
            // below the roof.
            for (int j = h - bh + 3; j < h - 2; j += 4)
                for (int i = u + 2; i < u + bw - 1; i += 3) p.px(i, j, 0.85);
        }
        int tu = static_cast<int>(w * 0.55);
        // Painted last, the tower hides whatever buildings fall behind it; at 0.9 h it is taller
        // than their limit of 0.8 h.
        p.box(tu, static_cast<int>(h * 0.1), 9, static_cast<int>(h * 0.9), 0.3);
        p.blob(tu + 4.5, h * 0.25, 3, 3, 0.95);
        break;
    }
    case Photo::Aircraft: {
        p.grad(0.55, 0.9);
        for (int k = 0; k < 5; ++k) p.blob(w * h01(seed, k + 20), h * (0.7 + 0.2 * h01(k, 7)), w * 0.2, h * 0.1, 1.0);
        SideStyle s;
        // Two thirds of the width, so a photo 90 wide gets an aircraft 60 long; narrow photos keep
        // a minimum of 30.
        s.length = std::max(30, w * 2 / 3);
        s.body = {5, 8, 1, 15};
        s.outline = kInk;
        s.window = 3;
        s.tail = 3;
        s.stripe = 3;
        s.engine = 4;
        // Every third seed gives an aircraft without jets: 1953 divides by 3, while 1948 leaves a
        // remainder.
        s.jet = seed % 3 != 0;
        s.blur = true;
        // Cropping first lets the next line centre the visible aircraft, not the layer with its
        // empty margins. The blit goes straight to the canvas and is not trimmed by px.
        Canvas plane = crop_to_ink(side_aircraft(s, false));
        c.blit(plane, x + (w - plane.width()) / 2, y + static_cast<int>(h * 0.25));
        break;
    }
    case Photo::Rig: {
        p.grad(0.75, 0.55, 0, static_cast<int>(horizon));
        for (int v = static_cast<int>(horizon); v < h; ++v)
            for (int u = 0; u < w; ++u) p.px(u, v, 0.3 + 0.15 * std::sin(u * 0.7 + v * 1.1));
        const int u0 = static_cast<int>(w * (0.3 + 0.2 * h01(seed, 4)));
        // The legs run from 10 rows above the horizon to 6 below it and are painted over the sea,
        // so they appear to stand in the water.
        for (int k = 0; k < 4; ++k) p.box(u0 + k * 7, static_cast<int>(horizon - 10), 2, 16, 0.1);
        p.box(u0 - 3, static_cast<int>(horizon - 14), 30, 5, 0.15);
        // Each step climbs 1.5 rows while the box is 2 high, so the mast has no gaps.
        for (int v = 0; v < 18; ++v) p.box(u0 + 12 - v / 4, static_cast<int>(horizon - 14 - v * 1.5), 1 + v / 6, 2, 0.1);
        p.blob(u0 + 30, horizon - 24, 3, 5, 0.95);
        break;
    }
    case Photo::Globe: {
        p.grad(0.0, 0.1);
        for (int k = 0; k < 25; ++k) p.px(static_cast<int>(h01(seed, k) * w), static_cast<int>(h01(k, seed + 1) * h), 0.9);
        const double cx = w * 0.5, cy = h * 0.55, r = std::min(w, h) * 0.4;
        for (int v = 0; v < h; ++v)
            for (int u = 0; u < w; ++u) {
                double a = (u + 0.5 - cx) / r, b = (v + 0.5 - cy) / r;
                // Leaves the stars outside the disc visible and keeps the square root below from
                // going negative.
                if (a * a + b * b >= 1) continue;
                // The product of two waves above 0.3 counts as land, and the seed slides the
                // pattern sideways. At the disc's centre the level is 0.6 for sea and 0.85 for
                // land.
                double land = std::sin(a * 5 + seed) * std::cos(b * 4) > 0.3 ? 0.25 : 0.0;
                p.px(u, v, 0.3 + land + 0.5 * (-a - b) * 0.4 + 0.3 * std::sqrt(1 - a * a - b * b));
            }
        break;
    }
    case Photo::Stage: {
        p.grad(0.05, 0.2);
        for (int k = 0; k < 3; ++k)
            for (int v = 0; v < h * 0.7; ++v) {
                // The slant is zero at the stage floor and largest at the top, where the outer
                // beams are pulled inwards by 0.21 h. They therefore fan out to their feet at 0.2
                // w and 0.8 w, while the middle one stays upright.
                double u = w * (0.2 + 0.3 * k) + (v - h * 0.7) * (k - 1) * 0.3;
                for (int du = -static_cast<int>(v * 0.15); du <= static_cast<int>(v * 0.15); ++du) p.px(static_cast<int>(u) + du, v, 0.5);
            }
        p.box(0, static_cast<int>(h * 0.7), w, static_cast<int>(h * 0.08), 0.7);
        p.blob(w * 0.5, h * 0.42, 2.5, 3, 0.9);
        // The body ends at 0.47 h plus 0.23 h, the top of the stage, so the figure stands on it.
        p.box(static_cast<int>(w * 0.5) - 2, static_cast<int>(h * 0.47), 5, static_cast<int>(h * 0.23), 0.8);
        // A dark row of heads every four pixels comes last, in front of the stage.
        for (int k = 0; k < w / 4; ++k) p.blob(k * 4 + 2, h * 0.86 + h01(k, seed) * 3, 2.2, 3, 0.12);
        break;
    }
    }
    // The frame lies one pixel outside the photo on each side, so the caller must leave that
    // margin; drawn last, it stays unbroken.
    c.frame(x - 1, y - 1, w + 2, h + 2, kInk);
}

}  // namespace vx::assetgen
