#pragma once
// The steps of the flight rule that the movement loop and the planned legs
// share: who moves, one pixel toward the stop, the arrival and the range failure.
#include "world/world.h"

namespace vx {

// Where the east-west wrap puts an aircraft: x of 1 or less reappears at the
// east edge, x past it at the west edge.
constexpr int kWrapLow = 1;
constexpr int kWrapHigh = 318;

// Whether the aircraft flies at all: it has an owner still in the game, is not
// in service and has a route. A record from outside that names no airline,
// type, route slot or stop (fields the flight logic indexes with) stands still.
inline bool may_fly(const World& w, const plane_struc& p)
{
    const int owner = p.owner;
    return owner >= 1 && owner <= kAirlines && w.player_type[airline_index(owner)] != kSwitchedOff &&
           p.place != kPlaceInService && p.route >= 1 && p.route <= kRouteSlots &&
           static_cast<uint8_t>(p.type) < kPlaneTypes && p.dest_code < kRouteStops;
}

// What one step of an aircraft brought.
enum class Leg { kFlying, kArrived, kOutOfRange };

// The stop the aircraft flies to; measures the distance still to fly into
// the shared results and, unless the stop lies beyond its range, moves it
// one pixel toward it.
Leg step_toward_stop(World& w, plane_struc& p);

// The rules of an arrival and of a range failure. Each returns true when it
// called on the bank or the screen or gave a route up, which may have changed
// any aircraft.
bool arrive(World& w, int slot);
bool out_of_range(World& w, int slot);

}  // namespace vx
