#pragma once
// The maintenance level of the airline, over the repair-shop picture.
namespace vx {

struct Shell;

void set_maintenance_level(Shell& s, int player);

}  // namespace vx
