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

// The notice a human airline gets when an aircraft cannot reach its next stop
// (Frontend::show_range_notice): the airline's abbreviation and the slot follow
// the "FLIGHT" line, the type name "Plane:" and the type's range "Range:".
constexpr const char* kMsgNeedFreshRoute = "URGENT MESSAGE FROM/FLIGHT/ /Need fresh route./Plane:/Range:";

}  // namespace vx
