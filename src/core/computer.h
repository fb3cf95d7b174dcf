#pragma once
// The computer airlines' rules.
#include "core/world.h"

namespace vx {

void computer_intelligence(World& w);
void reset_computer_routes(World& w);

}  // namespace vx
