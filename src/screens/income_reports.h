#pragma once
// What each aircraft of the airline would earn on one circuit of its route:
// passenger income by scheduled service (layout 0) or by class (layout 1),
// and cargo income. A click on a row puts that aircraft in view.
namespace vx {

struct Shell;

void show_plane_income(Shell& s, int player, int version);
void show_cargo_income(Shell& s, int player);

}  // namespace vx
