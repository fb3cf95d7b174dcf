/*
 * Paints a mock newspaper page on a 320 by 200 canvas, and separately finds the photograph on a
 * page from its pixels alone. front_page works in layers, from the grain and masthead through the
 * columns to the photograph and the lead story; later layers cover earlier ones, so their order
 * matters. The body type is not readable text but dashes whose lengths come from hashing the seed,
 * the column and the line, so equal seeds repeat the same type.
 */
#include "frontpage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "font.h"
#include "logos.h"
#include "paint.h"

namespace vx::assetgen {
namespace {

constexpr int kInk = 0, kPaper = 15, kPaperShade = 1, kType = 4, kTypeDark = 3, kRed = 7, kNavy = 2;

// Hashes two numbers into one by unsigned arithmetic, which wraps on overflow. It keeps no state,
// so type_block can ask again for an earlier line's value.
unsigned mix(unsigned a, unsigned b)
{
    unsigned h = a * 2654435761u ^ (b + 0x9e3779b9u + (a << 6) + (a >> 2));
    h ^= h >> 15;
    h *= 2246822519u;
    h ^= h >> 13;
    return h;
}

// Lines of small type: words of 2-7 pixels, a line every 3 rows, paragraphs
// ending short.
void type_block(Canvas& c, int x0, int y0, int x1, int y1, unsigned seed)
{
    int line = 0;
    for (int y = y0; y + 1 <= y1; y += 3, ++line) {
        const unsigned r = mix(seed, static_cast<unsigned>(line));
        const bool last = (r % 7) == 0;
        // A paragraph's last line, about one in seven, stops at 30 to 79 percent of the width.
        const int end = last ? x0 + (x1 - x0) * static_cast<int>(30 + r % 50) / 100 : x1;
        // The previous line's hash is worked out again to see whether it ended a paragraph; if so,
        // this line is indented by 3 pixels.
        int x = x0 + ((line > 0 && (mix(seed, static_cast<unsigned>(line - 1)) % 7) == 0) ? 3 : 0);
        unsigned w = r;
        while (x < end) {
            w = mix(w, 7);
            const int len = 2 + static_cast<int>(w % 6);
            for (int k = 0; k < len && x + k < end; ++k) {
                c.set(x + k, y, kType);
                if (w & 8) c.set(x + k, y + 1, kPaperShade);
            }
            x += len + 2;
        }
    }
}

std::vector<std::string> split(const std::string& s)
{
    std::vector<std::string> out;
    size_t pos = 0;
    // The <= lets an empty string or a trailing slash yield a final empty piece, so the result has
    // at least one element: "A/" gives "A" and "".
    while (pos <= s.size()) {
        size_t e = s.find('/', pos);
        if (e == std::string::npos) e = s.size();
        out.push_back(s.substr(pos, e - pos));
        pos = e + 1;
    }
    return out;
}

}  // namespace

Canvas front_page(const FrontPage& p)
{
    const Sheet large = large_font();
    const Sheet medium = medium_font(0);
    const Sheet small = small_font(0);
    Canvas c(320, 200, kPaper);
    // the sheet's grain: a faint tone towards the edges
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            // The threshold climbs from 4 on the border to 12 four pixels in, thinning the dots;
            // from the fifth pixel the paper is plain.
            const double edge = std::min({x, 319 - x, y, 199 - y}) / 5.0;
            if (edge < 1 && bayer(x, y) > 4 + 10 * edge) c.set(x, y, kPaperShade);
        }

    // ---- masthead ----
    const int name_w = text_width(large, 32, p.masthead.c_str(), 2);
    const int nx = 160 - name_w / 2;
    switch (p.style) {
    case 1:  // white on a navy banner
        c.rect(6, 3, 308, 24, kNavy);
        stamp_text(c, large, 32, p.masthead.c_str(), nx, 3, 2, kPaper);
        break;
    case 2:  // red rules above and below
        c.rect(6, 3, 308, 2, kRed);
        c.rect(6, 26, 308, 2, kRed);
        stamp_text(c, large, 32, p.masthead.c_str(), nx, 3, 2, kInk);
        break;
    case 3:  // stars either side
        stamp_text(c, large, 32, p.masthead.c_str(), nx, 3, 2, kInk);
        for (int side : {-1, 1}) {
            const double sx = 160 + side * (name_w / 2 + 12), sy = 15;
            std::vector<std::pair<double, double>> star;
            for (int k = 0; k < 10; ++k) {
                const double a = k * 3.14159265 / 5, r = (k % 2) ? 2.5 : 6;
                // Ten corners 36 degrees apart alternate between radius 6 and 2.5, the first
                // pointing straight up because y grows downwards.
                star.push_back({sx + r * std::sin(a), sy - r * std::cos(a)});
            }
            c.polygon(star, kRed);
        }
        break;
    default:
        stamp_text(c, large, 32, p.masthead.c_str(), nx, 3, 2, kInk);
        break;
    }
    // the ears: the year and a line of small print, where the name leaves room
    if (name_w < 196 || p.style == 1) {
        // A name 195 wide starts at x 63, clear of the left ear, which ends at 55.
        for (int side = 0; side < 2; ++side) {
            const int ex = side == 0 ? 8 : 264;
            if (p.style == 1) {
                c.rect(ex, 5, 48, 20, kPaper);
            }
            c.frame(ex, 5, 48, 20, kInk);
            centred_text(c, medium, 32, p.year.c_str(), ex + 24, 5, 1, kInk);
            const std::string& ear = side == 0 ? p.left_ear : p.right_ear;
            centred_text(c, small, 32, ear.c_str(), ex + 24, 16, 1, side == 0 ? kRed : kTypeDark);
        }
    }
    c.hline(6, 313, 29, kInk);
    c.hline(6, 313, 31, kInk);
    centred_text(c, small, 32, p.dateline.c_str(), 160, 33, 1, kInk);
    c.hline(6, 313, 41, kInk);

    // ---- columns above the headline ----
    const int cols = std::clamp(p.columns, 3, 6);
    const int gutter = 4, left = 6, right = 314;
    // Four columns give (308 - 12) / 4 = 74 pixels each, starting at x 6, 84, 162 and 240.
    const int col_w = (right - left - gutter * (cols - 1)) / cols;
    auto col_x = [&](int k) { return left + k * (col_w + gutter); };
    const int body_top = 44, body_bottom = kHeadlineTop - 3;
    const auto heads = split(p.section_heads);
    for (int k = 0; k < cols; ++k) {
        const int x0 = col_x(k), x1 = x0 + col_w;
        if (k > 0) c.vline(x0 - gutter / 2 - 1, body_top, body_bottom, kPaperShade);
        int y = body_top;
        const bool in_photo = k >= p.photo_column && k < p.photo_column + p.photo_span;
        if (in_photo) {
            y += p.photo_height + 4;
            // the caption under the photograph
            if (k == p.photo_column) c.hline(x0, x0 + col_w * p.photo_span / 2, y - 2, kTypeDark);
        } else {
            // Heads are picked by column number, so those falling on photograph columns are
            // skipped: with "A/B/C" and the photograph over columns 0 and 1, column 2 gets C and
            // column 3 gets A.
            const std::string head = heads.empty() ? "" : heads[static_cast<size_t>(k) % heads.size()];
            if (!head.empty() && text_width(small, 32, head.c_str(), 1) <= col_w - 2) {
                centred_text(c, small, 32, head.c_str(), (x0 + x1) / 2, y, 1, kInk);
                y += 9;
            }
        }
        // a story's end and a new one's head part-way down some columns
        const unsigned r = mix(static_cast<unsigned>(p.seed), static_cast<unsigned>(k));
        const int split_at = y + 20 + static_cast<int>(r % 40);
        // The break needs room for a second story. Under a photograph 70 high, y is 118 and
        // split_at at least 138, so 150 misses the limit of 149 and the column stays whole.
        if (split_at + 12 < body_bottom && (r & 16)) {
            type_block(c, x0, y, x1, split_at, r);
            c.hline(x0 + col_w / 4, x1 - col_w / 4, split_at + 2, kTypeDark);
            c.rect(x0 + 2, split_at + 5, col_w - 4, 3, kTypeDark);
            type_block(c, x0, split_at + 11, x1, body_bottom, r ^ 0x55u);
        } else {
            type_block(c, x0, y, x1, body_bottom, r);
        }
    }
    const int px = col_x(p.photo_column) + 1;
    const int pw = col_x(p.photo_column + p.photo_span - 1) + col_w - px - 1;
    // Painted after the columns because their dividing rules also run through the photograph's
    // space. The rectangle is inset by a pixel; for columns 0 and 1 of four it spans x 7 to 156.
    if (p.photo) p.photo(c, px, body_top + 1, pw, p.photo_height - 2);

    // ---- the headline line stays plain; the lead story starts under it ----
    c.hline(6, 313, kHeadlineTop - 2, kInk);
    c.hline(6, 313, kHeadlineBottom + 1, kInk);
    for (int k = 0; k < cols; ++k) {
        const int x0 = col_x(k);
        // Adding 99 to the column number keeps these seeds apart from those of the columns above.
        type_block(c, x0, kHeadlineBottom + 4, x0 + col_w, 196, mix(static_cast<unsigned>(p.seed), 99u + k));
    }
    // the lead story's first letter
    c.rect(col_x(0), kHeadlineBottom + 4, 8, 8, kInk);
    c.rect(col_x(0) + 2, kHeadlineBottom + 6, 4, 4, kPaper);
    return c;
}

// Takes the first long black run from the top as the frame's upper edge, then follows both its
// ends down. The bottom edge itself is not checked. A frame over x 7 to 156 and y 45 to 112
// returns x 8, y 46, w 148, h 66.
PhotoArea find_photo(const Canvas& page)
{
    auto black = [&](int x, int y) {
        const int c = page.at(x, y);
        return c == 0 || c == 10 || c == 14;
    };
    for (int y = 43; y < 100; ++y) {
        int run = 0;
        // Going one step past the last pixel closes a run that touches the right edge.
        for (int x = 0; x <= page.width(); ++x) {
            if (x < page.width() && black(x, y)) {
                ++run;
                continue;
            }
            // The upper limit rules out lines across the whole page, such as the 308-pixel rules.
            if (run >= 40 && run < 300) {
                const int x0 = x - run, x1 = x - 1;
                int y1 = y;
                while (y1 + 1 < page.height() && black(x0, y1 + 1) && black(x1, y1 + 1)) ++y1;
                if (y1 - y >= 20) return {x0 + 1, y + 1, x1 - x0 - 1, y1 - y - 1};
            }
            run = 0;
        }
    }
    return {};
}

}  // namespace vx::assetgen
