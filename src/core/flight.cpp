#include "core/flight.h"

namespace vx {

// Not built yet: aircraft movement, arrivals and departures.
void fly_to(World&) {}

// Not built yet.
int get_site_distance(World& w, int, int, int, int) { return w.near_; }

// Not built yet.
void nearf(World&, int, int, int, int, int) {}

}  // namespace vx
