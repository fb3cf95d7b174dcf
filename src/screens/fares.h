#pragma once
// The ticket-price dialog: the three fares of every leg of one route of the
// current airline. The purchase dialog of the fleet desk opens it for a new
// aircraft (with plane_in_view set to it).

#include <cstdint>

#include "core/computer.h"

namespace vx {

struct Shell;
struct World;

// The guide the dialog shows for the highlighted leg, worked out on copies of the world (each with
// its own copy of the generator and no cache), so that the game itself is only read.
struct FareGuide {
    bool leg = false;        // a leg leaves this row of the route
    int32_t distance = 0;    // miles of that leg (to the next stop, the last one back to the first)
    int plane = -1;          // the aircraft priced: the one in view, else the airline's first on the route
    LegFares computer;       // what a computer airline would charge on the leg for that aircraft
    bool priced = false;     // the figures below were worked out
    int32_t leg_full = 0;    // % of the seats filled on the leg at the fares typed
    int32_t leg_income = 0;  // what the leg earns at the fares typed
    int32_t leg_cost = 0;
    int32_t circuit_income = 0;  // one circuit of the route (the projected circuit)
    int32_t circuit_cost = 0;
};

// The guide for stop `row` of route slot `route`.
FareGuide fare_guide_of(const World& w, int route, int row);

// For the airline `player` of the world; closes at once when it has no route.
void set_ticket_price(Shell& s);

}  // namespace vx
