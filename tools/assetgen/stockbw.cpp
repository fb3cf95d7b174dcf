// "stockbw.squ": the financial front page that announces a takeover. Black
// ink on white paper only: a masthead, a share-price chart that falls off a
// cliff, columns of small print, and an empty white line across the page at
// the height where the game prints the headline in its large font.
#include <algorithm>
#include <iterator>

#include "font.h"
#include "logos.h"
#include "money_pictures.h"
#include "tone.h"

namespace vx::assetgen {
namespace {

// paper palette, used in black and white
constexpr int kInk = 14;
constexpr int kPaper = 15;
constexpr int kGrey = 8;      // light grey
constexpr int kMid = 5;       // mid grey
constexpr int kDark = 3;      // dark grey

// The headline line of the newspaper pages: large letters centred on row 167.
constexpr int kHeadlineTop = 154;
constexpr int kHeadlineBottom = 180;

unsigned mix(unsigned a, unsigned b)
{
    unsigned h = a * 0x9E3779B1u ^ (b + 0x632BE5ABu) * 0x85EBCA77u;
    h ^= h >> 13;
    h *= 0x2C1B3C6Du;
    return h ^ (h >> 16);
}

// A column of small print: rows of grey "words" with a ragged last line.
void print_column(Canvas& c, int x0, int y0, int w, int y1, unsigned seed)
{
    unsigned n = 0;
    for (int y = y0; y <= y1; y += 3) {
        int x = x0;
        const bool last = (mix(seed, static_cast<unsigned>(y)) % 9) == 0;
        const int end = last ? x0 + w / 2 : x0 + w;
        while (x < end) {
            const int len = 2 + static_cast<int>(mix(seed, n++) % 7);
            c.hline(x, std::min(x + len - 1, end - 1), y, kDark);
            x += len + 2;
        }
    }
}

}  // namespace

Canvas stockbw_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kPaper);
    const Sheet large = large_font();
    const Sheet small = small_font(kInk);
    const Sheet medium = medium_font(kInk);

    // Masthead
    c.frame(2, 2, 316, 196, kInk);
    const int title_w = stamp_text(c, large, 32, "THE MARKET HERALD", 0, -100, 2, kInk);  // measure off the page
    stamp_text(c, large, 32, "THE MARKET HERALD", (320 - title_w) / 2, 6, 2, kInk);
    c.hline(6, 313, 31, kInk);
    c.hline(6, 313, 33, kInk);
    stamp_text(c, small, 32, "CITY EDITION", 8, 36, 1, kInk);
    stamp_text(c, small, 32, "STOCKS * BONDS * SHIPPING", 112, 36, 1, kInk);
    stamp_text(c, small, 32, "PRICE 5c", 270, 36, 1, kInk);
    c.hline(6, 313, 45, kInk);

    // The chart: a share price that climbs and then collapses.
    const int cx0 = 8, cy0 = 50, cw = 140, ch = 98;
    c.frame(cx0, cy0, cw, ch, kInk);
    c.rect(cx0 + 1, cy0 + 1, cw - 2, 11, kInk);
    stamp_text(c, small, 32, "SHARE PRICE", cx0 + 6, cy0 + 3, 1, kPaper);
    for (int gy = cy0 + 24; gy < cy0 + ch - 16; gy += 14)
        for (int gx = cx0 + 3; gx < cx0 + cw - 3; gx += 3) c.set(gx, gy, kGrey);
    const int pts[][2] = {{0, 58}, {12, 52}, {22, 55}, {34, 44}, {46, 47}, {58, 36}, {70, 38},
                          {82, 28}, {92, 31}, {100, 26}, {106, 48}, {112, 44}, {120, 70}, {132, 76}};
    for (size_t i = 0; i + 1 < std::size(pts); ++i) {
        c.stroke(cx0 + 4 + pts[i][0], cy0 + 10 + pts[i][1], cx0 + 4 + pts[i + 1][0], cy0 + 10 + pts[i + 1][1], 2.2,
                 kInk);
    }
    // the volume of trading under it, heaviest on the day of the fall
    for (int k = 0; k < 22; ++k) {
        const int bx = cx0 + 5 + k * 6;
        int bh = 3 + static_cast<int>(mix(7u, static_cast<unsigned>(k)) % 5);
        if (k >= 17) bh += 6;
        c.rect(bx, cy0 + ch - 3 - bh, 4, bh, k >= 17 ? kInk : kMid);
    }
    c.hline(cx0 + 2, cx0 + cw - 3, cy0 + ch - 3, kInk);

    // The lead story's heading and its columns.
    stamp_text(c, medium, 32, "BOARDROOM BATTLE", 158, 49, 1, kInk);
    c.hline(158, 312, 66, kInk);
    for (int k = 0; k < 3; ++k) print_column(c, 158 + k * 52, 70, 46, 148, 101u + static_cast<unsigned>(k));
    for (int k = 1; k < 3; ++k) c.vline(157 + k * 52 - 4, 70, 148, kGrey);

    // The line the headline is printed on: white from edge to edge between two rules.
    c.hline(6, 313, kHeadlineTop - 2, kInk);
    c.rect(3, kHeadlineTop, 314, kHeadlineBottom - kHeadlineTop + 1, kPaper);
    c.hline(6, 313, kHeadlineBottom + 2, kInk);

    // Small print under the headline.
    for (int k = 0; k < 6; ++k) print_column(c, 8 + k * 51, 186, 45, 195, 300u + static_cast<unsigned>(k));
    return c;
}

}  // namespace vx::assetgen
