#pragma once
// The four airline identities: Velantrix (VX), Trans-Global (TGI),
// International (INT) and Great Times (GT). Each is a white badge with the
// airline's emblem, its code letters and livery stripes, in the airline's
// colours (those of its line on the charts) or in black and white for paper.
#include "canvas.h"
#include "sheet.h"

namespace vx::assetgen {

Canvas small_logo(int airline, bool colour);  // 64 x 16
// The airline's emblem alone, in a square of side s with its top-left at (x0, y0).
void draw_emblem(Canvas& c, int airline, bool colour, double x0, double y0, double s);
Canvas large_logo(int airline, bool colour);  // 128 x 32

// Writes `text` with the ink of a font sheet's glyphs packed tightly (each
// glyph's inked columns, then `gap` blank columns); returns the x after it.
int stamp_text(Canvas& dst, const Sheet& font, int first_code, const char* text, int x, int y, int gap,
               int colour);

}  // namespace vx::assetgen
