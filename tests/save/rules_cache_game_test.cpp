// A world with the rules' caches attached plays exactly as one without: the
// planned flights, the remembered legs and circuits, the route-user counts
// and the site index change no result.
#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "core/new_game.h"
#include "save/checksum.h"
#include "save/save_image.h"
#include "world/rules_cache.h"

namespace vx {
namespace {

struct Game {
    uint32_t seed;
    uint32_t ticks_per_month;
    std::array<int16_t, kAirlines> players;
    int months;
};

std::unique_ptr<World> new_game(const Game& g)
{
    auto w = std::make_unique<World>();
    w->rng.seed(g.seed);
    init_world(*w);
    w->player_type = g.players;
    w->max_game_tick = g.ticks_per_month;
    return w;
}

uint64_t checksum(const World& w)
{
    static SaveImage image;
    write_save_image(w, image);
    return fnv1a64(image);
}

// Everything a later rule or the saved game can see.
void expect_same(const World& a, const World& b)
{
    EXPECT_EQ(checksum(a), checksum(b));
    EXPECT_EQ(a.rng.state, b.rng.state);
    EXPECT_EQ(a.game_tick, b.game_tick);
    EXPECT_EQ(a.speed_tick, b.speed_tick);
    EXPECT_EQ(a.distancel, b.distancel);
    EXPECT_EQ(a.distance_direction, b.distance_direction);
    EXPECT_EQ(a.near_, b.near_);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.redo_screen, b.redo_screen);
    EXPECT_EQ(a.game_finished, b.game_finished);
}

// `fresh` has no cache, `cached` has one attached; both play month by month
// as the simulator does, and are compared at every month end.
void play_both_ways(World& fresh, World& cached, int months)
{
    ASSERT_EQ(fresh.cache, nullptr);
    ASSERT_NE(cached.cache, nullptr);
    for (int m = 0; m < months && !fresh.game_finished; ++m) {
        SCOPED_TRACE(m);
        run_headless_month(fresh);
        run_headless_month(cached);
        expect_same(fresh, cached);
    }
}

TEST(RulesCache, AGameWithTheCachesPlaysAsOneWithout)
{
    const Game games[] = {
        {11, kTicksTurbo, {2, 2, 2, 2}, 36},
        {12, kTicksTurbo, {2, 0, 2, 2}, 30},
        {13, kTicksFast, {2, 2, 2, 2}, 14},
        {14, kTicksNormal, {1, 2, 2, 2}, 6},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.seed);
        auto fresh = new_game(g);
        auto cached = new_game(g);
        auto cache = std::make_unique<RulesCache>();
        attach_cache(*cached, *cache);
        play_both_ways(*fresh, *cached, g.months);
    }
}

// A human airline runs out of money on an arrival and is shut down: its
// other aircraft stops flying halfway through its leg, and the computer
// airlines' routes to the sites it held face one competitor fewer at the
// route checks later in the month.
TEST(RulesCache, AnAirlineShutDownInTheMiddleOfAMonth)
{
    const Game g{15, kTicksTurbo, {1, 1, 2, 2}, 18};  // another human keeps the game going
    auto fresh = new_game(g);
    World& w = *fresh;
    for (int m = 0; m < g.months; ++m) run_headless_month(w);  // the computer airlines fly routes by now
    ASSERT_EQ(w.player_type[0], 1);
    const int route = kRouteSlots - 1;
    w.route[route] = route_struc{};
    w.route[route].owner = 1;
    w.route[route].stop[0].xpos = w.site[0].xpos;  // Miami
    w.route[route].stop[0].ypos = w.site[0].ypos;
    w.route[route].stop[1].xpos = w.site[1].xpos;  // New Orleans
    w.route[route].stop[1].ypos = w.site[1].ypos;
    w.site[1].rights[0] = 1;
    w.plane[0].owner = 1;
    w.plane[0].type = 0;
    w.plane[0].speed = 180;
    w.plane[0].place = kPlaceIdle;
    w.plane[0].route = route + 1;
    w.plane[0].dest_code = 1;
    w.plane[0].xpos = w.site[0].xpos;
    w.plane[0].ypos = w.site[0].ypos;
    w.plane[kPlaneSlots - 1] = w.plane[0];
    w.plane[kPlaneSlots - 1].dest_code = 0;
    w.plane[kPlaneSlots - 1].xpos = static_cast<int16_t>(w.site[0].xpos - 5);  // halfway when the bank calls
    w.plane[kPlaneSlots - 1].ypos = static_cast<int16_t>(w.site[0].ypos - 5);
    w.plane[0].flight_cost = 1000000;
    w.bank[0] = 0;
    w.debt[0] = 500000000;
    w.troubles[0] = 3;
    // Computer routes through the sites airline 1 holds, to be checked after it is gone.
    int computer_routes_at_miami = 0;
    for (const route_struc& r : w.route)
        if (r.owner >= 3 && r.stop[0].xpos == w.site[0].xpos && r.stop[0].ypos == w.site[0].ypos) ++computer_routes_at_miami;
    ASSERT_GT(computer_routes_at_miami, 0);
    auto cached = std::make_unique<World>(w);
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*cached, *cache);  // after the records were written by hand

    play_both_ways(*fresh, *cached, 2);
    EXPECT_EQ(cached->game_finished, 0);
    EXPECT_EQ(cached->player_type[0], 0);
    EXPECT_EQ(cached->plane[kPlaneSlots - 1].route, 0);
    EXPECT_NE(cached->plane[kPlaneSlots - 1].xpos, w.site[0].xpos);
}

}  // namespace
}  // namespace vx
