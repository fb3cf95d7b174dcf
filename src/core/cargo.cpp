#include "core/cargo.h"

namespace vx {

// Not built yet: the growth of cargo at the served sites.
void generate_cargo(World&) {}

}  // namespace vx
