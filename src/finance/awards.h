#pragma once
// Congratulations during the year and the yearly awards.
#include "core/world.h"

namespace vx {

void congrats(World& w);
void accolade(World& w);

}  // namespace vx
