#pragma once
// One circuit of an aircraft's route, priced leg by leg as a departure would
// be, booking nothing: the computer airlines judge their routes by it and the
// player's income reports show it.
#include <cstdint>

#include "world/world.h"

namespace vx {

// The legs of a circuit: from stop 0 along the stops in use (up to the first
// empty one, eight at most) and back to stop 0. A one-stop route is one leg.
int circuit_legs(const route_struc& r);

// The stop leg k (0 ... legs - 1) of a circuit of `legs` legs flies to.
constexpr int circuit_leg_target(int legs, int k) { return k + 1 < legs ? k + 1 : 0; }

// Per-leg results of set_journey_value, added up over the circuit.
struct CircuitTotals {
    int legs = 0;
    int32_t income = 0;        // sum of w_income x w_fullness / 100
    int32_t cost = 0;          // sum of w_cost
    int32_t fullness = 0;      // sum of w_fullness
    int32_t cargo_income = 0;  // sum of w_cargo_income
    int32_t cargo_size = 0;    // sum of w_cargo_size
};

// Whether the aircraft has a circuit to project: not in service and on a scheduled route.
bool has_projected_circuit(const World& w, int slot);

// Prices the circuit of the aircraft in `slot` (count = slot, old_dest_code =
// the leg's stop, set_journey_value with update 0) and puts the aircraft back
// where it stood. Each priced leg draws from the random generator as a
// departure does.
CircuitTotals project_circuit(World& w, int slot);

}  // namespace vx
