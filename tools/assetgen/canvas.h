#pragma once
// A small drawing surface of palette indices, with -1 for "transparent". Every
// sheet frame and every picture is painted on one of these first and only then
// packed into the game's planar formats.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::assetgen {

constexpr int8_t kClear = -1;

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height, int8_t fill = kClear);

    int width() const { return w_; }
    int height() const { return h_; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    int8_t at(int x, int y) const { return inside(x, y) ? px_[static_cast<size_t>(y * w_ + x)] : kClear; }
    void set(int x, int y, int c)
    {
        if (inside(x, y)) px_[static_cast<size_t>(y * w_ + x)] = static_cast<int8_t>(c);
    }

    void fill(int c);
    void rect(int x0, int y0, int w, int h, int c);        // filled
    void frame(int x0, int y0, int w, int h, int c);       // outline, one pixel
    void hline(int x0, int x1, int y, int c);
    void vline(int x, int y0, int y1, int c);
    void line(int x0, int y0, int x1, int y1, int c);
    void disc(double cx, double cy, double r, int c);      // filled circle
    void ring(double cx, double cy, double r0, double r1, int c);  // annulus r0 <= d < r1

    // Fills the pixels whose centres lie inside the polygon (even-odd rule).
    void polygon(const std::vector<std::pair<double, double>>& points, int c);
    // A straight stroke of the given width between two points (pixel centres
    // within width / 2 of the segment).
    void stroke(double x0, double y0, double x1, double y1, double width, int c);
    // Replaces every pixel of colour `from` by `to`.
    void recolour(int from, int to);

    // Paints an ASCII drawing: each character of `legend` (pairs "c=index") maps to
    // a colour; '.' and ' ' leave the pixel as it is.
    void art(int x0, int y0, std::string_view rows, std::string_view legend);

    // Copies `src` onto this canvas at (x0, y0); transparent source pixels are skipped.
    void blit(const Canvas& src, int x0, int y0);

    const std::vector<int8_t>& pixels() const { return px_; }

private:
    int w_ = 0;
    int h_ = 0;
    std::vector<int8_t> px_;
};

}  // namespace vx::assetgen
