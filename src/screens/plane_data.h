#pragma once
// The data sheet of an aircraft type, printed at the lower right of the
// purchase and refit screens.
#include <cstdint>

namespace vx {

struct Shell;

// Name, cruising speed, passengers, range, year of release, price, and the airline's funds.
void prt_planedata(Shell& s, int num, int player);

// Draws frame `frame` of the 32-row panel sheet centred at (x, y).
void panel32_frame(Shell& s, int16_t frame, int16_t x, int16_t y);

}  // namespace vx
