#pragma once
// The movement loop over planned legs (FlightPlans in world/rules_cache.h):
// what fly_to does with a cache attached, with the same results as the loop
// over every aircraft slot.
#include <cstdint>

#include "world/world.h"

namespace vx {

// Algorithms 2-5 of one movement tick, the speed phase already advanced from
// `phase_before`.
void fly_planned_legs(World& w, uint16_t phase_before);

// How many of the next `n` movement ticks after one with speed phase `phase`
// move an aircraft of speed `speed`, with the phase running 0 ... `period` - 1.
uint64_t moves_within(int speed, int phase, int period, uint64_t n);

// The movement tick, counted from one with speed phase `phase`, on which an
// aircraft of speed `speed` makes its `n`-th move (n >= 1); kNoMove when it never moves.
constexpr uint64_t kNoMove = ~uint64_t{0};
uint64_t tick_of_move(int speed, int phase, int period, uint64_t n);

}  // namespace vx
