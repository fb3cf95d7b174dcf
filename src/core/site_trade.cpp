/*
 * Moves landing rights between airlines for money. A bid comes from computer_bid or is typed
 * through type_bid_digit, and neither reserves any money; trade_site alone changes banks, ledgers
 * and rights. It checks the rights again but not the buyer's bank, so the bid must have been
 * checked against it before.
 */
#include "core/site_trade.h"


namespace vx {

namespace {

constexpr int32_t kBidderBankNeeded = 100000;
constexpr int32_t kBidderBankKept = 50000;
constexpr int kBidSpread = 10000;
constexpr int kLargeSitesPerBid = 3;

bool valid_airline(int airline) { return airline >= 1 && airline <= kAirlines; }
bool valid_site(int siteno) { return siteno >= 0 && siteno < kSites; }

}  // namespace

bool holds_rights(const World& w, int airline, int siteno)
{
    return valid_airline(airline) && valid_site(siteno) && w.site[siteno].rights[airline_index(airline)] == 1;
}

bool may_bid(const World& w, int seller, int bidder, int siteno)
{
    return valid_airline(bidder) && valid_site(siteno) && bidder != seller && !holds_rights(w, bidder, siteno);
}

int32_t computer_bid(World& w, int bidder, int siteno)
{
    if (!valid_airline(bidder) || !valid_site(siteno)) return 0;
    const int a = airline_index(bidder);
    if (w.site[siteno].rating == kRatingSmall || w.bank[a] < kBidderBankNeeded) return 0;
    // At the starting Large price of 20,000 the bid is 60,000 to 69,999. A bank of exactly 100,000
    // passes the check above but would keep less than 50,000, so no bid is made.
    const i64 bid = w.rng.mod(kBidSpread) + static_cast<i64>(kLargeSitesPerBid) * w.contract_lar;
    if (w.bank[a] - bid < kBidderBankKept) return 0;
    return wrap32(bid);
}

bool type_bid_digit(int32_t& price_entered, int32_t& bid, int digit, int32_t bank)
{
    if (digit < 0 || digit > 9 || static_cast<i64>(price_entered) + digit > kLargestBid) return false;
    price_entered = wrap32(static_cast<i64>(price_entered) * 10 + digit);
    // With 5,000 in the bank, typing 6000 leaves the bid at 600, the last number the bank covered.
    if (bank >= price_entered) bid = price_entered;
    return true;
}

bool trade_site(World& w, int seller, int buyer, int siteno, int32_t bid)
{
    if (!holds_rights(w, seller, siteno) || !valid_airline(buyer) || buyer == seller || bid <= 0) return false;
    const int b = airline_index(buyer);
    const int s = airline_index(seller);
    sub_money(w.bank[b], bid);
    add_money(w.cur.exp_sites[b], bid);
    add_money(w.bank[s], bid);
    add_money(w.cur.inc_planesales[s], bid);
    w.site[siteno].rights[s] = 0;
    // Replaces any negotiation the buyer had running here with held rights.
    w.site[siteno].rights[b] = 1;
    return true;
}

}  // namespace vx
