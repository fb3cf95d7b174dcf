#pragma once
// What every screen over the world map draws: the map with its menu bar, the
// sites and the route in view, the open menu and the information bar.
#include <cstdint>

namespace vx {

struct Shell;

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

}  // namespace vx
