// The headless month runner plays exactly as run_game does tick by tick.
#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "core/new_game.h"
#include "save/checksum.h"
#include "save/save_image.h"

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

void play_both_ways(World& by_ticks, World& by_months, int months)
{
    for (int m = 0; m < months && !by_ticks.game_finished; ++m) {
        SCOPED_TRACE(m);
        const int16_t month = by_ticks.month;
        do {
            by_ticks.redo_screen = 0;
            run_game(by_ticks);
        } while (!by_ticks.game_finished && by_ticks.month == month);
        run_headless_month(by_months);
        expect_same(by_ticks, by_months);
    }
}

TEST(HeadlessMonth, PlaysAsTheTicksOneByOne)
{
    const Game games[] = {
        {11, kTicksTurbo, {2, 2, 2, 2}, 36},
        {12, kTicksTurbo, {2, 0, 2, 2}, 30},
        {13, kTicksFast, {2, 2, 2, 2}, 14},
        {14, kTicksNormal, {1, 2, 2, 2}, 6},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.seed);
        auto by_ticks = new_game(g);
        auto by_months = new_game(g);
        play_both_ways(*by_ticks, *by_months, g.months);
    }
}

// A human airline runs out of money on an arrival and is shut down: its
// other aircraft stops flying halfway through its leg, and the computer
// airlines' routes to the sites it held face one competitor fewer at the
// route checks later in the month.
TEST(HeadlessMonth, AnAirlineShutDownInTheMiddleOfAMonth)
{
    const Game g{15, kTicksTurbo, {1, 1, 2, 2}, 18};  // another human keeps the game going
    auto by_ticks = new_game(g);
    World& w = *by_ticks;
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
    auto by_months = std::make_unique<World>(w);

    play_both_ways(*by_ticks, *by_months, 2);
    EXPECT_EQ(by_months->game_finished, 0);
    EXPECT_EQ(by_months->player_type[0], 0);
    EXPECT_EQ(by_months->plane[kPlaneSlots - 1].route, 0);
    EXPECT_NE(by_months->plane[kPlaneSlots - 1].xpos, w.site[0].xpos);
}

// The same seed gives the same game: two years of four computer airlines
// played twice end in saved-game images equal byte for byte.
TEST(Determinism, TwoSeededYearsPlayedTwiceGiveTheSameImage)
{
    const Game g{2024, kTicksNormal, {2, 2, 2, 2}, 24};
    auto first = new_game(g);
    auto second = new_game(g);
    for (int m = 0; m < g.months; ++m) {
        run_headless_month(*first);
        run_headless_month(*second);
    }
    ASSERT_EQ(first->year, 1948);
    auto a = std::make_unique<SaveImage>();
    auto b = std::make_unique<SaveImage>();
    write_save_image(*first, *a);
    write_save_image(*second, *b);
    EXPECT_TRUE(*a == *b);
    EXPECT_EQ(first->rng.state, second->rng.state);
    // And the two years did something: aircraft bought and fares earned in 1947.
    int fleet = 0;
    for (const plane_struc& p : first->plane) fleet += p.owner != 0;
    EXPECT_GT(fleet, 4);
    for (int airline = 0; airline < kAirlines; ++airline) EXPECT_GT(first->last.inc_econ[airline], 0) << airline;
}

}  // namespace
}  // namespace vx
