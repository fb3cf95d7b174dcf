#include "core/routes.h"

namespace vx {

// Not built yet: freeing a route and grounding its aircraft.
void delete_route(World&) {}

}  // namespace vx
