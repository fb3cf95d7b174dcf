#pragma once
// Shares of the four companies, the stock dialog's rules and takeovers.
// Companies and owners are 0-based here (the columns and rows of the stock
// table); check_investor takes an airline number like the other finance calls.
#include <cstdint>

#include "world/world.h"

namespace vx {

constexpr int kShareBuy = 0;
constexpr int kShareSell = 1;

// All shares of a company: the public's and every holder's, its own included.
int32_t share_count(const World& w, int company);
// The most of net balance, 100,000 and eight years of last year's balance.
int32_t company_value(const World& w, int company);
// What one share costs from the market (kShareBuy, 10 % dearer) or brings when sold.
int32_t share_price(const World& w, int company, int mode);
// Refreshes share_val of every company for the dialog's mode.
void set_share_prices(World& w, int mode);

// The stock dialog: it opens in selling mode on the first cell.
struct StockDialog {
    int mode = kShareSell;
    int row = 0;     // owner, 0-3 (selling mode)
    int column = 0;  // company, 0-3
};

// One key: cursor keys by scan code, "b" buy, "s" sell, "a" act on the cell,
// "e" or space leave. Returns false when the dialog is left, after the takeover test.
bool stock_dialog_key(World& w, StockDialog& dialog, char key, uint8_t scancode);

// One transaction of the current airline (w.player) at the price shown in
// share_val: the quantity comes from the number box, then the confirmation.
void share_purchase(World& w, int mode, int owner_of_shares, int type_of_shares);

// Every company whose own holding has fallen to half of its shares or less is
// announced as taken over, once per game; a human airline's game then ends.
void takeover_test(World& w);

// The wise-investors box of a closing; true when it is shown.
bool check_investor(World& w, int airline);

// The number box: digits build the value, capped at the maximum; Enter or
// space finish it. Every other key is ignored.
struct QuantityEntry {
    int32_t max_amount = 0;
    int32_t value = 0;
};
// Returns true when the key finishes the entry.
bool quantity_key(QuantityEntry& entry, char key, uint8_t scancode);

}  // namespace vx
