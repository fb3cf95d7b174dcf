#include "screens/new_plane_route.h"

namespace vx {

void route_and_fares_for_new_plane(Shell&, int)
{
    // The route desk calls set_route(player) and then set_ticket_price here.
}

}  // namespace vx
