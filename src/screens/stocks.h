#pragma once
// The stock market screen and the boxes of a share deal and a takeover.
#include <cstdint>

#include "finance/shares.h"

namespace vx {

struct Shell;

// The title line. From x 17 every letter of "BUY AND", "SELL STOCK", "Act" and
// "Exit" falls inside the click area of its key (x 0-55, 56-130, 236-267, 268-320).
constexpr int16_t kStockTitleX = 17;
constexpr const char* kStockTitle = "BUY AND SELL STOCK   Use Cursor Keys  Act  Exit";
constexpr const char* kStockHotkeys = "B       S                             A    E";

// A click at screen pixel (x, y): the title captions act as their keys, a cell
// of the table is selected and acted on. Returns false when the dialog is left.
bool stock_dialog_click(World& w, StockDialog& dialog, int x, int y);

// The stock dialog of the current airline over the skyline; prices are worked
// out again before every drawing. The main screen is not redrawn here.
void obtain_stocks(Shell& s);

// "PROCEED WITH TRANSACTION" with the quantity, the cost and the bank; true for
// yes. With a warning the box shows it, waits for a key and says no.
bool confirm_share_deal(Shell& s, int32_t quantity, int32_t cost, int32_t bank, const char* warning);
// The same box for a sale: "Proceeds:" instead of "Cost:", the amount the seller receives.
bool confirm_share_sale(Shell& s, int32_t quantity, int32_t proceeds, int32_t bank);
// "SHARES BOUGHT BY" with the buyer's logo, or the stock market's text (buyer 0).
void show_share_sale(Shell& s, const char* text, int buyer_airline);
// The financial front page with the takeover headline.
void show_takeover(Shell& s, const char* headline);
// The wise investors of a closing: the logos of the shareholders.
void show_wise_investors(Shell& s, const int* investors, int count);

}  // namespace vx
