#pragma once
// Small helpers shared by the computer airlines' routines.
#include "core/routes.h"
#include "world/world.h"

namespace vx {


// Whether `airline` (an owner field, 0 for a free slot) is run by the computer.
inline bool is_computer(const World& w, int airline)
{
    return airline >= 1 && airline <= kAirlines && w.player_type[airline_index(airline)] == kComputer;
}

// Frees route slot `slot`; `delete_route` works on `start_route`, which the
// route dialog keeps between uses, so it is borrowed and given back.
inline void free_route(World& w, int slot)
{
    const int16_t keep = w.start_route;
    w.start_route = static_cast<int16_t>(slot);
    delete_route(w);
    w.start_route = keep;
}

}  // namespace vx
