// The route desk's rules: browsing, making, editing, deleting routes and
// giving one to an aircraft.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "computer_fixture.h"
#include "world/rules_cache.h"
#include "core/routes.h"

namespace vx::test {
namespace {

struct RouteDesk : ::testing::Test {
    std::unique_ptr<World> world = computer_world({});
    World& w = *world;
    void SetUp() override
    {
        w.player_type = {kHuman, kComputer, kComputer, kComputer};
        for (route_struc& r : w.route) r = route_struc{};
    }
    void lay(int slot, int owner, std::initializer_list<RouteStop> stops)
    {
        route_struc& r = w.route[slot];
        r.owner = static_cast<int16_t>(owner);
        int k = 0;
        for (const RouteStop& s : stops) r.stop[k++] = s;
    }
};

TEST_F(RouteDesk, MakeTakesTheFirstFreeSlotAfterTheCurrentOne)
{
    lay(5, 2, {{10, 10}});
    lay(6, 1, {{10, 10}});
    w.start_route = 4;
    ASSERT_TRUE(make_route(w, 1));
    EXPECT_EQ(w.start_route, 7);
    EXPECT_EQ(w.route[7].owner, 1);

    // Every slot after 398 in use: the search wraps to slot 0.
    w.start_route = 398;
    lay(399, 3, {{1, 1}});
    ASSERT_TRUE(make_route(w, 1));
    EXPECT_EQ(w.start_route, 0);
    EXPECT_EQ(w.route[0].owner, 1);
}

TEST_F(RouteDesk, MakeOnAFullTableMakesNothing)
{
    for (int slot = 0; slot < kRouteSlots; ++slot) lay(slot, 1 + slot % 4, {{20, 20}});
    w.start_route = 17;
    EXPECT_FALSE(make_route(w, 1));
    EXPECT_EQ(w.start_route, 18);  // one slot further on
    for (int slot = 0; slot < kRouteSlots; ++slot) ASSERT_EQ(w.route[slot].owner, 1 + slot % 4) << slot;
    w.start_route = 399;
    EXPECT_FALSE(make_route(w, 2));
    EXPECT_EQ(w.start_route, 0);
}

TEST_F(RouteDesk, NextAndPreviousFreeTheAirlinesEmptiedRoutes)
{
    lay(3, 1, {{10, 10}, {20, 20}});
    lay(4, 1, {});                 // lost all its stops
    lay(5, 2, {});                 // another airline's: passed over, kept
    w.route[6].owner = 1;          // emptied, with fares still on it
    w.route[6].price1[0] = 77;
    lay(8, 1, {{30, 30}});

    w.start_route = 3;
    step_route(w, 1, +1);
    EXPECT_EQ(w.start_route, 8);
    EXPECT_EQ(w.route[4].owner, 0);
    EXPECT_EQ(w.route[5].owner, 2);
    EXPECT_EQ(w.route[6].owner, 0);
    EXPECT_EQ(w.route[6].price1[0], 77);  // freeing touches the owner only

    step_route(w, 1, +1);  // round the table back to slot 3
    EXPECT_EQ(w.start_route, 3);
    step_route(w, 1, -1);  // from 3 down, wrapping, to 8
    EXPECT_EQ(w.start_route, 8);
    step_route(w, 1, -1);
    EXPECT_EQ(w.start_route, 3);
}

TEST_F(RouteDesk, AnAirlineWithoutRoutesEndsOnSlotZeroOrOnAnotherAirlinesSlot)
{
    w.start_route = 10;
    step_route(w, 1, +1);
    EXPECT_EQ(w.start_route, 0);  // slot 11, reached again after a full turn, is free

    lay(11, 2, {{5, 5}});
    w.start_route = 10;
    step_route(w, 1, +1);
    EXPECT_EQ(w.start_route, 11);  // another airline's slot: stays on it
    w.start_route = 12;
    step_route(w, 1, -1);
    EXPECT_EQ(w.start_route, 11);
}

TEST_F(RouteDesk, RemovingAStopMovesTheLaterSitesDownAndLeavesTheFares)
{
    lay(9, 1, {{10, 11}, {20, 21}, {30, 31}, {40, 41}, {50, 51}});
    route_struc& r = w.route[9];
    for (int k = 0; k < kRouteStops; ++k) {
        r.price1[k] = static_cast<int16_t>(100 + k);
        r.price2[k] = static_cast<int16_t>(200 + k);
        r.pricec[k] = static_cast<int16_t>(300 + k);
    }
    const route_struc before = r;
    w.start_route = 9;
    set_route_stop(w, 2, 0, 0);
    EXPECT_EQ(r.stop[0], (RouteStop{10, 11}));
    EXPECT_EQ(r.stop[1], (RouteStop{20, 21}));
    EXPECT_EQ(r.stop[2], (RouteStop{40, 41}));
    EXPECT_EQ(r.stop[3], (RouteStop{50, 51}));
    for (int k = 4; k < kRouteStops; ++k) EXPECT_EQ(r.stop[k], RouteStop{}) << k;
    EXPECT_EQ(r.price1, before.price1);
    EXPECT_EQ(r.price2, before.price2);
    EXPECT_EQ(r.pricec, before.pricec);
    EXPECT_EQ(r.owner, 1);

    // Clearing the eighth stop only empties it; a site chosen for a stop is set in place.
    lay(9, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}});
    set_route_stop(w, 7, 0, 0);
    EXPECT_EQ(r.stop[6], (RouteStop{7, 7}));
    EXPECT_EQ(r.stop[7], RouteStop{});
    set_route_stop(w, 3, 90, 91);
    EXPECT_EQ(r.stop[3], (RouteStop{90, 91}));
    EXPECT_EQ(r.stop[4], (RouteStop{5, 5}));
}

TEST_F(RouteDesk, StopsAreFilledInOrder)
{
    lay(2, 1, {{10, 10}});
    EXPECT_TRUE(stop_editable(w.route[2], 0));
    EXPECT_TRUE(stop_editable(w.route[2], 1));
    EXPECT_FALSE(stop_editable(w.route[2], 2));
    EXPECT_FALSE(stop_editable(w.route[2], 8));
    EXPECT_FALSE(stop_editable(w.route[2], -1));
}

TEST_F(RouteDesk, ServiceSwitchesBetweenScheduledAndCharter)
{
    w.start_route = 4;
    toggle_route_service(w);
    EXPECT_EQ(w.route[4].service, 1);
    toggle_route_service(w);
    EXPECT_EQ(w.route[4].service, 0);
    w.route[4].service = 9;  // from a loaded game
    toggle_route_service(w);
    EXPECT_EQ(w.route[4].service, 0);
}

TEST_F(RouteDesk, DeleteKeepsTheServiceAndLeavesTheAircraftNamingTheSlot)
{
    lay(12, 1, {{10, 10}, {20, 20}});
    w.route[12].service = 1;
    w.route[12].pricec[1] = 5;
    w.plane[0].owner = 1;
    w.plane[0].route = 13;
    w.start_route = 12;
    delete_route(w);
    EXPECT_EQ(w.route[12].owner, 0);
    EXPECT_EQ(w.route[12].service, 1);
    EXPECT_EQ(w.route[12].stop[0], RouteStop{});
    EXPECT_EQ(w.route[12].pricec[1], 0);
    EXPECT_EQ(w.plane[0].route, 13);
}

TEST_F(RouteDesk, AssignHeadsForTheNearestStopTiesToTheEarlier)
{
    struct Case {
        int16_t x, y;
        int dest;
    } cases[] = {
        {10, 10, 0},   // at stop 0
        {31, 30, 2},   // one pixel from stop 2
        {40, 40, 3},   // exactly at stop 3
        {25, 25, 1},   // 5 pixels from stops 1 and 2: the earlier wins
        {200, 100, 0}, // stop 0 is 130 pixels away round the map edge, stop 3 160 straight across
    };
    lay(20, 0, {{10, 10}, {20, 20}, {30, 30}, {40, 40}});
    plane_struc& p = w.plane[7];
    p.owner = 1;
    for (const Case& c : cases) {
        p.xpos = c.x;
        p.ypos = c.y;
        p.route = 0;
        p.dest_code = 5;
        w.start_route = 20;
        ASSERT_TRUE(assign_route(w, 1, 7));
        EXPECT_EQ(p.route, 21);
        EXPECT_EQ(p.dest_code, c.dest) << c.x << "," << c.y;
        EXPECT_EQ(w.route[20].owner, 1);
    }
}

TEST_F(RouteDesk, AssignSkipsStopsWithAZeroCoordinate)
{
    // A stop with x or y 0 is no candidate, however near it lies.
    lay(20, 1, {{100, 100}, {50, 0}, {60, 60}});
    plane_struc& p = w.plane[3];
    p.owner = 1;
    p.xpos = 50;
    p.ypos = 2;
    w.start_route = 20;
    ASSERT_TRUE(assign_route(w, 1, 3));
    EXPECT_EQ(p.dest_code, 2);
}

TEST_F(RouteDesk, AssignRefusesAnotherAirlinesAircraftAndKeepsTheCountsRight)
{
    lay(20, 1, {{10, 10}, {20, 20}});
    w.plane[3].owner = 2;
    w.start_route = 20;
    EXPECT_FALSE(assign_route(w, 1, 3));
    EXPECT_EQ(w.plane[3].route, 0);
    EXPECT_FALSE(assign_route(w, 1, kPlaneSlots));

    w.plane[4].owner = 1;
    w.plane[4].route = 2;
    // The counts a cache keeps follow the assignment.
    auto cache = std::make_unique<RulesCache>();
    attach_cache(w, *cache);
    ASSERT_EQ(route_users(w, 2), 1);
    EXPECT_TRUE(assign_route(w, 1, 4));
    std::array<int, kRouteSlots + 1> kept{};
    for (int r = 0; r <= kRouteSlots; ++r) kept[r] = route_users(w, r);
    w.cache = nullptr;
    for (int r = 0; r <= kRouteSlots; ++r) ASSERT_EQ(kept[r], route_users(w, r)) << r;
    EXPECT_EQ(kept[2], 0);
    EXPECT_EQ(kept[21], 1);
    EXPECT_EQ(route_users_of(w, 1, 20), 1);
    EXPECT_EQ(route_users_of(w, 2, 20), 0);
}

}  // namespace
}  // namespace vx::test
