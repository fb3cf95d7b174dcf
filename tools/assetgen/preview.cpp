/*
 * Renders canvases for viewing: it places frames and text on a screen canvas, lays out numbered
 * contact sheets, and turns colour indices into RGB for a PNG file. Text, tile boxes and tile bars
 * all draw through draw_frame, so their coordinates are frame centres, not corners. Later drawing
 * goes over earlier drawing, which makes the order of calls matter. A finished canvas passes
 * through to_rgb and then write_png.
 */
#include "preview.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <string>

namespace vx::assetgen {

bool write_png(const std::string& path, const RgbImage& image)
{
    // Rows are packed without padding, hence the stride of three bytes a pixel. The writer returns
    // 0 on failure.
    return stbi_write_png(path.c_str(), image.width, image.height, 3, image.rgb.data(), image.width * 3) != 0;
}

RgbImage to_rgb(const Canvas& picture, const Palette& palette, int scale)
{
    RgbImage out;
    out.width = picture.width() * scale;
    out.height = picture.height() * scale;
    out.rgb.resize(static_cast<size_t>(out.width * out.height * 3));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int c = picture.at(x / scale, y / scale);
            uint8_t r = 255, g = 0, b = 255;  // transparent shows as magenta
            if (c >= 0 && c < 16) {
                // Stretches the 6-bit level 0 to 63 over 0 to 255, rounding down: 56 gives 226.
                r = static_cast<uint8_t>(palette[static_cast<size_t>(c)][0] * 255 / 63);
                g = static_cast<uint8_t>(palette[static_cast<size_t>(c)][1] * 255 / 63);
                b = static_cast<uint8_t>(palette[static_cast<size_t>(c)][2] * 255 / 63);
            }
            size_t o = static_cast<size_t>((y * out.width + x) * 3);
            out.rgb[o] = r;
            out.rgb[o + 1] = g;
            out.rgb[o + 2] = b;
        }
    return out;
}

void draw_frame(Canvas& screen, const Canvas& f, int x, int y)
{
    // The 8 is half of a 16-pixel frame and does not follow the frame's real width. A 16 x 16
    // frame at (8, 8) starts at (0, 0); one a single row high lies exactly on row y.
    int left = x - 8, top = y - f.height() / 2;
    screen.blit(f, left, top);
}

void print_text(Canvas& screen, const std::vector<Canvas>& font, int first, std::string_view text, int x, int y,
                int advance, int space, int line_step, AdvanceFn per_letter)
{
    int cx = x, cy = y;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '/') {
            cy += line_step;
            cx = x;
            // The character after a slash is taken as it stands, so a second slash is drawn as a
            // glyph; a blank line needs "/ /". A slash at the end draws nothing.
            if (++i >= text.size()) break;
            c = text[i];
        }
        if (c == ' ') {
            cx += space;
            continue;
        }
        // The cast keeps characters above 127 from turning negative. One without a frame draws
        // nothing but still advances.
        int n = static_cast<unsigned char>(c) - first;
        if (n >= 0 && n < static_cast<int>(font.size())) draw_frame(screen, font[static_cast<size_t>(n)], cx, cy);
        cx += per_letter ? per_letter(c) : advance;
    }
}

// xsize is an x coordinate to reach, not a width, while ysize counts the middle rows. With xpos 16
// and xsize 290 the middle tiles run from 32 to 304 and the right edge sits at 320. A frame number
// past the sheet throws.
void draw_tile_box(Canvas& screen, const std::vector<Canvas>& t, int xpos, int ypos, int xsize, int ysize, int s)
{
    auto tile = [&](int n, int x, int y) { draw_frame(screen, t.at(static_cast<size_t>(n)), x, y); };
    int x = xpos, y = ypos;
    tile(s, x, y);
    while (x < xsize) tile(s + 1, x += 16, y);
    tile(s + 2, x += 16, y);
    for (int r = 0; r < ysize; ++r) {
        y += 16;
        x = xpos;
        tile(s + 3, x, y);
        while (x < xsize) tile(s + 4, x += 16, y);
        tile(s + 5, x += 16, y);
    }
    y += 16;
    x = xpos;
    tile(s + 6, x, y);
    while (x < xsize) tile(s + 7, x += 16, y);
    tile(s + 8, x += 16, y);
}

void draw_tile_bar(Canvas& screen, const std::vector<Canvas>& t, int xpos, int ypos, int middle, int left)
{
    // With xpos 8 and 18 middle tiles the centres run from 8 to 312, which covers exactly 320
    // pixels.
    int x = xpos;
    draw_frame(screen, t.at(static_cast<size_t>(left)), x, ypos);
    for (int i = 0; i < middle; ++i) draw_frame(screen, t.at(static_cast<size_t>(left + 1)), x += 16, ypos);
    draw_frame(screen, t.at(static_cast<size_t>(left + 2)), x += 16, ypos);
}

Canvas contact_sheet(const std::vector<Canvas>& frames, int columns, int scale, const std::vector<Canvas>& label_font,
                     int background)
{
    if (frames.empty()) return Canvas(16, 16, 0);
    // The first frame sets the height for all cells, so the frames should share one height.
    const int fh = frames[0].height();
    const int cell_w = 16 * scale + 8, cell_h = fh * scale + 14;
    // Rounds up so that a last, partly filled row gets its space; columns must be at least 1.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    Canvas out(columns * cell_w + 4, rows * cell_h + 4, 14);
    for (size_t n = 0; n < frames.size(); ++n) {
        int cx = 4 + static_cast<int>(n % static_cast<size_t>(columns)) * cell_w;
        int cy = 4 + static_cast<int>(n / static_cast<size_t>(columns)) * cell_h;
        std::string label = std::to_string(n);
        print_text(out, label_font, 32, label, cx + 2, cy + 4, 6, 6, 7);
        int oy = cy + 10;
        for (int y = 0; y < fh * scale; ++y)
            for (int x = 0; x < 16 * scale; ++x) {
                int c = frames[n].at(x / scale, y / scale);
                // The chequer follows the frame's own pixels, so each square is one source pixel.
                // The second colour is 13, or 12 when the background is itself 13, so the two
                // always differ.
                if (c == kClear) c = (((x / scale) + (y / scale)) & 1) ? background : (background == 13 ? 12 : 13);
                out.set(cx + x, oy + y, c);
            }
    }
    return out;
}

}  // namespace vx::assetgen
