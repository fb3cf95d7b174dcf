#pragma once
// The ticket-price dialog: the three fares of every leg of one route of the
// current airline. The purchase dialog of the fleet desk opens it for a new
// aircraft (with plane_in_view set to it).

namespace vx {

struct Shell;

// For the airline `player` of the world; closes at once when it has no route.
void set_ticket_price(Shell& s);

}  // namespace vx
