#pragma once
// Selling landing rights: the computer airlines' bids, a typed bid kept
// within the bidder's bank, and the trade itself.
#include <cstdint>

#include "world/world.h"

namespace vx {

constexpr int32_t kLargestBid = 500000;  // a bid box takes no more than this

// Whether the airline holds (not only negotiates) rights at the site.
bool holds_rights(const World& w, int airline, int siteno);

// Whether `bidder` gets to bid for the seller's site: not the seller, and not
// an airline that already holds rights there.
bool may_bid(const World& w, int seller, int bidder, int siteno);

// A computer airline's bid: nothing for a Small site or with less than
// 100,000 in the bank; else three Large-site prices plus a random 0-9999,
// withdrawn when less than 50,000 would be left.
int32_t computer_bid(World& w, int bidder, int siteno);

// A digit typed into a bid box: taken while the typed number plus the digit
// stays within 500,000; the bid follows the typed number while the bank covers
// it. Returns whether the digit was taken.
bool type_bid_digit(int32_t& price_entered, int32_t& bid, int digit, int32_t bank);

// The seller's rights at the site go to the buyer for `bid`: the buyer pays
// it into the site ledger, the seller books it with the sales income. Refused
// (false) unless the seller holds rights there, the buyer is another airline
// and the bid is above 0.
bool trade_site(World& w, int seller, int buyer, int siteno, int32_t bid);

}  // namespace vx
