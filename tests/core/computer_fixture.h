#pragma once
// A fresh world for the computer-airline tests: a new game in October 1946
// with every airline switched off except the computer airlines asked for.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "core/new_game.h"
#include "world/random.h"
#include "world/world.h"

namespace vx::test {

inline std::unique_ptr<World> computer_world(std::initializer_list<int> computer_airlines)
{
    auto w = std::make_unique<World>();
    init_world(*w);
    w->player_type = {0, 0, 0, 0};
    for (int airline : computer_airlines) w->player_type[airline_index(airline)] = 2;
    return w;
}

// The seed of a generator whose next draws satisfy `want`.
template <typename Pred>
uint32_t find_seed(Pred want)
{
    for (uint32_t seed = 1; seed < 1000000; ++seed) {
        Random r;
        r.seed(seed);
        if (want(r)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// The generator state after `n` more draws.
inline uint32_t state_after(Random r, int n)
{
    for (int i = 0; i < n; ++i) r.draw();
    return r.state;
}

inline int owned_planes(const World& w, int airline)
{
    int n = 0;
    for (const plane_struc& p : w.plane) n += p.owner == airline;
    return n;
}

// Landing rights held (value 1) by `airline` at each of the sites.
inline void grant(World& w, int airline, std::initializer_list<int> sites)
{
    for (int s : sites) w.site[s].rights[airline_index(airline)] = 1;
}

}  // namespace vx::test
