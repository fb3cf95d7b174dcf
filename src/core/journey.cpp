#include "core/journey.h"

namespace vx {

// Not built yet: the load-factor model of a leg.
void set_journey_value(World&, int, int, int, int) {}

// Not built yet.
int get_site_value(World&, int, int) { return 3; }

}  // namespace vx
