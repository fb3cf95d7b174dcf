#pragma once
// The fares of a route: typed in digit by digit, raised and lowered by the
// fare step, copied over a route, and routes on the same stops found for
// comparison.
#include <cstdint>

#include "world/world.h"

namespace vx {

constexpr int16_t kHighestFare = 20000;
constexpr int16_t kLowestRaisedFare = 1;  // a fare lowered by a percentage stays at least this
constexpr int16_t kLargestFareStep = 100;

// The three fare arrays of a route, by column: 0 first class, 1 economy, 2 cargo.
std::array<int16_t, kRouteStops>& fare_column(route_struc& r, int column);
const std::array<int16_t, kRouteStops>& fare_column(const route_struc& r, int column);

// A digit typed into a fare cell. Accepted while `price_entered` + digit stays
// at most 2000, so that the typed number never passes 20000; the fare then
// becomes the number typed so far. Returns whether the digit was taken.
bool type_fare_digit(int16_t& fare, uint16_t& price_entered, int digit);
// The same into fare `column` of stop `stop` of route slot `slot`.
bool type_route_fare(World& w, int slot, int column, int stop, uint16_t& price_entered, int digit);

// One fare raised or lowered by `percent`: fares of 0 or below stay as they are.
int16_t raised_fare(int16_t fare, int percent);
int16_t lowered_fare(int16_t fare, int percent);

// All 24 fares of a route raised (Up) or lowered (Lower) by the fare step
// `w_step`; nothing while the step is below 1.
void raise_route_fares(World& w, int slot);
void lower_route_fares(World& w, int slot);
// The same for every route the airline owns (Add, Sub).
void raise_airline_fares(World& w, int airline);
void lower_airline_fares(World& w, int airline);

// The fare step one up (100 comes round to 1) or down (1 comes round to 100).
void step_fare_step(World& w, int direction);

// Replicate: `fare` into all three fares of every slot of the route whose stop is set.
void replicate_fare(World& w, int slot, int16_t fare);

// The first route of the airline from slot 0 up, -1 when it owns none.
int first_route_of(const World& w, int airline);

// The route the ticket prices open on: the route of aircraft `plane_in_view`
// when it is the airline's own (a slot the aircraft still names may have been
// freed and made again by another airline), else the airline's first route;
// -1 when it owns none.
int fare_route_of(const World& w, int airline, int plane_in_view);

// The next route after slot `after` (-1: from slot 0) that is in use, is not
// slot `slot` and has exactly the stops of slot `slot`; -1 when none is left.
int next_same_stops_route(const World& w, int slot, int after);

}  // namespace vx
