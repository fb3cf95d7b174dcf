// The fares of a route: typing, percentage changes, replicating, comparing.
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "core/fares.h"

namespace vx::test {
namespace {

// SetUp empties the whole route table, so a search in a test can find only the routes that test
// made.
struct Fares : ::testing::Test {
    std::unique_ptr<World> world = computer_world({});
    World& w = *world;
    void SetUp() override
    {
        for (route_struc& r : w.route) r = route_struc{};
    }
    // Stop k lies at (10 + k, 20), so two routes made with the same number of stops have equal
    // stops until a test changes them. Fares stay 0.
    route_struc& route(int slot, int owner, int stops)
    {
        route_struc& r = w.route[slot];
        r.owner = static_cast<int16_t>(owner);
        for (int k = 0; k < stops; ++k) r.stop[k] = RouteStop{static_cast<int16_t>(10 + k), 20};
        return r;
    }
};

TEST(FareTyping, DigitsBuildTheFareUpToTwentyThousand)
{
    // The first digit replaces the old fare, here 777, because typed starts at 0; typed then
    // carries the number so far: 2, 25, 250.
    int16_t fare = 777;
    uint16_t typed = 0;
    const struct {
        int digit;
        bool taken;
        int16_t fare;
    } steps[] = {{2, true, 2}, {5, true, 25}, {0, true, 250}};
    for (const auto& s : steps) {
        EXPECT_EQ(type_fare_digit(fare, typed, s.digit), s.taken);
        EXPECT_EQ(fare, s.fare);
    }
    typed = 0;  // the highlight moved
    type_fare_digit(fare, typed, 9);
    EXPECT_EQ(fare, 9);

    typed = 0;
    for (int d : {2, 0, 0, 0, 0}) ASSERT_TRUE(type_fare_digit(fare, typed, d));
    EXPECT_EQ(fare, 20000);
    // A further 0 would make 200000; the refused digit leaves the fare as it was.
    EXPECT_FALSE(type_fare_digit(fare, typed, 0));
    EXPECT_EQ(fare, 20000);

    // After 1999 only 0 or 1.
    typed = 1999;
    // 19992 is below 20000 and still refused. The 1 that follows gives 19991, so a refused digit
    // must leave kept at 1999.
    uint16_t kept = typed;
    EXPECT_FALSE(type_fare_digit(fare, kept, 2));
    EXPECT_TRUE(type_fare_digit(fare, kept, 1));
    EXPECT_EQ(fare, 19991);
    kept = 2000;
    EXPECT_FALSE(type_fare_digit(fare, kept, 1));
    EXPECT_FALSE(type_fare_digit(fare, kept, 10));
}

TEST(FareSteps, RaisedAndLoweredFaresStayWithinTheirLimits)
{
    // The change is cut to whole units: 10% of 7 is 0, so 7 stays. Raising stops at 20000 and
    // lowering at 1, but 0 and negative fares are left alone. 32767% of 19999 is over six million,
    // so the limit has to be applied before the result goes back into 16 bits.
    const struct {
        int16_t fare;
        int percent;
        int16_t up, down;
    } cases[] = {
        {1000, 50, 1500, 500}, {15000, 50, 20000, 7500}, {1000, 100, 2000, 1},
        {20000, 100, 20000, 1}, {1, 100, 2, 1},          {0, 50, 0, 0},
        {-40, 50, -40, -40},    {7, 10, 7, 7},           {19999, 32767, 20000, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(raised_fare(c.fare, c.percent), c.up) << c.fare << " +" << c.percent;
        EXPECT_EQ(lowered_fare(c.fare, c.percent), c.down) << c.fare << " -" << c.percent;
    }
}

TEST_F(Fares, UpAndLowerChangeTheCurrentRouteOnly)
{
    route_struc& r = route(3, 1, 2);
    route_struc& other = route(4, 1, 2);
    // The route has two stops, yet the 50 in slot 7 becomes 75: the change covers slots without a
    // stop too.
    r.price1 = {1000, 15000, 0, 0, 0, 0, 0, 50};
    other.price1[0] = 1000;
    w.w_step = 50;
    raise_route_fares(w, 3);
    EXPECT_EQ(r.price1, (std::array<int16_t, 8>{1500, 20000, 0, 0, 0, 0, 0, 75}));
    EXPECT_EQ(other.price1[0], 1000);
    w.w_step = 100;
    lower_route_fares(w, 3);
    EXPECT_EQ(r.price1, (std::array<int16_t, 8>{1, 1, 0, 0, 0, 0, 0, 1}));
    w.w_step = 0;
    r.price2[0] = 400;
    raise_route_fares(w, 3);
    lower_route_fares(w, 3);
    EXPECT_EQ(r.price2[0], 400);
}

TEST_F(Fares, AddAndSubChangeEveryRouteOfTheAirlineEmptyStopSlotsIncluded)
{
    route_struc& a = route(0, 1, 2);
    route_struc& b = route(250, 1, 0);  // no stops at all
    route_struc& theirs = route(7, 2, 2);
    a.price1 = {100, 200, 300, 400, 500, 600, 700, 800};  // slots 2-7 have no stop
    a.pricec[5] = 0;
    b.price2[6] = 1000;
    theirs.price1[0] = 100;
    w.w_step = 10;
    raise_airline_fares(w, 1);
    EXPECT_EQ(a.price1, (std::array<int16_t, 8>{110, 220, 330, 440, 550, 660, 770, 880}));
    EXPECT_EQ(a.pricec[5], 0);
    EXPECT_EQ(b.price2[6], 1100);
    EXPECT_EQ(theirs.price1[0], 100);
    lower_airline_fares(w, 1);
    // Raising and lowering by the same step do not cancel, as the cut is taken from the raised
    // fare.
    EXPECT_EQ(a.price1[0], 99);  // 110 - 11
    EXPECT_EQ(b.price2[6], 990);
}

TEST_F(Fares, TheFareStepComesRound)
{
    // The step runs from 1 to 100 and wraps at both ends.
    w.w_step = 100;
    step_fare_step(w, +1);
    EXPECT_EQ(w.w_step, 1);
    step_fare_step(w, -1);
    EXPECT_EQ(w.w_step, 100);
    step_fare_step(w, -1);
    EXPECT_EQ(w.w_step, 99);
    w.w_step = 500;  // from a loaded game
    step_fare_step(w, +1);
    EXPECT_EQ(w.w_step, 1);
}

TEST_F(Fares, ReplicateFillsTheSlotsWithAStop)
{
    route_struc& r = route(5, 1, 3);
    r.price1.fill(9);
    r.price2.fill(9);
    r.pricec.fill(9);
    replicate_fare(w, 5, 321);
    for (int k = 0; k < kRouteStops; ++k) {
        const int16_t want = k < 3 ? 321 : 9;
        EXPECT_EQ(r.price1[k], want) << k;
        EXPECT_EQ(r.price2[k], want) << k;
        EXPECT_EQ(r.pricec[k], want) << k;
    }
}

TEST_F(Fares, ThePriceCheckFindsRoutesOnTheSameStops)
{
    route(10, 1, 3);
    // The last argument is the slot after which the search starts, -1 for the whole table. The
    // route does not match itself.
    EXPECT_EQ(next_same_stops_route(w, 10, -1), -1);  // nothing to compare with

    route(2, 3, 3);
    route(10 + 5, 1, 3);
    route(30, 2, 2);                      // fewer stops
    route_struc& moved = route(40, 4, 3);  // the same sites in another order
    // Stops are compared slot by slot, so this swap is enough to make the routes differ.
    std::swap(moved.stop[0], moved.stop[1]);
    route_struc& freed = route(50, 0, 3);  // a free slot with the same stops
    (void)freed;
    // Feeding each result back in walks the matches: 2, then 15, passing over slot 10 itself, then
    // -1. Another airline's route in slot 2 counts as well as the airline's own in 15.
    EXPECT_EQ(next_same_stops_route(w, 10, -1), 2);
    EXPECT_EQ(next_same_stops_route(w, 10, 2), 15);
    EXPECT_EQ(next_same_stops_route(w, 10, 15), -1);
    EXPECT_EQ(next_same_stops_route(w, 10, 399), -1);
}

TEST_F(Fares, TheFirstRouteOfAnAirline)
{
    EXPECT_EQ(first_route_of(w, 1), -1);
    route(33, 1, 0);
    route(12, 2, 1);
    // Slot 12 comes earlier but belongs to airline 2; having no stops does not rule slot 33 out.
    EXPECT_EQ(first_route_of(w, 1), 33);
}

TEST_F(Fares, TheDialogOpensOnTheAircraftsRouteOnlyWhenItIsTheAirlinesOwn)
{
    // Airline 1 has slots 33 and 40, so 40 can only come from the aircraft's field and 33 from
    // falling back to the first route.
    route(12, 2, 2);
    route(33, 1, 2);
    route(40, 1, 2);
    plane_struc& p = w.plane[6];
    p.owner = 1;
    const struct {
        int16_t route;  // the aircraft's route field: slot + 1, 0 for none
        int opens;
    } cases[] = {
        {41, 40},   // its own route
        {13, 33},   // a slot another airline has made again since: the airline's first route instead
        {0, 33},    // no route
        {100, 33},  // a freed slot
        {401, 33},  // out of the table (a loaded game)
    };
    for (const auto& c : cases) {
        p.route = c.route;
        EXPECT_EQ(fare_route_of(w, 1, 6), c.opens) << c.route;
    }
    EXPECT_EQ(fare_route_of(w, 1, -1), 33);
    EXPECT_EQ(fare_route_of(w, 3, 6), -1);  // an airline without routes
}

}  // namespace
}  // namespace vx::test
