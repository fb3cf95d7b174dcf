#pragma once
// The three bitmap fonts of the game, drawn here as pixel art. A glyph's frame
// is its character code - 32; each glyph is placed in its 16-pixel frame so that
// the printers' fixed advances (or, for the large font, each letter's own
// advance) leave an even gap between letters.
#include <string_view>

#include "gfx/large_font.h"
#include "sheet.h"

namespace vx::assetgen {

// The large font's letter advances are the printers' own: vx::large_font_advance (gfx/large_font.h).
using vx::large_font_advance;

// A glyph set written as text: a line "=C" (or "=C N") starts the glyph of
// character C, its first row going to frame row N (default 0); the lines after
// it are its rows, '#' for ink and anything else blank.
Sheet glyph_sheet(std::string_view art, int first_code, int count, int frame_height, int left_column,
                  int ink);

Sheet small_font(int ink);   // 8 rows, codes 32-122
Sheet medium_font(int ink);  // 16 rows, codes 32-122
Sheet large_font();          // 22 rows, codes 32-90, black

}  // namespace vx::assetgen
