#pragma once
// The painter's kit shared by the pictures: ordered dithering between the
// colours of a ramp, gradients, shaded bodies lit from the upper left,
// outlines around a layer, and the cutting of scene tiles out of a painted
// picture so that they fit the background they move over.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "assets.h"
#include "canvas.h"
#include "picture.h"
#include "sheet.h"

namespace vx::assetgen {

// Colours from dark to light; a level 0..1 picks a place along it.
using Ramp = std::vector<int>;

// The 4 x 4 ordered-dither threshold of a pixel, 0..15.
int bayer(int x, int y);
// `a` or `b` for the fraction t of `b` (0..1), by the pixel's threshold.
int dither(int x, int y, int a, int b, double t);
// The ramp's colour for a level 0..1, dithered between its two nearest steps.
int ramp_at(int x, int y, const Ramp& ramp, double level);

// A rectangle graded from level t0 at its top to t1 at its bottom.
void vgradient(Canvas& c, int x0, int y0, int w, int h, const Ramp& ramp, double t0, double t1);
// A filled ellipse shaded as a lit body: bright towards the upper left.
void shaded_ellipse(Canvas& c, double cx, double cy, double rx, double ry, const Ramp& ramp, double bias = 0.0);
// A filled polygon, each pixel coloured by the ramp at level(x, y).
template <class F>
void shaded_polygon(Canvas& c, const std::vector<std::pair<double, double>>& pts, const Ramp& ramp, F level)
{
    Canvas mask(c.width(), c.height());
    mask.polygon(pts, 1);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (mask.at(x, y) == 1) c.set(x, y, ramp_at(x, y, ramp, level(x, y)));
}
// Paints `colour` on every clear pixel of the layer that touches an opaque one (4-neighbours).
void outline(Canvas& layer, int colour);
// A filled ellipse.
void ellipse(Canvas& c, double cx, double cy, double rx, double ry, int colour);

// The generator's palette from a flat table of 48 levels.
Palette palette_from(const std::array<uint8_t, 48>& flat);

AssetFile picture_file(const std::string& name, const Canvas& picture);
AssetFile sheet_file(const std::string& name, const Sheet& sheet);

// Cuts `cols` tiles of 16 x h from `src` with their top-left at (left, top) into
// frames first, first + 1 ...; clear pixels stay clear.
void cut_row(Sheet& sheet, int first, const Canvas& src, int left, int top, int cols);
// The tiles the game draws for a row of frames "from (x, y)": the k-th frame is
// centred at (x + 16 k, y), so the row's top-left is (x - 8, y - h / 2).
void cut_row_at(Sheet& sheet, int first, const Canvas& src, int x, int y, int cols);

// Prints text with a font sheet's glyphs, packed (stamp_text) and centred on cx.
int text_width(const Sheet& font, int first_code, const char* text, int gap);
void centred_text(Canvas& c, const Sheet& font, int first_code, const char* text, int cx, int y, int gap, int colour);

}  // namespace vx::assetgen

namespace vx::assetgen {
// The smallest part of a layer that holds all its opaque pixels.
Canvas crop_to_ink(const Canvas& layer);
// A layer placed in a w x h strip: centred across, its bottom `bottom_gap` rows above the strip's foot.
Canvas in_strip(const Canvas& layer, int w, int h, int bottom_gap);
}  // namespace vx::assetgen
