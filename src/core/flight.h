#pragma once
// Flight movement and arrival.
#include "core/world.h"

namespace vx {

// One movement tick for all aircraft.
void fly_to(World& w);

// Distance between two map positions in miles into `distancel`; returns `near_`.
int get_site_distance(World& w, int xpos, int ypos, int xpos2, int ypos2);

// `near_` = 1 when the target lies within `size` pixels both ways.
void nearf(World& w, int xpos, int ypos, int xtarg, int ytarg, int size);

}  // namespace vx
