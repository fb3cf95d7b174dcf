// "blankpap.squ": the page on which the yearly awards are printed. A masthead
// with the paper's name between two winged trophies, the edition line and its
// rules; below them the page is left blank for the headline, the rankings and
// the story that the awards screen prints.
#include "font.h"
#include "logos.h"
#include "money_pictures.h"

namespace vx::assetgen {
namespace {

constexpr int kInk = 14;
constexpr int kPaper = 15;
constexpr int kGrey = 8;
constexpr int kNavy = 11;
constexpr int kRed = 7;

// A cup on a plinth with a wing to each side, 30 pixels wide.
void trophy(Canvas& c, int x0, int y0)
{
    c.rect(x0 + 11, y0 + 20, 9, 3, kInk);     // plinth
    c.rect(x0 + 13, y0 + 16, 5, 4, kInk);     // stem
    c.polygon({{x0 + 9.0, y0 + 2.0}, {x0 + 22.0, y0 + 2.0}, {x0 + 19.0, y0 + 14.0}, {x0 + 12.0, y0 + 14.0}}, kInk);
    c.polygon({{x0 + 11.0, y0 + 3.0}, {x0 + 14.0, y0 + 3.0}, {x0 + 14.0, y0 + 12.0}, {x0 + 13.0, y0 + 12.0}}, kGrey);
    for (int k = 0; k < 4; ++k) {
        // the feathers of the two wings, shorter towards the bottom
        c.hline(x0 + 2 + k * 2, x0 + 9, y0 + 4 + k * 3, kNavy);
        c.hline(x0 + 22, x0 + 29 - k * 2, y0 + 4 + k * 3, kNavy);
        c.hline(x0 + 3 + k * 2, x0 + 9, y0 + 5 + k * 3, kNavy);
        c.hline(x0 + 22, x0 + 28 - k * 2, y0 + 5 + k * 3, kNavy);
    }
    c.set(x0 + 15, y0 + 6, kRed);
    c.set(x0 + 16, y0 + 6, kRed);
}

}  // namespace

Canvas blankpaper_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kPaper);
    const Sheet large = large_font();
    const Sheet small = small_font(kInk);

    c.frame(2, 2, 316, 196, kInk);
    trophy(c, 10, 5);
    trophy(c, 280, 5);
    const char* name = "THE AIR COURIER";
    const int w = stamp_text(c, large, 32, name, 0, -100, 2, kInk);
    stamp_text(c, large, 32, name, (320 - w) / 2, 5, 2, kInk);
    c.hline(6, 313, 30, kInk);
    c.hline(6, 313, 32, kInk);
    stamp_text(c, small, 32, "AWARDS EDITION", 8, 35, 1, kInk);
    stamp_text(c, small, 32, "THE VOICE OF THE AIRWAYS", 100, 35, 1, kRed);
    stamp_text(c, small, 32, "10 CENTS", 262, 35, 1, kInk);
    c.hline(6, 313, 44, kInk);
    return c;
}

}  // namespace vx::assetgen
