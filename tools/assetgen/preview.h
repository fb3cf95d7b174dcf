#pragma once
// Review renderings of the generated files: contact sheets of every sheet with
// numbered frames, and mock screens that use the sheets the way the game's
// toolkit does (sprites placed by their centre, boxes of tiles, the printers'
// advances), so that the artwork can be judged in place.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "canvas.h"
#include "picture.h"

namespace vx::assetgen {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
};

bool write_png(const std::string& path, const RgbImage& image);

// Colour indices to RGB through a palette, every pixel scaled to a square of `scale`.
RgbImage to_rgb(const Canvas& picture, const Palette& palette, int scale);

// Draws frame `f` centred at (x, y) as the game's sprite operation does.
void draw_frame(Canvas& screen, const Canvas& f, int x, int y);

// Prints `text` as the game's printers do: "/" starts a new line at the first
// glyph's column, a space advances by `space`, other characters draw frame c - first.
using AdvanceFn = int (*)(char);
void print_text(Canvas& screen, const std::vector<Canvas>& font, int first, std::string_view text, int x, int y,
                int advance, int space, int line_step, AdvanceFn per_letter = nullptr);

// The box of 3 x 3 tile frames base ... base + 8, as the toolkit's box drawer lays them.
void draw_tile_box(Canvas& screen, const std::vector<Canvas>& tiles, int xpos, int ypos, int xsize, int ysize,
                   int base);

// A row of tiles: frame `left`, `middle` count times frame left + 1, then left + 2.
void draw_tile_bar(Canvas& screen, const std::vector<Canvas>& tiles, int xpos, int ypos, int middle, int left);

// A contact sheet: frames in a grid, numbered, on a chequer that shows transparency.
Canvas contact_sheet(const std::vector<Canvas>& frames, int columns, int scale, const std::vector<Canvas>& label_font,
                     int background);

}  // namespace vx::assetgen
