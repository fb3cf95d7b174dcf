#pragma once
// The value of a leg: load factor, cost and income of a departure.
#include "core/flight.h"
#include "world/site_index.h"
#include "world/world.h"

namespace vx {

// For the aircraft in slot `slot` flying from its position to (xpos, ypos):
// leaves w_fullness ... w_cargo_size; with update = 1 stores the leg in the aircraft.
void set_journey_value(World& w, int slot, int xpos, int ypos, int update);

// The rating of the site at the position (3 when none); sets site_rights and site_found.
int get_site_value(World& w, int xpos, int ypos);

// What get_site_value finds at a position, without storing it.
inline SiteValue look_up_site_value(World& w, int xpos, int ypos)
{
    SiteValue v;
    const int i = find_site(w, xpos, ypos);
    if (i >= kSites) return v;
    const site_struc& s = w.site[i];
    int holders = 0;
    for (int a = 0; a < kAirlines; ++a) holders += s.rights[a] == 1;
    v.rights = static_cast<int16_t>(holders);
    v.found = static_cast<int16_t>(i);
    // Ratings other than Large and Medium count as Small.
    if (s.rating == kRatingLarge || s.rating == kRatingMedium) v.rating = s.rating;
    return v;
}

// The terms of a leg's value that belong to the aircraft and its airline, not
// to the leg: the same for every leg the aircraft prices while neither its
// record nor its route's users nor the airline's terms change, as in a
// projection over its route.
struct AircraftTerms {
    int32_t seats = 0;                   // N, the type's passengers
    int32_t first = 0, econ = 0, cargo = 0;  // S1, S2, Sc
    int32_t range = 0;
    int32_t comfort = 0;                 // K: the in-flight services in percent of the cost
    int32_t before_price_points = 0;     // speed, type age and crowded route
    int32_t after_price_points = 0;      // wages, advertising and reliability
};
AircraftTerms aircraft_terms(World& w, int slot);

// set_journey_value for an aircraft whose terms are taken and whose departure
// site is looked up already. Returns what it found at the stop.
SiteValue price_leg(World& w, int slot, const AircraftTerms& terms, const SiteValue& from, int xpos, int ypos,
                    int update);

// A leg's value apart from its random part (LegQuote). It depends on the
// world as it is when the quote is made, and on nothing else.
LegQuote quote_leg(World& w, int slot, const AircraftTerms& terms, const SiteValue& from, int xpos, int ypos);

// The random part of a quoted leg's load factor, and the load factor: what
// finish_leg works out before it stores anything.
int32_t draw_load_factor(World& w, const LegQuote& q);

// The rest of set_journey_value for a quoted leg: the random part, the shared
// results and, with update 1, the leg stored in the aircraft. Returns the
// load factor.
int32_t finish_leg(World& w, int slot, const LegQuote& q, int update);

}  // namespace vx
