// The computer airlines' landing-rights purchases: each month one negotiation
// at the free site nearest to a randomly chosen site the airline holds.
#include <cstdint>
#include <cstdlib>

#include "core/computer.h"
#include "core/computer_common.h"
#include "core/sites.h"

namespace vx {

namespace {

constexpr int32_t kCashToBuySite = 50000;
constexpr int32_t kDebtLimit = 1000000;
constexpr int32_t kSiteReserve = 25000;  // cash kept back beyond the site's price
constexpr int kMapWidth = 320;

constexpr int8_t kLarge = 1;
constexpr int8_t kMedium = 2;

// Pixels between two sites: the larger of the two differences, the
// horizontal one taken the short way round the map.
int map_distance(const site_struc& s1, const site_struc& s2)
{
    int dx = std::abs(s1.xpos - s2.xpos);
    const int dy = std::abs(s1.ypos - s2.ypos);
    if (dx > kMapWidth / 2) dx = kMapWidth - dx;
    return dx > dy ? dx : dy;
}

// Late in the year only Large sites are worth opening, in the first half
// year no Small ones.
bool size_wanted(int month, int rating)
{
    if (month == 11 || month == 12) return rating == kLarge;
    if (month >= 1 && month <= 6) return rating == kLarge || rating == kMedium;
    return true;
}

// A random site the airline holds, or -1 when it holds none.
int choose_hub(World& w, int a)
{
    const int start = w.rng.mod(kSites);
    for (int i = 0; i < kSites; ++i) {
        const int s = (start + i) % kSites;
        if (w.site[s].rights[a] == 1) return s;
    }
    return -1;
}

// The site nearest the hub that the airline may open, or -1.
int choose_candidate(const World& w, int a, int hub)
{
    int best = -1;
    int best_distance = 0;
    for (int s = 0; s < kSites; ++s) {
        if (s == hub) continue;
        const site_struc& site = w.site[s];
        if (!site_open_to(w, a + 1, s)) continue;
        if (!size_wanted(w.month, site.rating)) continue;
        const int d = map_distance(w.site[hub], site);
        if (best < 0 || d < best_distance) {
            best = s;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace

void computer_buysite(World& w)
{
    for (int airline = 1; airline <= kAirlines; ++airline) {
        if (!is_computer(w, airline)) continue;
        const int a = airline_index(airline);
        if (w.bank[a] < kCashToBuySite || w.debt[a] > kDebtLimit) continue;
        const int hub = choose_hub(w, a);
        if (hub < 0) continue;
        const int candidate = choose_candidate(w, a, hub);
        if (candidate < 0) continue;
        const int32_t price = contract_price(w, w.site[candidate].rating);
        if (w.bank[a] < static_cast<i64>(price) + kSiteReserve) continue;
        // The same negotiation as the player's, without the negotiator's monthly limit.
        open_negotiation(w, airline, candidate, price);
    }
}

}  // namespace vx
