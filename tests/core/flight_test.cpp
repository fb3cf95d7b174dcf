#include <gtest/gtest.h>

#include <vector>

#include "core/clock.h"
#include "core/flight.h"
#include "world/frontend.h"
#include "core/routes.h"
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

struct RecordingFrontend : Frontend {
    int retraces = 0;
    std::vector<int> range_notices;
    int route_during_notice = -1;  // the aircraft's route while its notice is shown
    int airline_off_during_notice = 0;  // an airline the notice switches off, as anything outside may
    void wait_retrace(World&) override { ++retraces; }
    void show_range_notice(World& w, int slot) override
    {
        range_notices.push_back(slot);
        route_during_notice = w.plane[slot].route;
        if (airline_off_during_notice != 0) w.player_type[airline_off_during_notice - 1] = 0;
    }
};

constexpr int kDc3 = 0;
constexpr int kDc4 = 1;

// Airline 1's DC-3 in slot 0 at Miami, on the scheduled route in slot 0 from
// Miami to New Orleans (rights held there), heading for New Orleans; a tick in
// which every aircraft moves.
class Flight : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = fresh_world();
        w->frontend = &ui;
        w->player_type = {2, 0, 0, 0};
        w->max_game_tick = kTicksTurbo;
        w->game_tick = 1;
        miami = site_named(*w, "Miami");
        new_orleans = site_named(*w, "New Orleans");
        washington = site_named(*w, "Washington");
        w->site[new_orleans].rights = {1, 0, 0, 0};
        w->site[washington].rights = {1, 0, 0, 0};
        w->route[0].owner = 1;
        set_stop(*w, 0, 0, miami);
        set_stop(*w, 0, 1, new_orleans);
        set_fares(*w, 0, 0, 0, 50, 20);
        set_fares(*w, 0, 1, 0, 50, 20);
        plane().route = 1;
        plane().dest_code = 1;
    }

    plane_struc& plane(int slot = 0) { return w->plane[slot]; }

    // Runs movement ticks until an aircraft reaches a stop (at most `limit`);
    // an arrival is seen by `old_dest_code` leaving a value no stop has.
    int ticks_to_arrival(int limit = 400)
    {
        constexpr uint8_t kNoStop = 0xFF;
        w->old_dest_code = kNoStop;
        for (int n = 1; n <= limit; ++n) {
            fly_to(*w);
            if (w->old_dest_code != kNoStop) return n;
        }
        return -1;
    }

    RecordingFrontend ui;
    std::unique_ptr<World> w;
    int miami = 0, new_orleans = 0, washington = 0;
};

TEST_F(Flight, AircraftMoveOnlyOnTheMovementTicksOfTheGameSpeed)
{
    struct Case {
        uint32_t max_game_tick, game_tick;
        bool moves;
        int retraces;
    };
    const Case cases[] = {
        {kTicksSlow, 40, true, 0},   {kTicksSlow, 30, false, 1},  {kTicksSlow, 10, false, 1},
        {kTicksNormal, 30, true, 0}, {kTicksNormal, 35, false, 1}, {kTicksFast, 35, true, 0},
        {kTicksFast, 12, false, 1},  {kTicksTurbo, 13, true, 0},  {kTicksTurbo, 7, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max_game_tick + c.game_tick);
        place_at(*w, 0, miami);
        w->speed_tick = 0;
        ui.retraces = 0;
        w->max_game_tick = c.max_game_tick;
        w->game_tick = c.game_tick;
        fly_to(*w);
        EXPECT_EQ(plane().xpos != w->site[miami].xpos, c.moves);
        EXPECT_EQ(w->speed_tick, c.moves ? 1 : 0);
        EXPECT_EQ(ui.retraces, c.retraces);
    }
}

TEST_F(Flight, AMonthWaitsForOneRetracePerTickWithoutMovementAndAQuarterOfTheTurboTicks)
{
    struct Case {
        uint32_t max_game_tick;
        int retraces;
    };
    for (const Case c : {Case{kTicksSlow, 19000}, Case{kTicksNormal, 9000}, Case{kTicksFast, 4000},
                         Case{kTicksTurbo, 250}}) {
        SCOPED_TRACE(c.max_game_tick);
        ui.retraces = 0;
        w->max_game_tick = c.max_game_tick;
        for (w->game_tick = 0; w->game_tick < c.max_game_tick; ++w->game_tick) fly_to(*w);
        EXPECT_EQ(ui.retraces, c.retraces);
    }
}

TEST_F(Flight, AnAircraftMovesOnSpeedPlusOneOfEveryMaxSpeedTickTicks)
{
    struct Case {
        int max_speed_tick, speed, ticks, moves;
    };
    const Case cases[] = {
        {180, 180, 180, 180},     // only DC-3s in play: every tick
        {1350, 180, 1350, 181},   // once a Concorde has been counted
        {1350, 1350, 1350, 1350},
        {180, 1350, 180, 180},    // faster than the phase period: every tick
        {10, 3, 10, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max_speed_tick * 10000 + c.speed);
        place_at(*w, 0, miami);
        plane().dest_code = 1;
        plane().speed = static_cast<int16_t>(c.speed);
        w->max_speed_tick = static_cast<uint16_t>(c.max_speed_tick);
        w->speed_tick = 0;
        int moves = 0;
        for (int t = 0; t < c.ticks; ++t) {
            const int x = plane().xpos, y = plane().ypos;
            fly_to(*w);
            if (plane().xpos != x || plane().ypos != y) ++moves;
        }
        EXPECT_EQ(moves, c.moves);
    }
}

TEST_F(Flight, LegsAcrossTheEdgeOfTheMapTakeTheShortWayWithTheWrap)
{
    // Two sites moved to (300, 80) and (10, 80), as a game with other positions
    // could have them; a DC-4 (range 2500) flies between them.
    const int west = 100, east = 101;
    ASSERT_EQ(find_site(*w, 300, 80), kSites);
    ASSERT_EQ(find_site(*w, 10, 80), kSites);
    w->site[east].xpos = 300;
    w->site[east].ypos = 80;
    w->site[west].xpos = 10;
    w->site[west].ypos = 80;
    w->site[east].rights = {1, 0, 0, 0};
    w->site[west].rights = {1, 0, 0, 0};
    set_stop(*w, 0, 0, east);
    set_stop(*w, 0, 1, west);
    plane().type = kDc4;
    place_at(*w, 0, west);
    plane().dest_code = 0;

    // Westward from x = 10: 10, 9, ... 2, then 318 (the step to 1 wraps), ... 300.
    std::vector<int> xs, directions;
    while (xs.size() < 40) {
        fly_to(*w);
        xs.push_back(plane().xpos);
        if (plane().dest_code != 0) break;
        directions.push_back(w->distance_direction);
    }
    std::vector<int> want;
    for (int x = 9; x >= 2; --x) want.push_back(x);
    for (int x = 318; x >= 300; --x) want.push_back(x);
    EXPECT_EQ(xs, want);
    EXPECT_EQ(xs.size(), 27u);
    std::vector<int> want_dir(9, 0);
    want_dir.resize(26, 1);
    EXPECT_EQ(directions, want_dir);
    EXPECT_EQ(plane().ypos, 80);

    // Eastward back: 301 ... 318, then 1 (the step to 319 wraps), 2 ... 10.
    xs.clear();
    while (xs.size() < 40) {
        fly_to(*w);
        xs.push_back(plane().xpos);
        if (plane().dest_code != 1) break;
    }
    want.clear();
    for (int x = 301; x <= 318; ++x) want.push_back(x);
    for (int x = 1; x <= 10; ++x) want.push_back(x);
    EXPECT_EQ(xs, want);
}

// With the rules' cache attached, the aircraft fly their legs as planned
// stretches: after every tick they stand where the step-by-step flight puts
// them and leave the same distance results, over the edge of the map and back
// (both ways with a north-south part, and back over it from where it was
// just crossed), on a leg longer north-south than east-west, and through
// their arrivals.
TEST_F(Flight, PlannedLegsFlyAsTheStepByStepFlight)
{
    const int west = 100, east = 101;
    w->site[east].xpos = 300;
    w->site[east].ypos = 80;
    w->site[west].xpos = 10;
    w->site[west].ypos = 95;
    w->site[east].rights = {1, 0, 0, 0};
    w->site[west].rights = {1, 0, 0, 0};
    w->site[miami].rights = {1, 0, 0, 0};
    set_stop(*w, 0, 0, east);
    set_stop(*w, 0, 1, west);
    plane().type = kDc4;
    place_at(*w, 0, west);
    plane().dest_code = 0;
    w->route[1].owner = 1;
    set_stop(*w, 1, 0, miami);
    set_stop(*w, 1, 1, washington);
    plane(1) = plane(0);
    plane(1).route = 2;
    plane(1).dest_code = 1;
    place_at(*w, 1, miami);
    // Just come over the east edge, but now bound west for the east site: back over it at once.
    plane(2) = plane(0);
    plane(2).xpos = 1;
    plane(2).ypos = 80;
    plane(2).dest_code = 0;
    // A charter longer north-south, the last to move: its arrival ends it, and
    // what its last move measured stays.
    w->route[2].owner = 1;
    w->route[2].service = 1;
    set_stop(*w, 2, 0, miami);
    set_stop(*w, 2, 1, washington);
    plane(3) = plane(1);
    plane(3).route = 3;

    auto planned = std::make_unique<World>(*w);
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*planned, *cache);
    int arrivals = 0;
    for (int t = 0; t < 200; ++t) {
        SCOPED_TRACE(t);
        const int leg = plane().dest_code;
        fly_to(*w);
        fly_to(*planned);
        catch_up_flights(*planned);
        if (plane().dest_code != leg) ++arrivals;
        for (int slot = 0; slot < 4; ++slot) {
            ASSERT_EQ(planned->plane[slot].xpos, plane(slot).xpos);
            ASSERT_EQ(planned->plane[slot].ypos, plane(slot).ypos);
            ASSERT_EQ(planned->plane[slot].dest_code, plane(slot).dest_code);
            ASSERT_EQ(planned->plane[slot].place, plane(slot).place);
        }
        ASSERT_EQ(planned->distancel, w->distancel);
        ASSERT_EQ(planned->distance_direction, w->distance_direction);
        ASSERT_EQ(planned->near_, w->near_);
        ASSERT_EQ(planned->rng.state, w->rng.state);
    }
    EXPECT_GE(arrivals, 4);  // out and back over the edge twice
    EXPECT_EQ(plane(3).route, 0);  // the charter was flown
}

TEST_F(Flight, BothAxesStepTogether)
{
    // Miami (66, 73) to New Orleans (56, 67): six diagonal steps, then four westward.
    std::vector<std::pair<int, int>> path;
    for (int n = 0; n < 10; ++n) {
        fly_to(*w);
        path.emplace_back(plane().xpos, plane().ypos);
    }
    const std::vector<std::pair<int, int>> want = {{65, 72}, {64, 71}, {63, 70}, {62, 69}, {61, 68},
                                                   {60, 67}, {59, 67}, {58, 67}, {57, 67}, {56, 67}};
    EXPECT_EQ(path, want);
    EXPECT_EQ(w->old_dest_code, 1);
    EXPECT_EQ(plane().dest_code, 0);
    EXPECT_EQ(plane().place, miami + 2);
}

TEST_F(Flight, ALegAsLongAsTheRangeIsFlownOnePixelMoreIsNot)
{
    w->planetable[kDc3].range = 570;  // exactly Miami to New Orleans
    fly_to(*w);
    EXPECT_EQ(plane().xpos, 65);
    EXPECT_EQ(plane().ypos, 72);
    EXPECT_EQ(plane().route, 1);
}

TEST_F(Flight, AHumanAirlineIsToldItsAircraftNeedsAFreshRoute)
{
    w->player_type[0] = 1;
    w->planetable[kDc3].range = 570;
    plane().xpos = 67;  // 11 pixels: 627 miles
    const Random rng = w->rng;
    fly_to(*w);
    EXPECT_EQ(ui.range_notices, std::vector<int>{0});
    EXPECT_EQ(ui.route_during_notice, 1);  // drawn behind the notice
    EXPECT_EQ(plane().route, 0);
    EXPECT_EQ(plane().dest_code, 0);
    EXPECT_EQ(plane().xpos, 67);
    EXPECT_EQ(plane().ypos, 73);
    EXPECT_EQ(w->redo_screen, 1);
    EXPECT_EQ(draws_between(rng, w->rng), 0);
    // The route itself stays.
    EXPECT_EQ(w->route[0].owner, 1);
    EXPECT_EQ(w->route[0].stop[1].xpos, w->site[new_orleans].xpos);
}

TEST_F(Flight, AnAirlineSwitchedOffDuringANoticeFliesNoFurtherThatTick)
{
    w->player_type = {1, 2, 0, 0};
    w->planetable[kDc3].range = 570;
    plane().xpos = 67;  // out of range: the notice
    plane(1) = plane(0);
    plane(1).owner = 2;
    place_at(*w, 1, miami);
    ui.airline_off_during_notice = 2;
    fly_to(*w);
    EXPECT_EQ(ui.range_notices, std::vector<int>{0});
    EXPECT_EQ(plane(1).xpos, w->site[miami].xpos);
    EXPECT_EQ(plane(1).ypos, w->site[miami].ypos);
}

TEST_F(Flight, AnAirlineTheBankShutsDownOnAnArrivalFliesNoFurtherThatTick)
{
    w->player_type = {1, 1, 0, 0};
    // The arrival's cost empties the account a fourth time this month, with
    // far more debt than the airline is worth: the bank calls in its loans.
    w->bank[0] = 0;
    w->debt[0] = 500000000;
    w->troubles[0] = 3;
    plane().xpos = static_cast<int16_t>(w->site[new_orleans].xpos + 1);
    plane().ypos = w->site[new_orleans].ypos;
    plane().flight_cost = 1000000;
    plane(1) = plane(0);
    place_at(*w, 1, miami);
    fly_to(*w);
    EXPECT_EQ(plane().xpos, w->site[new_orleans].xpos);
    EXPECT_EQ(w->player_type[0], 0);
    EXPECT_EQ(plane(1).route, 0);
    EXPECT_EQ(plane(1).xpos, w->site[miami].xpos);
    EXPECT_EQ(plane(1).ypos, w->site[miami].ypos);
}

TEST_F(Flight, AircraftAfterAnArrivalInTheSameTickAreWhereTheirStepTookThem)
{
    plane().xpos = static_cast<int16_t>(w->site[new_orleans].xpos + 1);
    plane().ypos = w->site[new_orleans].ypos;
    for (int slot : {1, 2}) {
        plane(slot) = plane(0);
        place_at(*w, slot, miami);
    }
    plane(2).dest_code = 0;  // already at its stop: it arrives too
    fly_to(*w);
    EXPECT_EQ(w->old_dest_code, 0);  // the last arrival was at Miami
    EXPECT_EQ(plane(0).xpos, w->site[new_orleans].xpos);
    EXPECT_EQ(plane(1).xpos, 65);
    EXPECT_EQ(plane(1).ypos, 72);
    fly_to(*w);
    EXPECT_EQ(plane(1).xpos, 64);
    EXPECT_EQ(plane(1).ypos, 71);
}

TEST_F(Flight, AComputerAirlineGivesUpARouteItsAircraftCannotFly)
{
    w->planetable[kDc3].range = 570;
    w->route[0].service = 1;
    plane().xpos = 67;
    w->start_route = 7;
    fly_to(*w);
    EXPECT_TRUE(ui.range_notices.empty());
    EXPECT_EQ(w->redo_screen, 0);
    EXPECT_EQ(plane().route, 0);
    EXPECT_EQ(plane().dest_code, 0);
    EXPECT_EQ(plane().xpos, 67);
    EXPECT_EQ(w->route[0].owner, 0);
    EXPECT_EQ(w->route[0].stop[0].xpos, 0);
    EXPECT_EQ(w->route[0].price2[0], 0);
    EXPECT_EQ(w->route[0].service, 1);
    EXPECT_EQ(w->start_route, 7);
}

TEST_F(Flight, AScheduledLoopTakesTheFaresOfTheStopItLeaves)
{
    // Miami, New Orleans, Washington; a DC-4 (44 seats: 35 economy, 9 cargo, 215 mph).
    set_stop(*w, 0, 2, washington);
    set_fares(*w, 0, 0, 0, 10, 10);
    set_fares(*w, 0, 1, 0, 10, 10);
    set_fares(*w, 0, 2, 0, 50, 20);
    plane().type = kDc4;
    plane().speed = 215;
    place_at(*w, 0, washington);
    plane().dest_code = 2;
    w->rng.seed(seed_where([](Random& r) { return r.mod(10) == 0; }));

    fly_to(*w);
    // Washington (Large, no rivals) to Miami (Large, three rivals): 741 miles,
    // cost 740; income 35 x 50 + 9 x 20 = 1930 is two to three times the cost:
    // 5 + 45 - 3 + 18 - 3 = 62.
    EXPECT_EQ(w->old_dest_code, 2);
    EXPECT_EQ(plane().dest_code, 0);
    EXPECT_EQ(plane().place, miami + 2);
    EXPECT_EQ(w->w_fullness, 62);
    EXPECT_EQ(plane().act_econ_class, 50 * 21);
    EXPECT_EQ(plane().act_cargo_class, 20 * 5);
    EXPECT_EQ(plane().flight_cost, 740 + 740 * 44 / 380);

    std::vector<int> stops;
    for (int leg = 0; leg < 4; ++leg) {
        ASSERT_GT(ticks_to_arrival(), 0);
        stops.push_back(w->old_dest_code);
    }
    EXPECT_EQ(stops, (std::vector<int>{0, 1, 2, 0}));
}

TEST_F(Flight, AScheduledAircraftLeavesItsRouteForAStopWithoutRights)
{
    w->site[new_orleans].rights = {0, 1, 1, 1};
    place_at(*w, 0, miami);
    plane().dest_code = 0;
    fly_to(*w);
    // Priced and named, then taken off the route where it stands.
    EXPECT_EQ(plane().route, 0);
    EXPECT_EQ(plane().dest_code, 1);
    EXPECT_EQ(plane().place, new_orleans + 2);
    EXPECT_GT(plane().act_econ_class, 0);
    EXPECT_EQ(plane().flight_cost, 570);
    fly_to(*w);
    EXPECT_EQ(plane().xpos, w->site[miami].xpos);
}

TEST_F(Flight, AStopWhereNoSiteLiesHasNoLandingRights)
{
    w->route[0].stop[1].xpos = 60;
    w->route[0].stop[1].ypos = 70;
    ASSERT_EQ(find_site(*w, 60, 70), kSites);
    place_at(*w, 0, miami);
    plane().dest_code = 0;
    plane().place = 9;
    fly_to(*w);
    EXPECT_EQ(plane().route, 0);
    EXPECT_EQ(plane().dest_code, 1);
    EXPECT_EQ(plane().place, 9);  // no site to name
}

TEST_F(Flight, ACharterIsFlownOnceAndEndsIdleAtItsLastStop)
{
    w->route[0].service = 1;
    w->site[new_orleans].rights = {0, 0, 0, 0};  // a charter needs no rights
    place_at(*w, 0, miami);
    plane().dest_code = 0;
    EXPECT_EQ(ticks_to_arrival(), 1);
    EXPECT_EQ(plane().dest_code, 1);
    EXPECT_EQ(plane().route, 1);
    EXPECT_EQ(ticks_to_arrival(), 10);
    EXPECT_EQ(plane().route, 0);
    EXPECT_EQ(plane().dest_code, 0);
    EXPECT_EQ(plane().place, kPlaceIdle);
    EXPECT_EQ(plane().xpos, w->site[new_orleans].xpos);
    EXPECT_EQ(plane().ypos, w->site[new_orleans].ypos);
    EXPECT_EQ(w->route[0].owner, 1);

    // With all eight stops in use the charter ends after stop 7.
    for (int k = 0; k < kRouteStops; ++k) set_stop(*w, 0, k, k % 2 == 0 ? miami : new_orleans);
    plane().route = 1;
    plane().dest_code = 7;
    EXPECT_EQ(ticks_to_arrival(), 1);
    EXPECT_EQ(plane().route, 0);
    EXPECT_EQ(plane().dest_code, 0);
}

TEST_F(Flight, ArrivalBooksTheLegUnlessTheSiteIsDisruptedThenOnlyTheCost)
{
    struct Case {
        bool disrupted;
        int32_t bank, inc_econ, inc_cargo;
    };
    for (const Case c : {Case{false, 100000 + 450 + 60 - 570, 450, 60}, Case{true, 100000 - 570, 0, 0}}) {
        SCOPED_TRACE(c.disrupted);
        SetUp();
        World& v = *w;
        plane().xpos = 57;
        plane().ypos = 67;
        plane().act_econ_class = 450;
        plane().act_cargo_class = 60;
        plane().flight_cost = 570;
        if (c.disrupted) {
            v.catch_sitex = v.site[new_orleans].xpos;
            v.catch_sitey = v.site[new_orleans].ypos;
        }
        fly_to(v);
        EXPECT_EQ(v.old_dest_code, 1);
        EXPECT_EQ(v.bank[0], c.bank);
        EXPECT_EQ(v.cur.inc_econ[0], c.inc_econ);
        EXPECT_EQ(v.inc_econm[0], c.inc_econ);
        EXPECT_EQ(v.cur.inc_cargo[0], c.inc_cargo);
        EXPECT_EQ(v.inc_cargom[0], c.inc_cargo);
        EXPECT_EQ(v.cur.inc_first[0], 0);
        EXPECT_EQ(v.cur.exp_fuel[0], 570);
        // Departed again for Miami with the next leg's values.
        EXPECT_EQ(v.plane[0].dest_code, 0);
        EXPECT_EQ(v.plane[0].flight_cost, 570);
    }
}

TEST_F(Flight, BreakdownsByMaintenanceAndDifficulty)
{
    struct Case {
        int level, difficulty, last_service;
        int first, second;  // wanted draws modulo 2000 and 1000, -1 for any
        bool broke;
        int draws;
    };
    const Case cases[] = {
        {100, 0, 4, 1997, -1, false, 2},  // below 1798 + 200
        {100, 0, 4, 1998, -1, true, 1},
        {1, 0, 4, 1800, -1, true, 1},
        {1, 0, 4, 1799, -1, false, 2},
        {1, 0, 3, -1, -1, false, 1},      // serviced 3 months ago: no draw
        {100, 1, 6, 0, 990, true, 2},     // "Hard" after 5 months
        {100, 1, 6, 0, 989, false, 3},
        {100, 1, 5, 0, -1, false, 2},
        {100, 2, 3, -1, 990, true, 1},    // "Hardest" after 2 months, without the first draw
        {100, 2, 2, -1, -1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 1000 + c.difficulty * 100 + c.last_service * 10 + c.first);
        place_at(*w, 0, new_orleans);
        plane().dest_code = 1;
        plane().place = 0;
        plane().last_service = static_cast<uint8_t>(c.last_service);
        w->maintain[0] = static_cast<int16_t>(c.level);
        w->player_diff[0] = static_cast<int16_t>(c.difficulty);
        w->rel_failure[0] = 0;
        const bool first_draw = c.last_service > 3;
        w->rng.seed(seed_where([&](Random& r) {
            if (first_draw && r.mod(2000) != c.first) return false;
            return c.second < 0 || r.mod(1000) == c.second;
        }));
        const Random rng = w->rng;
        fly_to(*w);
        EXPECT_EQ(plane().place == kPlaceInService, c.broke);
        EXPECT_EQ(w->rel_failure[0], c.broke ? 1 : 0);
        EXPECT_EQ(plane().dest_code, c.broke ? 1 : 0);
        EXPECT_EQ(draws_between(rng, w->rng), c.draws);
    }
}

TEST_F(Flight, ABrokenDownAircraftWaitsForTheMonthEndThenArrivesAgainAndDeparts)
{
    place_at(*w, 0, new_orleans);
    plane().last_service = 4;
    w->maintain[0] = 1;
    plane().act_econ_class = 450;
    plane().flight_cost = 570;
    w->rng.seed(seed_where([](Random& r) { return r.mod(2000) >= 1800; }));
    fly_to(*w);
    ASSERT_EQ(plane().place, kPlaceInService);
    EXPECT_EQ(w->bank[0], 100000 + 450 - 570);
    EXPECT_EQ(plane().act_econ_class, 0);
    EXPECT_EQ(plane().flight_cost, 0);

    for (int t = 0; t < 20; ++t) fly_to(*w);
    EXPECT_EQ(plane().place, kPlaceInService);
    EXPECT_EQ(plane().dest_code, 1);

    month_end(*w);
    EXPECT_EQ(plane().place, kPlaceIdle);
    EXPECT_EQ(plane().last_service, 0);

    const int32_t bank = w->bank[0];
    w->old_dest_code = 5;
    fly_to(*w);
    EXPECT_EQ(w->old_dest_code, 1);
    EXPECT_EQ(w->bank[0], bank);
    EXPECT_EQ(plane().dest_code, 0);
    EXPECT_EQ(plane().place, miami + 2);
    EXPECT_EQ(plane().flight_cost, 570);
}

TEST_F(Flight, AircraftThatDoNotFlyThisTick)
{
    enum What { kFree, kAirlineOff, kInService, kNoRoute, kTooSlow, kBadOwner, kBadType, kBadRoute, kBadStop };
    // The last four are records no game writes (a damaged saved game): they stand still.
    for (What what : {kFree, kAirlineOff, kInService, kNoRoute, kTooSlow, kBadOwner, kBadType, kBadRoute,
                      kBadStop}) {
        SCOPED_TRACE(what);
        place_at(*w, 0, miami);
        plane().owner = 1;
        plane().place = 0;
        plane().route = 1;
        plane().dest_code = 1;
        plane().type = kDc3;
        plane().speed = 180;
        w->player_type[0] = 2;
        w->speed_tick = 0;
        switch (what) {
        case kFree: plane().owner = 0; break;
        case kAirlineOff: w->player_type[0] = 0; break;
        case kInService: plane().place = kPlaceInService; break;
        case kNoRoute: plane().route = 0; break;
        case kTooSlow: plane().speed = 0; break;  // below the phase 1 of this tick
        case kBadOwner: plane().owner = 5; break;
        case kBadType: plane().type = kPlaneTypes; break;
        case kBadRoute: plane().route = kRouteSlots + 1; break;
        case kBadStop: plane().dest_code = kRouteStops; break;
        }
        const Random rng = w->rng;
        fly_to(*w);
        EXPECT_EQ(plane().xpos, w->site[miami].xpos);
        EXPECT_EQ(plane().ypos, w->site[miami].ypos);
        EXPECT_EQ(draws_between(rng, w->rng), 0);
    }
}

TEST_F(Flight, AircraftOnADeletedRouteStandStill)
{
    fly_to(*w);
    const int x = plane().xpos, y = plane().ypos;
    w->start_route = 0;
    delete_route(*w);
    const Random rng = w->rng;
    for (int t = 0; t < 30; ++t) fly_to(*w);
    EXPECT_EQ(plane().xpos, x);
    EXPECT_EQ(plane().ypos, y);
    EXPECT_EQ(plane().route, 1);
    EXPECT_EQ(plane().dest_code, 1);
    EXPECT_EQ(draws_between(rng, w->rng), 0);
}

TEST(DeleteRoute, FreesTheSlotAndKeepsItsServiceType)
{
    auto w = fresh_world();
    route_struc& r = w->route[12];
    r.owner = 3;
    r.service = 1;
    r.stop = {{{66, 73}, {56, 67}, {74, 60}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {9, 9}}};
    r.price1.fill(5);
    r.price2.fill(6);
    r.pricec.fill(7);
    w->plane[9].owner = 3;
    w->plane[9].route = 13;
    w->plane[9].dest_code = 2;
    w->start_route = 12;
    delete_route(*w);
    EXPECT_EQ(r.owner, 0);
    EXPECT_EQ(r.service, 1);
    for (int k = 0; k < kRouteStops; ++k) {
        EXPECT_EQ(r.stop[k].xpos, 0);
        EXPECT_EQ(r.stop[k].ypos, 0);
        EXPECT_EQ(r.price1[k], 0);
        EXPECT_EQ(r.price2[k], 0);
        EXPECT_EQ(r.pricec[k], 0);
    }
    EXPECT_EQ(w->plane[9].route, 13);
    EXPECT_EQ(w->plane[9].dest_code, 2);
    EXPECT_EQ(w->start_route, 12);

    // A slot number outside the table frees nothing.
    w->route[0].owner = 1;
    w->start_route = -1;
    delete_route(*w);
    w->start_route = kRouteSlots;
    delete_route(*w);
    EXPECT_EQ(w->route[0].owner, 1);
}

TEST(SiteDistance, LargerPixelDifferenceTimes57TheShortWayRound)
{
    auto w = fresh_world();
    struct Case {
        int x1, y1, x2, y2;
        int near, miles, direction;
    };
    const Case cases[] = {
        {66, 73, 33, 57, 1, 1881, 1},   // San Francisco from Miami: dx 33, dy 16
        {10, 50, 170, 50, 1, 160 * 57, 1},
        {10, 50, 171, 50, 1, 159 * 57, 0},
        {300, 80, 10, 80, 1, 30 * 57, 0},
        {66, 73, 66, 73, 1, 0, 1},      // a distance of nothing
        {66, 73, 70, 140, 1, 67 * 57, 1},
        {0, 0, 56, 67, 0, 0, 1},        // from no position: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x2 * 1000 + c.y2);
        w->distancel = -1;
        w->distance_direction = -1;
        EXPECT_EQ(get_site_distance(*w, c.x1, c.y1, c.x2, c.y2), c.near);
        EXPECT_EQ(w->near_, c.near);
        EXPECT_EQ(w->distancel, c.miles);
        EXPECT_EQ(w->distance_direction, c.direction);
    }
}

TEST(SiteDistance, AnEmptySecondStopClosesAScheduledLoop)
{
    auto w = fresh_world();
    w->route[4].stop[0].xpos = 66;
    w->route[4].stop[0].ypos = 73;
    w->start_route = 4;
    EXPECT_EQ(get_site_distance(*w, 56, 67, 0, 0), 1);
    EXPECT_EQ(w->distancel, 570);

    w->route[4].service = 1;
    EXPECT_EQ(get_site_distance(*w, 56, 67, 0, 0), 0);
    EXPECT_EQ(w->near_, 0);
    EXPECT_EQ(w->distancel, 0);

    // A route slot outside the table closes nothing.
    w->start_route = -3;
    EXPECT_EQ(get_site_distance(*w, 56, 67, 0, 0), 0);
    EXPECT_EQ(w->distancel, 0);
}

TEST(Near, WithinSizePixelsBothWaysWithoutWrap)
{
    auto w = fresh_world();
    struct Case {
        int x, y, tx, ty, size, near;
    };
    const Case cases[] = {
        {100, 50, 102, 48, 2, 1}, {100, 50, 103, 50, 2, 0}, {100, 50, 100, 47, 2, 0},
        {100, 50, 100, 50, 0, 1}, {1, 50, 318, 50, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tx * 1000 + c.ty);
        w->near_ = 7;
        nearf(*w, c.x, c.y, c.tx, c.ty, c.size);
        EXPECT_EQ(w->near_, c.near);
    }
}

}  // namespace
}  // namespace vx
