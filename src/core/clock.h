#pragma once
// The game clock: one call of run_game is one tick; a full month of ticks ends
// the month, and the December month end also ends the year.
#include "world/world.h"

namespace vx {

// One tick. With a cache attached, the records of aircraft in mid-leg may lag
// between ticks (FlightPlans); a tick after which the screens take over
// (redo_screen or game_finished set) leaves them up to date, and so does
// catch_up_flights, which the input wait calls when it hands back to them.
void run_game(World& w);

// A month as velantrix-sim plays it: run_game tick after tick, redo_screen
// cleared before each as the input wait does; returns after the tick that
// ended the month, or when the game is over. Without a screen, the ticks on
// which no step of run_game acts are counted at once, with the same result.
void run_headless_month(World& w);
void store_monthly_data(World& w);

// The steps of the month and year end; run_game calls them when the month is full.
void month_end(World& w);
// Returns with the redraw flag raised when the year end showed anything.
void year_end(World& w, bool& redraw);

}  // namespace vx
