#pragma once
// A new game, and the lookups of sites by map position.
#include <cstdint>

#include "world/world.h"

namespace vx {

void setup_game(World& w);
void setup_game2(World& w);
void revert_plane(World& w);

// Scans the sites for one at (xpos, ypos): returns 1 and leaves its index in
// `count` (and 1 in `near_`), or returns 0 with `count` = 128 and `near_` = 0.
int get_site_name(World& w, int xpos, int ypos);

// For the aircraft in slot `slot`: `place` becomes the index + 2 of the site at
// (xpos, ypos); unchanged when no site lies there.
void set_place_name(World& w, int slot, int xpos, int ypos);

// The three new-game options. Each returns the message the options screen
// shows, or nullptr when it shows none.
const char* move_home_base(World& w, int step);  // step +1 ("+") or -1 ("-")
const char* randomize_city_size(World& w);
const char* toggle_new_plane_each_year(World& w);

constexpr const char* kMsgOnlyAtStart = "OPTION ONLY/AVAILABLE AT/THE START OF/THE GAME.";
constexpr const char* kMsgCitiesAltered = "THE SIZE OF/EACH CITY HAS/NOW BEEN/ALTERED.";
constexpr const char* kMsgNewPlaneOn = "A NEW PLANE/WILL BECOME/AVAILABLE/EACH YEAR.";
constexpr const char* kMsgNewPlaneOff = "A NEW PLANE/PER YEAR/IS SWITCHED/OFF.";

// The world of a freshly started program (every table at its built-in values,
// every kept value 0) with a new game set up.
void init_world(World& w);

}  // namespace vx
