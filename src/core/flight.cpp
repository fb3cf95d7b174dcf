#include "core/flight.h"

#include <cstdlib>

#include "core/flight_plans.h"
#include "core/flight_steps.h"
#include "core/journey.h"
#include "core/new_game.h"
#include "core/routes.h"
#include "finance/loans.h"
#include "world/frontend.h"
#include "world/rules_cache.h"

namespace vx {

namespace {

// At Turbo speed every tick moves the aircraft; one retrace after every fourth
// tick keeps the game playable on a fast machine.
constexpr int kTurboTicksPerRetrace = 4;

// Breakdown on arrival: a draw modulo 2000 at or above this base plus twice the
// maintenance level, once the aircraft is more than 3 months past its service.
constexpr int kBreakdownBase = 1798;
constexpr int kBreakdownMonths = 3;
// The harder difficulties add a 1 % chance after 5 ("Hard") or 2 ("Hardest") months.
constexpr int kHardBreakdownFrom = 990;
constexpr int kHardMonths = 5;
constexpr int kHardestMonths = 2;

constexpr int kDifficultyHard = 1;
constexpr int kDifficultyHardest = 2;

bool stop_is_empty(const route_struc& r, int k) { return (r.stop[k].xpos | r.stop[k].ypos) == 0; }

int step_toward(int from, int to) { return (to > from) - (to < from); }

// The first stop in use after stop `k` among `in_use` (one bit a stop), going
// round to stop 0 after the last; `k` itself when no other is in use, and
// also when none is.
int next_stop_in_use(unsigned in_use, int k)
{
    const unsigned after = in_use & ~((2u << k) - 1);
    if (after != 0) return __builtin_ctz(after);
    return in_use != 0 ? __builtin_ctz(in_use) : k;
}

// Arrival step 3: the leg just flown goes into the airline's accounts.
// Returns true when the bank was called in.
bool book_leg(World& w, plane_struc& p, int airline)
{
    const int a = airline_index(airline);
    const int32_t first = p.act_first_class, econ = p.act_econ_class, cargo = p.act_cargo_class;
    const int32_t cost = p.flight_cost;
    add_money(w.cur.inc_first[a], first);
    add_money(w.inc_firstm[a], first);
    add_money(w.cur.inc_econ[a], econ);
    add_money(w.inc_econm[a], econ);
    add_money(w.cur.inc_cargo[a], cargo);
    add_money(w.inc_cargom[a], cargo);
    add_money(w.cur.exp_fuel[a], cost);
    add_money(w.bank[a], static_cast<i64>(first) + econ + cargo - cost);
    const bool bank_called = w.bank[a] < 0;
    if (bank_called) {
        // The bank may look at any aircraft and take them off their routes.
        catch_up_flights(w);
        money_trouble(w, airline);
    }
    p.act_first_class = 0;
    p.act_econ_class = 0;
    p.act_cargo_class = 0;
    p.flight_cost = 0;
    return bank_called;
}

// Arrival step 4, the breakdown: the chance grows with a lower maintenance
// level and, for the harder airlines, with the months since the last service.
bool breaks_down(World& w, const plane_struc& p, int airline)
{
    const int a = airline_index(airline);
    bool broke = p.last_service > kBreakdownMonths && w.rng.mod(2000) >= kBreakdownBase + 2 * w.maintain[a];
    const int diff = w.player_diff[a];
    if ((diff == kDifficultyHard && p.last_service > kHardMonths) ||
        (diff == kDifficultyHardest && p.last_service > kHardestMonths))
        broke |= w.rng.mod(1000) >= kHardBreakdownFrom;
    return broke;
}

// Prices the leg to stop k and names its site as the aircraft's destination
// (set_place_name). Returns the stop's site, kSites when none lies there.
// Only the movement loop departs an aircraft, and it plans the new leg itself.
int depart(World& w, int slot, const route_struc& r, int k)
{
    plane_struc& p = w.plane[slot];
    p.dest_code = static_cast<uint8_t>(k);
    set_journey_value(w, slot, r.stop[k].xpos, r.stop[k].ypos, 1);
    // The pricing looked the stop up last, so `site_found` is its site: what
    // set_place_name would look up.
    const int s = w.site_found;
    if (s < kSites) p.place = static_cast<uint8_t>(s + 2);
    return s;
}

}  // namespace

Leg step_toward_stop(World& w, plane_struc& p)
{
    // 3. The target is the stop `dest_code` of the route; the distance still to fly decides whether it is in range.
    const route_struc& r = w.route[p.route - 1];
    const int tx = r.stop[p.dest_code].xpos;
    const int ty = r.stop[p.dest_code].ypos;
    get_site_distance(w, tx, ty, p.xpos, p.ypos);
    if (w.planetable[p.type].range < w.distancel) return Leg::kOutOfRange;

    // 4. One pixel toward the stop on each axis: straight across the map, or
    // away from the stop over the east-west edge when that is shorter.
    int x = p.xpos;
    if (tx != 0) {
        const int step = step_toward(x, tx);
        x += w.distance_direction == 1 ? step : -step;
        if (x <= kWrapLow) x = kWrapHigh;
        else if (x > kWrapHigh) x = kWrapLow;
    }
    int y = p.ypos;
    if (ty != 0) y += step_toward(y, ty);
    p.xpos = static_cast<int16_t>(x);
    p.ypos = static_cast<int16_t>(y);
    return x == tx && y == ty ? Leg::kArrived : Leg::kFlying;
}

bool out_of_range(World& w, int slot)
{
    // The screen and a route given up may concern any aircraft.
    catch_up_flights(w);
    plane_struc& p = w.plane[slot];
    if (w.player_type[airline_index(p.owner)] == kHuman) {
        // The notice goes over the map as it stands, this aircraft's route still drawn.
        frontend_of(w).show_range_notice(w, slot);
        p.dest_code = 0;
        leave_route(w, slot);
        w.redo_screen = 1;
        return true;
    }
    // A computer airline gives the route up altogether.
    const int16_t saved = w.start_route;
    w.start_route = static_cast<int16_t>(p.route - 1);
    delete_route(w);
    w.start_route = saved;
    p.dest_code = 0;
    leave_route(w, slot);
    return true;
}

bool arrive(World& w, int slot)
{
    plane_struc& p = w.plane[slot];
    const int airline = p.owner;
    const int a = airline_index(airline);
    const route_struc& r = w.route[p.route - 1];

    // 1. The stop just reached.
    w.old_dest_code = p.dest_code;
    // 2. Nobody travels to the site disrupted this month; the flight still costs.
    const RouteStop reached = r.stop[p.dest_code];
    if ((w.catch_sitex != 0 || w.catch_sitey != 0) && reached.xpos == w.catch_sitex &&
        reached.ypos == w.catch_sitey) {
        p.act_first_class = 0;
        p.act_econ_class = 0;
        p.act_cargo_class = 0;
    }
    // 3. Booking.
    const bool bank_called = book_leg(w, p, airline);

    // 4. Breakdown: grounded at the stop until the month end releases it.
    if (breaks_down(w, p, airline)) {
        p.place = kPlaceInService;
        add_money(w.rel_failure[a], 1);
        note_aircraft_changed(w, slot);
        return bank_called;
    }
    // An airline the bank has just shut down flies no further.
    if (w.player_type[a] == kSwitchedOff) return bank_called;
    if (p.route < 1 || p.route > kRouteSlots) return bank_called;

    // 5. The next stop.
    if (r.service == 0) {
        // A scheduled route loops: the next stop in use, the last one leading back to the first.
        const int s = depart(w, slot, r, next_stop_in_use(stops_in_use(w, p.route - 1), p.dest_code));
        // Without landing rights at the next stop the aircraft stays where it is.
        if (s >= kSites || w.site[s].rights[a] != 1) leave_route(w, slot);
        return bank_called;
    }
    // A charter is flown once, to its last stop.
    const int k = p.dest_code + 1;
    if (k == kRouteStops || stop_is_empty(r, k)) {
        p.dest_code = 0;
        p.place = kPlaceIdle;
        leave_route(w, slot);
        return bank_called;
    }
    depart(w, slot, r, k);
    return bank_called;
}

void fly_to(World& w)
{
    // 1. Pacing: aircraft move only on the movement ticks; the others wait for the display.
    if (ticks_before_movement(w) != 0) {
        if (w.frontend != nullptr) w.frontend->wait_retrace(w);  // nothing to wait for without a screen
        return;
    }
    const uint16_t phase_before = w.speed_tick;
    ++w.speed_tick;
    if (w.speed_tick >= w.max_speed_tick) w.speed_tick = 0;

    if (w.cache != nullptr) {
        fly_planned_legs(w, phase_before);
    } else {
        for (int slot = 0; slot < kPlaneSlots; ++slot) {
            w.count = static_cast<int16_t>(slot);
            plane_struc& p = w.plane[slot];
            // 2. Aircraft that do not fly, and those too slow for this speed phase, stay.
            if (!may_fly(w, p) || p.speed < w.speed_tick) continue;
            // 3.-4. Toward the stop, if it is within range.
            const Leg leg = step_toward_stop(w, p);
            // 5. Arrival.
            if (leg == Leg::kArrived) arrive(w, slot);
            else if (leg == Leg::kOutOfRange) out_of_range(w, slot);
        }
    }

    if (w.max_game_tick == kTicksTurbo && w.game_tick % kTurboTicksPerRetrace == kTurboTicksPerRetrace - 1 &&
        w.frontend != nullptr)
        w.frontend->wait_retrace(w);
}

void nearf(World& w, int xpos, int ypos, int xtarg, int ytarg, int size)
{
    w.near_ = 0;
    if (std::abs(xtarg - xpos) <= size && std::abs(ytarg - ypos) <= size) w.near_ = 1;
}

}  // namespace vx
