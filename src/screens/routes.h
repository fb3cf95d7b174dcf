#pragma once
// The route desk: the route dialog, the route editor, the site chooser, the
// map of one route or of all of an airline's routes, and the two route
// reports. The purchase dialog of the fleet desk calls set_route for a new
// aircraft (with plane_in_view set to it).
#include <cstdint>

namespace vx {

struct Shell;

// The route dialog of airline `player`: browse, make, change, delete, report
// and assign the aircraft in view.
void set_route(Shell& s, int16_t player);

// The route editor on the route in slot start_route (nothing for slot 0).
void amend_route(Shell& s, int16_t player);

// What the site chooser is given and what it chose.
struct RouteSiteChoice {
    int16_t site_x = 0, site_y = 0;    // the stop being edited, (0, 0) when empty
    int16_t temp_x = 0, temp_y = 0;    // the neighbouring stop the distance is measured from
    int16_t route_x = 0, route_y = 0;  // the chosen site; (0, 0): remove the stop
};

// The site chooser for one stop: 1 when a site (or the removal) was chosen, 0 when cancelled.
int16_t select_new_route_site(Shell& s, int16_t player, RouteSiteChoice& choice);

// The airline's sites, the information bar and the route in slot start_route
// with its number and users, over whatever map is in the logical page.
void show_route(Shell& s, int16_t player);
// The same without the number and users (the site chooser, whose strip is below).
void show_route_lines(Shell& s, int16_t player);

// Every route of the airline on the plain map; waits for a key or click.
void view_routes(Shell& s, int16_t player);
// The same picture without the wait, into the logical page.
void draw_view_routes(Shell& s, int16_t player);

// The stops and leg distances of the route in slot start_route, in a box,
// with its text column at `xstart` (60 from the route desk, 12 from the fares).
void report_route(Shell& s, int16_t xstart);
// The same report in a box from `box_x` to `box_xsize` (draw_box's sizes).
void report_route_box(Shell& s, int16_t box_x, int16_t box_xsize, int16_t xstart);

// The stops, distances and fares of the route in slot `slot`, in the lower box.
void report_route_check(Shell& s, int16_t slot);

}  // namespace vx
