/*
 * Turns continuous light levels into the few fixed colours of a palette, and moves finished
 * drawings into sheet frames and files. Shading goes through one path: a shape works out a level
 * for a pixel, the ramp picks two neighbouring colours, and a threshold fixed to the canvas
 * position chooses between them. Layers use kClear for unpainted pixels, which outlining, cropping
 * and tile cutting rely on. Text is measured by printing it to a scratch canvas with the same
 * routine that later draws it.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "logos.h"

namespace vx::assetgen {

// The mask repeats every four pixels from the canvas origin, not from the shape, so shapes that
// meet share one pattern without a seam.
int bayer(int x, int y)
{
    static const int kMatrix[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return kMatrix[y & 3][x & 3];
}

// The half keeps both ends pure: t = 0 never exceeds 0.5, and t = 1 gives 16, above the highest
// threshold of 15.5. At t = 0.5, thresholds 0 to 7 pass, so 8 of 16 pixels take b.
int dither(int x, int y, int a, int b, double t) { return t * 16.0 > bayer(x, y) + 0.5 ? b : a; }

int ramp_at(int x, int y, const Ramp& ramp, double level)
{
    if (ramp.empty()) return 0;
    if (ramp.size() == 1) return ramp[0];
    const double pos = std::clamp(level, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
    // Stopping at the last pair keeps i + 1 inside the ramp. With 7 colours, level 0.75 gives pos
    // 4.5, an even mix of entries 4 and 5; level 1 gives i = 5 with fraction 1, the last colour.
    const size_t i = std::min(static_cast<size_t>(pos), ramp.size() - 2);
    return dither(x, y, ramp[i], ramp[i + 1], pos - static_cast<double>(i));
}

void vgradient(Canvas& c, int x0, int y0, int w, int h, const Ramp& ramp, double t0, double t1)
{
    for (int y = y0; y < y0 + h; ++y) {
        // Dividing by h - 1 makes the bottom row reach t1 exactly; a single row would divide by
        // zero, so it takes t0.
        const double t = h > 1 ? t0 + (t1 - t0) * (y - y0) / (h - 1) : t0;
        for (int x = x0; x < x0 + w; ++x) c.set(x, y, ramp_at(x, y, ramp, t));
    }
}

void shaded_ellipse(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& ramp, double bias)
{
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            // Sampling at pixel centres keeps the shape symmetric about (cx, cy); both radii must
            // be non-zero.
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            const double d = u * u + v * v;
            if (d >= 1.0) continue;
            // normal of a sphere; light from the upper left, towards the viewer
            const double nz = std::sqrt(1.0 - d);
            // The centre gets 0.55 plus bias. Rows grow downwards, so negative u and v, the upper
            // left, add light.
            const double light = std::clamp(0.55 * nz - 0.45 * u - 0.35 * v + bias, 0.0, 1.0);
            c.set(x, y, ramp_at(x, y, ramp, light));
        }
}

void outline(Canvas& layer, int colour)
{
    // Neighbours are read from the untouched copy; otherwise fresh outline pixels would count as
    // opaque and the line would spread across the layer.
    Canvas copy = layer;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            if (copy.at(x, y) != kClear) continue;
            if (copy.at(x - 1, y) != kClear || copy.at(x + 1, y) != kClear || copy.at(x, y - 1) != kClear ||
                copy.at(x, y + 1) != kClear)
                layer.set(x, y, colour);
        }
}

void ellipse(Canvas& c, double cx, double cy, double rx, double ry, int colour)
{
    for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
        for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
            const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            if (u * u + v * v < 1.0) c.set(x, y, colour);
        }
}

Palette palette_from(const std::array<uint8_t, 48>& flat)
{
    Palette p{};
    for (size_t i = 0; i < 16; ++i)
        for (size_t k = 0; k < 3; ++k) p[i][k] = flat[i * 3 + k];
    return p;
}

AssetFile picture_file(const std::string& name, const Canvas& picture)
{
    return {name, squ_encode(to_planar(picture))};
}

AssetFile sheet_file(const std::string& name, const Sheet& sheet) { return {name, sheet.encode()}; }

void cut_row(Sheet& sheet, int first, const Canvas& src, int left, int top, int cols)
{
    const int h = sheet.frame_height();
    for (int k = 0; k < cols; ++k) {
        // Each pixel of the frame is replaced, clear ones included, so the frame must already
        // exist but need not be blank.
        Canvas& f = sheet.frame(first + k);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < kFrameWidth; ++x) f.set(x, y, src.at(left + 16 * k + x, top + y));
    }
}

void cut_row_at(Sheet& sheet, int first, const Canvas& src, int x, int y, int cols)
{
    cut_row(sheet, first, src, x - 8, y - sheet.frame_height() / 2, cols);
}

int text_width(const Sheet& font, int first_code, const char* text, int gap)
{
    Canvas scratch(400, font.frame_height());
    // The returned x includes the gap after the last glyph, which is not part of the visible
    // width.
    return stamp_text(scratch, font, first_code, text, 0, 0, gap, 1) - gap;
}

void centred_text(Canvas& c, const Sheet& font, int first_code, const char* text, int cx, int y, int gap, int colour)
{
    // A text 13 wide centred on 100 starts at 94 and ends at 106.
    stamp_text(c, font, first_code, text, cx - text_width(font, first_code, text, gap) / 2, y, gap, colour);
}

}  // namespace vx::assetgen

namespace vx::assetgen {

Canvas crop_to_ink(const Canvas& layer)
{
    // The box starts inside out, so the first opaque pixel sets all four sides and x1 stays -1 if
    // there is none.
    int x0 = layer.width(), y0 = layer.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (layer.at(x, y) != kClear) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return Canvas(1, 1);
    Canvas out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.set(x - x0, y - y0, layer.at(x, y));
    return out;
}

Canvas in_strip(const Canvas& layer, int w, int h, int bottom_gap)
{
    const Canvas ink = crop_to_ink(layer);
    Canvas strip(w, h);
    // With h = 32, a gap of 2 and ink 10 rows high, the ink starts at row 20 and ends at row 29.
    strip.blit(ink, (w - ink.width()) / 2, h - bottom_gap - ink.height());
    return strip;
}

}  // namespace vx::assetgen
