// A world with the rules' caches attached plays exactly as one without: the
// planned flights, the remembered legs and circuits, the route-user counts
// and the site index change no result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/clock.h"
#include "core/computer.h"
#include "core/flight.h"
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


// The computer airlines sell their old aircraft and buy new ones on tick 7 of
// the month, and a slot sold in flight is the first the purchase finds free:
// the new aircraft stands at its home base, however far the old one had
// flown since its flight was last caught up.
TEST(RulesCache, AnAircraftSoldInFlightAndItsSlotBoughtOnTheTimetablesTick)
{
    const Game g{11, kTicksTurbo, {2, 2, 2, 2}, 30};
    auto fresh = new_game(g);
    World& w = *fresh;
    for (int m = 0; m < g.months; ++m) run_headless_month(w);
    // The lowest slot at or after the unsellable ones flying a long leg, while every slot before it is owned.
    int slot = -1;
    for (int s = 4; s < kPlaneSlots && w.plane[s].owner != 0; ++s) {
        const plane_struc& p = w.plane[s];
        if (p.place < 2 || p.route == 0) continue;
        const RouteStop to = w.route[p.route - 1].stop[p.dest_code];
        if (std::abs(to.xpos - p.xpos) + std::abs(to.ypos - p.ypos) > 40) {
            slot = s;
            break;
        }
    }
    ASSERT_GE(slot, 0);
    w.plane[slot].year_made = static_cast<int16_t>(w.year - 12);  // old enough to be sold
    auto cached = std::make_unique<World>(w);
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*cached, *cache);

    // The month up to the timetable's tick, flown with the flights planned.
    for (World* each : {fresh.get(), cached.get()})
        while (each->game_tick <= kMonthlyDecisionTick) run_game(*each);
    catch_up_flights(*cached);
    expect_same(*fresh, *cached);
    ASSERT_NE(fresh->plane[slot].owner, 0);
    ASSERT_EQ(fresh->plane[slot].year_made, fresh->year);  // sold, and the slot bought anew
    play_both_ways(*fresh, *cached, 2);
}

// A saved game may hold any wage, advertising or reliability figure. Far
// outside what play reaches, a leg's load factor no longer grows with its
// draw (the terms and the draw wrap), and the route check must draw each
// remembered circuit as the rule does.
TEST(RulesCache, ExtremeAirlineTermsFromASavedGame)
{
    const Game g{12, kTicksTurbo, {2, 2, 2, 2}, 24};
    auto start = new_game(g);
    for (int m = 0; m < g.months; ++m) run_headless_month(*start);
    const auto patched = [&](std::size_t at, int32_t value) {
        SaveImage image;
        write_save_image(*start, image);
        for (int a = 0; a < kAirlines; ++a)
            for (int b = 0; b < 4; ++b)
                image[at + 4 * static_cast<std::size_t>(a) + static_cast<std::size_t>(b)] =
                    static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * b));
        return image;
    };
    const struct {
        std::size_t at;
        int32_t value;
    } cases[] = {{save_layout::reliabilty, INT32_MIN}, {save_layout::reliabilty, INT32_MAX},
                 {save_layout::ad_level, INT32_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.at << " value " << c.value);
        const SaveImage image = patched(c.at, c.value);
        auto fresh = std::make_unique<World>(*start);
        auto cached = std::make_unique<World>(*start);
        auto cache = std::make_unique<RulesCache>();
        attach_cache(*cached, *cache);
        ASSERT_TRUE(load_save_image(*fresh, image).ok());
        ASSERT_TRUE(load_save_image(*cached, image).ok());
        EXPECT_EQ(fresh->reliabilty[0], c.at == save_layout::reliabilty ? c.value : start->reliabilty[0]);
        play_both_ways(*fresh, *cached, 3);
    }
}

}  // namespace
}  // namespace vx
