#pragma once
// Ordered dithering: a 4 x 4 Bayer matrix picks, pixel by pixel, between the
// colours of a ramp so that a smooth value reads as a calm, regular pattern.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace vx::assetgen {

// The threshold of pixel (x, y), 0 ... 15.
inline int bayer4(int x, int y)
{
    static constexpr int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return m[y & 3][x & 3];
}

// Colour `hi` where the share t (0 ... 1) of hi over lo beats the pixel's threshold.
inline int dither2(int x, int y, double t, int lo, int hi)
{
    return t * 16.0 > bayer4(x, y) + 0.5 ? hi : lo;
}

// A ramp of colours from light (v = 0) to dark (v = 1), dithered between neighbours.
class Ramp {
public:
    Ramp(std::initializer_list<int> colours) : c_(colours) {}
    int at(int x, int y, double v) const
    {
        if (c_.size() == 1) return c_[0];
        const double p = std::clamp(v, 0.0, 1.0) * static_cast<double>(c_.size() - 1);
        const size_t i = std::min(static_cast<size_t>(std::floor(p)), c_.size() - 2);
        return dither2(x, y, p - static_cast<double>(i), c_[i], c_[i + 1]);
    }

private:
    std::vector<int> c_;
};

}  // namespace vx::assetgen
