#pragma once
// The yearly awards page.
namespace vx {

struct Shell;

// The rankings of stat_owner_turn, stat_owner_fleet and stat_owner_route on the
// awards page; waits for a key or click.
void show_awards(Shell& s);

}  // namespace vx
