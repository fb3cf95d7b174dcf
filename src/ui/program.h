#pragma once
// The program's spine: the screen and the resident files are prepared, the
// title runs, and games follow one another until the player exits.
namespace vx {

struct Shell;

// Runs the game in `s` to its end; a closed window ends it cleanly too. Returns 0.
int game_main(Shell& s);

}  // namespace vx
