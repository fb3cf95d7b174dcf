#include "core/routes.h"

#include "world/rules_cache.h"

namespace vx {

// The slot becomes free. Its service type stays, so a route made in it later
// starts with the old type. Aircraft naming the slot are left as they are:
// with every stop empty they stand still until they get a route.
void delete_route(World& w)
{
    if (w.start_route < 0 || w.start_route >= kRouteSlots) return;
    route_struc& r = w.route[w.start_route];
    r.owner = 0;
    r.stop.fill(RouteStop{});
    r.price1.fill(0);
    r.price2.fill(0);
    r.pricec.fill(0);
    note_route_changed(w, w.start_route);
}

}  // namespace vx
