#pragma once
// Monthly wages and advertising.
#include "core/world.h"

namespace vx {

void monthly_wages(World& w);
void monthly_advertising(World& w);

}  // namespace vx
