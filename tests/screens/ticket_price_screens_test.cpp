// The ticket-price dialog played with scripted input.
#include <gtest/gtest.h>

#include "core/circuit.h"
#include "core/computer.h"
#include "core/flight.h"
#include "save/save_image.h"
#include "screens/fares.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

struct TicketScreens : ::testing::Test {
    Harness h;
    World& w = h.w;
    void SetUp() override
    {
        h.prepare();
        for (route_struc& r : w.route) r = route_struc{};
        w.player = 1;
        w.plane_in_view = 0;
        w.plane[0].route = 0;
        w.w_step = 10;
    }
    route_struc& lay(int slot, int owner, int stops)
    {
        route_struc& r = w.route[slot];
        r.owner = static_cast<int16_t>(owner);
        for (int k = 0; k < stops; ++k) r.stop[k] = RouteStop{w.site[k].xpos, w.site[k].ypos};
        return r;
    }
};

TEST_F(TicketScreens, TypedDigitsReplaceThenAppend)
{
    route_struc& r = lay(6, 1, 2);
    r.price1[0] = 777;
    ASSERT_TRUE(h.run("key 2\nkey 5\nkey 0\nshot fares\nenter\nkey 9\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(w.start_route, 6);
    EXPECT_EQ(r.price1[0], 250);
    EXPECT_EQ(r.price2[0], 9);  // the highlight moved: 9, not 2509
    ASSERT_TRUE(h.run("key 2\nkey 0\nkey 0\nkey 0\nkey 0\nkey 7\nkey space\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.price1[0], 20000);
}

TEST_F(TicketScreens, TheTypedNumberCarriesOverToTheNextRoute)
{
    route_struc& a = lay(3, 1, 2);
    route_struc& b = lay(8, 1, 3);
    ASSERT_TRUE(h.run("key 2\nkey 5\nkey +\nkey 0\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(a.price1[0], 25);
    EXPECT_EQ(b.price1[0], 250);
    EXPECT_EQ(w.start_route, 8);
}

TEST_F(TicketScreens, UpToTheCapAndLowerToOne)
{
    route_struc& r = lay(4, 1, 2);
    r.price1 = {1000, 15000, 0, 0, 0, 0, 0, 3};
    r.price2[0] = 800;
    w.w_step = 50;
    ASSERT_TRUE(h.run("key u\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.price1, (std::array<int16_t, 8>{1500, 20000, 0, 0, 0, 0, 0, 4}));
    EXPECT_EQ(r.price2[0], 1200);
    w.w_step = 100;
    // Lower by its bar range (x 152-199).
    ASSERT_TRUE(h.run("click 170 14\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.price1, (std::array<int16_t, 8>{1, 1, 0, 0, 0, 0, 0, 1}));
}

TEST_F(TicketScreens, TheFareStepWrapsAndAddReachesEveryRoute)
{
    route_struc& a = lay(4, 1, 2);
    route_struc& b = lay(300, 1, 0);
    route_struc& theirs = lay(5, 2, 2);
    a.pricec[7] = 100;  // a slot without a stop
    b.price2[3] = 200;
    theirs.price1[0] = 100;
    w.w_step = 100;
    // i: 100 -> 1; d: 1 -> 100; d: 99; i: 100; then Add by a click on its word.
    ASSERT_TRUE(h.run("key i\nkey d\nkey d\nkey i\nclick 270 106\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(w.w_step, 100);
    EXPECT_EQ(a.pricec[7], 200);
    EXPECT_EQ(b.price2[3], 400);
    EXPECT_EQ(theirs.price1[0], 100);
    // Sub by a click on its word.
    ASSERT_TRUE(h.run("click 300 106\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(a.pricec[7], 1);
}

TEST_F(TicketScreens, ReplicateAndClicksOnTheFareRows)
{
    route_struc& r = lay(4, 1, 3);
    r.price1.fill(5);
    r.price2.fill(5);
    r.pricec.fill(5);
    // A click on row 1, economy (x 210-251), types 42 there; Replicate by a click on its words.
    ASSERT_TRUE(h.run("click 220 50\nkey 4\nkey 2\nclick 200 120\nkey o\n", [&] { set_ticket_price(h.s); }));
    for (int k = 0; k < kRouteStops; ++k) {
        const int16_t want = k < 3 ? 42 : 5;
        EXPECT_EQ(r.price1[k], want) << k;
        EXPECT_EQ(r.price2[k], want) << k;
        EXPECT_EQ(r.pricec[k], want) << k;
    }
    // A click on the row of an empty stop keeps the row; the column still moves.
    ASSERT_TRUE(h.run("click 260 90\nkey 7\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.pricec[0], 7);
}

TEST_F(TicketScreens, CursorKeysMoveOnlyWithNumLockOff)
{
    route_struc& r = lay(4, 1, 2);
    ASSERT_TRUE(h.run("down\nright\nkey 3\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.price2[1], 3);
    h.platform.set_num_lock(true);
    ASSERT_TRUE(h.run("down\nright\nkey 4\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.price1[0], 4);
}

TEST_F(TicketScreens, ThePriceCheckShowsRoutesOnTheSameStops)
{
    lay(4, 1, 3);
    lay(9, 3, 3).price1[0] = 640;
    // The comparison's box covers the lower half below the route's own box; without a
    // comparison that part shows the fare guide of the highlighted leg, as it does here.
    ASSERT_TRUE(h.run("key o\n", [&] { set_ticket_price(h.s); }));
    std::vector<uint8_t> guide;
    for (int y = 120; y < 190; ++y)
        for (int x = 0; x < 320; ++x) guide.push_back(h.shown(x, y));
    const auto lower_box_shown = [&] {
        std::size_t i = 0;
        bool differs = false;
        for (int y = 120; y < 190; ++y)
            for (int x = 0; x < 320; ++x) differs = differs || h.shown(x, y) != guide[i++];
        return differs;
    };
    ASSERT_TRUE(h.run("key p\nshot check\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_TRUE(lower_box_shown());
    // p finds slot 9, the next p none: the comparison goes off; the next p starts again from slot 0.
    ASSERT_TRUE(h.run("key p\nkey p\nshot nocheck\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_FALSE(lower_box_shown());
    ASSERT_TRUE(h.run("key p\nkey p\nkey p\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_TRUE(lower_box_shown());
    // Nothing on the same stops: p shows nothing.
    w.route[9] = route_struc{};
    ASSERT_TRUE(h.run("key p\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_FALSE(lower_box_shown());
}

TEST_F(TicketScreens, TheAircraftsRouteIsPricedOnlyWhenItIsTheAirlinesOwn)
{
    // The aircraft in view names slot 12, which another airline has made again.
    route_struc& theirs = lay(12, 2, 2);
    theirs.price1[0] = 300;
    const route_struc before = theirs;
    route_struc& own = lay(33, 1, 2);
    w.plane[0].route = 13;
    ASSERT_TRUE(h.run("key 5\nkey u\nkey r\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(w.start_route, 33);
    EXPECT_EQ(own.price1, (std::array<int16_t, 8>{5, 5, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(theirs.price1, before.price1);
    EXPECT_EQ(theirs.price2, before.price2);
    EXPECT_EQ(theirs.pricec, before.pricec);
    // Without a route of its own the dialog closes at once.
    own = route_struc{};
    ASSERT_TRUE(h.run("key 7\nkey r\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(w.start_route, 0);
    EXPECT_EQ(theirs.price1, before.price1);
}

TEST_F(TicketScreens, NoRouteOrNoFirstStopClosesAtOnce)
{
    ASSERT_TRUE(h.run("", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(w.start_route, 0);
    w.route[12].owner = 1;  // made, not laid yet
    ASSERT_TRUE(h.run("", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(w.start_route, 12);
}

TEST_F(TicketScreens, AnotherAirlinesFaresAreOnlyShown)
{
    w.player_type[0] = kComputer;
    route_struc& r = lay(4, 1, 2);
    r.price1[1] = 60;
    ASSERT_TRUE(h.run("enter\ndown\nkey 5\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.price1, (std::array<int16_t, 8>{0, 60, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.price2[1], 0);
}

// ---- the fare guide ----

struct GameState {
    SaveImage image{};
    uint32_t rng = 0;
    bool operator==(const GameState&) const = default;
};

GameState state_of(const World& w)
{
    GameState g;
    write_save_image(w, g.image);
    g.rng = w.rng.state;
    return g;
}

TEST_F(TicketScreens, TheGuideLeavesTheGameAsItWas)
{
    route_struc& r = lay(6, 1, 3);
    r.price1 = {150, 90, 60, 0, 0, 0, 0, 0};
    r.price2 = {120, 80, 50, 0, 0, 0, 0, 0};
    w.plane[0].route = 7;  // the aircraft in view flies it
    w.rng.seed(12345);
    // The figures come from copies: the game's records and generator stay as they were.
    const GameState before = state_of(w);
    for (int row = 0; row < kRouteStops; ++row) (void)fare_guide_of(w, 6, row);
    EXPECT_EQ(state_of(w), before);
    // The dialog, every row highlighted in turn (each redraw prices a leg and a circuit): the game
    // ends as the dialog alone leaves it, with the route it showed as start_route.
    auto expected = std::make_unique<World>(w);
    expected->start_route = 6;
    ASSERT_TRUE(h.run("enter\nenter\nenter\ndown\ndown\nup\nkey c\nkey o\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(state_of(w), state_of(*expected));
}

TEST_F(TicketScreens, TheGuidePricesTheHighlightedLegAsTheRulesDo)
{
    route_struc& r = lay(6, 1, 2);
    w.plane[0].route = 7;
    w.plane[0].place = kPlaceIdle;
    w.comfort[0] = 3;
    w.site[0].rights[0] = w.site[1].rights[0] = 1;  // rights at both stops: the leg carries passengers
    const plane_struc& p = w.plane[0];
    // The leg priced at the fares the guide gives for it.
    const FareGuide first_look = fare_guide_of(w, 6, 0);
    r.price1[0] = first_look.computer.first;
    r.price2[0] = first_look.computer.econ;
    r.pricec[0] = first_look.computer.cargo;
    const FareGuide g = fare_guide_of(w, 6, 0);
    ASSERT_TRUE(g.leg);
    ASSERT_EQ(g.plane, 0);
    ASSERT_TRUE(g.priced);
    // The leg from stop 1 to stop 2, in miles as the map measures it.
    EXPECT_EQ(g.distance, measure_site_distance(w, r.stop[0].xpos, r.stop[0].ypos, r.stop[1].xpos, r.stop[1].ypos).miles);
    EXPECT_GT(g.distance, 0);
    // The computer airlines' fares: fuel x distance / 10 shared over the seats (x5, x4, x3), services on top.
    const int passengers = w.planetable[p.type].passengers;
    const int64_t d = g.distance < 100 ? 100 : g.distance;
    int64_t first = (d / 10) * w.fuel_price * 5 / passengers;
    first += first * 3 / 100;
    EXPECT_EQ(g.computer.first, first);
    EXPECT_EQ(g.computer.econ, computer_leg_fares(w, g.distance, passengers, 3).econ);
    // One circuit, priced from a copy exactly as the income report prices it.
    auto copy = std::make_unique<World>(w);
    copy->cache = nullptr;
    copy->frontend = nullptr;
    const CircuitTotals t = project_circuit(*copy, 0);
    EXPECT_EQ(g.circuit_income, t.income);
    EXPECT_EQ(g.circuit_cost, t.cost);
    // At those fares the leg carries passengers; the way back, at fares of 0, earns nothing.
    EXPECT_GT(g.leg_income, 0);
    EXPECT_GT(g.leg_full, 0);
    const FareGuide back = fare_guide_of(w, 6, 1);
    EXPECT_EQ(back.leg_income, 0);
    EXPECT_EQ(g.leg_income + back.leg_income, g.circuit_income);
}

TEST_F(TicketScreens, TheGuideFollowsTheFaresAsTheyAreTyped)
{
    route_struc& r = lay(6, 1, 2);
    w.plane[0].route = 7;
    w.site[0].rights[0] = w.site[1].rights[0] = 1;
    const FareGuide nothing = fare_guide_of(w, 6, 0);
    EXPECT_EQ(nothing.leg_income, 0);  // fares of 0 earn nothing
    // Typing a fare, the next redraw prices it.
    ASSERT_FALSE(h.run("enter\nkey 2\nkey 0\nkey 0\n", [&] { set_ticket_price(h.s); }));
    EXPECT_EQ(r.price2[0], 200);
    EXPECT_GT(fare_guide_of(w, 6, 0).leg_income, 0);
    // Rows without a leg, or an airline without aircraft, say so rather than guess.
    EXPECT_FALSE(fare_guide_of(w, 6, 5).leg);
    for (plane_struc& q : w.plane)
        if (q.owner == 1) q.owner = 2;
    const FareGuide none = fare_guide_of(w, 6, 0);
    EXPECT_TRUE(none.leg);
    EXPECT_EQ(none.plane, -1);
}

}  // namespace
}  // namespace vx::test
