#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "core/clock.h"
#include "core/computer.h"
#include "core/fares.h"
#include "core/flight.h"
#include "world/rules_cache.h"

namespace vx {
namespace {

using test::computer_world;
using test::find_seed;
using test::grant;
using test::state_after;

constexpr int kAirline = 2;
constexpr int kA = 1;
constexpr int kPlane = 1;  // airline 2's starting DC-3 (range 1000, 21 seats, plan 0/80/20)

constexpr int kMiami = 0;        // 66,73 Large
constexpr int kNewOrleans = 1;   // 56,67 Medium: 10 pixels, 570 miles from Miami
constexpr int kOrlando = 7;      // 65,69 Medium: 9 pixels, 513 miles from New Orleans

int stops_of(const route_struc& r)
{
    int n = 0;
    while (n < kRouteStops && !(r.stop[n].xpos == 0 && r.stop[n].ypos == 0)) ++n;
    return n;
}

bool at_site(const route_struc& r, int k, const World& w, int site)
{
    return r.stop[k].xpos == w.site[site].xpos && r.stop[k].ypos == w.site[site].ypos;
}

struct Fares {
    int first, econ, cargo;
};

void expect_fares(const route_struc& r, int k, Fares f)
{
    EXPECT_EQ(r.price1[k], f.first) << "stop " << k;
    EXPECT_EQ(r.price2[k], f.econ) << "stop " << k;
    EXPECT_EQ(r.pricec[k], f.cargo) << "stop " << k;
}

// A draw modulo 128 in [lo, hi].
bool draw_in(Random& r, int lo, int hi)
{
    const int d = r.mod(128);
    return d >= lo && d <= hi;
}

std::unique_ptr<World> november_1946()
{
    auto w = computer_world({kAirline});
    w->month = 11;
    grant(*w, kAirline, {kNewOrleans, kOrlando});
    return w;
}

TEST(ComputerSetRoute, NothingBeforeNovember1946)
{
    auto w = november_1946();
    w->month = 10;
    const uint32_t before = w->rng.state;
    computer_setroute(*w);
    EXPECT_EQ(w->plane[kPlane].route, 0);
    EXPECT_EQ(w->route[0].owner, 0);
    EXPECT_EQ(w->rng.state, before);
    w->month = 11;
    computer_setroute(*w);
    EXPECT_EQ(w->plane[kPlane].route, 1);
}

TEST(ComputerSetRoute, StopsFromRandomStartsAndFaresFromTheArrivingLeg)
{
    // Held: Miami (where the aircraft stands), New Orleans and Orlando. The
    // search begins after the drawn site. Fares per stop from the leg arriving
    // at it: (d / 10) x 10 x 5 / 21, (d / 10) x 4 x 10 / 21, (d / 10) x 10 x 3 / 21.
    const Fares from_570{135, 108, 81};  // Miami - New Orleans
    const Fares from_513{121, 97, 72};   // New Orleans - Orlando
    const Fares from_228{52, 41, 31};    // Miami - Orlando
    struct Case {
        int d1;        // first draw: 7 passes Orlando and wraps, 1 reaches Orlando first
        int lo2, hi2;  // range of the second draw
        int first, second;
        Fares first_fares, second_fares;
    };
    const Case cases[] = {
        {7, 0, 6, kNewOrleans, kOrlando, from_570, from_513},
        {7, 7, 127, kNewOrleans, kMiami, from_570, from_570},
        {1, 0, 0, kOrlando, kNewOrleans, from_228, from_513},
        {1, 1, 127, kOrlando, kMiami, from_228, from_228},
    };
    for (const Case& c : cases) {
        auto w = november_1946();
        w->route[0].service = 1;      // left by an earlier charter
        w->route[0].price1[5] = 999;  // and a stale fare
        const uint32_t seed =
            find_seed([&](Random& r) { return r.mod(128) == c.d1 && draw_in(r, c.lo2, c.hi2); });
        w->rng.seed(seed);
        computer_setroute(*w);
        const route_struc& r = w->route[0];
        EXPECT_EQ(w->plane[kPlane].route, 1);
        EXPECT_EQ(w->plane[kPlane].dest_code, 0);
        EXPECT_EQ(r.owner, kAirline);
        EXPECT_EQ(r.service, 0);
        ASSERT_EQ(stops_of(r), 2);
        EXPECT_TRUE(at_site(r, 0, *w, c.first)) << c.d1 << " " << c.lo2;
        EXPECT_TRUE(at_site(r, 1, *w, c.second)) << c.d1 << " " << c.lo2;
        expect_fares(r, 0, c.first_fares);
        expect_fares(r, 1, c.second_fares);
        EXPECT_EQ(r.price1[5], 0);
        EXPECT_EQ(w->rng.state, state_after(Random{seed}, 2));
    }
}

TEST(ComputerSetRoute, TwoStopsOutsideJuneEachHeldAndWithinRange)
{
    for (int month : {1, 5, 7, 11, 12}) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            auto w = computer_world({kAirline});
            w->year = 1950;
            w->month = static_cast<int16_t>(month);
            for (int s = 0; s < 40; ++s) w->site[s].rights[kA] = s % 3 == 0 ? 1 : 0;
            w->rng.seed(seed);
            computer_setroute(*w);
            const route_struc& r = w->route[0];
            ASSERT_EQ(stops_of(r), 2) << month << " " << seed;
            int px = w->plane[kPlane].xpos, py = w->plane[kPlane].ypos;
            for (int k = 0; k < 2; ++k) {
                int site = -1;
                for (int s = 0; s < kSites; ++s)
                    if (at_site(r, k, *w, s)) site = s;
                ASSERT_GE(site, 0);
                EXPECT_EQ(w->site[site].rights[kA], 1);
                get_site_distance(*w, px, py, r.stop[k].xpos, r.stop[k].ypos);
                EXPECT_GT(w->distancel, 0);
                EXPECT_LT(w->distancel, 1000);
                px = r.stop[k].xpos;
                py = r.stop[k].ypos;
            }
            EXPECT_FALSE(at_site(r, 0, *w, kMiami));  // where the aircraft stands
            EXPECT_EQ(w->rng.state, state_after(Random{seed}, 2));
        }
    }
}

TEST(ComputerSetRoute, JuneRoutesHaveTwoToFiveStops)
{
    for (int extra = 0; extra < 4; ++extra) {
        auto w = computer_world({kAirline});
        w->year = 1950;
        w->month = 6;
        for (int s = 0; s < 30; ++s) w->site[s].rights[kA] = 1;
        const uint32_t seed = find_seed([&](Random& r) { return r.mod(4) == extra; });
        w->rng.seed(seed);
        computer_setroute(*w);
        EXPECT_EQ(stops_of(w->route[0]), 2 + extra);
        EXPECT_EQ(w->rng.state, state_after(Random{seed}, 1 + 2 + extra));
    }
}

TEST(ComputerSetRoute, ClosingLegIsNotComparedWithTheRange)
{
    // June, three stops: New Orleans, Dallas (6 pixels on), Las Vegas (12 more);
    // each leg within the DC-3's 1000 miles, but back from Las Vegas to New
    // Orleans is 18 pixels, 1026 miles.
    constexpr int kDallas = 2, kLasVegas = 3;
    auto w = computer_world({kAirline});
    w->year = 1950;
    w->month = 6;
    grant(*w, kAirline, {kNewOrleans, kDallas, kLasVegas});
    w->rng.seed(find_seed([](Random& r) {
        return r.mod(4) == 1 && r.mod(128) != 1 && r.mod(128) <= 1 && r.mod(128) <= 2;
    }));
    computer_setroute(*w);
    const route_struc& r = w->route[0];
    ASSERT_EQ(stops_of(r), 3);
    EXPECT_TRUE(at_site(r, 0, *w, kNewOrleans));
    EXPECT_TRUE(at_site(r, 1, *w, kDallas));
    EXPECT_TRUE(at_site(r, 2, *w, kLasVegas));
    get_site_distance(*w, r.stop[2].xpos, r.stop[2].ypos, r.stop[0].xpos, r.stop[0].ypos);
    EXPECT_EQ(w->distancel, 1026);
}

TEST(ComputerSetRoute, RangeMustExceedTheLeg)
{
    // Only Miami and New Orleans, 570 miles apart.
    for (int range : {570, 571}) {
        auto w = computer_world({kAirline});
        w->month = 11;
        grant(*w, kAirline, {kNewOrleans});
        w->planetable[0].range = static_cast<int16_t>(range);
        computer_setroute(*w);
        const route_struc& r = w->route[0];
        EXPECT_EQ(w->plane[kPlane].route, 1);
        if (range == 570) {
            EXPECT_EQ(stops_of(r), 0);
        } else {
            ASSERT_EQ(stops_of(r), 2);
            EXPECT_TRUE(at_site(r, 0, *w, kNewOrleans));
            EXPECT_TRUE(at_site(r, 1, *w, kMiami));
        }
    }
}

TEST(ComputerSetRoute, ShortLegIsPricedAsOneHundredMilesAndTheRouteKeepsWhatWasFound)
{
    auto w = computer_world({kAirline});
    w->month = 11;
    w->plane[kPlane].ypos = 72;  // one pixel (57 miles) north of Miami, the only site held
    const uint32_t before = w->rng.state;
    computer_setroute(*w);
    const route_struc& r = w->route[0];
    ASSERT_EQ(stops_of(r), 1);
    EXPECT_TRUE(at_site(r, 0, *w, kMiami));
    expect_fares(r, 0, {10 * 10 * 5 / 21, 10 * 4 * 10 / 21, 10 * 10 * 3 / 21});  // 23, 19, 14
    EXPECT_EQ(w->rng.state, state_after(Random{before}, 2));
}

TEST(ComputerSetRoute, ComfortRaisesTheFaresStoredAsSixteenBits)
{
    struct Case {
        int fuel, passengers;
        Fares stop0;
    };
    const Case cases[] = {
        // 570 miles, 21 seats, fuel 10: 135 + 344, 108 + 275, 81 + 206
        {10, 21, {479, 383, 287}},
        // one seat, fuel 70: 19,950 + 50,872 = 70,822; 15,960 + 40,698 = 56,658; 11,970 + 30,523 = 42,493
        {70, 1, {70822 - 65536, 56658 - 65536, 42493 - 65536}},
    };
    for (const Case& c : cases) {
        auto w = november_1946();
        w->comfort[kA] = 255;
        w->fuel_price = static_cast<int16_t>(c.fuel);
        w->planetable[0].passengers = static_cast<int16_t>(c.passengers);
        w->rng.seed(find_seed([](Random& r) { return r.mod(128) == 7; }));
        computer_setroute(*w);
        ASSERT_TRUE(at_site(w->route[0], 0, *w, kNewOrleans));
        expect_fares(w->route[0], 0, c.stop0);
    }
}

TEST(ComputerSetRoute, IdleComputerAircraftTakeTheLowestFreeSlots)
{
    auto w = computer_world({2, 3});
    w->month = 11;
    w->player_type[0] = 1;
    grant(*w, 2, {kNewOrleans});
    grant(*w, 3, {kNewOrleans});
    w->route[0].owner = 1;  // taken
    w->plane[5].owner = 2;  // flying route slot 4
    w->plane[5].route = 5;
    w->route[4].owner = 2;
    computer_setroute(*w);
    EXPECT_EQ(w->plane[0].route, 0);  // human
    EXPECT_EQ(w->plane[1].route, 2);
    EXPECT_EQ(w->plane[2].route, 3);
    EXPECT_EQ(w->plane[3].route, 0);  // airline 4 is off
    EXPECT_EQ(w->plane[5].route, 5);
    EXPECT_EQ(w->route[1].owner, 2);
    EXPECT_EQ(w->route[2].owner, 3);
}

TEST(ComputerSetRoute, NoFreeRouteSlotNoRouteNoDraw)
{
    auto w = november_1946();
    for (route_struc& r : w->route) r.owner = 1;
    const uint32_t before = w->rng.state;
    computer_setroute(*w);
    EXPECT_EQ(w->plane[kPlane].route, 0);
    EXPECT_EQ(w->rng.state, before);
}

// Airline 2 flies its DC-3 Miami - New Orleans - Miami at 0/50/20 both ways.
// Each leg: 570 miles, cost 570, income 16 x 50 + 5 x 20 = 900, load factor
// 62 + the leg's draw (type age -1, sizes +40, three rivals at Miami -3, fares
// between one and two times the cost +29, no advertising -3). Dropped when
// 1140 + 21 >= 1800 x average / 100, that is when the two draws sum to 5 or less.
std::unique_ptr<World> miami_new_orleans()
{
    auto w = computer_world({kAirline});
    grant(*w, kAirline, {kNewOrleans});
    route_struc& r = w->route[0];
    r.owner = kAirline;
    r.stop[0].xpos = 66, r.stop[0].ypos = 73;
    r.stop[1].xpos = 56, r.stop[1].ypos = 67;
    for (int k = 0; k < 2; ++k) {
        r.price1[k] = 0;
        r.price2[k] = 50;
        r.pricec[k] = 20;
    }
    plane_struc& p = w->plane[kPlane];
    p.route = 1;
    p.xpos = 60;  // on the way
    p.ypos = 70;
    return w;
}

TEST(ComputerCheckRoute, DropsTheRouteWhenTheCircuitDoesNotPay)
{
    for (int sum : {5, 6, 0, 18}) {
        auto w = miami_new_orleans();
        const uint32_t seed = find_seed([&](Random& r) { return r.mod(10) + r.mod(10) == sum; });
        w->rng.seed(seed);
        computer_checkroute(*w);
        const plane_struc& p = w->plane[kPlane];
        EXPECT_EQ(p.xpos, 60);
        EXPECT_EQ(p.ypos, 70);
        EXPECT_EQ(w->old_dest_code, 1);
        EXPECT_EQ(w->rng.state, state_after(Random{seed}, 2));
        if (sum <= 5) {
            EXPECT_EQ(w->route[0].owner, 0) << sum;
            EXPECT_EQ(w->route[0].stop[1].xpos, 0);
            EXPECT_EQ(w->route[0].price2[0], 0);
            EXPECT_EQ(p.route, 0);
            EXPECT_EQ(p.place, kPlaceInService);
            EXPECT_EQ(p.econ_class, 90);  // 0/80/20 shifted to 0/90/10
            EXPECT_EQ(p.cargo_class, 10);
        } else {
            EXPECT_EQ(w->route[0].owner, kAirline) << sum;
            EXPECT_EQ(p.route, 1);
            EXPECT_EQ(p.place, kPlaceIdle);
            EXPECT_EQ(p.econ_class, 80);
            EXPECT_EQ(p.cargo_class, 20);
        }
    }
}

TEST(ComputerCheckRoute, SeatPlanShiftsTowardEconomy)
{
    struct Case {
        int first, econ, cargo;
        int first_after, econ_after, cargo_after;
    };
    const Case cases[] = {
        {40, 30, 30, 10, 80, 10},
        {15, 70, 15, 5, 90, 5},
        {10, 80, 10, 10, 80, 10},
        {0, 50, 50, 0, 90, 10},
    };
    for (const Case& c : cases) {
        auto w = computer_world({kAirline});
        plane_struc& p = w->plane[kPlane];
        w->route[0].owner = kAirline;  // a route without stops never pays
        p.route = 1;
        p.first_class = static_cast<int8_t>(c.first);
        p.econ_class = static_cast<int8_t>(c.econ);
        p.cargo_class = static_cast<int8_t>(c.cargo);
        computer_checkroute(*w);
        EXPECT_EQ(p.route, 0);
        EXPECT_EQ(p.first_class, c.first_after);
        EXPECT_EQ(p.econ_class, c.econ_after);
        EXPECT_EQ(p.cargo_class, c.cargo_after);
    }
}

// With a cache attached the check remembers the terms of a circuit and
// draws only the random parts again while nothing they were worked out from
// has changed. Any change makes it price the circuit afresh: the result is
// what a check without a cache gives, and differs from the one before the
// change. Changes that the rules tell the cache about are told here too.
TEST(ComputerCheckRoute, ARememberedCircuitIsPricedAgainWhenAnythingItWasPricedFromChanges)
{
    struct Change {
        const char* what;
        void (*apply)(World&);
    };
    const Change changes[] = {
        {"a rival leaves Miami", [](World& w) { w.site[kMiami].rights[0] = 0; }},
        {"a rival comes to New Orleans", [](World& w) { w.site[kNewOrleans].rights[3] = 1; }},
        {"New Orleans grows", [](World& w) { w.site[kNewOrleans].rating = 1; }},
        {"fuel", [](World& w) { w.fuel_price = 14; }},
        {"the year", [](World& w) { w.year = 1950; }},
        {"in-flight services", [](World& w) { w.comfort[airline_index(kAirline)] = 16; }},
        {"wages", [](World& w) { w.wages_level[airline_index(kAirline)] = -1; }},
        {"advertising", [](World& w) { w.ad_level[airline_index(kAirline)] = 4; }},
        {"reliability", [](World& w) { w.reliabilty[airline_index(kAirline)] = 2; }},
        // Records written by hand are noted as the rules that write them do.
        {"a fare",
         [](World& w) {
             w.route[0].price2[1] = 40;
             note_route_changed(w, 0);
         }},
        {"the fare rules", [](World& w) { raise_route_fares(w, 0); }},
        {"a typed fare",
         [](World& w) {
             uint16_t typed = 0;
             type_route_fare(w, 0, 1, 1, typed, 7);
         }},
        {"the seat plan",
         [](World& w) {
             w.plane[kPlane].econ_class = 70;
             note_aircraft_changed(w, kPlane);
         }},
        {"another aircraft on the route",  // airline 1's, not checked
         [](World& w) {
             w.plane[0].route = 1;
             note_aircraft_changed(w, 0);
         }},
        {"the type's range",
         [](World& w) {
             w.planetable[0].range = 6000;
             note_records_replaced(w);
         }},
        {"the type's release",
         [](World& w) {
             w.planetable[0].startyear = 1940;
             note_records_replaced(w);
         }},
        {"the type's seats",
         [](World& w) {
             w.planetable[0].passengers = 30;
             note_records_replaced(w);
         }},
    };
    // Both draws 9: the route pays and stays, whatever the change.
    const uint32_t seed = find_seed([](Random& r) { return r.mod(10) == 9 && r.mod(10) == 9; });
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        auto w = miami_new_orleans();
        auto cache = std::make_unique<RulesCache>();
        attach_cache(*w, *cache);
        w->rng.seed(seed);
        computer_checkroute(*w);  // remembered
        ASSERT_EQ(w->route[0].owner, kAirline);
        ASSERT_TRUE(cache->circuits[kPlane].valid);
        auto unchanged = std::make_unique<World>(*w);
        auto unchanged_cache = std::make_unique<RulesCache>(*cache);
        unchanged->cache = unchanged_cache.get();
        c.apply(*w);
        auto afresh = std::make_unique<World>(*w);
        afresh->cache = nullptr;  // nothing remembered
        for (World* x : {w.get(), unchanged.get(), afresh.get()}) {
            x->rng.seed(seed);
            computer_checkroute(*x);
        }
        EXPECT_EQ(w->w_fullness, afresh->w_fullness);
        EXPECT_EQ(w->w_income, afresh->w_income);
        EXPECT_EQ(w->w_cost, afresh->w_cost);
        EXPECT_EQ(w->w_cargo_income, afresh->w_cargo_income);
        EXPECT_EQ(w->w_cargo_size, afresh->w_cargo_size);
        EXPECT_EQ(w->distancel, afresh->distancel);
        EXPECT_EQ(w->site_rights, afresh->site_rights);
        EXPECT_EQ(w->site_found, afresh->site_found);
        EXPECT_EQ(w->rng.state, afresh->rng.state);
        EXPECT_TRUE(w->w_fullness != unchanged->w_fullness || w->w_income != unchanged->w_income ||
                    w->w_cost != unchanged->w_cost);
    }
}

// Inputs that change without changing what they take off the load factor
// (advertising at or above the well-advertised level, pay at or above the
// fair level) leave a remembered circuit standing, with the same results.
TEST(ComputerCheckRoute, ARememberedCircuitHoldsWhileItsTermsDoNot)
{
    const uint32_t seed = find_seed([](Random& r) { return r.mod(10) == 9 && r.mod(10) == 9; });
    auto w = miami_new_orleans();
    const int a = airline_index(kAirline);
    w->ad_level[a] = 5;
    w->wages_level[a] = w->wages_limit[a];
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*w, *cache);
    w->rng.seed(seed);
    computer_checkroute(*w);
    ASSERT_TRUE(cache->circuits[kPlane].valid);
    const uint32_t generation = cache->circuits[kPlane].generation;

    w->ad_level[a] = 9;
    w->wages_level[a] = w->wages_limit[a] + 3;
    auto afresh = std::make_unique<World>(*w);
    afresh->cache = nullptr;
    for (World* x : {w.get(), afresh.get()}) {
        x->rng.seed(seed);
        computer_checkroute(*x);
    }
    EXPECT_TRUE(cache->circuits[kPlane].valid);
    EXPECT_NE(cache->circuits[kPlane].generation, generation);  // looked at anew, and found to hold
    EXPECT_EQ(cache->circuits[kPlane].airline.ad_level, 9);
    EXPECT_EQ(w->w_fullness, afresh->w_fullness);
    EXPECT_EQ(w->w_income, afresh->w_income);
    EXPECT_EQ(w->route[0].owner, afresh->route[0].owner);

    w->ad_level[a] = 4;  // now it adds a point
    auto changed = std::make_unique<World>(*w);
    changed->cache = nullptr;
    for (World* x : {w.get(), changed.get()}) {
        x->rng.seed(seed);
        computer_checkroute(*x);
    }
    EXPECT_EQ(w->w_fullness, changed->w_fullness);
    EXPECT_EQ(w->w_fullness, afresh->w_fullness + 1);
}

// Only the last circuit of a check leaves its results; a circuit priced
// afresh after a remembered one still reads what that one left (a stop where
// no site lies takes the rights count of the lookup before it).
TEST(ComputerCheckRoute, ACircuitPricedAfreshAfterARememberedOneReadsWhatItLeft)
{
    auto w = miami_new_orleans();
    constexpr int kLater = 10;
    ASSERT_EQ(w->plane[kLater].owner, 0);
    w->plane[kLater] = w->plane[kPlane];
    w->plane[kLater].route = 2;
    // The later circuit lies where no sites are: its legs read the holders
    // count of the lookup before them, which is Miami's (three), where the
    // remembered circuit's last leg ends, and not New Orleans' (one).
    route_struc& later = w->route[1];
    later = w->route[0];
    later.stop[0] = RouteStop{150, 150};
    later.stop[1] = RouteStop{160, 150};
    later.price2 = {125, 125};
    later.pricec = {40, 40};
    for (const site_struc& s : w->site) ASSERT_FALSE(s.ypos == 150 && (s.xpos == 150 || s.xpos == 160));
    w->site[kMiami].rights = {1, 1, 1, 0};
    w->site[kNewOrleans].rights = {0, 1, 0, 0};

    auto cache = std::make_unique<RulesCache>();
    attach_cache(*w, *cache);
    auto afresh = std::make_unique<World>(*w);
    afresh->cache = nullptr;
    const uint32_t seed = find_seed([](Random& r) { return r.mod(10) == 9 && r.mod(10) == 9; });
    for (World* x : {w.get(), afresh.get()}) {
        x->rng.seed(seed);
        for (int check = 0; check < 3; ++check) computer_checkroute(*x);
    }
    ASSERT_TRUE(cache->circuits[kPlane].valid);
    ASSERT_FALSE(cache->circuits[kLater].valid);
    ASSERT_EQ(w->route[1].owner, kAirline);  // both routes pay: every check prices both
    EXPECT_EQ(w->route[0].owner, afresh->route[0].owner);
    EXPECT_EQ(w->route[1].owner, afresh->route[1].owner);
    EXPECT_EQ(w->plane[kLater].route, afresh->plane[kLater].route);
    EXPECT_EQ(w->w_fullness, afresh->w_fullness);
    EXPECT_EQ(w->w_income, afresh->w_income);
    EXPECT_EQ(w->w_cost, afresh->w_cost);
    EXPECT_EQ(w->w_cargo_income, afresh->w_cargo_income);
    EXPECT_EQ(w->site_rights, afresh->site_rights);
    EXPECT_EQ(w->site_found, afresh->site_found);
    EXPECT_EQ(w->distancel, afresh->distancel);
    EXPECT_EQ(w->rng.state, afresh->rng.state);
}

TEST(ComputerCheckRoute, OneLegPerStopAroundTheLoop)
{
    for (int stops : {1, 2, 3, 8}) {
        auto w = computer_world({kAirline});
        route_struc& r = w->route[7];
        r.owner = kAirline;
        for (int k = 0; k < stops; ++k) {
            r.stop[k].xpos = w->site[k].xpos;
            r.stop[k].ypos = w->site[k].ypos;
        }
        w->plane[kPlane].route = 8;
        w->plane[0].route = 8;  // a human airline's aircraft is not checked
        w->player_type[0] = 1;
        const uint32_t before = w->rng.state;
        computer_checkroute(*w);
        EXPECT_EQ(w->rng.state, state_after(Random{before}, stops));
        EXPECT_EQ(w->old_dest_code, stops - 1);
    }
}

TEST(ComputerRoutes, RouteWithoutStopsIsDroppedRightAfterPlanning)
{
    auto w = computer_world({kAirline});
    w->month = 11;
    w->game_tick = 256;
    const uint32_t before = w->rng.state;
    computer_intelligence(*w);  // only Miami is held, and the aircraft is there
    EXPECT_EQ(w->route[0].owner, 0);
    EXPECT_EQ(w->plane[kPlane].route, 0);
    EXPECT_EQ(w->plane[kPlane].place, kPlaceInService);
    EXPECT_EQ(w->rng.state, state_after(Random{before}, 2));  // one stop search, one priced leg
}

TEST(ComputerRoutes, ResetDropsEveryComputerRouteOnly)
{
    auto w = computer_world({2, 4});
    w->player_type[0] = 1;
    w->route[3].owner = 1;
    w->route[4].owner = 2;
    w->route[5].owner = 4;
    w->route[6].owner = 3;  // airline 3 is off: its route stays
    w->route[4].stop[0].xpos = 66;
    w->plane[0].route = 4;
    w->plane[1].route = 5;
    w->plane[1].dest_code = 3;
    w->plane[1].place = 9;
    w->plane[3].route = 6;
    w->plane[2].route = 7;
    reset_computer_routes(*w);
    EXPECT_EQ(w->route[3].owner, 1);
    EXPECT_EQ(w->route[4].owner, 0);
    EXPECT_EQ(w->route[4].stop[0].xpos, 0);
    EXPECT_EQ(w->route[5].owner, 0);
    EXPECT_EQ(w->route[6].owner, 3);
    EXPECT_EQ(w->plane[0].route, 4);
    EXPECT_EQ(w->plane[1].route, 0);
    EXPECT_EQ(w->plane[1].dest_code, 3);
    EXPECT_EQ(w->plane[1].place, 9);
    EXPECT_EQ(w->plane[3].route, 0);
    EXPECT_EQ(w->plane[2].route, 7);
}

TEST(ComputerRoutes, AfterAResetNewRoutesComeAtTheNextMultipleOf256Ticks)
{
    auto w = november_1946();
    computer_setroute(*w);
    ASSERT_NE(w->plane[kPlane].route, 0);
    w->game_tick = 300;
    reset_computer_routes(*w);
    while (w->game_tick < 512) {
        EXPECT_EQ(w->plane[kPlane].route, 0) << w->game_tick;
        run_game(*w);
    }
    EXPECT_EQ(w->plane[kPlane].route, 0);
    run_game(*w);  // tick 512
    EXPECT_NE(w->plane[kPlane].route, 0);
    EXPECT_EQ(w->plane[kPlane].place, kPlaceIdle);  // the new route pays
}

TEST(ComputerRoutes, FuelPriceChangeAtTheMonthEndDropsThemAll)
{
    for (bool change : {true, false}) {
        auto w = computer_world({2, 3});
        w->player_type[0] = 1;
        w->month = 11;
        grant(*w, 2, {kNewOrleans, kOrlando});
        grant(*w, 3, {kNewOrleans, kOrlando});
        w->route[10].owner = 1;
        w->route[10].stop[0].xpos = 66;
        w->route[10].stop[0].ypos = 73;
        w->plane[0].route = 11;
        computer_setroute(*w);
        ASSERT_NE(w->plane[1].route, 0);
        ASSERT_NE(w->plane[2].route, 0);
        const World before = *w;

        // At fuel 10 a walk of +1 or +2 changes the price; 0 does not.
        w->rng.seed(find_seed([&](Random& r) { return r.mod(100) < 25 && (change ? r.mod(4) >= 2 : r.mod(4) == 1); }));
        w->game_tick = w->max_game_tick - 1;
        run_game(*w);
        ASSERT_EQ(w->month, 12);
        ASSERT_EQ(w->fuel_price != 10, change);
        EXPECT_EQ(w->route[10].owner, 1);
        EXPECT_EQ(w->plane[0].route, 11);
        for (int airline : {2, 3}) {
            const int slot = airline - 1;
            const int route = before.plane[slot].route;
            EXPECT_EQ(w->plane[slot].route, change ? 0 : route) << airline;
            EXPECT_EQ(w->route[route - 1].owner, change ? 0 : airline) << airline;
        }
        // The first tick of the new month plans routes again, at the new fares.
        run_game(*w);
        EXPECT_NE(w->plane[1].route, 0);
        EXPECT_NE(w->plane[2].route, 0);
    }
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST(ComputerRoutes, DamagedAircraftRecordsAreLeftAlone)
{
    auto w = november_1946();
    w->plane[kPlane].type = 40;  // no such type
    w->plane[2].owner = 3;
    w->player_type[2] = 2;
    w->plane[2].route = 999;  // no such route slot
    const uint32_t before = w->rng.state;
    computer_setroute(*w);
    computer_checkroute(*w);
    EXPECT_EQ(w->plane[kPlane].route, 0);
    EXPECT_EQ(w->plane[2].route, 999);
    EXPECT_EQ(w->route[0].owner, 0);
    EXPECT_EQ(w->rng.state, before);
}

}  // namespace
}  // namespace vx
