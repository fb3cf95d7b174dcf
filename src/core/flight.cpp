#include "core/flight.h"

#include <array>
#include <cstdint>
#include <cstdlib>

#include "core/clock.h"
#include "world/frontend.h"
#include "core/journey.h"
#include "core/new_game.h"
#include "core/route_users.h"
#include "core/routes.h"
#include "world/site_index.h"
#include "finance/loans.h"

namespace vx {

namespace {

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

// The next leg is longer than the aircraft's range. Returns true when a notice
// was shown, which may have changed any aircraft. Like an arrival, a rare
// event, kept out of the movement loop so that the loop stays small.
[[gnu::noinline]] bool out_of_range(World& w, int slot)
{
    plane_struc& p = w.plane[slot];
    if (w.player_type[airline_index(p.owner)] == kHuman) {
        // The notice goes over the map as it stands, this aircraft's route still drawn.
        frontend_of(w).show_range_notice(w, slot);
        p.dest_code = 0;
        leave_route(w, p);
        forget_route_users(w);
        w.redo_screen = 1;
        return true;
    }
    // A computer airline gives the route up altogether.
    const int16_t saved = w.start_route;
    w.start_route = static_cast<int16_t>(p.route - 1);
    delete_route(w);
    w.start_route = saved;
    leave_route(w, p);
    p.dest_code = 0;
    return false;
}

// Books the leg just flown into the airline's accounts. Returns true when the
// bank was called in, which may have changed any aircraft.
bool book_leg(World& w, plane_struc& p, int airline)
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
    const bool bank_called = w.bank[a] < 0;
    if (bank_called) {
        money_trouble(w, airline);
        // The bank may have taken the airline's aircraft off their routes.
        forget_route_users(w);
    }
    p.act_first_class = 0;
    p.act_econ_class = 0;
    p.act_cargo_class = 0;
    p.flight_cost = 0;
    return bank_called;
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
// Returns the stop's site (kSites when none lies there).
int depart(World& w, int slot, const route_struc& r, int k)
{
    plane_struc& p = w.plane[slot];
    p.dest_code = static_cast<uint8_t>(k);
    if (!w.route_users.valid) count_route_users(w);
    set_journey_value(w, slot, r.stop[k].xpos, r.stop[k].ypos, 1);
    // The pricing looked the stop up last, so `site_found` is its site: what
    // set_place_name would look up.
    const int s = w.site_found;
    if (s < kSites) p.place = static_cast<uint8_t>(s + 2);
    return s;
}

// Returns true when the bank was called in.
[[gnu::noinline]] bool arrive(World& w, int slot)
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
    const bool bank_called = book_leg(w, p, airline);

    if (breaks_down(w, p, airline)) {
        // Grounded at the stop until the month end releases it.
        p.place = kPlaceInService;
        add_money(w.rel_failure[a], 1);
        return bank_called;
    }
    // An airline the bank has just shut down flies no further.
    if (w.player_type[a] == kSwitchedOff) return bank_called;
    if (p.route < 1 || p.route > kRouteSlots) return bank_called;

    if (r.service == 0) {
        // A scheduled route loops: the next stop in use, the last one leading back to the first.
        int k = p.dest_code;
        for (int i = 0; i < kRouteStops; ++i) {
            k = (k + 1) % kRouteStops;
            if (!stop_is_empty(r, k)) break;
        }
        const int s = depart(w, slot, r, k);
        if (s >= kSites || w.site[s].rights[a] != 1) leave_route(w, p);
        return bank_called;
    }
    // A charter is flown once, to its last stop.
    const int k = p.dest_code + 1;
    if (k == kRouteStops || stop_is_empty(r, k)) {
        p.dest_code = 0;
        leave_route(w, p);
        p.place = kPlaceIdle;
        return bank_called;
    }
    depart(w, slot, r, k);
    return bank_called;
}

// What decides which aircraft move, read once for the tick and again after
// the bank or a notice may have changed it.
struct Movement {
    uint16_t phase = 0;  // speed_tick
    // By owner byte: whether it names an airline still in the game.
    std::array<bool, 256> flying_owner{};

    explicit Movement(const World& w) { look(w); }
    void look(const World& w)
    {
        phase = w.speed_tick;
        for (int airline = 1; airline <= kAirlines; ++airline)
            flying_owner[airline] = w.player_type[airline_index(airline)] != kSwitchedOff;
    }

    // Whether the aircraft can move, on the ticks whose speed phase its speed
    // reaches: it belongs to an airline still in the game, is not in service
    // and has a route. A record from outside that names no airline, type,
    // route slot or stop (fields the flight logic indexes with) is left
    // standing. Only something other than the flight logic can make an
    // aircraft that cannot move able to; the flight logic itself only ever
    // takes an aircraft off its route or grounds it.
    bool may_move(const plane_struc& p) const
    {
        return flying_owner[static_cast<uint8_t>(p.owner)] && p.place != kPlaceInService && has_route(p);
    }

    static bool has_route(const plane_struc& p)
    {
        return static_cast<uint16_t>(p.route - 1) < kRouteSlots && static_cast<uint8_t>(p.type) < kPlaneTypes &&
               p.dest_code < kRouteStops;
    }
};

// What one step of an aircraft brought.
enum class Leg { kFlying, kArrived, kOutOfRange };

// Moves the aircraft one pixel toward its stop, unless the stop lies beyond
// its range. Touches nothing but the aircraft's position and the shared
// distance results; the rules of an arrival or a range failure are for the
// caller.
Leg step_toward_stop(World& w, plane_struc& p)
{
    const route_struc& r = w.route[p.route - 1];
    const int tx = r.stop[p.dest_code].xpos;
    const int ty = r.stop[p.dest_code].ypos;
    const int x = p.xpos;
    const int y = p.ypos;

    const SiteDistance d = measure_site_distance(w, tx, ty, x, y);
    store_site_distance(w, d);
    if (w.planetable[p.type].range < d.miles) [[unlikely]]
        return Leg::kOutOfRange;
    int nx = x;
    if (tx != 0) {
        // Straight across the map toward the stop, or away from it over the edge.
        const int step = step_toward(x, tx);
        nx = x + (d.direction == 1 ? step : -step);
        if (nx <= kWrapLow) nx = kWrapHigh;
        else if (nx > kWrapHigh) nx = kWrapLow;
    }
    const int ny = ty != 0 ? y + step_toward(y, ty) : y;
    p.xpos = static_cast<int16_t>(nx);
    p.ypos = static_cast<int16_t>(ny);
    return nx == tx && ny == ty ? Leg::kArrived : Leg::kFlying;
}

// The aircraft's plan for the leg it is on, from its record. Written in
// place: a plan built elsewhere and copied in would be read back whole before
// its field-by-field stores have settled.
void plan_flight(const World& w, const Movement& movement, int slot, PlannedFlight& f)
{
    const plane_struc& p = w.plane[slot];
    f = PlannedFlight{};
    f.slot = static_cast<int16_t>(slot);
    if (!movement.may_move(p)) return;
    f.speed = p.speed;

    const route_struc& r = w.route[p.route - 1];
    const int tx = r.stop[p.dest_code].xpos;
    const int ty = r.stop[p.dest_code].ypos;
    const int dx = tx - p.xpos;
    const int dy = ty - p.ypos;
    const int left_x = dx < 0 ? -dx : dx;
    const int left_y = dy < 0 ? -dy : dy;
    const int distance = (left_x > left_y ? left_x : left_y) * kMilesPerPixel;
    const bool off_edge = p.xpos > kWrapLow && p.xpos <= kWrapHigh && tx > kWrapLow && tx <= kWrapHigh;
    f.straight = off_edge && ty != 0 && left_x <= kMapWidth / 2 && distance <= w.planetable[p.type].range;
    f.left = static_cast<int16_t>(left_x > left_y ? left_x : left_y);
    f.step_x = static_cast<int8_t>(step_toward(p.xpos, tx));
    f.step_y = static_cast<int8_t>(step_toward(p.ypos, ty));
    f.far_x = static_cast<int16_t>(left_x);
    f.far_y = static_cast<int16_t>(left_y);
    f.stop_x = static_cast<int16_t>(tx);
    f.stop_y = static_cast<int16_t>(ty);
}

// Where a straight leg has brought its aircraft.
void settle(World& w, const PlannedFlight& f)
{
    plane_struc& p = w.plane[f.slot];
    const int steps = (f.far_x > f.far_y ? f.far_x : f.far_y) - f.left;
    const int left_x = f.far_x > steps ? f.far_x - steps : 0;
    const int left_y = f.far_y > steps ? f.far_y - steps : 0;
    p.xpos = static_cast<int16_t>(f.stop_x - f.step_x * left_x);
    p.ypos = static_cast<int16_t>(f.stop_y - f.step_y * left_y);
}

// Writes where every straight leg has brought its aircraft into the records.
void settle_all(World& w, FleetView& view)
{
    if (!view.unsettled) return;
    for (int i = 0; i < view.n; ++i)
        if (view.flight[i].straight) settle(w, view.flight[i]);
    view.unsettled = false;
}

// Plans every aircraft slot that may move.
void take_fleet_view(World& w, const Movement& movement, FleetView& view)
{
    settle_all(w, view);
    int n = 0;
    for (int slot = 0; slot < kPlaneSlots; ++slot)
        if (movement.may_move(w.plane[slot])) plan_flight(w, movement, slot, view.flight[n++]);
    view.n = static_cast<int16_t>(n);
}

// What get_site_distance measured for a straight leg with `left` pixels to go.
SiteDistance straight_distance(int left) { return SiteDistance{left * kMilesPerPixel, 1, 1}; }

}  // namespace

void fly_to(World& w)
{
    FleetView& view = w.fleet_view;
    const bool view_trusted = view.trusted;  // both granted for this tick only
    const bool settled_later = view.settled_later;
    view.trusted = false;
    view.settled_later = false;
    if (!is_movement_tick(w)) {
        frontend_of(w).wait_retrace(w);
        return;
    }
    ++w.speed_tick;
    if (w.speed_tick >= w.max_speed_tick) w.speed_tick = 0;

    // What decides who moves is read once for the tick, and again after the
    // bank or a notice may have changed it. The route counts are taken at the
    // first departure, or left by the last tick with the fleet view, and are
    // kept up to date from there on.
    Movement movement(w);
    if (!view_trusted) {
        forget_route_users(w);
        take_fleet_view(w, movement, view);
    }
    const int phase = movement.phase;
    int called_out = -1;  // the last slot whose step ran the rules of an arrival or a range failure
    // The last plan whose step stored its measurement in the shared distance
    // results itself; plain straight steps leave theirs for the end.
    int measured = -1;
    int n = view.n;  // kept out of the world, whose every store the compiler must assume may change it
    for (int i = 0; i < n; ++i) {
        PlannedFlight& f = view.flight[i];
        Leg leg;
        if (f.straight) [[likely]] {
            // A step fewer to the stop, if the aircraft moves at all this tick.
            // Worked out without jumps: whether an aircraft moves is as good as
            // random from one aircraft to the next.
            const int moves = f.speed >= phase;
            const int left = f.left;
            f.left = static_cast<int16_t>(left - (moves & (left != 0)));
            view.unsettled = true;
            if (!(moves & (f.left == 0))) [[likely]]
                continue;
            leg = Leg::kArrived;
            settle(w, f);
            store_site_distance(w, straight_distance(left));
        } else {
            if (f.speed < phase) continue;
            leg = step_toward_stop(w, w.plane[f.slot]);
            measured = i;
            if (leg == Leg::kFlying) continue;
        }
        measured = i;
        // The rules of the arrival or the range failure: they may read `count`.
        const int slot = f.slot;
        called_out = slot;
        w.count = static_cast<int16_t>(slot);
        if (!settled_later) settle_all(w, view);
        const bool fleet_changed = leg == Leg::kArrived ? arrive(w, slot) : out_of_range(w, slot);
        if (leg == Leg::kArrived && !fleet_changed) {
            // Only this aircraft has changed: its next leg, if any.
            plan_flight(w, movement, slot, f);
            continue;
        }
        // Any aircraft may have changed (the bank, a notice, a route given up):
        // look at them all again and go on after this one.
        movement.look(w);
        take_fleet_view(w, movement, view);
        n = view.n;
        i = -1;
        while (i + 1 < n && view.flight[i + 1].slot <= slot) ++i;
        measured = i;
    }
    // The shared results end as the last measurement and the last slot left
    // them. The last aircraft to move after the last stored measurement took
    // a plain straight step, which had one pixel more to go than it has now.
    for (int i = n - 1; i > measured; --i) {
        const PlannedFlight& f = view.flight[i];
        if (f.speed < phase) continue;
        store_site_distance(w, straight_distance(f.left + 1));
        break;
    }
    // `count` names the last slot, unless the rules run for it changed it.
    if (called_out != kPlaneSlots - 1) w.count = kPlaneSlots - 1;
    view.taken = true;
    if (!settled_later) settle_fleet_view(w);

    if (w.max_game_tick == kTicksTurbo && w.game_tick % kTurboTicksPerRetrace == kTurboTicksPerRetrace - 1)
        frontend_of(w).wait_retrace(w);
}

void settle_fleet_view(World& w)
{
    settle_all(w, w.fleet_view);
    forget_route_users(w);
}

void nearf(World& w, int xpos, int ypos, int xtarg, int ytarg, int size)
{
    w.near_ = 0;
    if (std::abs(xtarg - xpos) <= size && std::abs(ytarg - ypos) <= size) w.near_ = 1;
}

}  // namespace vx
