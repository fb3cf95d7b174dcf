/*
 * Keeps the summaries in RulesCache in step with the world's records and answers questions from
 * them. Code that changes a record reports it afterwards through the note functions, which adjust
 * the route counts at once and mark or number the change for the rest. The lookups build a missing
 * summary on first use, and scan the records directly when no cache is attached. In a checked
 * build they also compare the two and stop the program on a difference.
 */
#include "world/rules_cache.h"

#include <cstdio>
#include <cstdlib>

namespace vx {

namespace {

// Route values outside 0 to kRouteSlots are left out because they would index past the counts.
bool counted(const plane_struc& p) { return p.owner != 0 && p.route >= 0 && p.route <= kRouteSlots; }

// Counts the aircraft in `slot` under the value of its route now.
void count_route_user(const World& w, RouteUserCounts& c, int slot)
{
    const plane_struc& p = w.plane[slot];
    // Remembers the value counted, since a later change overwrites the route in the record and the
    // old count could not be found again.
    c.counted[slot] = counted(p) ? p.route : RouteUserCounts::kNotCounted;
    if (!counted(p)) return;
    ++c.n[p.route];
    if (p.route == 0) c.without_route.add(slot);
}

void count_all_route_users(const World& w, RouteUserCounts& c)
{
    c.n.fill(0);
    c.without_route.clear();
    for (int slot = 0; slot < kPlaneSlots; ++slot) count_route_user(w, c, slot);
    c.built = true;
}

// Reads the records alone, so it serves both as the answer without a cache and as the yardstick in
// a checked build.
SlotSet<kPlaneSlots> scan_aircraft_without_route(const World& w)
{
    SlotSet<kPlaneSlots> set;
    for (int slot = 0; slot < kPlaneSlots; ++slot)
        if (w.plane[slot].owner != 0 && w.plane[slot].route == 0) set.add(slot);
    return set;
}

int scan_route_users(const World& w, int route)
{
    int n = 0;
    for (const plane_struc& p : w.plane)
        if (p.owner != 0 && p.route == route) ++n;
    return n;
}

}  // namespace

void cache_disagrees(const char* what)
{
    std::fprintf(stderr, "velantrix: the %s disagrees with the records\n", what);
    std::abort();
}

void note_aircraft_changed(World& w, int slot)
{
    if (w.cache == nullptr || slot < 0 || slot >= kPlaneSlots) return;
    RulesCache& c = *w.cache;
    // A record written while it lags behind its aircraft loses where the aircraft is.
    if (kCheckCaches && !record_holds_flight(c, slot))
        cache_disagrees("planned flight of an aircraft written before it was caught up");
    // Marked only after the check above, because a marked aircraft passes that check.
    c.changed_aircraft.add(slot);
    ++c.aircraft_changes[slot];
    RouteUserCounts& users = c.route_users;
    // Counts not yet built are taken from all the records at the next lookup, so there is nothing
    // to move.
    if (!users.built) return;
    // Takes the aircraft out under its old value before counting it under the new one: going from
    // route 3 to 5 lowers n[3], then raises n[5].
    if (users.counted[slot] != RouteUserCounts::kNotCounted) --users.n[users.counted[slot]];
    users.without_route.remove(slot);
    count_route_user(w, users, slot);
}

void note_route_changed(World& w, int route_slot)
{
    if (w.cache == nullptr || route_slot < 0 || route_slot >= kRouteSlots) return;
    w.cache->changed_routes.add(route_slot);
    ++w.cache->route_changes[route_slot];
}

void note_records_replaced(World& w)
{
    // The change counters keep running here, so everything compared by them has to be invalidated
    // explicitly below.
    if (w.cache == nullptr) return;
    RulesCache& c = *w.cache;
    c.sites.built = false;
    c.route_users.built = false;
    c.changed_aircraft.clear();
    c.changed_routes.clear();
    c.stops_in_use_as_of.fill(0);
    c.flights.built = false;
    for (auto& legs : c.legs)
        for (LegMemo& m : legs) m.valid = false;
    for (CircuitMemo& m : c.circuits) m.valid = false;
    ++c.terms_generation;
}

bool no_caches_requested()
{
    const char* v = std::getenv("VELANTRIX_NO_CACHES");
    // Unset, empty and "0" keep the caches; any other text, even "00", turns them off.
    return v != nullptr && v[0] != '\0' && std::strcmp(v, "0") != 0;
}

void attach_cache(World& w, RulesCache& cache)
{
    // The pointer must be set first, as note_records_replaced does nothing without a cache. The
    // world only points to the cache, which must outlive that use.
    w.cache = &cache;
    note_records_replaced(w);
}

namespace {

uint8_t scan_stops_in_use(const route_struc& r)
{
    uint8_t in_use = 0;
    // A stop is unused only when both coordinates are 0. With stops 0 and 2 in use the result is 1
    // + 4 = 5.
    for (int k = 0; k < kRouteStops; ++k)
        if (r.stop[k].xpos != 0 || r.stop[k].ypos != 0) in_use = static_cast<uint8_t>(in_use | 1u << k);
    return in_use;
}

}  // namespace

uint8_t work_out_stops_in_use(const World& w, int route_slot)
{
    const route_struc& r = w.route[route_slot];
    if (w.cache == nullptr) return scan_stops_in_use(r);
    RulesCache& c = *w.cache;
    // After four noted changes the stamp is 5; the fifth makes 6 the wanted value, so the stops
    // are scanned again.
    const uint32_t as_of = c.route_changes[route_slot] + 1;
    if (c.stops_in_use_as_of[route_slot] != as_of) {
        c.stops_in_use[route_slot] = scan_stops_in_use(r);
        c.stops_in_use_as_of[route_slot] = as_of;
    }
    if (kCheckCaches && c.stops_in_use[route_slot] != scan_stops_in_use(r)) cache_disagrees("stops in use");
    return c.stops_in_use[route_slot];
}

SlotSet<kPlaneSlots> aircraft_without_route(const World& w)
{
    if (w.cache == nullptr) return scan_aircraft_without_route(w);
    RouteUserCounts& users = w.cache->route_users;
    if (!users.built) count_all_route_users(w, users);
    if (kCheckCaches && users.without_route.bits != scan_aircraft_without_route(w).bits)
        cache_disagrees("aircraft without a route");
    return users.without_route;
}

int count_route_users(const World& w, int route)
{
    // Values outside the table, such as -1, have no count and are answered by a scan.
    if (w.cache == nullptr || route < 0 || route > kRouteSlots) return scan_route_users(w, route);
    RouteUserCounts& users = w.cache->route_users;
    if (!users.built) count_all_route_users(w, users);
    if (kCheckCaches && users.n[route] != scan_route_users(w, route)) cache_disagrees("count of route users");
    return users.n[route];
}

}  // namespace vx
