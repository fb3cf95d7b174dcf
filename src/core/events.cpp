#include "core/events.h"

namespace vx {

// Not built yet: the monthly disruption draw.
void site_out(World&) {}

}  // namespace vx
