#pragma once
// The number box shared by the share dealings and the advertising budget.
#include <cstdint>

namespace vx {

struct Shell;

// Over the current screen: "TYPE IN SHARE QUANTITY" (quantity_type 0) or
// "TYPE IN ANNUAL SPEND", the maximum and the number typed so far. Digits build
// the number, never above `max_amount`; Enter or space return it (0 when nothing
// was typed). Every other key and every click is ignored.
int32_t obtain_quantity(Shell& s, int32_t max_amount);

}  // namespace vx
