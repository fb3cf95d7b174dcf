#include "core/computer.h"

namespace vx {

// Not built yet: the computer airlines' timetable.
void computer_intelligence(World&) {}

// Not built yet: dropping every computer route after a fuel-price change.
void reset_computer_routes(World&) {}

}  // namespace vx
