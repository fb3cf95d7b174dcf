// The computer airlines' routes: a new route for every idle aircraft, laid
// between random sites the airline holds, and a projected circuit that drops
// the routes which would not pay.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/computer.h"
#include "core/circuit.h"
#include "core/computer_common.h"
#include "core/flight.h"
#include "core/journey.h"
#include "core/route_users.h"

namespace vx {

namespace {

constexpr int kStopsOfNewRoute = 2;
constexpr int kJune = 6;
constexpr int32_t kShortestPricedDistance = 100;  // miles
constexpr i64 kProfitMargin = 21;
constexpr int kSeatShift = 10;  // points moved toward economy per step

bool stop_empty(const route_struc& r, int k) { return r.stop[k].xpos == 0 && r.stop[k].ypos == 0; }

// Fares for the leg that leaves a stop, from the distance of the leg that
// arrived at it: proportional to fuel and distance, shared over the seats,
// with the airline's in-flight services on top.
void set_stop_fares(World& w, route_struc& r, int k, int32_t distance, int passengers, int comfort)
{
    const i64 d = distance < kShortestPricedDistance ? kShortestPricedDistance : distance;
    const i64 fuel = w.fuel_price;
    i64 first = (d / 10) * fuel * 5 / passengers;
    i64 econ = (d / 10) * 4 * fuel / passengers;
    i64 cargo = (d / 10) * fuel * 3 / passengers;
    if (comfort != 0) {
        first += first * comfort / 100;
        econ += econ * comfort / 100;
        cargo += cargo * comfort / 100;
    }
    r.price1[k] = wrap16(first);
    r.price2[k] = wrap16(econ);
    r.pricec[k] = wrap16(cargo);
}

// The next stop of a route being laid: from a random site onward, the first
// one the airline holds, new to the route, other than the previous point and
// within the aircraft's range of it. Returns the site, or -1.
int find_stop(World& w, const route_struc& r, int stops_so_far, int a, int from_x, int from_y, int range)
{
    const int start = w.rng.mod(kSites);
    for (int i = 1; i <= kSites; ++i) {
        const int s = (start + i) % kSites;
        const site_struc& site = w.site[s];
        if (site.xpos == from_x && site.ypos == from_y) continue;
        if (site.rights[a] != 1) continue;
        bool on_route = false;
        for (int k = 0; k < stops_so_far && !on_route; ++k)
            on_route = r.stop[k].xpos == site.xpos && r.stop[k].ypos == site.ypos;
        if (on_route) continue;
        get_site_distance(w, from_x, from_y, site.xpos, site.ypos);
        if (w.distancel < range) return s;
    }
    return -1;
}

void lay_route(World& w, int plane_slot, int route_slot)
{
    plane_struc& p = w.plane[plane_slot];
    const int a = airline_index(p.owner);
    const planetable_struc& type = w.planetable[p.type];
    route_struc& r = w.route[route_slot];

    free_route(w, route_slot);
    r.owner = p.owner;
    r.service = 0;
    move_route_user(w, p.route, route_slot + 1);
    p.route = static_cast<int16_t>(route_slot + 1);
    p.dest_code = 0;

    int stops = kStopsOfNewRoute;
    if (w.month == kJune) stops += w.rng.mod(4);

    int from_x = p.xpos;
    int from_y = p.ypos;
    for (int k = 0; k < stops; ++k) {
        const int s = find_stop(w, r, k, a, from_x, from_y, type.range);
        if (s < 0) break;  // the route keeps the stops found so far
        const int32_t distance = w.distancel;
        r.stop[k].xpos = w.site[s].xpos;
        r.stop[k].ypos = w.site[s].ypos;
        from_x = r.stop[k].xpos;
        from_y = r.stop[k].ypos;
        set_stop_fares(w, r, k, distance, type.passengers, w.comfort[a]);
    }
}

// Toward economy: first class and cargo keep at most 10 points each.
void shift_seats_to_economy(plane_struc& p)
{
    while (p.first_class > kSeatShift) {
        p.first_class = wrap8(p.first_class - kSeatShift);
        p.econ_class = wrap8(p.econ_class + kSeatShift);
    }
    while (p.cargo_class > kSeatShift) {
        p.cargo_class = wrap8(p.cargo_class - kSeatShift);
        p.econ_class = wrap8(p.econ_class + kSeatShift);
    }
}

// The values of the aircraft, its type and airline and of the world that the
// quotes of its legs are worked out from, besides the route and the sites.
PricingInputs pricing_inputs(World& w, const plane_struc& p)
{
    // A record naming no known type prices as a type with no seats.
    static const planetable_struc none{};
    const planetable_struc& type = p.type >= 0 && p.type < kPlaneTypes ? w.planetable[p.type] : none;
    const int a = airline_index(p.owner);
    return {p.route,           p.owner,           p.type,          p.first_class,    p.econ_class,
            p.speed,           type.passengers,   type.range,      type.startyear,   w.year,
            w.fuel_price,      w.comfort[a],      w.wages_level[a], w.wages_limit[a], w.ad_level[a],
            w.reliabilty[a],   route_users(w, p.route)};
}

SiteState site_state(const site_struc& s) { return SiteState{s.rights, s.rating}; }

// Whether two small arrays hold the same values, worked out in a few vector
// instructions rather than by a call to the library's comparison.
template <typename T, std::size_t N>
bool same(const std::array<T, N>& a, const std::array<T, N>& b)
{
    int differ = 0;
    for (std::size_t i = 0; i < N; ++i) differ |= a[i] ^ b[i];
    return differ == 0;
}

bool same_route(const route_struc& a, const route_struc& b)
{
    return a.owner == b.owner && a.service == b.service && a.stop == b.stop &&
           same(a.price1, b.price1) && same(a.price2, b.price2) && same(a.pricec, b.pricec);
}

// Whether the quotes in the memo still hold for the aircraft's circuit.
bool memo_holds(World& w, const CircuitMemo& memo, const plane_struc& p, const route_struc& r, int legs)
{
    if (w.headless_run == 0 || memo.run != w.headless_run || memo.legs != legs) return false;
    if (!same_route(memo.route, r) || !same(memo.inputs, pricing_inputs(w, p))) return false;
    for (int k = 0; k < legs; ++k)
        if (!(memo.site_state[k] == site_state(w.site[memo.site[k]]))) return false;
    return true;
}

// Remembers the quotes just made, unless they depend on more than the memo
// holds: a stop where no site lies (or at position 0, 0) leaves the count of
// landing rights, or the distance, to the shared results.
void remember(World& w, CircuitMemo& memo, const plane_struc& p, const route_struc& r, int legs)
{
    memo.run = 0;
    for (int k = 0; k < legs; ++k) {
        const int s = memo.leg[k].from.found;
        if (s >= kSites || stop_empty(r, k)) return;
        memo.site[k] = static_cast<int16_t>(s);
        memo.site_state[k] = site_state(w.site[s]);
    }
    memo.run = w.headless_run;
    memo.legs = static_cast<int8_t>(legs);
    memo.route = r;
    memo.inputs = pricing_inputs(w, p);
}

// Prices one circuit of the aircraft's route, leg by leg from stop 0, and
// drops the route when the projected income does not beat the cost by the margin.
void check_route(World& w, int plane_slot)
{
    plane_struc& p = w.plane[plane_slot];
    const int route_slot = p.route - 1;
    const route_struc& r = w.route[route_slot];
    const int16_t keep_x = p.xpos;
    const int16_t keep_y = p.ypos;

    int32_t income = 0;
    int32_t cost = 0;
    int32_t load = 0;
    w.count = static_cast<int16_t>(plane_slot);

    // Every leg is priced as set_journey_value prices it. Nothing about the
    // aircraft but its position changes on the way, and each leg starts where
    // the last one ended, so the aircraft's terms are taken once and each
    // stop's site is looked up once. When nothing the quotes are worked out
    // from has changed since the last check, the quotes are those of the last
    // check and only the random parts are drawn again.
    const int circuit = circuit_legs(r);
    CircuitMemo& memo = w.circuit_memo[plane_slot];
    const bool quoted = memo_holds(w, memo, p, r, circuit);
    AircraftTerms terms;
    SiteValue from;
    if (!quoted) {
        terms = aircraft_terms(w, plane_slot);
        p.xpos = r.stop[0].xpos;
        p.ypos = r.stop[0].ypos;
        from = look_up_site_value(w, p.xpos, p.ypos);
    }
    for (int k = 0; k < circuit; ++k) {
        w.old_dest_code = static_cast<uint8_t>(k);
        const int target = circuit_leg_target(circuit, k);
        if (!quoted) {
            memo.leg[k] = quote_leg(w, plane_slot, terms, from, r.stop[target].xpos, r.stop[target].ypos);
            from = memo.leg[k].to;
            p.xpos = r.stop[target].xpos;
            p.ypos = r.stop[target].ypos;
        }
        // Quoted legs other than the last need only their load factor: every
        // shared result they would store, the last leg stores again.
        const LegQuote& q = memo.leg[k];
        const int32_t full = quoted && k + 1 < circuit ? draw_load_factor(w, q) : finish_leg(w, plane_slot, q, 0);
        income = wrap32(static_cast<i64>(income) + q.income);
        cost = wrap32(static_cast<i64>(cost) + q.cost);
        load = wrap32(static_cast<i64>(load) + full);
    }
    if (!quoted) remember(w, memo, p, r, circuit);
    const int32_t average_load = load / circuit;
    const int32_t projected = wrap32(static_cast<i64>(income) * average_load / 100);

    if (static_cast<i64>(cost) + kProfitMargin >= projected) {
        free_route(w, route_slot);
        move_route_user(w, p.route, 0);
        p.route = 0;
        p.place = kPlaceInService;  // grounded until the month end
        shift_seats_to_economy(p);
    }
    p.xpos = keep_x;
    p.ypos = keep_y;
}

// Record fields used as indices; only a damaged record names no route slot or type.
bool valid_route(const plane_struc& p) { return p.route >= 1 && p.route <= kRouteSlots; }
bool valid_type(const plane_struc& p) { return p.type >= 0 && p.type < kPlaneTypes; }

}  // namespace

void computer_setroute(World& w)
{
    if (w.year < 1947 && w.month < 11) return;  // the first routes are laid in November 1946
    // Laying a route only takes slots, so the lowest free slot never moves back
    // and each search can go on from where the last one stopped.
    int free_slot = 0;
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        const plane_struc& p = w.plane[slot];
        if (!is_computer(w, p.owner) || p.route != 0 || !valid_type(p)) continue;
        while (free_slot < kRouteSlots && w.route[free_slot].owner != 0) ++free_slot;
        if (free_slot == kRouteSlots) continue;
        lay_route(w, slot, free_slot);
    }
}

void computer_checkroute(World& w)
{
    // The check moves aircraft but changes no route except by a drop, which
    // keeps the counts in step: every route's users are counted once.
    RouteUsersScope users(w);
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        const plane_struc& p = w.plane[slot];
        if (!is_computer(w, p.owner) || p.route == 0) continue;
        if (!valid_route(p)) continue;
        check_route(w, slot);
    }
}

}  // namespace vx
