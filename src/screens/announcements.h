#pragma once
// The full-screen announcements of the month and year end: landing rights
// granted at a site, a change of the fuel price, a new aircraft type on the
// market. Each shows its picture with a box of text over it and plays its
// scene while it waits.
namespace vx {

struct Shell;

// Rights granted at site `siteno`: by the site's size the jungle strip, the
// runway or the departure hall, with the logos of every airline holding rights there.
void show_new_site(Shell& s, int siteno);
// The new fuel price beside the old one, over the oil field.
void show_fuel_price(Shell& s, int old_price);
// Aircraft type `num` with its speed, capacity, range and price, over the hangar; waits for a key.
void show_new_plane(Shell& s, int num);

}  // namespace vx
