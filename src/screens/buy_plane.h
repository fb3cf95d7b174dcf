#pragma once
// The purchase dialog: the released aircraft types one at a time, each over
// its picture with its data sheet; buying one takes it straight to the refit,
// route and fare dialogs.
#include <cstdint>

namespace vx {

struct Shell;

void buy_plane(Shell& s, int player);

// The type the cursor moves to from `from` in `direction` (+1 next, -1
// previous), wrapping 21 to 0 and 0 to 21, over released types only.
int step_released_type(const Shell& s, int from, int direction);

}  // namespace vx
