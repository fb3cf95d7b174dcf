#include "finance/awards.h"

namespace vx {

// Not built yet: the congratulation checks.
void congrats(World&) {}

// Not built yet: the ranking and the awards.
void accolade(World&) {}

}  // namespace vx
