#pragma once
// After a purchase the new aircraft goes on to the route dialog and then to
// the ticket prices, for the same airline.
namespace vx {

struct Shell;

// The route and fare steps of a purchase. The route desk (set_route and
// set_ticket_price) is not part of the game yet; until it is, this does
// nothing and the new aircraft waits at the home base without a route.
void route_and_fares_for_new_plane(Shell& s, int player);

}  // namespace vx
