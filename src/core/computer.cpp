/*
 * Runs the computer airlines' decisions due on the current tick, and can strip their aircraft of
 * routes so that the next planning round lays new ones.
 */
#include "core/computer.h"

#include "core/computer_common.h"
#include "world/frontend.h"
#include "world/rules_cache.h"

namespace vx {

void run_computer_timetable(World& w)
{
    if (w.game_tick == kMonthlyDecisionTick) {
        computer_sellplane(w);
        if (w.month < 12) computer_buyplane(w);
        if (w.month == 1) computer_buyplane(w);  // January buys twice, December not at all
        if (w.month > 3) computer_buysite(w);
    }
    if (w.game_tick % kRoutePlanningPeriod == 0) {
        Frontend& ui = frontend_of(w);
        ui.show_busy_pointer(w);
        // Laid before the check, so a new route that does not pay is dropped in the same round.
        computer_setroute(w);
        computer_checkroute(w);
        ui.restore_pointer(w);
    }
}

void reset_computer_routes(World& w)
{
    for (int slot = 0; slot < kRouteSlots; ++slot)
        if (is_computer(w, w.route[slot].owner)) free_route(w, slot);
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        plane_struc& p = w.plane[slot];
        if (!is_computer(w, p.owner)) continue;
        // Zero marks the aircraft idle, which computer_setroute requires before laying a route.
        p.route = 0;
        note_aircraft_changed(w, slot);
    }
}

}  // namespace vx
