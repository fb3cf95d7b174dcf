/*
 * Counts the owned aircraft on each route, for all routes at once or by a scan for one, and
 * adjusts the stored counts only while they are valid.
 */
#include "core/route_users.h"

namespace vx {

namespace {

// The upper bound is included because aircraft store slot + 1, with 0 for no route.
bool counted(int route) { return route >= 0 && route <= kRouteSlots; }

}  // namespace

void count_route_users(World& w)
{
    RouteUsers& ru = w.route_users;
    ru.n.fill(0);
    for (const plane_struc& p : w.plane)
        if (p.owner != 0 && counted(p.route)) ++ru.n[p.route];
    ru.valid = true;
}

void forget_route_users(World& w) { w.route_users.valid = false; }

void move_route_user(World& w, int from, int to)
{
    RouteUsers& ru = w.route_users;
    if (!ru.valid) return;
    if (counted(from)) --ru.n[from];
    if (counted(to)) ++ru.n[to];
}

int count_users_of(const World& w, int route)
{
    int n = 0;
    for (const plane_struc& p : w.plane)
        if (p.owner != 0 && p.route == route) ++n;
    return n;
}

}  // namespace vx
