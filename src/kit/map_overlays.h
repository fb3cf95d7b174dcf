#pragma once
// What the world map shows for the airline being viewed: a marker at every
// site that matters to it, and the lines of its routes.
#include <cstdint>

namespace vx {

struct Shell;
struct World;

// Site markers: frames of the dot sheet.
constexpr int16_t kMarkerAcquired = 0;     // rights held
constexpr int16_t kMarkerSpecial = 1;      // held or negotiating at the few sites named below
constexpr int16_t kMarkerUnavailable = 3;  // two or more airlines hold or negotiate there
constexpr int16_t kMarkerAvailable = 4;
constexpr int16_t kMarkerUnderOffer = 5;   // own negotiation

// The marker frame of site `siteno` as airline `player` sees it.
int16_t site_marker(const World& w, int player, int siteno);

// Draws the markers of airline `player`: every site when `all_` is not 0,
// otherwise only the sites where it holds rights (and not sites 63 and 64).
void prt_sites(Shell& s, int16_t player, int16_t all_);

// One leg of a route in colour 13: nothing from an empty stop (0, 0); to an
// empty stop, the closing leg back to (xstart, ystart).
void draw_route(Shell& s, int16_t x0, int16_t y0, int16_t x1, int16_t y1);

// The whole route in slot `r`: xstart, ystart at its stop 0 and the legs of the stop pairs (0, 1) ... (6, 7).
void draw_whole_route(Shell& s, int r);

}  // namespace vx
