/*
 * Runs computer_intelligence on worlds built by the fixture and checks when a computer airline
 * acts. Each test sets the tick and, where it matters, the month and money, makes the call and
 * reads the effect back from the world: aircraft owned, sites with raised rights, the random
 * state. The pointer test instead reads a string in which a small frontend records its calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "computer_fixture.h"
#include "core/computer.h"
#include "world/frontend.h"

namespace vx {
namespace {

using test::computer_world;
using test::grant;
using test::owned_planes;

// Owner fields hold this airline number, counted from 1; bank and rights are indexed from 0, so kA
// is kAirline - 1.
constexpr int kAirline = 2;
constexpr int kA = 1;

int negotiations(const World& w)
{
    int n = 0;
    for (const site_struc& s : w.site) n += s.rights[kA] > 1;
    return n;
}

TEST(ComputerTimetable, MonthlyDecisionsOnTickSeven)
{
    struct Case {
        int month;
        int planes_bought;
        int sites_bought;
    };
    const Case cases[] = {
        {1, 2, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 1},  {5, 1, 1},  {6, 1, 1},
        {7, 1, 1}, {8, 1, 1}, {9, 1, 1}, {10, 1, 1}, {11, 1, 1}, {12, 0, 1},
    };
    for (const Case& c : cases) {
        auto w = computer_world({kAirline});
        w->year = 1950;
        w->month = static_cast<int16_t>(c.month);
        w->game_tick = 7;
        w->bank[kA] = 10000000;
        grant(*w, kAirline, {1, 2, 3});
        plane_struc& old = w->plane[10];  // sold every month once 12 years old
        old.owner = kAirline;
        old.year_made = 1938;
        old.worth = 10000;
        computer_intelligence(*w);
        EXPECT_EQ(old.owner, 0) << "month " << c.month;
        // The 1 is the aircraft the fixture gives; slot 10 was freed by the sale and no longer
        // counts, so January expects 3.
        EXPECT_EQ(owned_planes(*w, kAirline), 1 + c.planes_bought) << "month " << c.month;
        EXPECT_EQ(negotiations(*w), c.sites_bought) << "month " << c.month;
    }
}

TEST(ComputerTimetable, NothingOnOtherTicks)
{
    // 263 is 256 + 7, so the decisions must not repeat every 256 ticks.
    for (uint32_t tick : {0u, 6u, 8u, 255u, 263u, 9999u}) {
        auto w = computer_world({kAirline});
        w->month = 7;
        w->game_tick = tick;
        w->bank[kA] = 10000000;
        const uint32_t before = w->rng.state;
        computer_intelligence(*w);
        EXPECT_EQ(owned_planes(*w, kAirline), 1) << tick;
        EXPECT_EQ(negotiations(*w), 0) << tick;
        // October 1946: no routes are planned yet, so nothing draws.
        w->month = 10;
        computer_intelligence(*w);
        EXPECT_EQ(w->rng.state, before) << tick;
    }
}

struct PointerFrontend : Frontend {
    std::string calls;
    void show_busy_pointer(World&) override { calls += "show "; }
    void restore_pointer(World&) override { calls += "restore "; }
};

TEST(ComputerTimetable, BusyPointerAroundRoutePlanningEvery256Ticks)
{
    auto w = computer_world({kAirline});
    PointerFrontend ui;
    w->frontend = &ui;
    for (uint32_t tick = 0; tick < 1024; ++tick) {
        w->game_tick = tick;
        computer_intelligence(*w);
    }
    // 1024 ticks hold four periods of 256, hence four pairs, each shown before it is restored.
    EXPECT_EQ(ui.calls, "show restore show restore show restore show restore ");
}

}  // namespace
}  // namespace vx
