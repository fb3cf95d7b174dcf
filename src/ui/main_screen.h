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

struct HelpTable;
// The help of the map (kModeMap) or of the open menu.
const HelpTable& main_screen_help(int screenmode);

// Ctrl+P types this control character.
constexpr uint8_t kCtrlP = 0x10;
// The Pause key or Ctrl+P: holds the clock on the map, and lets it go again.
bool is_pause_key(uint8_t character, uint8_t scancode);

// The hidden sequence that unlocks the developer keys on the map.
constexpr char kCheatKey1 = 'x';
constexpr char kCheatKey2 = 'z';

}  // namespace vx
