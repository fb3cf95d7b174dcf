#pragma once
// The main screen: the world map with the menu bar at the top and the
// information bar at the bottom. The clock runs while no menu is open; six
// drop-down menus lead to every dialog of the game.
#include <cstdint>

#include "kit/main_view.h"

namespace vx {

struct Shell;
struct World;

// Runs a game until a restart or an exit is confirmed, or the game has ended
// and is not continued.
void mainscreen(Shell& s);

// Steps plane_in_view forward (+1) or back (-1), wrapping, to the next slot
// owned by the viewed airline and remembers it for that airline. An airline
// without aircraft keeps its aircraft in view.
void step_plane_in_view(World& w, int direction);

// Shows airline `airline` with the aircraft last viewed for it.
void view_airline(World& w, int airline);

// The hidden sequence that unlocks the developer keys on the map.
constexpr char kCheatKey1 = 'x';
constexpr char kCheatKey2 = 'z';

}  // namespace vx
