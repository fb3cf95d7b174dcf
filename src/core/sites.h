#pragma once
// Landing rights: what a site costs, who may open a negotiation for it, the
// negotiation itself (one rule for the player's negotiator and the computer
// airlines'), and the nearest site of an airline's network.
#include <cstdint>

#include "world/world.h"

namespace vx {

// Every negotiation an airline opens takes a month longer than the one before,
// up to this counter value (13 month ends to go).
constexpr int16_t kLongestNegotiation = 14;

// The contract price of a site of this rating: Large, Medium, else Small.
int32_t contract_price(const World& w, int rating);

// Whether the airline could open a negotiation at the site as far as the
// site's rights go: it has none there itself (held or negotiating), and at
// most one airline holds or negotiates there.
bool site_open_to(const World& w, int airline, int siteno);

// Opens the negotiation: the cost leaves the bank and goes to the site
// ledger, the negotiating time grows by a month (up to the longest), and the
// site's rights value becomes that time, lengthened on the harder difficulties
// by a random 0-3 (Hard) or 0-7 (Hardest). The caller has checked the bank.
void open_negotiation(World& w, int airline, int siteno, int32_t cost);

// The nearest other site at which the airline holds or negotiates rights.
struct NetworkLink {
    int site = -1;            // -1 when there is none
    int pixels = 0;           // map pixels, the larger of the two differences
    int16_t direction = 1;    // 0 when measured across the map's east-west edge
};
NetworkLink nearest_network_site(const World& w, int airline, int siteno);

// The distance the negotiator shows for a site, in map pixels: to the nearest
// site of the network when the airline has no rights there, else 0.
NetworkLink negotiation_link(const World& w, int airline, int siteno);

// Whether "Start Site Acquisition" may be asked: a network site to link to,
// no rights of the airline at the site, at most one other airline there.
bool may_start_acquisition(const World& w, int airline, int siteno);

// The answer yes: the negotiation opens when the bank covers the cost (a bank
// of exactly the cost is enough), and the negotiator is busy for the month.
// Returns whether it opened.
bool start_site_acquisition(World& w, int airline, int siteno);

}  // namespace vx
