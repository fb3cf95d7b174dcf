/*
 * Implements the drawing operations on a grid of palette indices. Shapes, ASCII art and copies all
 * write through set(), which ignores points outside the canvas, so they may hang over an edge;
 * fill and recolour walk the pixel array directly. The shapes with fractional coordinates test
 * pixel centres, which lie at +0.5. Later drawing replaces earlier drawing, and painting with
 * kClear makes pixels transparent again.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace vx::assetgen {

Canvas::Canvas(int width, int height, int8_t fill)
    : w_(width), h_(height), px_(static_cast<size_t>(width * height), fill)
{
}

void Canvas::fill(int c)
{
    for (auto& p : px_) p = static_cast<int8_t>(c);
}

void Canvas::rect(int x0, int y0, int w, int h, int c)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) set(x, y, c);
}

void Canvas::frame(int x0, int y0, int w, int h, int c)
{
    // The far edges are inclusive, hence the - 1: x0 = 2 with w = 316 spans columns 2 to 317.
    hline(x0, x0 + w - 1, y0, c);
    hline(x0, x0 + w - 1, y0 + h - 1, c);
    vline(x0, y0, y0 + h - 1, c);
    vline(x0 + w - 1, y0, y0 + h - 1, c);
}

void Canvas::hline(int x0, int x1, int y, int c)
{
    if (x0 > x1) std::swap(x0, x1);
    for (int x = x0; x <= x1; ++x) set(x, y, c);
}

void Canvas::vline(int x, int y0, int y1, int c)
{
    if (y0 > y1) std::swap(y0, y1);
    for (int y = y0; y <= y1; ++y) set(x, y, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, int c)
{
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's method for all directions: dy is kept negative, so err balances steps in x
    // against steps in y. From (0,0) to (2,1), err starts at 1 and the pixels are (0,0), (1,1) and
    // (2,1).
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// No distance is below -1, so the ring has no hole. A whole-number centre falls on a pixel corner:
// centre 12 with radius 2 covers columns 10 to 13.
void Canvas::disc(double cx, double cy, double r, int c) { ring(cx, cy, -1.0, r, c); }

void Canvas::ring(double cx, double cy, double r0, double r1, int c)
{
    int x0 = static_cast<int>(std::floor(cx - r1)), x1 = static_cast<int>(std::ceil(cx + r1));
    int y0 = static_cast<int>(std::floor(cy - r1)), y1 = static_cast<int>(std::ceil(cy + r1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // The outer limit is excluded and the inner one included, so rings that share a radius
            // neither overlap nor leave a gap.
            if (d < r1 && d >= r0) set(x, y, c);
        }
}

void Canvas::art(int x0, int y0, std::string_view rows, std::string_view legend)
{
    // legend: entries "c=N" separated by spaces, e.g. "#=15 o=0 x=-1"
    int map[128];
    // -2 means "not in the legend" and leaves the pixel alone; -1 cannot serve for that because a
    // legend may use it to clear pixels.
    for (int& m : map) m = -2;
    size_t i = 0;
    while (i < legend.size()) {
        if (legend[i] == ' ') {
            ++i;
            continue;
        }
        char ch = legend[i];
        i += 2;  // the character and '='
        bool neg = i < legend.size() && legend[i] == '-';
        if (neg) ++i;
        int v = 0;
        while (i < legend.size() && legend[i] >= '0' && legend[i] <= '9') v = v * 10 + (legend[i++] - '0');
        map[static_cast<unsigned char>(ch) & 127] = neg ? -v : v;
    }
    int x = x0, y = y0;
    bool row_started = false;
    for (char ch : rows) {
        if (ch == '\n') {
            // Line breaks before the first drawn row are ignored, so a raw string may begin with
            // one. An empty row in the middle is dropped too; to keep a blank row, put at least
            // one '.' in it.
            if (row_started) ++y;
            row_started = false;
            x = x0;
            continue;
        }
        row_started = true;
        int m = map[static_cast<unsigned char>(ch) & 127];
        if (m != -2) set(x, y, m);
        ++x;
    }
}

void Canvas::polygon(const std::vector<std::pair<double, double>>& pts, int c)
{
    if (pts.size() < 3) return;
    double minx = pts[0].first, maxx = minx, miny = pts[0].second, maxy = miny;
    for (const auto& p : pts) {
        minx = std::min(minx, p.first);
        maxx = std::max(maxx, p.first);
        miny = std::min(miny, p.second);
        maxy = std::max(maxy, p.second);
    }
    for (int y = static_cast<int>(std::floor(miny)); y <= static_cast<int>(std::ceil(maxy)); ++y)
        for (int x = static_cast<int>(std::floor(minx)); x <= static_cast<int>(std::ceil(maxx)); ++x) {
            double px = x + 0.5, py = y + 0.5;
            bool in = false;
            // Casts a ray to the right from the pixel centre and flips `in` at each edge crossed;
            // j trails i, starting at the last point, which closes the outline. A square from 1 to
            // 3 fills pixels 1 and 2 each way.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const auto& a = pts[i];
                const auto& b = pts[j];
                // Counting an end point on one side only avoids double hits at corners. It also
                // rejects horizontal edges, which would otherwise divide by zero below.
                if ((a.second > py) != (b.second > py) &&
                    px < (b.first - a.first) * (py - a.second) / (b.second - a.second) + a.first)
                    in = !in;
            }
            if (in) set(x, y, c);
        }
}

void Canvas::stroke(double x0, double y0, double x1, double y1, double width, int c)
{
    double r = width / 2;
    int xa = static_cast<int>(std::floor(std::min(x0, x1) - r)), xb = static_cast<int>(std::ceil(std::max(x0, x1) + r));
    int ya = static_cast<int>(std::floor(std::min(y0, y1) - r)), yb = static_cast<int>(std::ceil(std::max(y0, y1) + r));
    double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            double px = x + 0.5 - x0, py = y + 0.5 - y0;
            // t is the nearest position along the segment, from 0 to 1. The clamp gives the stroke
            // round ends, and a segment of zero length becomes a dot.
            double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            double ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r * r) set(x, y, c);
        }
}

void Canvas::recolour(int from, int to)
{
    // With `from` equal to kClear this fills in the transparent background.
    for (auto& p : px_)
        if (p == from) p = static_cast<int8_t>(to);
}

void Canvas::blit(const Canvas& src, int x0, int y0)
{
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) {
            int8_t c = src.at(x, y);
            // Skipping clear pixels lets what is already on this canvas show through; writing them
            // would punch holes in it.
            if (c != kClear) set(x0 + x, y0 + y, c);
        }
}

}  // namespace vx::assetgen
