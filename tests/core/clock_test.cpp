/*
 * Drives the game clock with run_game, month_end and some of the steps beneath them, and checks
 * dates, servicing, rights, fuel prices and the monthly event. Tests set a few fields of a new
 * world and compare its state afterwards, while recording frontends hooked into World::frontend
 * catch what the player would be shown. Random outcomes are steered by searching for a seed whose
 * first draws give the wanted result, or followed with a second generator making the same draws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/clock.h"
#include "finance/accounts.h"
#include "core/events.h"
#include "world/frontend.h"
#include "core/new_game.h"

namespace vx {
namespace {

// Keeps the arguments of the calls in order. The world holds only a pointer to it, so it has to
// live as long as the world is being run.
struct RecordingFrontend : Frontend {
    std::vector<int> new_sites;
    std::vector<int> fuel_prices;
    std::vector<int> new_planes;
    int newspapers = 0;
    void show_new_site(World&, int siteno) override { new_sites.push_back(siteno); }
    void show_fuel_price(World&, int old_price) override { fuel_prices.push_back(old_price); }
    void show_new_plane(World&, int num) override { new_planes.push_back(num); }
    void show_newspaper(World&) override { ++newspapers; }
};

std::unique_ptr<World> fresh_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    // 0 switches an airline off, 1 makes it human and 2 computer-run. The starting aircraft in
    // slots 0 to 3 stay, and month_end still services them and charges the bank.
    w->player_type = {0, 0, 0, 0};
    return w;
}

// A generator state whose next draws satisfy `want`, found by trying seeds.
template <typename Pred>
uint32_t find_seed(Pred want)
{
    for (uint32_t seed = 1; seed < 1000000; ++seed) {
        // A new generator per seed, since want uses up draws. The caller gets the seed, not the
        // used generator, and must seed the world with it before the call under test.
        Random r;
        r.seed(seed);
        if (want(r)) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

TEST(Clock, FirstMonthEndComesAfterMaxGameTickTicks)
{
    auto w = fresh_world();
    // Stops one call short: 9,999 calls in a month of 10,000 ticks, so the single run_game below
    // is the one that ends October.
    for (uint32_t t = 0; t + 1 < w->max_game_tick; ++t) run_game(*w);
    EXPECT_EQ(w->month, 10);
    EXPECT_EQ(w->game_tick, 9999u);
    w->redo_screen = 0;
    run_game(*w);
    EXPECT_EQ(w->month, 11);
    EXPECT_EQ(w->game_tick, 0u);
    EXPECT_EQ(w->redo_screen, 1);
}

TEST(Clock, TickPastTheMonthEndsTheMonthAtOnce)
{
    auto w = fresh_world();
    w->max_game_tick = 1000;
    w->game_tick = 15000;  // loaded from a game saved at the slow speed
    run_game(*w);
    EXPECT_EQ(w->month, 11);
    EXPECT_EQ(w->game_tick, 0u);
}

TEST(Clock, TickOfTheInfoRedrawPastTheMonthIsClampedFirst)
{
    auto w = fresh_world();
    w->max_game_tick = 1000;
    w->game_tick = 1024;  // a multiple of 128
    run_game(*w);
    EXPECT_EQ(w->month, 11);
}

TEST(Clock, YearEndOf1946GivesNewspaperAndNewTypes)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    w->max_game_tick = 1000;
    while (w->year == 1946) run_game(*w);
    EXPECT_EQ(w->month, 1);
    EXPECT_EQ(w->year, 1947);
    EXPECT_EQ(ui.newspapers, 1);
    EXPECT_EQ(ui.new_planes, std::vector<int>{2});  // the DC-6 of 1947
}

TEST(Clock, NewPlaneEachYearAnnouncesOneTypeEachYear)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    w->max_game_tick = 1000;
    toggle_new_plane_each_year(*w);
    while (w->year < 1949) run_game(*w);
    EXPECT_EQ(ui.new_planes, (std::vector<int>{2, 3, 4}));
}

TEST(Clock, GameEndsInJanuary1986WithReasonTwo)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    w->max_game_tick = 1000;
    w->year = 1985;
    w->month = 12;
    w->game_tick = 999;
    run_game(*w);
    EXPECT_EQ(w->year, 1986);
    EXPECT_EQ(w->month, 1);
    EXPECT_EQ(w->game_finished, 1);
    EXPECT_EQ(w->game_finished_reason, 2);
    EXPECT_EQ(ui.newspapers, 0);  // no newspaper for 1985
    EXPECT_TRUE(ui.new_planes.empty());
}

TEST(Servicing, ChargeDependsOnMaintenanceLevel)
{
    struct Case {
        int level;
        int32_t expected;
    };
    // The charge is a fixed part plus 4 per level: 1,000 up to level 32, 4,000 from 33 to 65 and
    // 10,000 from 66. Level 33 gives 4,000 + 33 x 4 = 4,132.
    for (Case c : {Case{32, 1000 + 128}, Case{33, 4000 + 132}, Case{65, 4000 + 260}, Case{66, 10000 + 264},
                   Case{1, 1000 + 4}, Case{100, 10000 + 400}}) {
        auto w = fresh_world();
        w->maintain[1] = static_cast<int16_t>(c.level);
        w->plane[1].last_service = 11;
        month_end(*w);
        EXPECT_EQ(w->plane[1].place, kPlaceInService) << c.level;
        EXPECT_EQ(w->plane[1].last_service, 12) << c.level;
        EXPECT_EQ(w->bank[1], 100000 - c.expected) << c.level;
        EXPECT_EQ(w->cur.exp_maintenance[1], c.expected) << c.level;
        EXPECT_EQ(w->bank[0], 100000);
        EXPECT_EQ(w->plane[0].last_service, 1);
    }
}

TEST(Servicing, AircraftInServiceIsReleasedWithoutCharge)
{
    auto w = fresh_world();
    w->plane[2].place = kPlaceInService;
    w->plane[2].last_service = 12;
    month_end(*w);
    EXPECT_EQ(w->plane[2].place, kPlaceIdle);
    EXPECT_EQ(w->plane[2].last_service, 0);
    EXPECT_EQ(w->bank[2], 100000);
    EXPECT_EQ(w->cur.exp_maintenance[2], 0);
}

TEST(Servicing, NewAircraftGoesIntoServiceAtTheTwelfthMonthEnd)
{
    auto w = fresh_world();
    w->fuel_price = 40;
    // The counter rises by one at each month end: 11 after this loop, service at the twelfth, and
    // back to 0 at the thirteenth.
    for (int m = 1; m <= 11; ++m) month_end(*w);
    EXPECT_EQ(w->plane[0].place, kPlaceIdle);
    EXPECT_EQ(w->plane[0].last_service, 11);
    month_end(*w);
    EXPECT_EQ(w->plane[0].place, kPlaceInService);
    month_end(*w);
    EXPECT_EQ(w->plane[0].place, kPlaceIdle);
    EXPECT_EQ(w->plane[0].last_service, 0);
}

TEST(Negotiations, CountDownAndAnnounceOnlyToHumans)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    w->player_type = {1, 2, 1, 0};
    // 1 is a right held, and a higher value counts the months still to go. Airlines 1, 2 and 4
    // reach 1 together, but only airline 1 is human, so site 5 is announced once; airline 3
    // follows a month later.
    w->site[5].rights = {2, 2, 3, 2};
    month_end(*w);
    EXPECT_EQ(w->site[5].rights, (std::array<int8_t, 4>{1, 1, 2, 1}));
    EXPECT_EQ(ui.new_sites, std::vector<int>{5});
    month_end(*w);
    EXPECT_EQ(w->site[5].rights[2], 1);
    EXPECT_EQ(ui.new_sites, (std::vector<int>{5, 5}));
    month_end(*w);
    EXPECT_EQ(ui.new_sites.size(), 2u);
}

TEST(FuelPrice, FloorOfTen)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    // A change draw, then -1.
    w->rng.seed(find_seed([](Random& r) { return r.mod(100) < 25 && r.mod(4) == 0; }));
    w->fuel_price = 10;
    month_end(*w);
    EXPECT_EQ(w->fuel_price, 10);
    EXPECT_TRUE(ui.fuel_prices.empty());  // unchanged: nothing shown
}

TEST(FuelPrice, WalkPastSeventyDropsTo46To65)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    // This works only while the price draws are the first that month_end makes: a first draw under
    // 25 means a change, and a step draw of 3 takes 70 over the limit.
    uint32_t seed = find_seed([](Random& r) { return r.mod(100) < 25 && r.mod(4) == 3; });
    Random expected;
    expected.seed(seed);
    // Skips the two draws already fixed by the seed; the third picks the new price, from 65 - 0 =
    // 65 down to 65 - 19 = 46.
    expected.draw();
    expected.draw();
    const int drop = 65 - expected.mod(20);
    w->rng.seed(seed);
    w->fuel_price = 70;
    month_end(*w);
    EXPECT_EQ(w->fuel_price, drop);
    EXPECT_GE(w->fuel_price, 46);
    EXPECT_LE(w->fuel_price, 65);
    EXPECT_EQ(ui.fuel_prices, std::vector<int>{70});
}

TEST(FuelPrice, NoChangeDrawLeavesThePrice)
{
    auto w = fresh_world();
    w->rng.seed(find_seed([](Random& r) { return r.mod(100) >= 25; }));
    w->fuel_price = 33;
    month_end(*w);
    EXPECT_EQ(w->fuel_price, 33);
}

TEST(FuelPrice, StaysWithinTenToSeventyOverManyMonths)
{
    auto w = fresh_world();
    w->rng.seed(99);
    for (int m = 0; m < 3000; ++m) {
        // Set back to May before each call, so that none of the 3,000 month ends starts from a
        // December.
        w->month = 5;
        month_end(*w);
        ASSERT_GE(w->fuel_price, 10);
        ASSERT_LE(w->fuel_price, 70);
    }
}

TEST(MonthlyData, ShiftsTheYearAndClearsTheMonth)
{
    auto w = fresh_world();
    for (int m = 0; m < 12; ++m) w->graph_month[2][m] = m + 1;
    // The three incomes add up to the newest month, 100 + 20 + 3 = 123, which enters at index 11
    // while the older values move down one and the oldest drops out.
    w->inc_firstm[2] = 100;
    w->inc_econm[2] = 20;
    w->inc_cargom[2] = 3;
    store_monthly_data(*w);
    EXPECT_EQ(w->graph_month[2][0], 2);
    EXPECT_EQ(w->graph_month[2][10], 12);
    EXPECT_EQ(w->graph_month[2][11], 123);
    EXPECT_EQ(w->inc_firstm[2] + w->inc_econm[2] + w->inc_cargom[2], 0);
}

TEST(MultiSitePrevent, AtMostTwoAirlinesPerSiteButHumansKeepRights)
{
    auto w = fresh_world();
    w->player_type = {1, 2, 2, 2};
    w->site[10].rights = {1, 1, 1, 1};
    w->site[11].rights = {1, 3, 1, 1};  // negotiations count too
    w->site[0].rights = {1, 1, 1, 1};   // the home base
    w->site[12].rights = {1, 1, 1, 0};
    // At sites 10 to 12 airlines 1 and 2 fill the two places, a negotiation of 3 included, so
    // computer airlines 3 and 4 end at 0. Site 0 is exempt.
    multi_site_prevent(*w);
    EXPECT_EQ(w->site[10].rights, (std::array<int8_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(w->site[11].rights, (std::array<int8_t, 4>{1, 3, 0, 0}));
    EXPECT_EQ(w->site[0].rights, (std::array<int8_t, 4>{1, 1, 1, 1}));
    EXPECT_EQ(w->site[12].rights, (std::array<int8_t, 4>{1, 1, 0, 0}));

    w->player_type = {1, 1, 1, 2};
    w->site[20].rights = {1, 1, 1, 1};
    // Three humans already exceed the limit of two, yet keep their rights; computer airline 4
    // loses its own.
    multi_site_prevent(*w);
    EXPECT_EQ(w->site[20].rights, (std::array<int8_t, 4>{1, 1, 1, 0}));
}

TEST(MonthEnd, ClearsTheMonthsFlagsAndRaisesMaxSpeedTick)
{
    auto w = fresh_world();
    w->site_purchase = {1, 1, 0, 1};
    w->troubles = {3, 0, 1, 0};
    w->catch_sitex = 66;
    w->catch_sitey = 73;
    w->plane[9].owner = 2;
    w->plane[9].speed = 600;
    w->plane[10].speed = 1350;  // a free slot does not count
    month_end(*w);
    EXPECT_EQ(w->site_purchase, (PerAirline<int8_t>{}));
    EXPECT_EQ(w->troubles, (PerAirline<int32_t>{}));
    EXPECT_EQ(w->catch_sitex, 0);
    EXPECT_EQ(w->catch_sitey, 0);
    EXPECT_EQ(w->max_speed_tick, 600);
    w->plane[9].owner = 0;
    month_end(*w);
    EXPECT_EQ(w->max_speed_tick, 600);  // never lowered
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// The start values are ones a real event cannot give: airlines count from 1, so 0 means no advert,
// while site 0 and kind 0 are valid and need -1.
struct EventRecorder : Frontend {
    int advert_airline = 0;
    int disrupted_site = -1;
    int kind = -1;
    void show_advert(World&, int airline) override { advert_airline = airline; }
    void show_disruption(World&, int siteno, int k) override
    {
        disrupted_site = siteno;
        kind = k;
    }
};

TEST(SiteOut, AdvertOrDisruptionByTheDraws)
{
    for (uint32_t seed = 1; seed < 200; ++seed) {
        World w;
        init_world(w);
        EventRecorder ui;
        w.frontend = &ui;
        w.rng.seed(seed);
        Random expected;
        // A twin generator on the same seed repeats the draws in the order site_out makes them: 3
        // for the event, then 4 for an advert's airline, or 128 for the site and 4 for the kind.
        // Another order would give other numbers.
        expected.seed(seed);
        site_out(w);
        EXPECT_EQ(w.redo_screen, 1);
        if (expected.mod(3) == 2) {
            EXPECT_EQ(ui.advert_airline, expected.mod(4) + 1);
            EXPECT_EQ(w.catch_sitex, 0);
            EXPECT_EQ(ui.disrupted_site, -1);
        } else {
            const int s = expected.mod(128);
            EXPECT_EQ(ui.disrupted_site, s);
            EXPECT_EQ(w.catch_sitex, w.site[s].xpos);
            EXPECT_EQ(w.catch_sitey, w.site[s].ypos);
            EXPECT_EQ(ui.kind, expected.mod(4));
            EXPECT_EQ(ui.advert_airline, 0);
        }
        // Equal states show that site_out made no draws beyond those of the twin, two or three.
        EXPECT_EQ(w.rng.state, expected.state);
    }
}

TEST(SiteOut, RunsOnceAMonthAtTick400AndIsForgottenAtTheMonthEnd)
{
    World w;
    init_world(w);
    w.player_type = {0, 0, 0, 0};
    w.max_game_tick = 1000;
    EventRecorder ui;
    w.frontend = &ui;
    // Find a seed whose first draw gives a disruption.
    uint32_t seed = find_seed([](Random& r) { return r.mod(3) != 2; });
    w.rng.seed(seed);
    // These calls run ticks 0 to 399; the next one handles tick 400, where the event comes.
    for (int t = 0; t < 400; ++t) run_game(w);
    EXPECT_EQ(ui.disrupted_site, -1);
    run_game(w);
    ASSERT_GE(ui.disrupted_site, 0);
    EXPECT_NE(w.catch_sitex, 0);
    while (w.month == 10) run_game(w);
    EXPECT_EQ(w.catch_sitex, 0);
    EXPECT_EQ(w.catch_sitey, 0);
}

}  // namespace
}  // namespace vx
