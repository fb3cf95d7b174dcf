#include "screens/stocks.h"

namespace vx {

namespace {

// Stock dialog layout: the title captions and the table of 66 x 14 pixel cells.
constexpr int kCaptionTop = 10, kCaptionBottom = 18;
constexpr int kTableLeft = 50, kTableRight = 320, kTableTop = 145, kTableBottom = 194;
constexpr int kCellWidth = 66, kCellHeight = 14;

}  // namespace

bool stock_dialog_click(World& w, StockDialog& d, int x, int y)
{
    if (y >= kCaptionTop && y <= kCaptionBottom) {
        if (x >= 0 && x <= 55) return stock_dialog_key(w, d, 'b', 0);
        if (x >= 56 && x <= 130) return stock_dialog_key(w, d, 's', 0);
        if (x >= 236 && x <= 267) return stock_dialog_key(w, d, 'a', 0);
        if (x >= 268 && x <= 320) return stock_dialog_key(w, d, 'e', 0);
    }
    if (x >= kTableLeft && x <= kTableRight && y >= kTableTop && y <= kTableBottom) {
        const int column = (x - 49) / kCellWidth;
        const int row = (y - 144) / kCellHeight;
        if (column > kAirlines - 1 || row > kAirlines - 1) return true;
        d.column = column;
        d.row = row;
        return stock_dialog_key(w, d, 'a', 0);
    }
    return true;
}

}  // namespace vx
