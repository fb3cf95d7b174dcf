#pragma once
// The site trade: a human airline sells the landing rights it holds at a site
// to the highest bidder it accepts.
#include <array>
#include <cstdint>

namespace vx {

struct Shell;
struct World;

void site_trade(Shell& s, int16_t player);

// One page of the list: the sites from `start_site` on where any airline
// holds rights, at most seven (9999 on an empty row); `start_site` moves past
// the last site looked at, or back to 0 after a page of at most one.
// Returns the number listed.
int trade_page(const World& w, int16_t& start_site, std::array<int16_t, 7>& site_click);

}  // namespace vx
