/*
 * Prices a round trip by moving the aircraft record itself from stop to stop and reading each
 * leg's results from the world's w_ fields. has_projected_circuit must hold before
 * project_circuit, which indexes the route table unchecked. The position is put back, but count
 * and old_dest_code keep their new values.
 */
#include "core/circuit.h"

#include "core/journey.h"
#include "world/money.h"

namespace vx {

namespace {

bool stop_empty(const route_struc& r, int k) { return r.stop[k].xpos == 0 && r.stop[k].ypos == 0; }

}  // namespace

int circuit_legs(const route_struc& r)
{
    // Stop 0 is never tested, so the result is at least 1; stops 0 to 2 in use give 3.
    int legs = 1;
    while (legs < kRouteStops && !stop_empty(r, legs)) ++legs;
    return legs;
}

bool has_projected_circuit(const World& w, int slot)
{
    const plane_struc& p = w.plane[slot];
    // Route numbers count from 1; the range test must precede the lookup below.
    if (p.place == kPlaceInService || p.route < 1 || p.route > kRouteSlots) return false;
    return w.route[p.route - 1].service == 0;
}

CircuitTotals project_circuit(World& w, int slot)
{
    CircuitTotals t;
    plane_struc& p = w.plane[slot];
    const route_struc& r = w.route[p.route - 1];
    const int16_t keep_x = p.xpos, keep_y = p.ypos;
    w.count = static_cast<int16_t>(slot);
    p.xpos = r.stop[0].xpos;
    p.ypos = r.stop[0].ypos;
    const int legs = circuit_legs(r);
    for (int k = 0; k < legs; ++k) {
        w.old_dest_code = static_cast<uint8_t>(k);
        const RouteStop to = r.stop[circuit_leg_target(legs, k)];
        set_journey_value(w, slot, to.xpos, to.ypos, 0);
        // Truncated leg by leg: 255 at fullness 50 adds 127.
        t.income = wrap32(static_cast<i64>(t.income) + static_cast<i64>(w.w_income) * w.w_fullness / 100);
        t.cost = wrap32(static_cast<i64>(t.cost) + w.w_cost);
        t.fullness = wrap32(static_cast<i64>(t.fullness) + w.w_fullness);
        t.cargo_income = wrap32(static_cast<i64>(t.cargo_income) + w.w_cargo_income);
        t.cargo_size = wrap32(static_cast<i64>(t.cargo_size) + w.w_cargo_size);
        ++t.legs;
        if (k + 1 < legs) {
            p.xpos = to.xpos;
            p.ypos = to.ypos;
        }
    }
    p.xpos = keep_x;
    p.ypos = keep_y;
    return t;
}

}  // namespace vx
