#pragma once
// The landing-rights desk: the negotiator on the map, the progress report of
// the negotiations, the line to the nearest site of the network and the
// distance tool (which the purchase dialog of the fleet desk also opens).
#include <array>
#include <cstdint>

namespace vx {

struct Shell;
struct World;

// The negotiator of airline `player`, on site_in_view.
void acquire_new_site(Shell& s, int16_t player);

// The report of the airline's negotiations, seven a page.
void prt_progress(Shell& s, int16_t player);

// The pixels from site_in_view to the nearest other site where the airline
// holds or negotiates rights (0 when none), with a line drawn there;
// distance_direction says how it was measured.
int16_t link_with_near(Shell& s, int16_t player);

// "OBTAIN DISTANCE": the distance between any two sites, for the current airline's map.
void show_distance(Shell& s);

// The distance tool's two ends, its own cursor and which end the cursor moves.
struct DistanceTool {
    int site1 = 0, site2 = 0;
    int cursor = 0;
    int site_is = 1;  // 1 or 2
};
// One answer to the tool: a key, or a click at the pointer position (the bar's
// words, else the site there). False when the tool closes.
bool distance_tool_input(World& w, DistanceTool& t, char key, bool click, int mouse_x, int mouse_y);

// One page of the progress report: the negotiations from site `start` on, at
// most seven; `start` becomes where the next page begins (the last site
// listed, or 0 after a page of at most one). Returns the number listed.
int progress_page(const World& w, int airline, int& start, std::array<int16_t, 7>& sites);

}  // namespace vx
