#pragma once
// The value of a leg: load factor, cost and income of a departure.
#include "core/world.h"

namespace vx {

// For the aircraft in slot `slot` flying from its position to (xpos, ypos):
// leaves w_fullness ... w_cargo_size; with update = 1 stores the leg in the aircraft.
void set_journey_value(World& w, int slot, int xpos, int ypos, int update);

// The rating of the site at the position (3 when none); sets site_rights and site_found.
int get_site_value(World& w, int xpos, int ypos);

}  // namespace vx
