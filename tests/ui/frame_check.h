#pragma once
// Checks of a finished frame by zones: where the ink of a printed text lies, whether it stays
// inside the face of the box it is printed on, whether two texts keep apart, how well a text
// stands out from what is under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fleet_fixture.h"

namespace vx::test {

// A rectangle of screen pixels, both corners included; empty when x1 < x0.
struct Zone {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0 || y1 < y0; }
};

inline std::ostream& operator<<(std::ostream& o, const Zone& z)
{
    return o << "(" << z.x0 << "," << z.y0 << ")-(" << z.x1 << "," << z.y1 << ")";
}

// The pixels the small font inks for `text` printed at (x, y) as the printer lays it out ("/"
// starts a line 7 rows lower), from the font's own glyphs; the text must be on the frame.
inline Zone small_text_ink(const Frame& frame, const Assets& assets, const std::string& text, int x, int y, bool black)
{
    const auto sheet = black ? assets.fontb8_ega.bytes() : assets.fontw8_ega.bytes();
    Zone z{1000, 1000, -1000, -1000};
    int cx = x, cy = y;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '/') {
            cy += 7;
            cx = x;
            if (++i >= text.size()) break;
            c = text[i];
        }
        if (c != ' ') {
            EXPECT_TRUE(glyph_in(frame, assets, c, cx, cy, black)) << "in \"" << text << "\"";
            for (int row = 0; row < 8; ++row)
                for (int col = 0; col < 16; ++col)
                    if (sheet_pixel(sheet, 8, c - 32, col, row)) {
                        z.x0 = std::min(z.x0, cx - 8 + col);
                        z.x1 = std::max(z.x1, cx - 8 + col);
                        z.y0 = std::min(z.y0, cy - 4 + row);
                        z.y1 = std::max(z.y1, cy - 4 + row);
                    }
        }
        cx += 6;
    }
    return z;
}

inline ::testing::AssertionResult inside(const Zone& inner, const Zone& outer)
{
    if (!inner.empty() && inner.x0 >= outer.x0 && inner.x1 <= outer.x1 && inner.y0 >= outer.y0 && inner.y1 <= outer.y1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << inner << " is not inside " << outer;
}

// At least `gap` blank rows or columns between the two zones.
inline ::testing::AssertionResult apart(const Zone& a, const Zone& b, int gap = 1)
{
    const bool clear = a.x1 + gap < b.x0 || b.x1 + gap < a.x0 || a.y1 + gap < b.y0 || b.y1 + gap < a.y0;
    if (clear) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " are less than " << gap << " pixel(s) apart";
}

// The face of a box: the run of the colour at (col_x, row_y) along row `row_y` and along column
// `col_x`; probe where no text lies.
inline Zone face_zone(const Frame& f, int col_x, int row_y)
{
    auto at = [&](int px, int py) { return f.pixels[static_cast<size_t>(py * 320 + px)]; };
    const uint8_t face = at(col_x, row_y);
    Zone z{col_x, row_y, col_x, row_y};
    while (z.x0 > 0 && at(z.x0 - 1, row_y) == face) --z.x0;
    while (z.x1 < 319 && at(z.x1 + 1, row_y) == face) ++z.x1;
    while (z.y0 > 0 && at(col_x, z.y0 - 1) == face) --z.y0;
    while (z.y1 < 199 && at(col_x, z.y1 + 1) == face) ++z.y1;
    return z;
}

inline int count_colour(const Frame& f, const Zone& z, uint8_t colour)
{
    int n = 0;
    for (int y = z.y0; y <= z.y1; ++y)
        for (int x = z.x0; x <= z.x1; ++x) n += f.pixels[static_cast<size_t>(y * 320 + x)] == colour;
    return n;
}

// The contrast ratio of two palette colours (1 to 21), from their relative luminance.
inline double contrast(const Frame& f, uint8_t a, uint8_t b)
{
    auto luminance = [&](uint8_t c) {
        double l = 0;
        const double weight[3] = {0.2126, 0.7152, 0.0722};
        for (int k = 0; k < 3; ++k) {
            const double v = f.palette[static_cast<size_t>(c * 3 + k)] / 63.0;
            l += weight[k] * (v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4));
        }
        return l;
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace vx::test
