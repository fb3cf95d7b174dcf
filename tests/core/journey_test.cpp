#include <gtest/gtest.h>

#include "core/journey.h"
#include "world/rules_cache.h"
#include "world/site_index.h"
#include "flight_fixture.h"

namespace vx {
namespace {

using testing::draws_between;
using testing::fresh_world;
using testing::place_at;
using testing::seed_where;
using testing::set_fares;
using testing::set_stop;
using testing::site_named;

// The new game's DC-3 of airline 1 (21 seats, plan 0/80/20, 180 mph) at Miami
// (Large, rights of all four airlines), on route slot 0 from Miami to New
// Orleans (Medium, rights of airline 1 only), October 1946, fuel 10, comfort 0,
// wages at the limit, advertising level 0, reliability 0, fares 0/50/20.
class Journey : public ::testing::Test {
protected:
    void SetUp() override
    {
        miami = site_named(*w, "Miami");
        new_orleans = site_named(*w, "New Orleans");
        washington = site_named(*w, "Washington");
        w->site[new_orleans].rights = {1, 0, 0, 0};
        w->site[washington].rights = {1, 0, 0, 0};
        w->route[0].owner = 1;
        set_stop(*w, 0, 0, miami);
        set_stop(*w, 0, 1, new_orleans);
        set_fares(*w, 0, 0, 0, 50, 20);
        w->plane[0].route = 1;
        w->old_dest_code = 0;
        draw(0);
    }

    // The next random draw modulo 10 becomes `d`.
    void draw(int d)
    {
        w->rng.seed(seed_where([d](Random& r) { return r.mod(10) == d; }));
    }

    void fly_to_site(int site, int update = 1)
    {
        set_journey_value(*w, 0, w->site[site].xpos, w->site[site].ypos, update);
    }

    std::unique_ptr<World> w = fresh_world();
    int miami = 0, new_orleans = 0, washington = 0;
};

TEST_F(Journey, Dc3FromMiamiToNewOrleans)
{
    for (int d : {0, 7}) {
        SCOPED_TRACE(d);
        draw(d);
        fly_to_site(new_orleans);
        EXPECT_EQ(w->distancel, 570);
        // age 10: -1; Large and Medium: +40; three rivals at Miami: -3;
        // income between one and two times the cost: +29; advertising 0: -3.
        EXPECT_EQ(w->w_fullness, 62 + d);
        EXPECT_EQ(w->w_income, 900);
        // No short-hop doubling (range 1000 / 10 < 570), no surcharge for 21 seats.
        EXPECT_EQ(w->w_cost, 570);
        EXPECT_EQ(w->plane[0].flight_cost, 570);
    }
    // At 69 %: 16 economy seats fly 11 full, 5 cargo seats 3.
    EXPECT_EQ(w->plane[0].act_first_class, 0);
    EXPECT_EQ(w->plane[0].act_econ_class, 11 * 50);
    EXPECT_EQ(w->plane[0].act_cargo_class, 3 * 20);
    // Miami offers 4 units of cargo in 1946; 2 cargo seats stay empty.
    EXPECT_EQ(w->w_cargo_size, 4);
    EXPECT_EQ(w->w_cargo_income, 2 * 20);
}

TEST_F(Journey, EveryCallDrawsOnceAndAProjectionChangesNothing)
{
    const plane_struc before = w->plane[0];
    const Random rng = w->rng;
    w->site[miami].cargo_units = 5;
    fly_to_site(new_orleans, 0);
    EXPECT_EQ(draws_between(rng, w->rng), 1);
    EXPECT_EQ(w->w_fullness, 62);
    EXPECT_EQ(w->plane[0].act_econ_class, before.act_econ_class);
    EXPECT_EQ(w->plane[0].act_cargo_class, before.act_cargo_class);
    EXPECT_EQ(w->plane[0].flight_cost, before.flight_cost);
    EXPECT_EQ(w->site[miami].cargo_units, 5);
}

TEST_F(Journey, FaresOfEightTimesTheCostEmptyTheAircraft)
{
    // 16 x 279 + 5 x 20 = 4564 >= 8 x 570: every point before is discarded.
    set_fares(*w, 0, 0, 0, 279, 20);
    struct Case {
        int ad_level;
        int full;
    };
    for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 1}}) {
        SCOPED_TRACE(c.ad_level);
        w->ad_level[0] = c.ad_level;
        draw(9);
        fly_to_site(new_orleans);
        EXPECT_EQ(w->w_fullness, c.full);
    }
    // One fare less is only seven times the cost: 45 - 77 + 1 is below 0.
    set_fares(*w, 0, 0, 0, 278, 20);
    w->ad_level[0] = 4;
    draw(9);
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_fullness, 0);
    EXPECT_EQ(w->w_income, 4548);
}

TEST_F(Journey, FirstClassSellsOnlyBetweenTwoLargeCities)
{
    // Plan 20/60/20: 4 first, 12 economy, 5 cargo seats; fares 100/50/20.
    w->plane[0].first_class = 20;
    w->plane[0].econ_class = 60;
    set_fares(*w, 0, 0, 100, 50, 20);

    fly_to_site(new_orleans);
    // Priced with first class (1100, +29), then sold without it.
    EXPECT_EQ(w->w_income, 12 * 50 + 5 * 20);
    EXPECT_EQ(w->w_fullness, 62);
    EXPECT_EQ(w->plane[0].act_first_class, 0);
    EXPECT_EQ(w->plane[0].act_econ_class, 50 * (12 * 62 / 100));

    // Miami to Washington, both Large: 741 miles, cost 740, income 1100 (+29),
    // +45 for the sizes, +7 for first class: 74.
    draw(0);
    fly_to_site(washington);
    EXPECT_EQ(w->w_cost, 740);
    EXPECT_EQ(w->w_income, 1100);
    EXPECT_EQ(w->w_fullness, 74);
    EXPECT_EQ(w->plane[0].act_first_class, 100 * (4 * 74 / 100));
    EXPECT_EQ(w->plane[0].act_econ_class, 50 * (12 * 74 / 100));
}

TEST_F(Journey, FaresBelowTheNextClassCostLoadFactor)
{
    struct Case {
        int first_pct, econ_pct;
        int f1, f2, fc;
        bool to_washington;
        int full;
    };
    const Case cases[] = {
        // 4 first seats at 40 below economy 50: 62 - 35 (income 860 still +29).
        {20, 60, 40, 50, 20, false, 27},
        // Below economy and below cargo 45, between two large cities (income
        // 160 + 600 + 225 = 985 against a cost of 740): 74 - 70.
        {20, 60, 40, 50, 45, true, 4},
        // Economy 15 below cargo 20: -35, and the income of 340 is below the cost: +43.
        {0, 80, 0, 15, 20, false, 62 - 29 - 35 + 43},
        // Equal fares are no penalty, nor a cheap class without seats.
        {20, 60, 50, 50, 20, false, 62},
        {0, 80, 0, 50, 20, false, 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f1 * 10000 + c.f2 * 100 + c.fc);
        w->plane[0].first_class = static_cast<int8_t>(c.first_pct);
        w->plane[0].econ_class = static_cast<int8_t>(c.econ_pct);
        set_fares(*w, 0, 0, c.f1, c.f2, c.fc);
        draw(0);
        fly_to_site(c.to_washington ? washington : new_orleans);
        EXPECT_EQ(w->w_fullness, c.full);
    }
}

TEST_F(Journey, OldTypesLoseOnePointPerYearFromTheTenth)
{
    // The DC-3 came out in 1936.
    struct Case {
        int year, full;
    };
    for (const Case c : {Case{1945, 63}, Case{1946, 62}, Case{1951, 57}}) {
        SCOPED_TRACE(c.year);
        w->year = static_cast<int16_t>(c.year);
        draw(0);
        fly_to_site(new_orleans);
        EXPECT_EQ(w->w_fullness, c.full);
    }
}

TEST_F(Journey, AllEightServicesMakeTheFlightCost355Percent)
{
    w->comfort[0] = 255;
    fly_to_site(new_orleans);
    // 570 + 570 x 255 / 100; the fares are now below the cost: +43 instead of +29.
    EXPECT_EQ(w->w_cost, 2023);
    EXPECT_EQ(w->plane[0].flight_cost, 2023);
    EXPECT_EQ(w->w_fullness, 76);
}

TEST_F(Journey, ShortHopsCostDoubleAndLargeAircraftMore)
{
    // A DC-4 (44 seats, range 2500) from Zurich to Munich: 2 pixels, 114 miles,
    // cost 11 x 10 = 110; 250 >= 114 doubles it to 220; 220 + 220 x 44 / 380 = 245.
    const int zurich = site_named(*w, "Zurich");
    const int munich = site_named(*w, "Munich");
    w->plane[0].type = 1;
    place_at(*w, 0, zurich);
    fly_to_site(munich);
    EXPECT_EQ(w->distancel, 114);
    EXPECT_EQ(w->w_cost, 245);
    EXPECT_EQ(w->plane[0].flight_cost, 245);
}

TEST_F(Journey, AircraftSharingTheRouteCostTwoPointsEach)
{
    w->plane[1].route = 1;
    w->plane[2].route = 1;
    w->plane[5].route = 1;  // a free slot does not count
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_fullness, 62 - 4);
    // The same from the counts a cache keeps, which follow the aircraft the rules move.
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*w, *cache);
    draw(0);
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_fullness, 62 - 4);
    w->plane[2].route = 0;
    note_aircraft_changed(*w, 2);
    draw(0);
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_fullness, 62 - 2);
    w->cache = nullptr;
}

TEST_F(Journey, WagesAdvertisingAndReliability)
{
    struct Case {
        int wages_level, ad_level, reliabilty, full;
    };
    const Case cases[] = {
        {10, 0, 0, 62 - 8},   // two steps below the limit of 12
        {14, 0, 0, 62},       // above the limit: nothing
        {12, 3, 0, 65},       // level 3 is neutral
        {12, 5, 0, 65},       // from level 5 on there is no term at all
        {12, 0, 20, 42},
        {12, 0, 90, 0},       // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full);
        w->wages_level[0] = c.wages_level;
        w->ad_level[0] = c.ad_level;
        w->reliabilty[0] = c.reliabilty;
        draw(0);
        fly_to_site(new_orleans);
        EXPECT_EQ(w->w_fullness, c.full);
    }
}

// A DC-4 (44 seats, 215 mph, 1943: no age penalty) from Miami to New Orleans
// with plan 0/50/50 (22 economy, 22 cargo seats) at fares 0/25/20: income 990
// is between one and two times the cost of 570, so the load factor is
// 5 + 40 - 3 + 29 - 3 = 68, less the airline's reliability.
class CargoPickUp : public Journey {
protected:
    void SetUp() override
    {
        Journey::SetUp();
        plane_struc& p = w->plane[0];
        p.type = 1;
        p.speed = 215;
        p.econ_class = 50;
        p.cargo_class = 50;
        set_fares(*w, 0, 0, 0, 25, 20);
    }
    void load_factor(int full) { w->reliabilty[0] = 68 - full; }
};

TEST_F(CargoPickUp, EmptyCargoSeatsTakeAllTheWaitingCargoAndMore)
{
    w->site[miami].cargo_units = 3;
    load_factor(58);
    fly_to_site(new_orleans);
    ASSERT_EQ(w->w_fullness, 58);
    // 22 - 22 x 58 / 100 = 10 empty seats; the site is looked at once.
    EXPECT_EQ(w->site[miami].cargo_units, -7);
    EXPECT_EQ(w->plane[0].act_cargo_class, 20 * 12 + 20 * 10);
    // Miami offers 4 units this year, fewer than the 10 empty seats.
    EXPECT_EQ(w->w_cargo_size, 4);
    EXPECT_EQ(w->w_cargo_income, 4 * 20);
    EXPECT_EQ(w->w_cost, 570 + 570 * 44 / 380);
}

TEST_F(CargoPickUp, OnlyAboveAQuarterFullAndOnlyWhileCargoWaits)
{
    // Plan 0/66/34: 29 economy and 15 cargo seats; income 29 x 25 + 15 x 20 = 1025.
    w->plane[0].econ_class = 66;
    w->plane[0].cargo_class = 34;
    struct Case {
        int full, units_before, units_after, picked;
    };
    const Case cases[] = {
        {60, 2, -4, 6},    // 15 - 9 = 6 empty seats
        {26, 2, -10, 12},  // 15 - 3 = 12
        {25, 2, 2, 0},     // not above 25
        {60, 0, 0, 0},     // nothing waiting
        {60, -3, -3, 0},
        {100, 9, 9, 0},    // no empty seats
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.full * 100 + c.units_before);
        w->site[miami].cargo_units = static_cast<int16_t>(c.units_before);
        load_factor(c.full);
        if (c.full == 100) w->reliabilty[0] = -40;
        draw(0);
        fly_to_site(new_orleans);
        ASSERT_EQ(w->w_fullness, c.full);
        EXPECT_EQ(w->site[miami].cargo_units, c.units_after);
        EXPECT_EQ(w->plane[0].act_cargo_class, 20 * (15 * c.full / 100) + 20 * c.picked);
    }
}

TEST_F(Journey, DepartingFromNoSiteCountsAsSmallWithoutPickUp)
{
    // Between sites the departure is a Small place: one unit per year on offer
    // and no site to pick anything up from.
    w->plane[0].xpos = 60;
    w->plane[0].ypos = 70;
    ASSERT_EQ(find_site(*w, 60, 70), kSites);
    w->site[miami].cargo_units = 100;
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_cargo_size, 1);
    EXPECT_EQ(w->site[miami].cargo_units, 100);
    EXPECT_EQ(w->site_found, new_orleans);
}

TEST_F(Journey, AnAircraftRecordWithoutRouteOwnerOrTypeIsPricedWithNothing)
{
    // No route slot: no fares, so no income and +43 against the cost; it
    // "shares" route 0 with the two other starting aircraft still without one.
    w->plane[0].route = 0;
    w->plane[1].route = 1;
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_income, 0);
    EXPECT_EQ(w->w_fullness, 62 - 29 + 43 - 2 * 2);
    EXPECT_EQ(w->plane[0].act_econ_class, 0);

    // No airline: no comfort surcharge, no wage, advertising or reliability terms.
    w->plane[0].route = 1;
    w->plane[1].route = 0;
    w->plane[0].owner = 0;
    w->comfort[0] = 255;
    w->reliabilty[0] = 50;
    draw(0);
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_cost, 570);
    EXPECT_EQ(w->w_fullness, 62 + 3 + 2);  // not counted on its own route: +2

    // No aircraft type: no seats, no range.
    w->plane[0].owner = 1;
    w->plane[0].type = kPlaneTypes;
    w->year = 1946;
    fly_to_site(new_orleans);
    EXPECT_EQ(w->w_income, 0);
    EXPECT_EQ(w->w_cargo_size, 0);
}

// With a cache attached a leg's terms are remembered per aircraft and stop:
// priced twice around a route, every leg gives what it gives without a
// cache, random draws, shared results and all, also across a stop where no
// site lies.
TEST_F(Journey, LegsPricedFromRememberedTermsMatchLegsPricedAfresh)
{
    w->plane[0].type = 1;  // a DC-4: the large-aircraft surcharge applies
    w->plane[0].first_class = 10;
    w->plane[0].econ_class = 70;
    w->plane[0].cargo_class = 20;
    w->wages_level[0] = 9;  // three steps below the limit
    w->ad_level[0] = 4;
    w->reliabilty[0] = 3;
    w->comfort[0] = 5;
    w->plane[1] = w->plane[0];  // a second aircraft on the route
    const int paris = site_named(*w, "Paris");
    const int london = site_named(*w, "London");
    set_stop(*w, 0, 0, london);
    set_stop(*w, 0, 1, paris);
    w->route[0].stop[2].xpos = 151;  // no site lies here
    w->route[0].stop[2].ypos = 60;
    set_stop(*w, 0, 3, miami);
    for (int k = 0; k < 4; ++k) set_fares(*w, 0, k, 90 + 10 * k, 60, 25 + k);
    w->site[paris].rights = {1, 1, 0, 1};

    auto legs = std::make_unique<World>(*w);  // without a cache
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*w, *cache);
    const route_struc& r = w->route[0];
    for (int circuit = 0; circuit < 2; ++circuit) {
        w->plane[0].xpos = legs->plane[0].xpos = r.stop[0].xpos;
        w->plane[0].ypos = legs->plane[0].ypos = r.stop[0].ypos;
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(circuit * 10 + k);
            const int to = (k + 1) % 4;
            w->old_dest_code = legs->old_dest_code = static_cast<uint8_t>(k);
            set_journey_value(*w, 0, r.stop[to].xpos, r.stop[to].ypos, 0);
            set_journey_value(*legs, 0, r.stop[to].xpos, r.stop[to].ypos, 0);
            EXPECT_EQ(w->rng.state, legs->rng.state);
            EXPECT_EQ(w->w_fullness, legs->w_fullness);
            EXPECT_EQ(w->w_cost, legs->w_cost);
            EXPECT_EQ(w->w_income, legs->w_income);
            EXPECT_EQ(w->w_cargo_income, legs->w_cargo_income);
            EXPECT_EQ(w->w_cargo_size, legs->w_cargo_size);
            EXPECT_EQ(w->site_rights, legs->site_rights);
            EXPECT_EQ(w->site_found, legs->site_found);
            EXPECT_EQ(w->distancel, legs->distancel);
            if (to == 2) {
                EXPECT_EQ(legs->site_found, kSites);
            }
            w->plane[0].xpos = legs->plane[0].xpos = r.stop[to].xpos;
            w->plane[0].ypos = legs->plane[0].ypos = r.stop[to].ypos;
        }
    }
    // The legs between sites were remembered; the ones touching no site were not.
    EXPECT_TRUE(cache->legs[0][0].valid);
    EXPECT_FALSE(cache->legs[0][1].valid);
    EXPECT_FALSE(cache->legs[0][2].valid);
    EXPECT_TRUE(cache->legs[0][3].valid);
    w->cache = nullptr;
}

// Leaving from a position where no site lies, the competitors counted at the
// departure are those of the last site looked up before.
TEST_F(Journey, ADepartureFromNoSiteCountsTheRightsOfTheSiteLookedUpLast)
{
    const int paris = site_named(*w, "Paris");
    const int london = site_named(*w, "London");
    w->site[paris].rights = {1, 1, 1, 0};
    w->site[london].rights = {1, 0, 0, 0};
    w->plane[0].xpos = 67;  // beside Miami: 627 miles to New Orleans
    int full[2] = {};
    for (int i = 0; i < 2; ++i) {
        get_site_value(*w, w->site[i == 0 ? paris : london].xpos, w->site[i == 0 ? paris : london].ypos);
        draw(0);
        fly_to_site(new_orleans, 0);
        full[i] = w->w_fullness;
    }
    EXPECT_GT(full[1], 0);
    EXPECT_LT(full[1], 100);
    EXPECT_EQ(full[0], full[1] - 2);  // two competitors at the departure instead of none
}

TEST(SiteValue, RatingRightsAndIndexOfTheSiteAtAPosition)
{
    auto w = fresh_world();
    const int paris = site_named(*w, "Paris");
    w->site[paris].rights = {1, 2, 1, 0};  // 2 is still under negotiation
    EXPECT_EQ(get_site_value(*w, 150, 53), 1);
    EXPECT_EQ(w->site_rights, 2);
    EXPECT_EQ(w->site_found, paris);

    // No site at the position: Small, index 128, rights left from before.
    EXPECT_EQ(get_site_value(*w, 151, 53), 3);
    EXPECT_EQ(w->site_found, kSites);
    EXPECT_EQ(w->site_rights, 2);
    EXPECT_EQ(get_site_value(*w, 0, 0), 3);

    // A rating out of the range 1-3 counts as Small.
    w->site[paris].rating = 0;
    EXPECT_EQ(get_site_value(*w, 150, 53), 3);
    w->site[paris].rating = 2;
    EXPECT_EQ(get_site_value(*w, 150, 53), 2);
}

TEST(SiteValue, LookupFollowsSitePositionsThatWereReplaced)
{
    auto w = fresh_world();
    const int paris = site_named(*w, "Paris");
    EXPECT_EQ(find_site(*w, 150, 53), paris);
    // As a loaded game with other positions would leave them.
    w->site[paris].xpos = 300;
    w->site[paris].ypos = 10;
    EXPECT_EQ(find_site(*w, 150, 53), kSites);
    EXPECT_EQ(find_site(*w, 300, 10), paris);
    // Two sites at one place: the first in table order is the one found.
    w->site[3].xpos = 300;
    w->site[3].ypos = 10;
    index_sites(*w);
    EXPECT_EQ(find_site(*w, 300, 10), paris < 3 ? paris : 3);
    for (int i = 0; i < kSites; ++i) {
        if (i == paris || i == 3) continue;
        EXPECT_EQ(find_site(*w, w->site[i].xpos, w->site[i].ypos), i);
    }
}

}  // namespace
}  // namespace vx
