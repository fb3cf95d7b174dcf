#pragma once
// Finding the site at a map position without scanning all 128 sites.
#include "core/world.h"

namespace vx {

// The index of the first site (in table order) at (xpos, ypos), or kSites when
// no site lies there.
int find_site(World& w, int xpos, int ypos);

// Rebuilds the position table from the site table. Lookups rebuild it on their
// own when they notice it is out of date; calling this after replacing the site
// positions (loading a game) saves that detour.
void index_sites(World& w);

}  // namespace vx
