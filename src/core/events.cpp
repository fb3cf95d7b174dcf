/*
 * Draws the month's random event, shows it through the frontend and requests a redraw.
 */
#include "core/events.h"

#include "world/frontend.h"

namespace vx {

void site_out(World& w)
{
    Frontend& ui = frontend_of(w);
    if (w.rng.mod(3) == 2) {
        // Any airline's slogan, even one switched off.
        const int airline = w.rng.mod(4) + 1;
        ui.show_advert(w, airline);
        w.redo_screen = 1;
        return;
    }
    const int s = w.rng.mod(kSites);
    // arrive() matches these coordinates against the stop reached and zeroes that leg's income.
    w.catch_sitex = w.site[s].xpos;
    w.catch_sitey = w.site[s].ypos;
    const auto kind = static_cast<Disruption>(w.rng.mod(4));
    ui.show_disruption(w, s, static_cast<int>(kind));
    w.redo_screen = 1;
}

}  // namespace vx
