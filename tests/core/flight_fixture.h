#pragma once
// A fresh game world and small helpers shared by the flight, journey and cargo tests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/new_game.h"
#include "world/world.h"

namespace vx::testing {

inline std::unique_ptr<World> fresh_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    return w;
}

inline int site_named(const World& w, const char* name)
{
    for (int i = 0; i < kSites; ++i)
        if (std::strcmp(w.site[i].name.data(), name) == 0) return i;
    ADD_FAILURE() << "no site " << name;
    return 0;
}

inline void set_stop(World& w, int route_slot, int k, int site)
{
    w.route[route_slot].stop[k].xpos = w.site[site].xpos;
    w.route[route_slot].stop[k].ypos = w.site[site].ypos;
}

inline void set_fares(World& w, int route_slot, int k, int first, int econ, int cargo)
{
    w.route[route_slot].price1[k] = static_cast<int16_t>(first);
    w.route[route_slot].price2[k] = static_cast<int16_t>(econ);
    w.route[route_slot].pricec[k] = static_cast<int16_t>(cargo);
}

inline void place_at(World& w, int slot, int site)
{
    w.plane[slot].xpos = w.site[site].xpos;
    w.plane[slot].ypos = w.site[site].ypos;
}

// A generator seed whose next draws satisfy `want`.
template <typename Pred>
uint32_t seed_where(Pred want)
{
    for (uint32_t seed = 1; seed < 5000000; ++seed) {
        Random r;
        r.seed(seed);
        if (want(r)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

// How many draws lie between two states of the generator (at most `limit`).
inline int draws_between(Random before, const Random& after, int limit = 16)
{
    for (int n = 0; n <= limit; ++n) {
        if (before.state == after.state) return n;
        before.draw();
    }
    return -1;
}

}  // namespace vx::testing
