#pragma once
// Cargo that builds up at the sites.
#include "core/world.h"

namespace vx {

void generate_cargo(World& w);

}  // namespace vx
