#pragma once
// The judgement of the airlines: congratulations during the year, the yearly
// awards, the market research report and the decision at the end of a game.
#include <array>
#include <cstdint>

#include "world/world.h"

namespace vx {

// ---- congratulations ------------------------------------------------------------

constexpr const char* kCongratsMillion = "Congratulations, your account/has a million in it.";
constexpr const char* kCongratsFleet30 = "Congratulations, your fleet has/reached 30 aircraft.";
constexpr const char* kCongratsFleet50 = "Congratulations, your fleet has/reached 50 aircraft.";
constexpr const char* kCongratsFleet100 = "Congratulations, your fleet has/reached 100 aircraft.";
constexpr const char* kCongratsLargest = "The World's Largest Airline.";
constexpr const char* kCongratsSmallest = "The World's Smallest Airline.";
constexpr const char* kCongratsPoorest = "The World's Poorest Airline.";
constexpr const char* kCongratsRichest = "The World's Richest Airline.";
constexpr const char* kCongratsOnlyJets = "Congratulations, you're the only/airlane flying jets.";
constexpr const char* kCongratsOnlySupersonic = "Congratulations, you're the only/supersonic airline.";

// The message the congratulation tests give `airline` (1-4) in the world as it
// is, or nullptr when none of them holds. No random draw.
const char* congrats_message(const World& w, int airline);

// Every 512 ticks: moves `event_player` on to the next airline and, one time
// in ten, shows that airline its message.
void congrats(World& w);

// ---- awards -----------------------------------------------------------------------

// Airline numbers 1-4 ordered from the highest value to the lowest; equal
// values keep airline order.
std::array<int16_t, kAirlines> rank_airlines(const PerAirline<i64>& value);

// Ranks the airlines by turnover, fleet and routes into stat_owner_turn,
// stat_owner_fleet and stat_owner_route, then shows the awards page.
void accolade(World& w);

// ---- market research --------------------------------------------------------------

struct ResearchReport {
    const char* sites;        // under "SITES OWNED"
    const char* reliability;  // under "RELIABILITY"
    const char* comfort;      // under "PASSENGER COMFORT"
    const char* fleet_age;    // the second line under "PASSENGER COMFORT"
    const char* service;      // under "IN-FLIGHT SERVICE"
    const char* brand;        // under "BRAND RECOGNITION"
};

// The verdicts of the report for `airline` (1-4).
ResearchReport research_report(const World& w, int airline);

// The market research order of the current airline `player`: a human airline
// that can pay contract_lar is charged and shown the report; one that cannot
// is shown the price. Returns true when the report was bought.
bool research(World& w);

// ---- the end of the game ----------------------------------------------------------

// The main screen's check after every input wait. When `game_finished` is set
// it shows the closing newspaper and, unless the player continues after a
// takeover, the closing reports, graphs and awards. Returns true when the game
// is over and a new one must follow (with `game_finished` = 1 again); false
// when the game goes on.
bool end_of_game(World& w);

}  // namespace vx
