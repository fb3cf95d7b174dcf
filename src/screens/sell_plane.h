#pragma once
// The sale of the aircraft in view, at its resale value, in a box over the main screen.
namespace vx {

struct Shell;

void sell_plane(Shell& s, int player);

}  // namespace vx
