#pragma once
// The route slots and every change to a route or to an aircraft's route. The
// player's route desk, the flights and the computer airlines all change routes
// through these functions, which keep what the tick remembers about routes
// (the route-user counts, the planned legs of the fleet) in step.
#include "world/world.h"

namespace vx {

// Frees the route in slot `start_route`: owner, stops and fares become 0; the
// service type stays. Aircraft naming the slot are not touched.
void delete_route(World& w);

// Next (`direction` +1) and Previous (-1) of the route desk: `start_route`
// moves to the airline's next route with a first stop, freeing the airline's
// routes without one on the way; 0 when the slot reached is free.
void step_route(World& w, int airline, int direction);

// Make: the first free slot after `start_route` (wrapping) becomes the
// airline's and `start_route`. Returns false, with `start_route` one slot on,
// when all 400 slots are in use.
bool make_route(World& w, int airline);

// Whether stop `k` of a route may be edited: stops are filled in order.
bool stop_editable(const route_struc& r, int k);

// Stop `k` (0-7) of the route in slot `start_route` becomes (x, y). (0, 0)
// removes the stop, moving the later ones down (`cascade`); the last stop is
// only emptied.
void set_route_stop(World& w, int k, int16_t x, int16_t y);

// Removes stop `level_` of the route in slot `start_route`: each later stop
// moves down one slot and stop 7 becomes empty. Fares stay on their slots.
void cascade(World& w, int level_);

// Scheduled <-> Charter for the route in slot `start_route`.
void toggle_route_service(World& w);

// Whether the route in `slot` belongs to the airline.
bool owns_route(const World& w, int airline, int slot);

// Assign: the route in slot `start_route` becomes the airline's and is given
// to aircraft `plane_slot`, which heads for the route's stop nearest to it
// (ties to the earlier stop). Refused (false) for an aircraft of another
// airline, a route of another airline or a slot out of range.
bool assign_route(World& w, int airline, int plane_slot);

// Takes an aircraft off its route (`route` 0).
void leave_route(World& w, int plane_slot);

// The number of aircraft of `airline` whose route is slot `slot`.
int route_users_of(const World& w, int airline, int slot);

// Whether stop `k` of a route holds a site position.
inline bool stop_set(const route_struc& r, int k) { return r.stop[k].xpos != 0 || r.stop[k].ypos != 0; }

}  // namespace vx
