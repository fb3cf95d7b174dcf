#pragma once
// The cargo office: the jobs waiting at the airline's sites, and the map of
// where cargo waits to be picked up.
#include <cstdint>

namespace vx {

struct Shell;
struct World;
struct site_struc;

// The cargo jobs at the sites where the airline holds rights, seven to a page.
void report_cargo(Shell& s, int player);

// Every site with cargo waiting marked on the world map, by how strong the demand is.
void report_cargo_demand(Shell& s);

// Whether the cargo waiting at a site counts as "Very High Demand" this year:
// 10 x (4 Large, 2 Medium, 1 Small) x (year - 1945) units or more.
bool very_high_cargo_demand(const World& w, const site_struc& site);

}  // namespace vx
