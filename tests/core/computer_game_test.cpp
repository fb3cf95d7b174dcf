/*
 * Plays whole games with all four airlines run by the computer and checks that the seed alone
 * decides the outcome. Each game starts from a fresh World and is advanced tick by tick through
 * run_game. Two games with the same seed must then agree on the generator state, the airlines'
 * accounts, aircraft, routes and sites, while a game with another seed must end in a different
 * generator state.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "core/new_game.h"

namespace vx {
namespace {

std::unique_ptr<World> play_two_years(uint32_t seed)
{
    auto w = std::make_unique<World>();
    w->rng.seed(seed);
    init_world(*w);
    w->player_type = {2, 2, 2, 2};
    w->max_game_tick = kTicksTurbo;
    // Both parts must fail to end the loop, so an early month of 1948 plays on until October.
    while (w->year < 1948 || w->month < 10) {
        w->redo_screen = 0;
        run_game(*w);
    }
    return w;
}

void expect_same_planes(const World& a, const World& b)
{
    for (int i = 0; i < kPlaneSlots; ++i) {
        const plane_struc& p = a.plane[i];
        const plane_struc& q = b.plane[i];
        // One check per slot, free slots included: a failure names the slot but not the field, and
        // later slots are still compared.
        EXPECT_TRUE(p.owner == q.owner && p.xpos == q.xpos && p.ypos == q.ypos && p.place == q.place &&
                    p.speed == q.speed && p.type == q.type && p.year_made == q.year_made &&
                    p.first_class == q.first_class && p.econ_class == q.econ_class &&
                    p.cargo_class == q.cargo_class && p.act_first_class == q.act_first_class &&
                    p.act_econ_class == q.act_econ_class && p.act_cargo_class == q.act_cargo_class &&
                    p.flight_cost == q.flight_cost && p.last_service == q.last_service && p.route == q.route &&
                    p.dest_code == q.dest_code && p.worth == q.worth)
            << "aircraft slot " << i;
    }
}

void expect_same_routes_and_sites(const World& a, const World& b)
{
    for (int i = 0; i < kRouteSlots; ++i) {
        const route_struc& r = a.route[i];
        const route_struc& s = b.route[i];
        EXPECT_TRUE(r.owner == s.owner && r.service == s.service && r.stop == s.stop &&
                    r.price1 == s.price1 && r.price2 == s.price2 && r.pricec == s.pricec)
            << "route slot " << i;
    }
    for (int i = 0; i < kSites; ++i)
        EXPECT_TRUE(a.site[i].rights == b.site[i].rights && a.site[i].cargo_units == b.site[i].cargo_units)
            << "site " << i;
}

TEST(ComputerGame, TwoSeededYearsReplayIdentically)
{
    const auto a = play_two_years(7);
    const auto b = play_two_years(7);
    // A single draw more or less in one game would normally show here, even if the records agree.
    EXPECT_EQ(a->rng.state, b->rng.state);
    EXPECT_EQ(a->bank, b->bank);
    EXPECT_EQ(a->debt, b->debt);
    EXPECT_EQ(a->fuel_price, b->fuel_price);
    EXPECT_EQ(a->month_counter, b->month_counter);
    EXPECT_EQ(a->cur.exp_planebuys, b->cur.exp_planebuys);
    EXPECT_EQ(a->cur.exp_sites, b->cur.exp_sites);
    EXPECT_EQ(a->cur.exp_fuel, b->cur.exp_fuel);
    EXPECT_EQ(a->w_fullness, b->w_fullness);
    EXPECT_EQ(a->w_income, b->w_income);
    expect_same_planes(*a, *b);
    expect_same_routes_and_sites(*a, *b);

    // The computer airlines did play: they bought aircraft and sites and fly routes.
    int bought = 0, routes = 0, negotiated = 0;
    // The first kAirlines slots hold the starting aircraft, so counting begins after them.
    for (int i = kAirlines; i < kPlaneSlots; ++i) bought += a->plane[i].owner != 0;
    for (const route_struc& r : a->route) routes += r.owner != 0;
    // The counter stands at 1 until a site purchase raises it, the first one to 2.
    for (int i = 0; i < kAirlines; ++i) negotiated += a->month_counter[i] > 1;
    EXPECT_GT(bought, 0);
    EXPECT_GT(routes, 0);
    EXPECT_GT(negotiated, 0);

    // Another seed plays another game.
    const auto c = play_two_years(8);
    // This would fail if setting up the game discarded the seed, which the equal games above could
    // not reveal.
    EXPECT_NE(a->rng.state, c->rng.state);
}

}  // namespace
}  // namespace vx
