/*
 * Mixes two palette colours by comparing a fixed threshold matrix with a level. Both fills and the
 * overlay decide through tone_on from absolute canvas coordinates, so adjoining areas share one
 * unbroken pattern. Outlining uses no dithering.
 */
#include "tone.h"

#include <algorithm>
#include <cmath>

namespace vx::assetgen {
namespace {

constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

}  // namespace

// The thresholds run from 0 to 15, so level 0 never takes the second colour and level 16 always
// does.
bool tone_on(int x, int y, int level) { return kBayer[y & 3][x & 3] < level; }

void tone_rect(Canvas& c, int x0, int y0, int w, int h, int a, int b, int level)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) c.set(x, y, tone_on(x, y, level) ? b : a);
}

void ramp_rows(Canvas& c, int x0, int y0, int w, int h, const std::vector<int>& ramp)
{
    if (ramp.empty() || h <= 0) return;
    const int steps = static_cast<int>(ramp.size()) - 1;
    for (int y = y0; y < y0 + h; ++y) {
        const double pos = steps == 0 || h == 1 ? 0.0 : static_cast<double>(y - y0) * steps / (h - 1);
        const int i = std::min(steps, static_cast<int>(std::floor(pos)));
        // With three colours over 50 rows, row 10 gives pos 20/49 = 0.41, so i is 0 and level is
        // 7.
        const int level = static_cast<int>(std::lround((pos - i) * 16));
        const int a = ramp[static_cast<size_t>(i)];
        const int b = ramp[static_cast<size_t>(std::min(steps, i + 1))];
        for (int x = x0; x < x0 + w; ++x) c.set(x, y, tone_on(x, y, level) ? b : a);
    }
}

void tone_over(Canvas& c, int x0, int y0, int w, int h, int from, int to, int level)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (c.at(x, y) == from && tone_on(x, y, level)) c.set(x, y, to);
}

void outline_shape(Canvas& c, int colour)
{
    // Testing an untouched copy keeps the outline one pixel thick, since fresh outline pixels
    // would otherwise count as drawn.
    const Canvas before = c;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (before.at(x, y) == kClear &&
                (before.at(x - 1, y) != kClear || before.at(x + 1, y) != kClear || before.at(x, y - 1) != kClear ||
                 before.at(x, y + 1) != kClear))
                c.set(x, y, colour);
}

}  // namespace vx::assetgen
