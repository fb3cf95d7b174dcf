// The small font: capitals six rows high on rows 0-5 and descenders on row 6,
// so that lines seven rows apart never touch; five pixels wide for a six-pixel
// advance. Its glyphs live in gfx/, where the game draws them itself when the
// font files are missing.
#include "font.h"
#include "gfx/builtin_font.h"

namespace vx::assetgen {

Sheet small_font(int ink) { return glyph_sheet(kSmallGlyphArt, 32, 91, 8, 1, ink); }

}  // namespace vx::assetgen
