#pragma once
// Ordered dithering for the pictures: a 4 x 4 threshold matrix mixes two
// palette colours in 17 steps, so gradients and shades stay regular patterns
// on a 16-colour screen instead of noise.
#include <initializer_list>
#include <vector>

#include "canvas.h"

namespace vx::assetgen {

// True when pixel (x, y) takes the second colour at `level` sixteenths (0..16).
bool tone_on(int x, int y, int level);

// A rectangle of colour `a` with `level` sixteenths of colour `b` mixed in.
void tone_rect(Canvas& c, int x0, int y0, int w, int h, int a, int b, int level);

// Rows y0 .. y0 + h - 1 run through the colours of `ramp` from first to last,
// each step blended into the next by ordered dithering.
void ramp_rows(Canvas& c, int x0, int y0, int w, int h, const std::vector<int>& ramp);

// Dithers every pixel of colour `from` inside the rectangle towards `to` by
// `level` sixteenths (a shadow or a highlight laid over what is drawn).
void tone_over(Canvas& c, int x0, int y0, int w, int h, int from, int to, int level);

// Gives a shape drawn on a transparent canvas its outline: every clear pixel
// next to (left, right, above or below) a drawn one takes `colour`.
void outline_shape(Canvas& c, int colour);

}  // namespace vx::assetgen
