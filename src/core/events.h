#pragma once
// Random events of the month.
#include "core/world.h"

namespace vx {

// The monthly disruption of one site.
void site_out(World& w);

}  // namespace vx
