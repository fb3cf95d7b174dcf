#pragma once
// Ledgers, the profit-and-loss statement and the year-end closing.
#include <cstdint>

#include "world/world.h"

namespace vx {

// The computed lines of one profit-and-loss report. The ledger lines are read
// from the world itself; at a closing they already hold the tax and dividends.
struct ProfitLossFigures {
    int32_t assets = 0;  // depreciated sales value of the fleet
    int16_t planes_owned = 0;
    int32_t income_fares = 0, income = 0, outgoings = 0, profit = 0;
    int32_t lincome_fares = 0, lincome = 0, loutgoings = 0, lprofit = 0;
    int32_t tax_bill = 0;
    int32_t divi = 0;  // dividend pool, 0 when no tax was due
    int32_t worth = 0;
};

// The report of an airline (1-4). With w.yearend set it also closes the year:
// reliability, tax, dividends, wage ceiling and the yearly graph points.
ProfitLossFigures profit_loss(World& w, int airline);

void rollover_ledgers(World& w, int airline);
void yearend_messages(World& w, int index);  // 0-based airline index
void message_bank(World& w, int event);

void inflate_plane_prices(World& w);
void charge_site_rent(World& w);
void inflate_running_costs(World& w);
// The year end's limit of two airlines a site (the home base exempt).
void multi_site_prevent(World& w);

// message_bank events raised outside the year-end verdict.
constexpr int kMsgNegotiatorBusy = 0;
constexpr int kMsgFleetTooBig = 1;

}  // namespace vx
