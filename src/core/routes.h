#pragma once
// Route slots shared by the player's dialogs, the flights and the computer airlines.
#include "world/world.h"

namespace vx {

// Frees the route in slot `start_route`.
void delete_route(World& w);

}  // namespace vx
