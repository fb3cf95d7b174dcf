#pragma once
// The main screen: the world map with the menu bar at the top and the
// information bar at the bottom. The clock runs while no menu is open; six
// drop-down menus lead to every dialog of the game.
#include <cstdint>

namespace vx {

struct Shell;
struct World;

// Runs a game until a restart or an exit is confirmed, or the game has ended
// and is not continued.
void mainscreen(Shell& s);

// The world map, fresh from its file, drawn and faded in.
void set_main_gfx(Shell& s);
// The whole main screen into the logical page; the decoded map must be in grass_raw.
void draw_mainscreen(Shell& s);
// The information bar: the aircraft in view, the bank, the date and the month clock.
void draw_info(Shell& s);
// "JAN" ... "DEC" in the small black font; any month outside 2-12 shows "JAN".
void prt_month(Shell& s, int16_t month, int16_t xpos, int16_t ypos);

// `value` with a comma between groups of three digits, counted from the right.
void format_comma(int32_t value, char* out, int size);

// The frame of the month clock for the clock's state.
int16_t month_clock_frame(uint32_t game_tick, uint32_t max_game_tick);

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
