#pragma once
// The small notices the rules raise over the map: an advert, a disruption at a
// site, a congratulation, a message from the bank, the price of research, the
// question whether to play on after a takeover, and an aircraft out of range.
#include <cstdint>

namespace vx {

struct Shell;

void show_advert(Shell& s, int airline);
// `kind` 0-3: strike, fog, weather, baggage handlers.
void show_disruption(Shell& s, int siteno, int kind);
void show_congrats(Shell& s, int airline, const char* message);
void show_message_bank(Shell& s, const char* line1, const char* line2, int logo_airline);
void show_research_price(Shell& s, int32_t price);
bool ask_continue_game(Shell& s);
// An aircraft of a human airline cannot reach its next stop.
void show_range_notice(Shell& s, int slot);

}  // namespace vx
