#pragma once
// Flight movement and arrival.
#include <algorithm>

#include "world/world.h"

namespace vx {

// How many ticks of the month come before the next one on which the aircraft
// move, 0 when they move on this one: they move on every 20th, 10th or 5th
// tick at the three slower speeds, on every tick otherwise.
inline uint32_t ticks_before_movement(const World& w)
{
    const auto before_multiple = [&w](uint32_t period) { return (period - w.game_tick % period) % period; };
    switch (w.max_game_tick) {
    case kTicksSlow: return before_multiple(20);
    case kTicksNormal: return before_multiple(10);
    case kTicksFast: return before_multiple(5);
    default: return 0;
    }
}

// One movement tick for all aircraft.
void fly_to(World& w);

// Writes into the aircraft records where the aircraft on planned legs are
// (see FlightPlans in world/rules_cache.h). Nothing to do without a cache or
// when nothing has flown since the last call.
void catch_up_flights(World& w);
// The same for the aircraft in `slot` alone: a rule that changes its record
// other than in its own move calls this first.
void catch_up_flight(World& w, int slot);

constexpr int kMapWidth = 320;  // pixels, east to west
constexpr int kMilesPerPixel = 57;

// The distance between two map positions, without storing it: one map pixel
// is 57 miles, the larger of the two pixel differences counts, and the short
// way round the map is taken. An empty second position closes the scheduled
// loop in slot `start_route`: the distance back to its first stop.
inline SiteDistance measure_site_distance(const World& w, int xpos, int ypos, int xpos2, int ypos2)
{
    SiteDistance d;
    if (xpos == 0 && ypos == 0) [[unlikely]]
        return d;
    if (xpos2 == 0 && ypos2 == 0) [[unlikely]] {
        if (w.start_route < 0 || w.start_route >= kRouteSlots) return d;
        const route_struc& r = w.route[w.start_route];
        if (r.service != 0) return d;
        xpos2 = r.stop[0].xpos;
        ypos2 = r.stop[0].ypos;
    }
    d.near = 1;
    int dx = xpos - xpos2;
    if (dx < 0) dx = -dx;
    int dy = ypos - ypos2;
    if (dy < 0) dy = -dy;
    if (dx > kMapWidth / 2) {
        dx = kMapWidth - dx;
        d.direction = 0;
    }
    d.miles = std::max(dx, dy) * kMilesPerPixel;
    return d;
}

inline void store_site_distance(World& w, const SiteDistance& d)
{
    w.distancel = d.miles;
    w.distance_direction = d.direction;
    w.near_ = d.near;
}

// Distance between two map positions in miles into `distancel`; returns `near_`.
inline int get_site_distance(World& w, int xpos, int ypos, int xpos2, int ypos2)
{
    const SiteDistance d = measure_site_distance(w, xpos, ypos, xpos2, ypos2);
    store_site_distance(w, d);
    return d.near;
}

// `near_` = 1 when the target lies within `size` pixels both ways.
void nearf(World& w, int xpos, int ypos, int xtarg, int ytarg, int size);

// The notice a human airline gets when an aircraft cannot reach its next stop
// (Frontend::show_range_notice): the airline's abbreviation and the slot follow
// the "FLIGHT" line, the type name "Plane:" and the type's range "Range:".
constexpr const char* kMsgNeedFreshRoute = "URGENT MESSAGE FROM/FLIGHT/ /Need fresh route./Plane:/Range:";

}  // namespace vx
