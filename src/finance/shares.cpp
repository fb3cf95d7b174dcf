/*
 * Values the four companies, prices their shares, and moves shares and money between the airlines
 * and the public's pool. The 'a' key of stock_dialog_key goes through share_purchase to a purchase
 * or a sale, and these move shares and money only after the player confirms. Both deal at the
 * price stored in share_val, so set_share_prices has to run for the current mode before a deal.
 * Leaving the dialog runs takeover_test on the holdings as the visit's deals left them.
 */
#include "finance/shares.h"

#include "world/frontend.h"

namespace vx {

namespace {

constexpr int32_t kMinCompanyValue = 100000;
constexpr int kValueYears = 8;
constexpr int kBuyingMarkupPercent = 10;
// A computer airline keeps this much in the bank when it buys shares offered to it.
constexpr int32_t kBuyerReserve = 100000;

constexpr uint8_t kScanEnter = 28;
constexpr uint8_t kScanUp = 72;
constexpr uint8_t kScanLeft = 75;
constexpr uint8_t kScanRight = 77;
constexpr uint8_t kScanDown = 80;

const char* const kCannotAfford = "YOU CANNOT AFFORD THEM";
const char* const kBoughtBy = "SHARES BOUGHT BY";
const char* const kSoldOnMarket = "SHARES SOLD ON/STOCKMARKET!";

const char* const kTakeoverHeadlines[kAirlines] = {
    "   VELANTRIX TAKEN OVER",
    " TRANSGLOBAL TAKEN OVER",
    "      INT TAKEN OVER",
    " GREAT TIMES TAKEN OVER",
};

int clamp_cell(int v) { return v < 0 ? 0 : v > kAirlines - 1 ? kAirlines - 1 : v; }

// Buys from the public's pool only, so other airlines' holdings stay as they are. With a message
// the confirmation box is used just to refuse; a null message puts the question.
void buy_shares(World& w, int buyer, int company)
{
    if (w.public_shares[company] <= 0) return;
    Frontend& ui = frontend_of(w);
    w.quantity_type = 0;
    const int32_t quantity = ui.obtain_quantity(w, w.public_shares[company]);
    if (quantity < 1) return;
    const int32_t cost = wrap32(static_cast<i64>(quantity) * w.share_val[company]);
    if (w.bank[buyer] < cost) {
        ui.confirm_share_deal(w, quantity, cost, w.bank[buyer], kCannotAfford);
        return;
    }
    if (!ui.confirm_share_deal(w, quantity, cost, w.bank[buyer], nullptr)) return;
    sub_money(w.public_shares[company], quantity);
    add_money(w.shares_owned[buyer][company], quantity);
    sub_money(w.bank[buyer], cost);
}

// The first computer airline other than the seller that keeps its reserve after paying.
int computer_buyer(const World& w, int seller, int32_t proceeds)
{
    // The company whose shares are on sale may itself be the buyer. An airline with 150,000 in the
    // bank takes a sale of 50,000 but not one of 50,001.
    for (int a = 0; a < kAirlines; ++a) {
        if (a == seller || w.player_type[a] != kComputer) continue;
        if (static_cast<i64>(w.bank[a]) - kBuyerReserve >= proceeds) return a;
    }
    return -1;
}

// The seller is paid in both cases, but on the market no airline's bank is charged. Selling one's
// own stock raises the total: with 60 own and 40 public shares, selling 20 makes 120 in all, and
// the unchanged 60 is then only half, which takeover_test counts as taken over.
void sell_shares(World& w, int seller, int company)
{
    const int32_t holding = w.shares_owned[seller][company];
    if (holding <= 0) return;
    Frontend& ui = frontend_of(w);
    w.quantity_type = 0;
    const int32_t quantity = ui.obtain_quantity(w, holding);
    if (quantity < 1) return;
    const int32_t proceeds = wrap32(static_cast<i64>(quantity) * w.share_val[company]);
    if (!ui.confirm_share_sale(w, quantity, proceeds, w.bank[seller])) return;
    const int buyer = computer_buyer(w, seller, proceeds);
    if (buyer >= 0) {
        ui.show_share_sale(w, kBoughtBy, buyer + 1);
        add_money(w.shares_owned[buyer][company], quantity);
        sub_money(w.bank[buyer], proceeds);
    } else {
        ui.show_share_sale(w, kSoldOnMarket, 0);
        add_money(w.public_shares[company], quantity);
    }
    add_money(w.bank[seller], proceeds);
    // Selling one's own stock issues new shares: the company's holding stays.
    if (company != seller) sub_money(w.shares_owned[seller][company], quantity);
}

}  // namespace

int32_t share_count(const World& w, int company)
{
    i64 n = w.public_shares[company];
    for (int holder = 0; holder < kAirlines; ++holder) n += w.shares_owned[holder][company];
    return wrap32(n);
}

int32_t company_value(const World& w, int company)
{
    // With 300,000 in the bank and 250,000 of debt, the net 50,000 is raised to 100,000; a balance
    // of 20,000 last year then counts as 160,000 and wins.
    i64 value = static_cast<i64>(w.bank[company]) - w.debt[company];
    if (value < kMinCompanyValue) value = kMinCompanyValue;
    const i64 earning_power = static_cast<i64>(w.player_lprofit[company]) * kValueYears;
    if (earning_power > value) value = earning_power;
    return wrap32(value);
}

int32_t share_price(const World& w, int company, int mode)
{
    const int32_t count = share_count(w, company);
    if (count <= 0) return 0;  // only a damaged game has a company without shares
    const i64 value = company_value(w, company);
    // The markup is added before the division, or rounding down could swallow it: 190,000 over
    // 100,000 shares costs 209,000 / 100,000 = 2, while 10 % on the rounded price of 1 would still
    // give 1.
    if (mode == kShareBuy) return wrap32((value + value * kBuyingMarkupPercent / 100) / count);
    return wrap32(value / count);
}

void set_share_prices(World& w, int mode)
{
    for (int c = 0; c < kAirlines; ++c) w.share_val[c] = share_price(w, c, mode);
}

void share_purchase(World& w, int mode, int owner_of_shares, int type_of_shares)
{
    if (w.player < 1 || w.player > kAirlines) return;
    if (type_of_shares < 0 || type_of_shares >= kAirlines) return;
    const int current = airline_index(w.player);
    if (mode == kShareBuy) {
        buy_shares(w, current, type_of_shares);
        return;
    }
    if (owner_of_shares != current) return;
    sell_shares(w, current, type_of_shares);
}

bool stock_dialog_key(World& w, StockDialog& d, char key, uint8_t scancode)
{
    switch (scancode) {
    case kScanEnter:
        // Enter walks the table cell by cell, from column 3 to the next row and from the last cell
        // to the first; the cursor keys stop at the edges.
        if (++d.column > kAirlines - 1) {
            d.column = 0;
            if (++d.row > kAirlines - 1) d.row = 0;
        }
        return true;
    case kScanUp: d.row = clamp_cell(d.row - 1); return true;
    case kScanLeft: d.column = clamp_cell(d.column - 1); return true;
    case kScanRight: d.column = clamp_cell(d.column + 1); return true;
    case kScanDown: d.row = clamp_cell(d.row + 1); return true;
    default: break;
    }
    switch (key) {
    case 'b': d.mode = kShareBuy; break;
    case 's': d.mode = kShareSell; break;
    case 'a': share_purchase(w, d.mode, d.row, d.column); break;
    case 'e':
    case ' ':
        takeover_test(w);
        return false;
    default: break;
    }
    return true;
}

void takeover_test(World& w)
{
    Frontend& ui = frontend_of(w);
    for (int c = 0; c < kAirlines; ++c) {
        if (w.takeover_message[c] != 0) continue;
        // Doubling the holding instead of halving the total keeps odd totals exact: 51 of 101
        // shares still holds the company, 50 does not.
        if (2 * static_cast<i64>(w.shares_owned[c][c]) > share_count(w, c)) continue;
        ui.show_takeover(w, c + 1, kTakeoverHeadlines[c]);
        w.takeover_message[c] = 1;
        if (w.player_type[c] == kHuman) {
            w.game_finished = 1;
            w.game_finished_reason = 3;
        }
    }
}

bool check_investor(World& w, int airline)
{
    const int a = airline_index(airline);
    if (share_count(w, a) / 2 < w.shares_owned[a][a]) return false;
    int investors[kAirlines] = {};
    int n = 0;
    for (int holder = 0; holder < kAirlines; ++holder)
        if (holder != a && w.shares_owned[holder][a] >= 1) investors[n++] = holder + 1;
    frontend_of(w).show_wise_investors(w, airline, investors, n);
    return true;
}

bool quantity_key(QuantityEntry& e, char key, uint8_t scancode)
{
    if (scancode == kScanEnter || key == ' ') return true;
    if (key >= '0' && key <= '9') {
        // With a maximum of 500, typing 6, 0, 1 gives 6, 60 and then 500. The product needs 64
        // bits, since ten times a large value can pass 32.
        const i64 value = static_cast<i64>(e.value) * 10 + (key - '0');
        e.value = value > e.max_amount ? e.max_amount : wrap32(value);
    }
    return false;
}

}  // namespace vx
