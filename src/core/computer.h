#pragma once
// The computer airlines' rules. Each routine walks the airlines (or the slots)
// itself and acts only for airlines whose `player_type` is kComputer.
#include "world/world.h"

namespace vx {

// Early in the month, after the month end has settled the new month's money.
constexpr uint32_t kMonthlyDecisionTick = 7;
constexpr uint32_t kRoutePlanningPeriod = 256;

// Whether the timetable has anything for the current tick.
inline bool computer_intelligence_due(const World& w)
{
    return w.game_tick == kMonthlyDecisionTick || w.game_tick % kRoutePlanningPeriod == 0;
}

// The decisions of the timetable for a tick on which it has any.
void run_computer_timetable(World& w);

// The timetable, called on every tick: the monthly fleet and site decisions
// on tick 7, the route planning and route check every 256 ticks.
inline void computer_intelligence(World& w)
{
    if (computer_intelligence_due(w)) run_computer_timetable(w);
}

// Sells every aircraft of 12 years or more (except the starting slots 0-3).
void computer_sellplane(World& w);
// Buys at most one aircraft per airline.
void computer_buyplane(World& w);
// Opens one landing-rights negotiation per airline, near a site it holds.
void computer_buysite(World& w);
// Gives every idle computer aircraft a new route with fares from its legs.
void computer_setroute(World& w);
// Drops the routes whose projected circuit does not pay.
void computer_checkroute(World& w);

// The fares a computer airline sets on a leg of `distance` miles (at least 100 are
// charged) for an aircraft of `passengers` seats and the airline's in-flight services:
// in proportion to the fuel price and the distance, shared over the seats.
struct LegFares {
    int16_t first = 0, econ = 0, cargo = 0;
};
LegFares computer_leg_fares(const World& w, int32_t distance, int passengers, int comfort);

// After a fuel-price change: drops every computer route, so that the next
// planning round sets fares at the new price.
void reset_computer_routes(World& w);

}  // namespace vx
