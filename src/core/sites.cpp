/*
 * Prices and opens negotiations for landing rights and measures how far a site lies from an
 * airline's network. A rights value of 0 means none, 1 held, and a larger one a negotiation still
 * running. start_site_acquisition checks the network link, the rights and the bank in turn before
 * open_negotiation takes the money.
 */
#include "core/sites.h"

#include "core/flight.h"

namespace vx {

namespace {

bool valid_airline(int airline) { return airline >= 1 && airline <= kAirlines; }
bool valid_site(int siteno) { return siteno >= 0 && siteno < kSites; }

}  // namespace

int32_t contract_price(const World& w, int rating)
{
    if (rating == kRatingLarge) return w.contract_lar;
    if (rating == kRatingMedium) return w.contract_med;
    return w.contract_sma;
}

bool site_open_to(const World& w, int airline, int siteno)
{
    if (!valid_airline(airline) || !valid_site(siteno)) return false;
    const site_struc& site = w.site[siteno];
    if (site.rights[airline_index(airline)] != 0) return false;
    int holders = 0;
    for (int8_t r : site.rights) holders += r >= 1;
    return holders <= 1;
}

void open_negotiation(World& w, int airline, int siteno, int32_t cost)
{
    if (!valid_airline(airline) || !valid_site(siteno)) return;
    const int a = airline_index(airline);
    sub_money(w.bank[a], cost);
    int16_t& counter = w.month_counter[a];
    // Raised before use and kept for the next negotiation: from 1, the first gets 2 and the second
    // 3, until it stays at 14. The largest random extra makes that 21, well within 8 bits.
    if (counter < kLongestNegotiation) ++counter;
    i64 rights = counter;
    if (w.player_diff[a] == 1) rights += w.rng.mod(4);
    if (w.player_diff[a] == 2) rights += w.rng.mod(8);
    w.site[siteno].rights[a] = wrap8(rights);
    add_money(w.cur.exp_sites[a], cost);
}

NetworkLink nearest_network_site(const World& w, int airline, int siteno)
{
    NetworkLink best;
    if (!valid_airline(airline) || !valid_site(siteno)) return best;
    const site_struc& from = w.site[siteno];
    for (int s = 0; s < kSites; ++s) {
        if (s == siteno || w.site[s].rights[airline_index(airline)] == 0) continue;
        const SiteDistance d = measure_site_distance(w, from.xpos, from.ypos, w.site[s].xpos, w.site[s].ypos);
        const int pixels = d.miles / kMilesPerPixel;
        // The first candidate is taken at any distance; after that only a strictly nearer one
        // replaces it, so a tie keeps the lower site index.
        if (best.site < 0 || pixels < best.pixels) {
            best.site = s;
            best.pixels = pixels;
            best.direction = d.direction;
        }
    }
    return best;
}

NetworkLink negotiation_link(const World& w, int airline, int siteno)
{
    if (!valid_airline(airline) || !valid_site(siteno)) return {};
    if (w.site[siteno].rights[airline_index(airline)] != 0) return {};
    return nearest_network_site(w, airline, siteno);
}

bool may_start_acquisition(const World& w, int airline, int siteno)
{
    // A link without a site has 0 pixels, so this one test covers an airline with no network, one
    // with rights here already and numbers out of range.
    return negotiation_link(w, airline, siteno).pixels > 0 && site_open_to(w, airline, siteno);
}

bool start_site_acquisition(World& w, int airline, int siteno)
{
    if (!may_start_acquisition(w, airline, siteno)) return false;
    const int a = airline_index(airline);
    const int32_t cost = contract_price(w, w.site[siteno].rating);
    if (w.bank[a] < cost) return false;
    open_negotiation(w, airline, siteno, cost);
    w.site_purchase[a] = 1;
    return true;
}

}  // namespace vx
