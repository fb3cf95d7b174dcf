// The computer airlines' routes: a new route for every idle aircraft, laid
// between random sites the airline holds, and a projected circuit that drops
// the routes which would not pay.
#include <array>
#include <climits>
#include <cstdint>

#include "core/circuit.h"
#include "core/computer.h"
#include "core/computer_common.h"
#include "core/flight.h"
#include "core/journey.h"
#include "world/rules_cache.h"

namespace vx {

namespace {

constexpr int kStopsOfNewRoute = 2;
constexpr int kJune = 6;
constexpr int32_t kShortestPricedDistance = 100;  // miles
constexpr i64 kProfitMargin = 21;
constexpr int kSeatShift = 10;  // points moved toward economy per step


// Fares for the leg that leaves a stop, from the distance of the leg that
// arrived at it: proportional to fuel and distance, shared over the seats,
// with the airline's in-flight services on top.
void set_stop_fares(World& w, route_struc& r, int k, int32_t distance, int passengers, int comfort)
{
    const LegFares f = computer_leg_fares(w, distance, passengers, comfort);
    r.price1[k] = f.first;
    r.price2[k] = f.econ;
    r.pricec[k] = f.cargo;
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
    p.route = static_cast<int16_t>(route_slot + 1);
    p.dest_code = 0;
    note_aircraft_changed(w, plane_slot);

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
    note_route_changed(w, route_slot);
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

// The leg that leaves stop k leads to stop k + 1, or back to stop 0
// after the last stop (stop 7, or one followed by an empty stop).
int circuit_target(const route_struc& r, int k) { return circuit_leg_target(circuit_legs(r), k); }

// Numbers the world terms anew when they differ from those the last check looked at.
void look_at_world_terms(World& w)
{
    RulesCache& c = *w.cache;
    WorldTerms& seen = c.terms;
    bool same = seen.year == w.year && seen.fuel_price == w.fuel_price && seen.comfort == w.comfort &&
                seen.wages_level == w.wages_level && seen.wages_limit == w.wages_limit &&
                seen.ad_level == w.ad_level && seen.reliabilty == w.reliabilty;
    for (int s = 0; s < kSites && same; ++s)
        same = same_rights(seen.rights[s], w.site[s].rights) && seen.rating[s] == w.site[s].rating;
    if (same) return;
    seen.year = w.year;
    seen.fuel_price = w.fuel_price;
    seen.comfort = w.comfort;
    seen.wages_level = w.wages_level;
    seen.wages_limit = w.wages_limit;
    seen.ad_level = w.ad_level;
    seen.reliabilty = w.reliabilty;
    for (int s = 0; s < kSites; ++s) {
        seen.rights[s] = w.site[s].rights;
        seen.rating[s] = w.site[s].rating;
    }
    ++c.terms_generation;
}

// The circuit the check priced last time, while everything its legs were
// priced with is the same (CircuitMemo); null when it is not.
const CircuitMemo* remembered_circuit(World& w, int plane_slot)
{
    if (w.cache == nullptr) return nullptr;
    const RulesCache& c = *w.cache;
    CircuitMemo& m = w.cache->circuits[plane_slot];
    const plane_struc& p = w.plane[plane_slot];
    if (!m.valid || m.aircraft_changes != c.aircraft_changes[plane_slot] || m.route != p.route ||
        m.route_changes != c.route_changes[p.route - 1] || m.route_users != route_users(w, p.route))
        return nullptr;
    if (m.generation == c.terms_generation) return &m;
    // A new wage or advertising level may take the same off the load factors.
    const AirlineTerms airline = airline_terms(w, airline_index(p.owner));
    if (!same_leg_terms(m.airline, airline)) return nullptr;
    m.airline = airline;
    for (int k = 0; k < m.legs; ++k) {
        const site_struc& s = w.site[m.site[k]];
        if (!same_rights(m.rights[k], s.rights) || m.rating[k] != s.rating) return nullptr;
    }
    m.generation = c.terms_generation;
    return &m;
}

// Remembers the circuit just priced, whose legs are in `m` (load, last_leg,
// the sites at the stops in `site`).
void remember_circuit(World& w, CircuitMemo& m, int plane_slot)
{
    const plane_struc& p = w.plane[plane_slot];
    for (int k = 0; k < m.legs; ++k) {
        m.rights[k] = w.site[m.site[k]].rights;
        m.rating[k] = w.site[m.site[k]].rating;
    }
    const RulesCache& c = *w.cache;
    m.aircraft_changes = c.aircraft_changes[plane_slot];
    m.route = p.route;
    m.route_changes = c.route_changes[p.route - 1];
    m.route_users = static_cast<int16_t>(route_users(w, p.route));
    m.airline = airline_terms(w, airline_index(p.owner));
    m.generation = c.terms_generation;
    m.valid = true;
}

// What the check has left to do for the circuits it did not price from the
// records: the draws of those that pay whatever drawn, not made yet, and the
// results the last circuit's last leg leaves for the rules after it
// (leave_leg_results), not written yet. Every circuit priced writes all the
// results, and nothing between two circuits of the check reads them or draws,
// so both wait until a circuit is priced from the records (whose lookups read
// what the one before left) or the check ends. Then the generator moves on
// over the draws at once, and only the last, whose load factor is left, is
// worked out.
struct LeftToDo {
    int draws = 0;
    const LegTerms* last_leg = nullptr;  // results not written yet
    LoadWithoutDraw last_load;           // the last leg's, while its draw is the last of `draws`
    bool last_drawn = true;
    int32_t last_full = 0;

    void make_draws(World& w)
    {
        if (!last_drawn) {
            w.rng.skip(draws - 1);
            last_full = load_factor(last_load, w.rng.mod(kLoadDraws));
            last_drawn = true;
        } else {
            w.rng.skip(draws);
        }
        draws = 0;
    }
    void finish(World& w)
    {
        make_draws(w);
        if (last_leg != nullptr) leave_leg_results(w, *last_leg, last_full);
        last_leg = nullptr;
    }
};

// Steps 3-4's test: whether the income a circuit's average load brings
// beats its cost by the margin.
bool circuit_pays(int32_t income, int32_t cost, int32_t load, int32_t legs)
{
    const int32_t average_load = load / legs;
    const int32_t projected = wrap32(static_cast<i64>(income) * average_load / 100);
    return static_cast<i64>(cost) + kProfitMargin < projected;
}

// Whether a remembered circuit pays whatever its draws. A leg's load factor
// only grows with its draw while its terms and the draw add up without
// wrapping (terms within the highest draw of the top), and so does the
// projected income with the load while the income is not negative and too
// small to wrap (an average load is at most 100): a circuit that pays with
// every draw 0 pays with any. Wages, advertising or reliability far outside
// anything play reaches (a saved game may hold any value) can bring the terms
// to the top, where a higher draw wraps to an empty aircraft; such a circuit
// is drawn as the rule says.
bool pays_whatever_drawn(const CircuitMemo& m)
{
    constexpr int32_t kIncomeThatCannotWrap = INT32_MAX / 100;
    constexpr int32_t kHighestDraw = kLoadDraws - 1;
    if (m.income < 0 || m.income > kIncomeThatCannotWrap) return false;
    int32_t lowest = 0;
    for (int k = 0; k < m.legs; ++k) {
        if (m.load[k].draw_counts && m.load[k].sum > INT32_MAX - kHighestDraw) return false;
        lowest += load_factor(m.load[k], 0);
    }
    return circuit_pays(m.income, m.cost, lowest, m.legs);
}

// The draws of a remembered circuit (step 2) and whether it pays (3-4).
bool remembered_circuit_pays(World& w, const CircuitMemo& m, LeftToDo& left)
{
    left.last_leg = &m.last_leg;
    if (m.pays_whatever_drawn) {
        if (kCheckCaches) {
            Random drawn = w.rng;
            drawn.skip(left.draws);
            int32_t load = 0;
            for (int k = 0; k < m.legs; ++k) load += load_factor(m.load[k], drawn.mod(kLoadDraws));
            if (!circuit_pays(m.income, m.cost, load, m.legs)) cache_disagrees("circuit that pays whatever drawn");
        }
        left.draws += m.legs;
        left.last_load = m.load[m.legs - 1];
        left.last_drawn = false;
        return true;
    }
    left.make_draws(w);
    int32_t load = 0;
    for (int k = 0; k < m.legs; ++k) {
        left.last_full = load_factor(m.load[k], w.rng.mod(kLoadDraws));
        load = wrap32(static_cast<i64>(load) + left.last_full);
    }
    return circuit_pays(m.income, m.cost, load, m.legs);
}

// The circuit priced leg by leg from the records (step 2), kept in `memo`
// when there is one, and whether it pays (3-4).
bool priced_circuit_pays(World& w, int plane_slot, CircuitMemo* memo)
{
    plane_struc& p = w.plane[plane_slot];
    const route_struc& r = w.route[p.route - 1];
    // 1. From stop 0 (5. and back where it was).
    const int16_t keep_x = p.xpos;
    const int16_t keep_y = p.ypos;
    p.xpos = r.stop[0].xpos;
    p.ypos = r.stop[0].ypos;
    int32_t income = 0;
    int32_t cost = 0;
    int32_t load = 0;
    int32_t legs = 0;
    // A stop where no site lies is not remembered: its competition term
    // reads what an earlier lookup left behind.
    bool sites_at_stops = true;
    for (int k = 0; k < kRouteStops; ++k) {
        w.old_dest_code = static_cast<uint8_t>(k);
        const int target = circuit_target(r, k);
        // set_journey_value with update 0, its terms kept for the next check and the departures.
        const LegTerms t = assess_leg(w, plane_slot, r.stop[target].xpos, r.stop[target].ypos);
        remember_leg(w, plane_slot, r.stop[target].xpos, r.stop[target].ypos, t);  // as a departure would
        value_leg(w, plane_slot, t, 0);
        income = wrap32(static_cast<i64>(income) + w.w_income);
        cost = wrap32(static_cast<i64>(cost) + w.w_cost);
        load = wrap32(static_cast<i64>(load) + w.w_fullness);
        ++legs;
        if (memo != nullptr) {
            memo->load[k] = t.load;
            memo->site[k] = t.from_site;
            memo->last_leg = t;
            sites_at_stops = sites_at_stops && t.from_site < kSites && t.to_site < kSites;
        }
        if (target == 0) break;
        p.xpos = r.stop[target].xpos;
        p.ypos = r.stop[target].ypos;
    }
    if (memo != nullptr) {
        memo->valid = false;
        if (sites_at_stops) {
            memo->legs = static_cast<int8_t>(legs);
            memo->income = income;
            memo->cost = cost;
            memo->pays_whatever_drawn = pays_whatever_drawn(*memo);
            remember_circuit(w, *memo, plane_slot);
        }
    }
    p.xpos = keep_x;
    p.ypos = keep_y;
    return circuit_pays(income, cost, load, legs);
}

// The terms of a remembered circuit's legs agree with the records (the checked build).
void check_remembered_circuit(World& w, int plane_slot, const CircuitMemo& m)
{
    plane_struc& p = w.plane[plane_slot];
    const route_struc& r = w.route[p.route - 1];
    const int16_t keep_x = p.xpos;
    const int16_t keep_y = p.ypos;
    for (int k = 0; k < m.legs; ++k) {
        p.xpos = r.stop[k].xpos;
        p.ypos = r.stop[k].ypos;
        w.old_dest_code = static_cast<uint8_t>(k);
        const RouteStop to = r.stop[circuit_target(r, k)];
        const LegTerms fresh = assess_leg(w, plane_slot, to.xpos, to.ypos);
        if (!(fresh.load == m.load[k]) || (k + 1 == m.legs && !(fresh == m.last_leg)))
            cache_disagrees("remembered circuit");
    }
    p.xpos = keep_x;
    p.ypos = keep_y;
}

// The route check for one aircraft: one circuit of its route priced leg by leg
// from stop 0, and the route dropped when the projected income does not beat
// the cost by the margin. A circuit priced before from the same records has
// the same terms and totals: only its random parts are drawn again.
void check_route(World& w, int plane_slot, LeftToDo& left)
{
    plane_struc& p = w.plane[plane_slot];
    const int route_slot = p.route - 1;
    w.count = static_cast<int16_t>(plane_slot);

    // 1-3, and 5: a remembered circuit is not priced, so the aircraft need not be moved to stop 0 and back.
    bool pays;
    if (const CircuitMemo* m = remembered_circuit(w, plane_slot)) {
        if (kCheckCaches) check_remembered_circuit(w, plane_slot, *m);
        pays = remembered_circuit_pays(w, *m, left);
        w.old_dest_code = static_cast<uint8_t>(m->legs - 1);
    } else {
        left.finish(w);
        pays = priced_circuit_pays(w, plane_slot, w.cache != nullptr ? &w.cache->circuits[plane_slot] : nullptr);
    }

    // 4. A route that does not pay is dropped; the aircraft is grounded and refitted toward economy.
    if (!pays) {
        catch_up_flight(w, plane_slot);  // grounded where it is
        free_route(w, route_slot);
        p.route = 0;
        p.place = kPlaceInService;  // until the month end
        shift_seats_to_economy(p);
        note_aircraft_changed(w, plane_slot);
    }
}

// Record fields used as indices; only a damaged record names no route slot or type.
bool valid_route(const plane_struc& p) { return p.route >= 1 && p.route <= kRouteSlots; }
bool valid_type(const plane_struc& p) { return p.type >= 0 && p.type < kPlaneTypes; }

}  // namespace

LegFares computer_leg_fares(const World& w, int32_t distance, int passengers, int comfort)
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
    return LegFares{wrap16(first), wrap16(econ), wrap16(cargo)};
}

void computer_setroute(World& w)
{
    if (w.year < 1947 && w.month < 11) return;  // the first routes are laid in November 1946
    // Laying a route only takes slots, so the lowest free slot never moves back
    // and each search can go on from where the last one stopped.
    int free_slot = 0;
    aircraft_without_route(w).for_each([&](int slot) {
        const plane_struc& p = w.plane[slot];
        if (!is_computer(w, p.owner) || p.route != 0 || !valid_type(p)) return;
        while (free_slot < kRouteSlots && w.route[free_slot].owner != 0) ++free_slot;
        if (free_slot == kRouteSlots) return;
        lay_route(w, slot, free_slot);
    });
}

void computer_checkroute(World& w)
{
    // Nothing the check does changes the world terms.
    if (w.cache != nullptr) look_at_world_terms(w);
    // Which owner values are computer airlines: nor does it change a player type.
    std::array<bool, 256> computer_owner{};
    for (int airline = 1; airline <= kAirlines; ++airline) computer_owner[airline] = is_computer(w, airline);
    LeftToDo left;
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        const plane_struc& p = w.plane[slot];
        if (!computer_owner[static_cast<uint8_t>(p.owner)] || !valid_route(p)) continue;
        check_route(w, slot, left);
    }
    left.finish(w);
}

}  // namespace vx
