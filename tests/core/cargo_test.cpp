/*
 * Checks how cargo builds up at the sites, first by calling generate_cargo directly and then
 * through a full month of run_game. Each test takes a fresh world, plants rights, year or stock in
 * it, and reads cargo_units back. The helper grow repeats the call and keeps the stock after each
 * one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/cargo.h"
#include "core/clock.h"
#include "flight_fixture.h"

namespace vx {
namespace {

using testing::fresh_world;
using testing::site_named;

std::vector<int> grow(World& w, int site, int calls)
{
    std::vector<int> counts;
    for (int i = 0; i < calls; ++i) {
        generate_cargo(w);
        counts.push_back(w.site[site].cargo_units);
    }
    return counts;
}

TEST(Cargo, ServedSitesGrowByTheirVolumeUpToTenVolumes)
{
    auto w = fresh_world();
    const int miami = site_named(*w, "Miami");            // Large; every airline holds rights
    const int dallas = site_named(*w, "Dallas");          // Medium
    const int palm_beach = site_named(*w, "Palm Beach");  // Small
    w->site[dallas].rights = {0, 0, 1, 0};
    w->site[palm_beach].rights = {0, 1, 0, 0};

    EXPECT_EQ(grow(*w, miami, 12), (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 40, 40}));
    // The cap is tested before adding, not after: 39 is below 40, so a full volume of 4 goes in
    // and gives 43, and the next call adds nothing.
    w->site[miami].cargo_units = 39;
    EXPECT_EQ(grow(*w, miami, 2), (std::vector<int>{43, 43}));

    // The generate_cargo calls above also fed these two sites, so both start again from 0.
    w->site[dallas].cargo_units = 0;
    w->site[palm_beach].cargo_units = 0;
    for (int i = 0; i < 30; ++i) generate_cargo(*w);
    EXPECT_EQ(w->site[dallas].cargo_units, 20);
    EXPECT_EQ(w->site[palm_beach].cargo_units, 10);

    // Below zero after a large pick-up, a site climbs back one volume at a time.
    w->site[palm_beach].cargo_units = -2;
    EXPECT_EQ(grow(*w, palm_beach, 3), (std::vector<int>{-1, 0, 1}));
}

TEST(Cargo, In1985ALargeSiteGrowsBy160UpTo1600)
{
    auto w = fresh_world();
    w->year = 1985;
    const int miami = site_named(*w, "Miami");
    EXPECT_EQ(grow(*w, miami, 1), std::vector<int>{160});
    // 1500 is under ten volumes of 160, so one more volume is added and the stock rests at 1660,
    // above 1600.
    w->site[miami].cargo_units = 1500;
    EXPECT_EQ(grow(*w, miami, 2), (std::vector<int>{1660, 1660}));
    w->site[miami].cargo_units = 1600;
    EXPECT_EQ(grow(*w, miami, 1), std::vector<int>{1600});
}

TEST(Cargo, SitesNobodyServesKeepWhatTheyHave)
{
    auto w = fresh_world();
    const int dallas = site_named(*w, "Dallas");
    w->site[dallas].cargo_units = 7;
    w->site[dallas].rights = {0, 3, 2, 0};  // rights still being negotiated
    EXPECT_EQ(grow(*w, dallas, 3), (std::vector<int>{7, 7, 7}));
    // A single held right is enough: 7 grows by the Medium volume of 2 to 9.
    w->site[dallas].rights = {0, 0, 0, 1};
    EXPECT_EQ(grow(*w, dallas, 1), std::vector<int>{9});
}

TEST(Cargo, AMonthAddsTwoVolumesAtTurboAndTwentyAtNormal)
{
    struct Case {
        uint32_t max_game_tick;
        int added;
    };
    for (const Case c : {Case{kTicksTurbo, 2 * 4}, Case{kTicksNormal, 20 * 4}}) {
        SCOPED_TRACE(c.max_game_tick);
        auto w = fresh_world();
        w->player_type = {0, 0, 0, 0};
        w->max_game_tick = c.max_game_tick;
        const int miami = site_named(*w, "Miami");
        w->site[miami].cargo_units = -100;  // far from the cap of 40
        for (uint32_t t = 0; t < c.max_game_tick; ++t) run_game(*w);
        ASSERT_EQ(w->month, 11);
        EXPECT_EQ(w->site[miami].cargo_units, -100 + c.added);
    }
}

}  // namespace
}  // namespace vx
