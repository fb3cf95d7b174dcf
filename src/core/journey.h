#pragma once
// The value of a leg: load factor, cost and income of a departure.
#include "world/money.h"
#include "world/rules_cache.h"
#include "world/world.h"

namespace vx {

// For the aircraft in slot `slot` flying from its position to (xpos, ypos):
// leaves w_fullness ... w_cargo_size; with update = 1 stores the leg in the
// aircraft. The stop the leg leaves is `old_dest_code`.
void set_journey_value(World& w, int slot, int xpos, int ypos, int update);

// The rating of the site at the position (3 when none); sets site_rights and site_found.
int get_site_value(World& w, int xpos, int ypos);

// What get_site_value finds at a position, without storing it.
SiteValue look_up_site_value(World& w, int xpos, int ypos);

// The terms of the leg that do not depend on its random part, worked out
// from the records.
LegTerms assess_leg(World& w, int slot, int xpos, int ypos);

// Whether a leg's terms are the same under the airline terms `a` and `b`:
// the year, the fuel price and the services alike, and the wages,
// advertising and reliability taking the same off the load factor.
bool same_leg_terms(const AirlineTerms& a, const AirlineTerms& b);

// The random part of a load factor is a draw modulo this.
constexpr int kLoadDraws = 10;

// The load factor of a leg whose other terms add up to `load`, with the random part `draw`.
inline int32_t load_factor(const LoadWithoutDraw& load, int draw)
{
    int32_t full = load.sum;
    if (load.draw_counts) full = wrap32(static_cast<i64>(full) + draw);  // 8
    if (full < 0) full = 0;                                                // 21
    if (full > 100) full = 100;
    return full;
}

// Remembers `t`, worked out by assess_leg for the leg of the aircraft in
// `slot` to (xpos, ypos) from the stop `old_dest_code`, for set_journey_value.
void remember_leg(World& w, int slot, int xpos, int ypos, const LegTerms& t);

// What a priced leg leaves for the rules that follow it: the distance, the
// sites at its ends, w_fullness ... w_cargo_size with the load factor `full`.
void leave_leg_results(World& w, const LegTerms& t, int32_t full);

// The rest of set_journey_value for a leg with the terms `t`: the random
// part, the shared results and, with update 1, the leg stored in the aircraft.
void value_leg(World& w, int slot, const LegTerms& t, int update);

}  // namespace vx
