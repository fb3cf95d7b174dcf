#pragma once
// The stock market screen: where its captions and table cells lie.
#include "finance/shares.h"

namespace vx {

// A click at screen pixel (x, y): the title captions act as their keys, a cell
// of the table is selected and acted on. Returns false when the dialog is left.
bool stock_dialog_click(World& w, StockDialog& dialog, int x, int y);

}  // namespace vx
