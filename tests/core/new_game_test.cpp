/*
 * Checks the state a new game starts from and the options that may change it before play. A
 * built-in world goes through init_world, and the tests compare its aircraft, rights and money,
 * then spoil some of them and call setup_game to see what it restores and what it leaves alone.
 * Later tests move the home base, redraw city sizes, switch the release years of planes, look
 * sites up by position and pin the random generator. Airlines are numbered from 1 in owner fields
 * but index the arrays from 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "core/new_game.h"
#include "world/tables.h"

namespace vx {
namespace {

std::unique_ptr<World> fresh_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    return w;
}

TEST(NewGame, EveryAirlineStartsWithOneDc3AtMiamiAndRightsOnlyThere)
{
    auto w = fresh_world();
    for (int i = 0; i < kPlaneSlots; ++i) {
        const plane_struc& p = w->plane[i];
        if (i < kAirlines) {
            EXPECT_EQ(p.owner, i + 1);
            EXPECT_EQ(p.xpos, 66);
            EXPECT_EQ(p.ypos, 73);
            EXPECT_EQ(p.type, 0);
            EXPECT_STREQ(w->planetable[p.type].name.data(), "DC-3");
            EXPECT_EQ(p.worth, 10000);
            EXPECT_EQ(p.speed, 180);
            EXPECT_EQ(p.year_made, 1940);
            EXPECT_EQ(p.first_class + p.econ_class + p.cargo_class, 100);
            EXPECT_EQ(p.econ_class, 80);
        } else {
            EXPECT_EQ(p.owner, 0) << "slot " << i;
        }
    }
    for (int s = 0; s < kSites; ++s)
        for (int a = 0; a < kAirlines; ++a) EXPECT_EQ(w->site[s].rights[a], s == 0 ? 1 : 0);
    for (int a = 0; a < kAirlines; ++a) {
        EXPECT_EQ(w->bank[a], 100000);
        EXPECT_EQ(w->debt[a], 0);
        EXPECT_EQ(w->shares_owned[a][a], 100);
        EXPECT_EQ(w->maintain[a], 100);
        EXPECT_EQ(w->month_counter[a], 1);
    }
    EXPECT_EQ(w->shares_owned[0][1], 0);
    EXPECT_EQ(w->month, 10);
    EXPECT_EQ(w->year, 1946);
    EXPECT_EQ(w->max_game_tick, 10000u);
    EXPECT_EQ(w->player_type, (PerAirline<int16_t>{1, 2, 2, 2}));
    EXPECT_EQ(w->planeinview, (PerAirline<int16_t>{0, 1, 2, 3}));
    for (auto& r : w->route) EXPECT_EQ(r.owner, 0);
}

TEST(NewGame, SlogansAreTwentyCharactersEach)
{
    auto w = fresh_world();
    EXPECT_STREQ(w->slogan[0].data(), "  SIMPLY THE BEST   ");
    EXPECT_STREQ(w->slogan[3].data(), "  GET THERE TODAY   ");
    for (auto& s : w->slogan) EXPECT_EQ(std::strlen(s.data()), 20u);
}

TEST(NewGame, KeepsRatingsDifficultyTermComfortAndShareValue)
{
    auto w = fresh_world();
    // Redrawn ratings differ from the built-in ones wherever the draw says so, so a setup_game
    // that reloaded the sizes from the table would show up in the comparison below.
    randomize_city_size(*w);
    std::array<int8_t, kSites> ratings{};
    for (int s = 0; s < kSites; ++s) ratings[s] = w->site[s].rating;
    w->player_diff = {2, 1, 0, 2};
    w->term = {5, 10, 5, 10};
    w->comfort = {131, 0, 7, 255};
    w->share_val = {1000, 1100, 0, 5};
    w->stat_owner_route = {1, 2, 3, 4};
    // From here on the values are ones setup_game must undo: bank, price, start year, cargo and
    // rights return to their starting values, while the settings above are carried into the new
    // game.
    w->bank[0] = 5;
    w->planetable[4].price = 1;
    w->planetable[4].startyear = 1990;
    w->site[5].cargo_units = 30;
    w->site[5].rights[2] = 1;
    w->game_finished = 1;
    w->game_finished_reason = 3;
    setup_game(*w);
    EXPECT_EQ(w->game_finished, 0);
    EXPECT_EQ(w->game_finished_reason, 0);
    for (int s = 0; s < kSites; ++s) EXPECT_EQ(w->site[s].rating, ratings[s]);
    EXPECT_EQ(w->player_diff, (PerAirline<int16_t>{2, 1, 0, 2}));
    EXPECT_EQ(w->term, (PerAirline<int16_t>{5, 10, 5, 10}));
    EXPECT_EQ(w->comfort, (PerAirline<uint8_t>{131, 0, 7, 255}));
    EXPECT_EQ(w->share_val, (PerAirline<int32_t>{1000, 1100, 0, 5}));
    EXPECT_EQ(w->stat_owner_route, (PerAirline<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(w->bank[0], 100000);
    EXPECT_EQ(w->planetable[4].price, 2000000);
    EXPECT_EQ(w->planetable[4].startyear, 1958);
    EXPECT_EQ(w->site[5].cargo_units, 0);
    EXPECT_EQ(w->site[5].rights[2], 0);
}

TEST(NewGameOptions, HomeBaseWrapsBothWays)
{
    auto w = fresh_world();
    // A null result means the base moved; a refusal returns the text to show. Stepping back from
    // site 0 lands on the last site, 127.
    EXPECT_EQ(move_home_base(*w, -1), nullptr);
    EXPECT_EQ(w->miami_x, 169);
    EXPECT_EQ(w->miami_y, 139);
    EXPECT_STREQ(w->site[127].name.data(), "Capetown");
    EXPECT_EQ(w->site_in_view, 127);
    // The four airlines move together: the old base loses its rights, the new one gains them, and
    // the starting aircraft are placed at the new position.
    for (int a = 0; a < kAirlines; ++a) {
        EXPECT_EQ(w->site[0].rights[a], 0);
        EXPECT_EQ(w->site[127].rights[a], 1);
        EXPECT_EQ(w->plane[a].xpos, 169);
        EXPECT_EQ(w->plane[a].ypos, 139);
    }
    EXPECT_EQ(move_home_base(*w, +1), nullptr);
    EXPECT_EQ(w->miami_x, 66);
    EXPECT_EQ(w->site[127].rights[0], 0);
    EXPECT_EQ(w->site[0].rights[3], 1);
    EXPECT_EQ(move_home_base(*w, +1), nullptr);
    EXPECT_EQ(w->site_in_view, 1);
    EXPECT_EQ(w->plane[2].xpos, 56);
}

TEST(NewGameOptions, HomeBaseRefusedAfterOctober1946)
{
    auto w = fresh_world();
    w->month = 11;
    EXPECT_STREQ(move_home_base(*w, +1), "OPTION ONLY/AVAILABLE AT/THE START OF/THE GAME.");
    EXPECT_EQ(w->miami_x, 66);
    EXPECT_EQ(w->site[0].rights[0], 1);
    // January alone would pass a test on the month, since 1 is below 10, so the year has to count
    // as well.
    w->month = 1;
    w->year = 1947;
    EXPECT_STREQ(move_home_base(*w, -1), kMsgOnlyAtStart);
    EXPECT_EQ(w->miami_x, 66);
}

TEST(NewGameOptions, RandomizeCitySizeDrawsOncePerSiteAndKeepsSiteZeroLarge)
{
    auto w = fresh_world();
    // With the base at site 1, the fixed rating can be seen to belong to site 0 and not to the
    // home base, which is redrawn like the rest.
    move_home_base(*w, +1);  // base now at New Orleans
    w->rng.seed(77);
    Random expected;
    expected.seed(77);
    EXPECT_STREQ(randomize_city_size(*w), "THE SIZE OF/EACH CITY HAS/NOW BEEN/ALTERED.");
    // Site 0 uses up a draw too, although the result is dropped for rating 1. Skipping that draw
    // would shift the ratings of the sites after it and leave the two generators in different
    // states.
    for (int s = 0; s < kSites; ++s) {
        const int rating = expected.mod(3) + 1;
        EXPECT_EQ(w->site[s].rating, s == 0 ? 1 : rating) << "site " << s;
    }
    EXPECT_EQ(w->rng.state, expected.state);
}

TEST(NewGameOptions, NewPlaneEachYearTwiceRestoresTheTable)
{
    auto w = fresh_world();
    EXPECT_STREQ(toggle_new_plane_each_year(*w), "A NEW PLANE/WILL BECOME/AVAILABLE/EACH YEAR.");
    // Type 0 stands at 1936, while the types checked after it follow 1945 plus their index: 1945 +
    // 17 = 1962 and 1945 + 21 = 1966.
    EXPECT_EQ(w->planetable[0].startyear, 1936);
    EXPECT_EQ(w->planetable[1].startyear, 1946);
    EXPECT_EQ(w->planetable[17].startyear, 1962);
    EXPECT_EQ(w->planetable[21].startyear, 1966);
    EXPECT_STREQ(toggle_new_plane_each_year(*w), "A NEW PLANE/PER YEAR/IS SWITCHED/OFF.");
    for (int t = 0; t < kPlaneTypes; ++t) EXPECT_EQ(w->planetable[t].startyear, kPlaneTypeTable[t].startyear);
}

TEST(SiteLookup, FindsBySiteAndReportsMisses)
{
    auto w = fresh_world();
    EXPECT_EQ(get_site_name(*w, 56, 67), 1);
    EXPECT_EQ(w->count, 1);
    EXPECT_EQ(w->near_, 1);
    // A miss returns 0, which would also be the index of site 0, so count, left at 128, one past
    // the last index, is what marks it.
    EXPECT_EQ(get_site_name(*w, 0, 0), 0);
    EXPECT_EQ(w->count, 128);
    EXPECT_EQ(w->near_, 0);

    w->plane[7].place = 0;
    set_place_name(*w, 7, 169, 139);
    // place holds the site index plus 2, so site 127 gives 129. A position without a site leaves
    // the old value standing.
    EXPECT_EQ(w->plane[7].place, 127 + 2);
    set_place_name(*w, 7, 1, 1);
    EXPECT_EQ(w->plane[7].place, 127 + 2);
}

TEST(Tables, SpotChecksOfTheBuiltInTables)
{
    EXPECT_STREQ(kPlaneTypeTable[17].name, "Concorde");
    EXPECT_EQ(kPlaneTypeTable[17].act_speed, 1350);
    EXPECT_EQ(kPlaneTypeTable[15].range, 7200);
    EXPECT_STREQ(kSiteTable[95].name, "Sydney");
    EXPECT_EQ(kSiteTable[95].xpos, 298);
    EXPECT_EQ(kSiteTable[120].xpos, 4);
    // The index is the year less 1946, so entry 3 is the rate for 1949.
    EXPECT_EQ(inflation_table[0], 12);
    EXPECT_EQ(inflation_table[3], 18);
    EXPECT_EQ(inflation_table[40], 10);
    // Site positions are unique and none is (0, 0).
    for (int a = 0; a < kSites; ++a) {
        // Sites are looked up by position alone, so two at one spot could not be told apart, and
        // (0, 0) also marks an empty route stop.
        EXPECT_FALSE(kSiteTable[a].xpos == 0 && kSiteTable[a].ypos == 0);
        for (int b = a + 1; b < kSites; ++b)
            EXPECT_FALSE(kSiteTable[a].xpos == kSiteTable[b].xpos && kSiteTable[a].ypos == kSiteTable[b].ypos);
    }
}

TEST(Random, FollowsTheProjectGenerator)
{
    Random r;
    r.seed(1);
    // state = 1 * 1103515245 + 12345 = 1103527590; >> 16 = 16838.
    EXPECT_EQ(r.draw(), 16838);
    EXPECT_EQ(r.state, 1103527590u);
    r.seed(0);
    // From seed 0 the state becomes 12345, whose upper half is 0, so the expected remainder is 0.
    EXPECT_EQ(r.mod(100), (12345u >> 16) % 100);
}

TEST(Random, SkippingDrawsLeavesTheStateTheDrawsWouldLeave)
{
    for (uint32_t seed : {0u, 1u, 0x9e3779b9u, 0xffffffffu}) {
        // A skip of 0 must leave the seed as it is; the larger counts let the 32-bit state wrap
        // many times over.
        for (int n : {0, 1, 2, 3, 7, 8, 64, 1000}) {
            Random drawn{seed}, skipped{seed};
            for (int i = 0; i < n; ++i) drawn.draw();
            skipped.skip(n);
            EXPECT_EQ(skipped.state, drawn.state) << seed << " " << n;
        }
    }
}

}  // namespace
}  // namespace vx
