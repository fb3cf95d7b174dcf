#pragma once
// The game clock: one call of run_game is one tick; a full month of ticks ends
// the month, and the December month end also ends the year.
#include "world/world.h"

namespace vx {

void run_game(World& w);

// Plays ticks as velantrix-sim does, without a screen: redo_screen is cleared
// before each tick; returns right after the tick that ended a month, or when
// the game is over. Every tick runs exactly as run_game runs it; between two
// ticks in which nothing but the flights ran, the flight logic keeps its view
// of the fleet instead of looking at every aircraft slot again.
void run_headless_month(World& w);
void store_monthly_data(World& w);

// The steps of the month and year end; run_game calls them when the month is full.
void month_end(World& w);
// Returns with the redraw flag raised when the year end showed anything.
void year_end(World& w, bool& redraw);

}  // namespace vx
