#pragma once
// The refit dialog: the cabin of the aircraft in view, bay by bay, moved
// between first class, economy and cargo ten points at a time.
#include <cstdint>

namespace vx {

struct Shell;

// The refit of plane_in_view when it is the airline's; charges nothing.
void refit_plane(Shell& s, int player);

// One bay of the cabin centred at x: two 16 x 16 frames, `upper` at y 97 and
// upper + 1 at y 113 (58 first class, 56 economy, 54 cargo).
void prt_seat(Shell& s, int16_t x, int16_t upper);

// The main screen's Refit entry: the refit, then its charge for every class changed.
void refit_from_main_screen(Shell& s, int player);

}  // namespace vx
