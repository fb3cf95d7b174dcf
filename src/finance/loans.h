#pragma once
// Bank loans and the empty-account procedure.
#include "core/world.h"

namespace vx {

void money_trouble(World& w, int airline);
void yearly_loan_payments(World& w);

}  // namespace vx
