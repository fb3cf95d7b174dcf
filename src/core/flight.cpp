#include "core/flight.h"

#include <cstdlib>

#include "core/clock.h"
#include "core/frontend.h"
#include "core/journey.h"
#include "core/new_game.h"
#include "core/route_users.h"
#include "core/routes.h"
#include "core/site_index.h"
#include "finance/loans.h"

namespace vx {

namespace {

constexpr int kMapWidth = 320;
constexpr int kMilesPerPixel = 57;

// Where the east-west wrap puts an aircraft: x of 1 or less reappears at the
// east edge, x past it at the west edge.
constexpr int kWrapLow = 1;
constexpr int kWrapHigh = 318;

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

constexpr int kHuman = 1;
constexpr int kDifficultyHard = 1;
constexpr int kDifficultyHardest = 2;

// The ticks of a month on which the aircraft move: every 20th, 10th or 5th tick
// at the three slower speeds, every tick otherwise.
bool is_movement_tick(const World& w)
{
    switch (w.max_game_tick) {
    case kTicksSlow: return w.game_tick % 20 == 0;
    case kTicksNormal: return w.game_tick % 10 == 0;
    case kTicksFast: return w.game_tick % 5 == 0;
    default: return true;
    }
}

bool stop_is_empty(const route_struc& r, int k) { return r.stop[k].xpos == 0 && r.stop[k].ypos == 0; }

int step_toward(int from, int to) { return (to > from) - (to < from); }

void leave_route(World& w, plane_struc& p)
{
    move_route_user(w, p.route, 0);
    p.route = 0;
}

// The record fields the flight logic indexes with; a record from outside that
// names no airline, type, route slot or stop is left standing.
bool can_fly(const plane_struc& p)
{
    return p.owner >= 1 && p.owner <= kAirlines && p.type >= 0 && p.type < kPlaneTypes && p.route >= 1 &&
           p.route <= kRouteSlots && p.dest_code < kRouteStops;
}

// The next leg is longer than the aircraft's range.
void out_of_range(World& w, int slot)
{
    plane_struc& p = w.plane[slot];
    if (w.player_type[airline_index(p.owner)] == kHuman) {
        p.dest_code = 0;
        leave_route(w, p);
        frontend_of(w).show_range_notice(w, slot);
        forget_route_users(w);
        w.redo_screen = 1;
        return;
    }
    // A computer airline gives the route up altogether.
    const int16_t saved = w.start_route;
    w.start_route = static_cast<int16_t>(p.route - 1);
    delete_route(w);
    w.start_route = saved;
    leave_route(w, p);
    p.dest_code = 0;
}

// Books the leg just flown into the airline's accounts.
void book_leg(World& w, plane_struc& p, int airline)
{
    const int a = airline_index(airline);
    add_money(w.cur.inc_first[a], p.act_first_class);
    add_money(w.inc_firstm[a], p.act_first_class);
    add_money(w.cur.inc_econ[a], p.act_econ_class);
    add_money(w.inc_econm[a], p.act_econ_class);
    add_money(w.cur.inc_cargo[a], p.act_cargo_class);
    add_money(w.inc_cargom[a], p.act_cargo_class);
    add_money(w.cur.exp_fuel[a], p.flight_cost);
    add_money(w.bank[a], static_cast<i64>(p.act_first_class) + p.act_econ_class + p.act_cargo_class -
                             p.flight_cost);
    if (w.bank[a] < 0) {
        money_trouble(w, airline);
        // The bank may have taken the airline's aircraft off their routes.
        forget_route_users(w);
    }
    p.act_first_class = 0;
    p.act_econ_class = 0;
    p.act_cargo_class = 0;
    p.flight_cost = 0;
}

bool breaks_down(World& w, const plane_struc& p, int airline)
{
    const int a = airline_index(airline);
    bool broke = false;
    if (p.last_service > kBreakdownMonths && w.rng.mod(2000) >= kBreakdownBase + 2 * w.maintain[a])
        broke = true;
    const int diff = w.player_diff[a];
    if ((diff == kDifficultyHard && p.last_service > kHardMonths) ||
        (diff == kDifficultyHardest && p.last_service > kHardestMonths)) {
        if (w.rng.mod(1000) >= kHardBreakdownFrom) broke = true;
    }
    return broke;
}

// Prices the leg to stop k and names its site as the aircraft's destination.
void depart(World& w, int slot, const route_struc& r, int k)
{
    plane_struc& p = w.plane[slot];
    p.dest_code = static_cast<uint8_t>(k);
    if (!w.route_users.valid) count_route_users(w);
    set_journey_value(w, slot, r.stop[k].xpos, r.stop[k].ypos, 1);
    set_place_name(w, slot, r.stop[k].xpos, r.stop[k].ypos);
}

void arrive(World& w, int slot)
{
    plane_struc& p = w.plane[slot];
    const int airline = p.owner;
    const int a = airline_index(airline);
    const route_struc& r = w.route[p.route - 1];

    w.old_dest_code = p.dest_code;
    // Nobody travels to the site disrupted this month; the flight still costs.
    const bool disrupted = (w.catch_sitex != 0 || w.catch_sitey != 0) &&
                           r.stop[p.dest_code].xpos == w.catch_sitex && r.stop[p.dest_code].ypos == w.catch_sitey;
    if (disrupted) {
        p.act_first_class = 0;
        p.act_econ_class = 0;
        p.act_cargo_class = 0;
    }
    book_leg(w, p, airline);

    if (breaks_down(w, p, airline)) {
        // Grounded at the stop until the month end releases it.
        p.place = kPlaceInService;
        add_money(w.rel_failure[a], 1);
        return;
    }
    // An airline the bank has just shut down flies no further.
    if (w.player_type[a] == 0) return;
    if (p.route < 1 || p.route > kRouteSlots) return;

    if (r.service == 0) {
        // A scheduled route loops: the next stop in use, the last one leading back to the first.
        int k = p.dest_code;
        for (int i = 0; i < kRouteStops; ++i) {
            k = (k + 1) % kRouteStops;
            if (!stop_is_empty(r, k)) break;
        }
        depart(w, slot, r, k);
        const int s = find_site(w, r.stop[k].xpos, r.stop[k].ypos);
        if (s >= kSites || w.site[s].rights[a] != 1) leave_route(w, p);
        return;
    }
    // A charter is flown once, to its last stop.
    const int k = p.dest_code + 1;
    if (k == kRouteStops || stop_is_empty(r, k)) {
        p.dest_code = 0;
        leave_route(w, p);
        p.place = kPlaceIdle;
        return;
    }
    depart(w, slot, r, k);
}

// Moves one aircraft one pixel toward its stop, or takes it off a route it
// cannot fly.
void fly_one(World& w, int slot)
{
    plane_struc& p = w.plane[slot];
    const route_struc& r = w.route[p.route - 1];
    const int tx = r.stop[p.dest_code].xpos;
    const int ty = r.stop[p.dest_code].ypos;

    get_site_distance(w, tx, ty, p.xpos, p.ypos);
    if (w.planetable[p.type].range < w.distancel) {
        out_of_range(w, slot);
        return;
    }
    if (tx != 0) {
        // Straight across the map toward the stop, or away from it over the edge.
        const int step = step_toward(p.xpos, tx);
        int x = p.xpos + (w.distance_direction == 1 ? step : -step);
        if (x <= kWrapLow) x = kWrapHigh;
        else if (x > kWrapHigh) x = kWrapLow;
        p.xpos = static_cast<int16_t>(x);
    }
    if (ty != 0) p.ypos = static_cast<int16_t>(p.ypos + step_toward(p.ypos, ty));
    if (p.xpos == tx && p.ypos == ty) arrive(w, slot);
}

bool moves_now(const World& w, const plane_struc& p)
{
    if (p.owner == 0) return false;
    if (!can_fly(p)) return false;
    if (w.player_type[airline_index(p.owner)] == 0) return false;
    if (p.place == kPlaceInService) return false;
    return p.speed >= w.speed_tick;
}

}  // namespace

void fly_to(World& w)
{
    if (!is_movement_tick(w)) {
        frontend_of(w).wait_retrace(w);
        return;
    }
    ++w.speed_tick;
    if (w.speed_tick >= w.max_speed_tick) w.speed_tick = 0;

    // Counted at the first departure of the tick and kept up to date from there on.
    forget_route_users(w);
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        w.count = static_cast<int16_t>(slot);
        if (moves_now(w, w.plane[slot])) fly_one(w, slot);
    }
    forget_route_users(w);

    if (w.max_game_tick == kTicksTurbo && w.game_tick % kTurboTicksPerRetrace == kTurboTicksPerRetrace - 1)
        frontend_of(w).wait_retrace(w);
}

int get_site_distance(World& w, int xpos, int ypos, int xpos2, int ypos2)
{
    w.distance_direction = 1;
    w.near_ = 0;
    w.distancel = 0;
    if (xpos == 0 && ypos == 0) return 0;
    if (xpos2 == 0 && ypos2 == 0) {
        // An empty second stop closes a scheduled loop: measure back to its first stop.
        if (w.start_route < 0 || w.start_route >= kRouteSlots) return 0;
        const route_struc& r = w.route[w.start_route];
        if (r.service != 0) return 0;
        xpos2 = r.stop[0].xpos;
        ypos2 = r.stop[0].ypos;
    }
    w.near_ = 1;
    int dx = std::abs(xpos - xpos2);
    const int dy = std::abs(ypos - ypos2);
    if (dx > kMapWidth / 2) {
        dx = kMapWidth - dx;
        w.distance_direction = 0;
    }
    const int d = dx > dy ? dx : dy;
    if (d > 0) w.distancel = d * kMilesPerPixel;
    return 1;
}

void nearf(World& w, int xpos, int ypos, int xtarg, int ytarg, int size)
{
    w.near_ = 0;
    if (std::abs(xtarg - xpos) <= size && std::abs(ytarg - ypos) <= size) w.near_ = 1;
}

}  // namespace vx
