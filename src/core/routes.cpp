#include "core/routes.h"

#include "core/flight.h"
#include "world/rules_cache.h"

namespace vx {

namespace {

constexpr int kServiceTypes = 2;  // 0 scheduled, 1 charter

bool valid_airline(int airline) { return airline >= 1 && airline <= kAirlines; }
bool valid_route_slot(int slot) { return slot >= 0 && slot < kRouteSlots; }

}  // namespace

// The slot becomes free. Its service type stays, so a route made in it later
// starts with the old type. Aircraft naming the slot are left as they are:
// with every stop empty they stand still until they get a route.
void delete_route(World& w)
{
    if (!valid_route_slot(w.start_route)) return;
    route_struc& r = w.route[w.start_route];
    r.owner = 0;
    r.stop.fill(RouteStop{});
    r.price1.fill(0);
    r.price2.fill(0);
    r.pricec.fill(0);
    note_route_changed(w, w.start_route);
}

void step_route(World& w, int airline, int direction)
{
    const int step = direction >= 0 ? 1 : kRouteSlots - 1;
    int slot = valid_route_slot(w.start_route) ? w.start_route : 0;
    slot = (slot + step) % kRouteSlots;
    for (int i = 0; i < kRouteSlots; ++i) {
        route_struc& r = w.route[slot];
        if (r.owner == airline && stop_set(r, 0)) break;
        // A route of this airline that has lost all its stops is freed as it is passed.
        if (r.owner == airline) {
            r.owner = 0;
            note_route_changed(w, slot);
        }
        slot = (slot + step) % kRouteSlots;
    }
    w.start_route = static_cast<int16_t>(w.route[slot].owner == 0 ? 0 : slot);
}

bool make_route(World& w, int airline)
{
    if (!valid_airline(airline)) return false;
    const int first = valid_route_slot(w.start_route) ? (w.start_route + 1) % kRouteSlots : 0;
    w.start_route = static_cast<int16_t>(first);
    for (int i = 0; i < kRouteSlots; ++i) {
        const int slot = (first + i) % kRouteSlots;
        if (w.route[slot].owner != 0) continue;
        w.route[slot].owner = static_cast<int16_t>(airline);
        note_route_changed(w, slot);
        w.start_route = static_cast<int16_t>(slot);
        return true;
    }
    return false;
}

bool stop_editable(const route_struc& r, int k)
{
    if (k < 0 || k >= kRouteStops) return false;
    return k == 0 || stop_set(r, k - 1);
}

void set_route_stop(World& w, int k, int16_t x, int16_t y)
{
    if (!valid_route_slot(w.start_route) || k < 0 || k >= kRouteStops) return;
    if (x == 0 && y == 0) {
        cascade(w, k);
        return;
    }
    w.route[w.start_route].stop[k] = RouteStop{x, y};
    note_route_changed(w, w.start_route);
}

void cascade(World& w, int level_)
{
    if (!valid_route_slot(w.start_route) || level_ < 0 || level_ >= kRouteStops) return;
    route_struc& r = w.route[w.start_route];
    for (int j = level_; j < kRouteStops - 1; ++j) r.stop[j] = r.stop[j + 1];
    r.stop[kRouteStops - 1] = RouteStop{};
    note_route_changed(w, w.start_route);
}

void toggle_route_service(World& w)
{
    if (!valid_route_slot(w.start_route)) return;
    int16_t& service = w.route[w.start_route].service;
    // A value from outside (a loaded game) past the two types also comes back to Scheduled.
    service = static_cast<int16_t>(service >= 0 && service + 1 < kServiceTypes ? service + 1 : 0);
    note_route_changed(w, w.start_route);
}

bool assign_route(World& w, int airline, int plane_slot)
{
    if (!valid_airline(airline) || !valid_route_slot(w.start_route)) return false;
    if (plane_slot < 0 || plane_slot >= kPlaneSlots || w.plane[plane_slot].owner != airline) return false;
    route_struc& r = w.route[w.start_route];
    plane_struc& p = w.plane[plane_slot];
    r.owner = static_cast<int16_t>(airline);
    note_route_changed(w, w.start_route);
    p.route = static_cast<int16_t>(w.start_route + 1);
    p.dest_code = 0;
    // The nearest stop from where the aircraft is; an equal distance keeps the earlier stop.
    get_site_distance(w, p.xpos, p.ypos, r.stop[0].xpos, r.stop[0].ypos);
    int32_t closest = w.distancel;
    for (int k = 1; k < kRouteStops; ++k) {
        if (r.stop[k].xpos == 0 || r.stop[k].ypos == 0) continue;
        get_site_distance(w, p.xpos, p.ypos, r.stop[k].xpos, r.stop[k].ypos);
        if (w.distancel < closest) {
            closest = w.distancel;
            p.dest_code = static_cast<uint8_t>(k);
        }
    }
    note_aircraft_changed(w, plane_slot);
    return true;
}

void leave_route(World& w, int plane_slot)
{
    if (plane_slot < 0 || plane_slot >= kPlaneSlots) return;
    w.plane[plane_slot].route = 0;
    note_aircraft_changed(w, plane_slot);
}

int route_users_of(const World& w, int airline, int slot)
{
    int users = 0;
    for (const plane_struc& p : w.plane)
        if (p.owner == airline && p.route - 1 == slot) ++users;
    return users;
}

}  // namespace vx
