/*
 * Tests the congratulation messages, yearly awards, market research and end-of-game sequence. A
 * typical test starts from fresh_world, sets the few World fields that decide the outcome, calls
 * one function and checks its result, the changed fields and what RecordingFrontend logged.
 * Airlines are numbered from 1 in calls, messages and rankings, but the per-airline arrays and
 * event_player count from 0, so airline 2 has its money in bank[1]. Random outcomes are made
 * repeatable by searching for a seed whose first draw has the wanted value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/clock.h"
#include "world/frontend.h"
#include "core/new_game.h"
#include "finance/awards.h"

namespace vx {
namespace {

// Stands in for the screen: each override notes its call instead of drawing, so a test can check
// what was shown and in what order. The world holds only a raw pointer to it, so it has to outlive
// the calls that may show something.
struct RecordingFrontend : Frontend {
    // Shared log of awards, newspaper, question, graph and main-screen calls, in order.
    // Congratulations and research go to their own vectors and never appear here.
    std::vector<std::string> calls;
    std::vector<int> congrats_airlines;
    std::vector<std::string> congrats_messages;
    std::vector<int32_t> research_prices;
    std::vector<ResearchReport> reports;
    // The answer given to ask_continue_game. It starts as no, so a test that wants play to go on
    // must set it first.
    bool continue_game = false;

    void show_congrats(World&, int airline, const char* message) override
    {
        congrats_airlines.push_back(airline);
        congrats_messages.emplace_back(message);
    }
    void show_awards(World& w) override
    {
        // Logs the turnover leader as it stands at the moment of the call. An entry such as
        // "awards 2" therefore also proves that the ranking was filled in before the awards were
        // shown.
        calls.push_back("awards " + std::to_string(w.stat_owner_turn[0]));
    }
    void show_research_price(World&, int32_t price) override { research_prices.push_back(price); }
    void show_research(World&, const ResearchReport& r) override { reports.push_back(r); }
    void last_newspaper(World&, int cause) override { calls.push_back("newspaper " + std::to_string(cause)); }
    bool ask_continue_game(World&) override
    {
        calls.push_back("continue?");
        return continue_game;
    }
    void draw_graphyear(World&) override { calls.push_back("graphyear"); }
    void draw_graphyearworth(World&) override { calls.push_back("graphyearworth"); }
    void set_main_gfx(World&) override { calls.push_back("main"); }
};

// Indexes into planetable. What makes them jet and supersonic here is the speed class that
// fresh_world assigns, 1 and 2, not the numbers themselves.
constexpr int kJetType = 4;
constexpr int kSupersonicType = 17;

// A new game (one DC-3 per airline in slots 0-3) with explicit speed classes
// for the types the tests use.
std::unique_ptr<World> fresh_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    // Set after init_world so that these classes hold whatever the new game put in the table. Type
    // 0, the default of give_aircraft, gets class 0 and so counts as neither jet nor supersonic.
    w->planetable[0].speed = 0;
    w->planetable[kJetType].speed = 1;
    w->planetable[kSupersonicType].speed = 2;
    return w;
}

// Adds to the fleet an airline already has, using the first free slots. With the starting DC-3, a
// count of 29 makes a fleet of 30. If the slots run out it stops without reporting the shortfall.
void give_aircraft(World& w, int airline, int count, int type = 0, int year_made = 1946)
{
    for (plane_struc& p : w.plane) {
        if (count == 0) return;
        // Owner 0 marks a free slot, so aircraft already handed out are never overwritten.
        if (p.owner != 0) continue;
        p.owner = static_cast<int8_t>(airline);
        p.type = static_cast<int8_t>(type);
        p.year_made = static_cast<int16_t>(year_made);
        --count;
    }
}

// Resets the whole slot, not just the owner, so no type or build year is left behind. Needed where
// the starting DC-3 would distort a result.
void remove_aircraft(World& w, int airline)
{
    for (plane_struc& p : w.plane)
        if (p.owner == airline) p = plane_struc{};
}

// ---- the congratulation messages --------------------------------------------------------

TEST(CongratsMessage, RichestWinsOverFleetOfThirtyAndLargest)
{
    // 31 aircraft, the most of all, the largest balance, no jets: the fleet,
    // largest and richest tests all hold and the last of them wins.
    auto w = fresh_world();
    // In player_type 1 is a human airline, 2 a computer airline and 0 one that is switched off.
    // The smallest and poorest messages are given to humans only, so this setting decides which
    // tests can hold.
    w->player_type = {1, 2, 2, 2};
    give_aircraft(*w, 1, 30);
    w->bank = {2000000, 100000, 100000, 100000};
    EXPECT_STREQ(congrats_message(*w, 1), "The World's Richest Airline.");
}

// Checks the limits of each test and their order: million, fleet size, largest, smallest, poorest,
// richest. A later test that holds overwrites an earlier message, so moving one of them changes
// the results.
TEST(CongratsMessage, EachTestReplacesTheOneBefore)
{
    struct Case {
        const char* what;
        PerAirline<int32_t> bank;
        // The fleet is one more than the number here: {40, 29, 2, 2} gives 41, 30, 3 and 3
        // aircraft.
        PerAirline<int> extra_aircraft;  // on top of the starting DC-3
        int tested;
        const char* expected;  // nullptr: none
    };
    // In the million and fleet size rows airline 1 has more money and more aircraft than airline
    // 2, so the richest and largest messages cannot hide the one under test. A balance of
    // 1,099,999 still counts as a million and 1,100,000 does not; a fleet of 32 still counts as 30
    // and 33 does not. A tie is enough for largest and for richest.
    const Case cases[] = {
        {"million", {3000000, 1050000, 2000000, 2000000}, {2, 0, 2, 2}, 2,
         "Congratulations, your account/has a million in it."},
        {"million upper end", {3000000, 1099999, 2000000, 2000000}, {2, 0, 2, 2}, 2,
         "Congratulations, your account/has a million in it."},
        {"just over a million and a tenth", {3000000, 1100000, 2000000, 2000000}, {2, 0, 2, 2}, 2, nullptr},
        {"fleet of 30 over the million", {3000000, 1000000, 2000000, 2000000}, {40, 29, 2, 2}, 2,
         "Congratulations, your fleet has/reached 30 aircraft."},
        {"fleet of 32", {3000000, 50000, 2000000, 2000000}, {40, 31, 2, 2}, 2,
         "Congratulations, your fleet has/reached 30 aircraft."},
        {"fleet of 33", {3000000, 50000, 2000000, 2000000}, {40, 32, 2, 2}, 2, nullptr},
        {"fleet of 52", {3000000, 50000, 2000000, 2000000}, {60, 51, 2, 2}, 2,
         "Congratulations, your fleet has/reached 50 aircraft."},
        {"fleet of 100", {3000000, 50000, 2000000, 2000000}, {110, 99, 2, 2}, 2,
         "Congratulations, your fleet has/reached 100 aircraft."},
        {"largest by a tie", {3000000, 50000, 2000000, 2000000}, {2, 2, 0, 0}, 2, "The World's Largest Airline."},
        {"computer smallest and poorest gets nothing", {3000000, 50000, 2000000, 2000000}, {2, 0, 2, 2}, 2,
         nullptr},
        {"human smallest", {100000, 500000, 20000, 2000000}, {0, 2, 2, 2}, 1, "The World's Smallest Airline."},
        {"human poorest after smallest", {10000, 500000, 20000, 2000000}, {0, 2, 2, 2}, 1,
         "The World's Poorest Airline."},
        {"human largest and poorest", {10000, 500000, 20000, 2000000}, {5, 2, 2, 2}, 1,
         "The World's Poorest Airline."},
        {"richest by a tie", {3000000, 3000000, 2000000, 2000000}, {2, 0, 2, 2}, 2, "The World's Richest Airline."},
    };
    for (const Case& c : cases) {
        // A new world for each row, because give_aircraft only adds and fleets would otherwise
        // pile up from row to row.
        auto w = fresh_world();
        w->player_type = {1, 2, 2, 2};
        w->bank = c.bank;
        for (int airline = 1; airline <= 4; ++airline) give_aircraft(*w, airline, c.extra_aircraft[airline - 1]);
        const char* got = congrats_message(*w, c.tested);
        if (c.expected == nullptr)
            EXPECT_EQ(got, nullptr) << c.what;
        else
            EXPECT_STREQ(got, c.expected) << c.what;
    }
}

TEST(CongratsMessage, OnlyJetsAndOnlySupersonicComeLast)
{
    auto w = fresh_world();
    w->player_type = {1, 2, 2, 2};
    w->bank = {5000000, 100000, 100000, 100000};  // richest as well
    // Airline 1 still flies its DC-3, so the jet message asks that no other airline has jets, not
    // that the whole fleet is jets. It also replaces the richest message, which holds throughout
    // this test.
    give_aircraft(*w, 1, 1, kJetType);
    EXPECT_STREQ(congrats_message(*w, 1), "Congratulations, you're the only/airlane flying jets.");

    // The fleet now has both a jet and a supersonic aircraft, so both messages hold and the
    // supersonic one, tested last, wins.
    give_aircraft(*w, 1, 1, kSupersonicType);
    EXPECT_STREQ(congrats_message(*w, 1), "Congratulations, you're the only/supersonic airline.");

    // A jet elsewhere takes away the jet message, not the supersonic one.
    give_aircraft(*w, 3, 1, kJetType);
    EXPECT_STREQ(congrats_message(*w, 1), "Congratulations, you're the only/supersonic airline.");

    // With a rival for each class neither message holds, and the richest message underneath shows
    // again.
    give_aircraft(*w, 4, 1, kSupersonicType);
    EXPECT_STREQ(congrats_message(*w, 1), "The World's Richest Airline.");
}

// ---- the congratulation check -----------------------------------------------------------

// A generator seed whose next draw modulo 20 satisfies `want`.
template <typename Pred>
uint32_t seed_where(Pred want)
{
    // Tries seeds upwards from 1 on a separate generator, so the world's own is untouched. The
    // result is useful only while the code under test makes its first draw with the same modulo
    // 20.
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        Random r;
        r.seed(seed);
        if (want(r.mod(20))) return seed;
    }
    // Records a failure without stopping, so the function still has to return a value.
    ADD_FAILURE() << "no seed found";
    return 0;
}

struct CongratsCheck : ::testing::Test {
    std::unique_ptr<World> w = fresh_world();
    RecordingFrontend ui;
    void SetUp() override
    {
        w->frontend = &ui;
        w->year = 1950;
        w->player_type = {1, 2, 2, 2};
        // Being richest guarantees airline 2 a message whenever the draw allows one, so the tests
        // below depend on the draw alone.
        w->bank = {100000, 5000000, 100000, 100000};  // airline 2 is the richest
        // Zero-based and moved on before the check, so the first call to congrats looks at airline
        // 2.
        w->event_player = 0;
    }
};

TEST_F(CongratsCheck, AdvancesFirstThenShowsOneTimeInTen)
{
    // Two of the 20 possible draws, 18 and 19, show a message, which is the one time in ten. This
    // test takes 18, the lower limit.
    w->rng.seed(seed_where([](int d) { return d == 18; }));
    congrats(*w);
    EXPECT_EQ(w->event_player, 1);
    EXPECT_EQ(ui.congrats_airlines, std::vector<int>{2});
    EXPECT_EQ(ui.congrats_messages, std::vector<std::string>{"The World's Richest Airline."});
}

TEST_F(CongratsCheck, DrawOf19ShowsAndDrawOf17DoesNot)
{
    w->rng.seed(seed_where([](int d) { return d == 19; }));
    congrats(*w);
    EXPECT_EQ(ui.congrats_airlines.size(), 1u);

    // Put back so the second call checks airline 2 again. Otherwise it would move on to airline 3,
    // which is not the richest, and the draw would no longer be the only difference.
    w->event_player = 0;
    const uint32_t seed = seed_where([](int d) { return d == 17; });
    w->rng.seed(seed);
    congrats(*w);
    EXPECT_EQ(ui.congrats_airlines.size(), 1u);
    // Replays a single draw from the same seed. Equal states show that a check that displays
    // nothing still uses exactly one random number, which keeps later random events in step.
    Random one_draw;
    one_draw.seed(seed);
    one_draw.draw();
    EXPECT_EQ(w->rng.state, one_draw.state);
}

TEST_F(CongratsCheck, NoDrawBefore1947OrForASwitchedOffAirline)
{
    w->rng.seed(seed_where([](int d) { return d == 18; }));
    // The seed would show a message if it were drawn from, so both the unchanged state and the
    // empty list show that the check stopped before the draw. The turn still passes on in both
    // calls.
    const uint32_t state = w->rng.state;
    w->year = 1946;
    congrats(*w);
    EXPECT_EQ(w->event_player, 1);
    w->year = 1947;
    w->player_type[2] = 0;
    congrats(*w);  // airline 3, switched off
    EXPECT_EQ(w->event_player, 2);
    EXPECT_EQ(w->rng.state, state);
    EXPECT_TRUE(ui.congrats_airlines.empty());
}

TEST_F(CongratsCheck, WrapsFromTheFourthAirlineToTheFirst)
{
    w->event_player = 3;
    // The wrap leads to airline 1, so the large balance moves there to give it a message to show.
    w->bank = {5000000, 100000, 100000, 100000};
    w->rng.seed(seed_where([](int d) { return d >= 18; }));
    congrats(*w);
    EXPECT_EQ(w->event_player, 0);
    EXPECT_EQ(ui.congrats_airlines, std::vector<int>{1});
}

TEST_F(CongratsCheck, NothingShownWhenNoTestHolds)
{
    // Airline 2 a computer airline with the fewest aircraft and the least money.
    w->bank = {100000, 50000, 100000, 100000};
    // Makes airline 1 the sole largest. With one aircraft each all four would tie, and a tie is
    // enough to earn airline 2 the largest message.
    give_aircraft(*w, 1, 1);
    w->rng.seed(seed_where([](int d) { return d == 18; }));
    congrats(*w);
    EXPECT_TRUE(ui.congrats_airlines.empty());
}

// ---- the awards -------------------------------------------------------------------------

TEST(RankAirlines, BubbleSortKeepsTiesInAirlineOrder)
{
    // Highest value first, giving airline numbers rather than indexes. For {100, 500, 500, 300}
    // the tied airlines 2 and 3 stay in that order, then come 4 and 1. Swapping equal values would
    // break this, and negative values must sort below zero.
    struct Case {
        PerAirline<i64> value;
        std::array<int16_t, 4> expected;
    };
    for (const Case& c : {Case{{100, 500, 500, 300}, {2, 3, 4, 1}}, Case{{7, 7, 7, 7}, {1, 2, 3, 4}},
                          Case{{1, 2, 3, 4}, {4, 3, 2, 1}}, Case{{0, 0, 9, 0}, {3, 1, 2, 4}},
                          Case{{-5, 0, -5, 0}, {2, 4, 1, 3}}}) {
        EXPECT_EQ(rank_airlines(c.value), c.expected);
    }
}

TEST(Accolade, RanksTurnoverFleetAndRoutes)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    // Turnover 1,000 / 5,000 / 5,000 / 3,000: the equal airlines 2 and 3 keep their order.
    w->cur.inc_first = {1000, 1000, 2000, 0};
    w->cur.inc_econ = {0, 3000, 3000, 2000};
    w->cur.inc_cargo = {0, 1000, 0, 1000};
    // Fleets 1 / 3 / 1 / 4.
    give_aircraft(*w, 2, 2);
    give_aircraft(*w, 4, 3);
    // Routes 2 / 0 / 2 / 1.
    w->route[0].owner = 3;
    w->route[5].owner = 1;
    w->route[9].owner = 4;
    w->route[11].owner = 3;
    w->route[12].owner = 1;
    // The monthly totals and last year's figures are no turnover of this year.
    w->inc_firstm[0] = 99999;
    w->last.inc_first[3] = 99999;

    accolade(*w);
    EXPECT_EQ(w->stat_owner_turn, (std::array<int16_t, 4>{2, 3, 4, 1}));
    EXPECT_EQ(w->stat_owner_fleet, (std::array<int16_t, 4>{4, 2, 1, 3}));
    EXPECT_EQ(w->stat_owner_route, (std::array<int16_t, 4>{1, 3, 4, 2}));
    EXPECT_EQ(ui.calls, std::vector<std::string>{"awards 2"});  // shown once, after the ranking
}

TEST(Accolade, TurnoverBeyond32BitsStillRanksFirst)
{
    auto w = fresh_world();
    // The sum is 4,000,000,000, above the 32-bit signed limit of 2,147,483,647, so it has to be
    // added in 64 bits. Wrapped to a negative number it would drop airline 1 to last place.
    w->cur.inc_first[0] = 2000000000;
    w->cur.inc_econ[0] = 2000000000;
    w->cur.inc_first[1] = 100;
    accolade(*w);
    EXPECT_EQ(w->stat_owner_turn, (std::array<int16_t, 4>{1, 2, 3, 4}));
}

TEST(Clock, ChecksCongratulationsEvery512TicksAndGivesAwardsAtTheYearEnd)
{
    auto w = fresh_world();
    RecordingFrontend ui;
    w->frontend = &ui;
    w->year = 1950;
    w->month = 12;
    // Makes the month 1,000 ticks long, so the loop below runs exactly through December and into
    // the new year.
    w->max_game_tick = 1000;
    w->cur.inc_cargo = {10, 20, 30, 40};
    for (int t = 0; t < 1000; ++t) run_game(*w);
    EXPECT_EQ(w->event_player, 2);  // ticks 0 and 512
    EXPECT_EQ(w->year, 1951);
    // The order follows this year's cargo income. Had those figures been cleared before the
    // ranking, all four would tie and the result would be 1, 2, 3, 4.
    EXPECT_EQ(w->stat_owner_turn, (std::array<int16_t, 4>{4, 3, 2, 1}));
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "awards 4"), 1);
}

// ---- market research --------------------------------------------------------------------

struct Research : ::testing::Test {
    std::unique_ptr<World> w = fresh_world();
    RecordingFrontend ui;
    void SetUp() override
    {
        w->frontend = &ui;
        w->player_type = {1, 2, 2, 2};
        // One-based: player 1 is the human airline, whose money is in bank[0].
        w->player = 1;
    }
};

TEST_F(Research, ExactlyThePriceSucceedsAndLeavesZero)
{
    // The price is read from the new game, where it is 20,000. A balance equal to it is enough,
    // and the cost is added to this year's exp_fuel on top of the 500 already there.
    w->bank[0] = w->contract_lar;
    w->cur.exp_fuel[0] = 500;
    EXPECT_TRUE(research(*w));
    EXPECT_EQ(w->bank[0], 0);
    EXPECT_EQ(w->cur.exp_fuel[0], 500 + 20000);
    EXPECT_EQ(ui.reports.size(), 1u);
    EXPECT_TRUE(ui.research_prices.empty());
}

TEST_F(Research, ADollarShortShowsThePriceAndChargesNothing)
{
    w->contract_lar = 26500;
    w->bank[0] = 26499;
    // One below the price: the player is told the price, and neither the balance nor the expenses
    // change.
    EXPECT_FALSE(research(*w));
    EXPECT_EQ(w->bank[0], 26499);
    EXPECT_EQ(w->cur.exp_fuel[0], 0);
    EXPECT_EQ(ui.research_prices, std::vector<int32_t>{26500});
    EXPECT_TRUE(ui.reports.empty());
}

TEST_F(Research, OnlyForAHumanAirline)
{
    // The starting 100,000 covers the price, so the refusal comes from the player type. Unlike a
    // lack of money, it shows no price either.
    w->player = 2;
    EXPECT_FALSE(research(*w));
    EXPECT_EQ(w->bank[1], 100000);
    EXPECT_TRUE(ui.reports.empty());
    EXPECT_TRUE(ui.research_prices.empty());
}

TEST(ResearchReport, ReliabilityComfortServiceAndBrand)
{
    struct Case {
        int16_t maintain;
        uint8_t comfort;
        int32_t wages_level, wages_limit, ad_level;
        const char *reliability, *comfort_text, *service, *brand;
    };
    // Rows sit on both sides of the limits: maintenance changes text at 25, 52 and 80, comfort at
    // 4, 16 and 120. Service depends only on whether the wage level is below, equal to or above
    // the limit, so 11 against 12 is as poor as 1 against 10. Brand changes at advertising levels
    // 3 and 4.
    const Case cases[] = {
        {24, 3, 11, 12, 2, "Terrible performance. Planes are always Late!", "Cattle are treated better than this!",
         "Poor with grumpy staff everywhere!", "Most people have not heard of you."},
        {25, 4, 12, 12, 3, "Poor performance. Planes frequently Late!", "Not very good. Only a few extras.",
         "Fine, but could be better.", "They knew the name, but that's all."},
        {51, 15, 13, 12, 4, "Poor performance. Planes frequently Late!", "Not very good. Only a few extras.",
         "Good with a smiling and attentive crew.", "Your airline is well known."},
        {52, 16, 25, 25, 0, "Not bad, although things could be better.", "Okay. You get quite a few extras.",
         "Fine, but could be better.", "Most people have not heard of you."},
        {79, 119, 1, 10, 12, "Not bad, although things could be better.", "Okay. You get quite a few extras.",
         "Poor with grumpy staff everywhere!", "Your airline is well known."},
        {80, 120, 100, 25, 5, "Superb service, very few delays.", "Great, you are treated like royalty!",
         "Good with a smiling and attentive crew.", "Your airline is well known."},
    };
    for (const Case& c : cases) {
        auto w = fresh_world();
        w->maintain[2] = c.maintain;
        w->comfort[2] = c.comfort;
        w->wages_level[2] = c.wages_level;
        w->wages_limit[2] = c.wages_limit;
        w->ad_level[2] = c.ad_level;
        const ResearchReport r = research_report(*w, 3);
        EXPECT_STREQ(r.reliability, c.reliability) << c.maintain;
        // The cast prints the comfort level as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_STREQ(r.comfort, c.comfort_text) << int(c.comfort);
        EXPECT_STREQ(r.service, c.service) << c.wages_level;
        EXPECT_STREQ(r.brand, c.brand) << c.ad_level;
    }
}

TEST(ResearchReport, SitesByRatingOfTheRightsHeld)
{
    struct Case {
        int large, medium, small;
        const char* expected;
    };
    // The balance between ratings decides the text, not the total. One large and two small sites
    // ask for larger cities, but adding one medium site changes the answer to a request for more
    // sites.
    const Case cases[] = {
        {0, 0, 0, "More exotic locations requested."},
        {2, 1, 0, "More exotic locations requested."},
        {1, 0, 2, "You need to visit larger cities."},
        {1, 1, 2, "Customers have requested more sites."},
        {0, 1, 1, "Customers have requested more sites."},
    };
    for (const Case& c : cases) {
        auto w = fresh_world();
        // Clears what the new game handed out, so only the rights granted below are counted.
        for (site_struc& s : w->site) s.rights.fill(0);
        // Runs on across the three hold calls so that each right gets its own site; restarting it
        // would overwrite the ratings set before.
        int next = 0;
        auto hold = [&](int8_t rating, int n) {
            for (int i = 0; i < n; ++i, ++next) {
                w->site[next].rating = rating;
                w->site[next].rights[1] = 1;
            }
        };
        hold(1, c.large);
        hold(2, c.medium);
        hold(3, c.small);
        // Negotiations and other airlines' rights are not counted.
        w->site[100].rating = 3;
        // A value of 1 is a right held, and 2 is still being negotiated. Both extra sites have
        // rating 3, so counting either would raise the number of small ones.
        w->site[100].rights[1] = 2;
        w->site[101].rating = 3;
        w->site[101].rights[0] = 1;
        EXPECT_STREQ(research_report(*w, 2).sites, c.expected) << c.large << c.medium << c.small;
    }
}

TEST(ResearchReport, UnknownRatingCountsAsSmall)
{
    auto w = fresh_world();
    for (site_struc& s : w->site) s.rights.fill(0);
    w->site[3].rating = 1;
    // Ratings 0 and 7 lie outside 1 to 3. Counted as small they give one large and two small
    // sites, the same mix that asks for larger cities in the test above.
    w->site[4].rating = 0;
    w->site[5].rating = 7;
    w->site[3].rights[0] = w->site[4].rights[0] = w->site[5].rights[0] = 1;
    EXPECT_STREQ(research_report(*w, 1).sites, "You need to visit larger cities.");
}

TEST(ResearchReport, AverageFleetAge)
{
    struct Case {
        std::vector<int> ages;
        const char* expected;
    };
    // The average is cut to a whole number before it is compared: up to 3 is modern, 4 to 8 a
    // little old, 9 and above old. An empty fleet must give the modern text without dividing by
    // zero.
    const Case cases[] = {
        {{}, "A modern, well kept fleet."},
        {{3}, "A modern, well kept fleet."},
        {{4}, "Some planes are getting a little old."},
        {{10, 2}, "Some planes are getting a little old."},  // 12 / 2 = 6
        {{8}, "Some planes are getting a little old."},
        {{9}, "The planes are getting old and dirty."},
        {{9, 9, 8}, "Some planes are getting a little old."},  // 26 / 3 = 8
    };
    for (const Case& c : cases) {
        auto w = fresh_world();
        w->year = 1960;
        // The starting DC-3 has its own build year and would shift each average; it also has to go
        // for the empty fleet row.
        remove_aircraft(*w, 4);
        for (int age : c.ages) give_aircraft(*w, 4, 1, 0, 1960 - age);
        EXPECT_STREQ(research_report(*w, 4).fleet_age, c.expected) << c.ages.size();
    }
}

// ---- the end of the game ----------------------------------------------------------------

struct GameEnd : ::testing::Test {
    std::unique_ptr<World> w = fresh_world();
    RecordingFrontend ui;
    void SetUp() override
    {
        w->frontend = &ui;
        // Makes the closing awards log as "awards 3", which a ranking of four equal airlines would
        // not give.
        w->cur.inc_econ = {0, 0, 700, 0};  // airline 3 has the highest turnover
    }
};

TEST_F(GameEnd, NothingPendingNothingShown)
{
    EXPECT_FALSE(end_of_game(*w));
    EXPECT_TRUE(ui.calls.empty());
}

TEST_F(GameEnd, ReachingTheLastYearRunsTheClosingSequence)
{
    // The flag says an end is pending and the reason selects the newspaper and the path: 1 is
    // bankruptcy, 2 the last year, 3 a takeover. Both stay set when the game really ends.
    w->game_finished = 1;
    w->game_finished_reason = 2;
    EXPECT_TRUE(end_of_game(*w));
    EXPECT_EQ(ui.calls,
              (std::vector<std::string>{"newspaper 2", "graphyear", "graphyearworth", "awards 3", "main"}));
    EXPECT_EQ(w->game_finished, 1);
    EXPECT_EQ(w->game_finished_reason, 2);
}

TEST_F(GameEnd, BankruptcyNeverOffersToContinue)
{
    // A yes is ready, so if the question were asked by mistake, the game could play on and the
    // test would notice.
    ui.continue_game = true;
    w->game_finished = 1;
    w->game_finished_reason = 1;
    EXPECT_TRUE(end_of_game(*w));
    EXPECT_EQ(ui.calls.front(), "newspaper 1");
    EXPECT_EQ(std::count(ui.calls.begin(), ui.calls.end(), "continue?"), 0);
}

TEST_F(GameEnd, TakeoverWithYesPlaysOn)
{
    ui.continue_game = true;
    w->game_finished = 1;
    w->game_finished_reason = 3;
    EXPECT_FALSE(end_of_game(*w));
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"newspaper 3", "continue?", "main"}));
    // Both fields must be cleared when play goes on, or the next call would find the same end
    // still pending.
    EXPECT_EQ(w->game_finished, 0);
    EXPECT_EQ(w->game_finished_reason, 0);
    // A ranking would hold the numbers 1 to 4, so zeros show that none was made.
    EXPECT_EQ(w->stat_owner_turn, (std::array<int16_t, 4>{0, 0, 0, 0})) << "no awards";
}

TEST_F(GameEnd, TakeoverWithNoEndsTheGame)
{
    // The answer stays at its default of no, so after the question the takeover follows the same
    // graphs, awards and main screen as reaching the last year.
    w->game_finished = 1;
    w->game_finished_reason = 3;
    EXPECT_TRUE(end_of_game(*w));
    EXPECT_EQ(ui.calls, (std::vector<std::string>{"newspaper 3", "continue?", "graphyear", "graphyearworth",
                                                  "awards 3", "main"}));
    EXPECT_EQ(w->game_finished, 1);
    EXPECT_EQ(w->game_finished_reason, 3);
}

}  // namespace
}  // namespace vx
