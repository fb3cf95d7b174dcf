#include "world/rules_cache.h"

#include <cstdio>
#include <cstdlib>

namespace vx {

namespace {

bool counted(const plane_struc& p) { return p.owner != 0 && p.route >= 0 && p.route <= kRouteSlots; }

void count_all_route_users(const World& w, RouteUserCounts& c)
{
    c.n.fill(0);
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        const plane_struc& p = w.plane[slot];
        c.counted[slot] = counted(p) ? p.route : RouteUserCounts::kNotCounted;
        if (counted(p)) ++c.n[p.route];
    }
    c.built = true;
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
    c.changed_aircraft.add(slot);
    ++c.aircraft_changes[slot];
    RouteUserCounts& users = c.route_users;
    if (!users.built) return;
    const plane_struc& p = w.plane[slot];
    if (users.counted[slot] != RouteUserCounts::kNotCounted) --users.n[users.counted[slot]];
    users.counted[slot] = counted(p) ? p.route : RouteUserCounts::kNotCounted;
    if (counted(p)) ++users.n[p.route];
}

void note_route_changed(World& w, int route_slot)
{
    if (w.cache == nullptr || route_slot < 0 || route_slot >= kRouteSlots) return;
    w.cache->changed_routes.add(route_slot);
    ++w.cache->route_changes[route_slot];
}

void note_records_replaced(World& w)
{
    if (w.cache == nullptr) return;
    RulesCache& c = *w.cache;
    c.sites.built = false;
    c.route_users.built = false;
    c.changed_aircraft.clear();
    c.changed_routes.clear();
    c.flights.built = false;
    for (auto& legs : c.legs)
        for (LegMemo& m : legs) m.valid = false;
    for (CircuitMemo& m : c.circuits) m.valid = false;
    ++c.terms_generation;
}

void attach_cache(World& w, RulesCache& cache)
{
    w.cache = &cache;
    note_records_replaced(w);
}

int count_route_users(const World& w, int route)
{
    if (w.cache == nullptr || route < 0 || route > kRouteSlots) return scan_route_users(w, route);
    RouteUserCounts& users = w.cache->route_users;
    if (!users.built) count_all_route_users(w, users);
    if (kCheckCaches && users.n[route] != scan_route_users(w, route)) cache_disagrees("count of route users");
    return users.n[route];
}

}  // namespace vx
