#include "finance/marketing.h"

namespace vx {

// Not built yet: the monthly wage charge of every airline.
void monthly_wages(World&) {}

// Not built yet: the monthly advertising charge and level.
void monthly_advertising(World&) {}

}  // namespace vx
