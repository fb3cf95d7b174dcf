// A month without a screen counts the ticks on which nothing happens at once:
// it must end exactly as the same month played one run_game after another.
#include <gtest/gtest.h>

#include <memory>

#include "core/clock.h"
#include "core/new_game.h"
#include "save/checksum.h"
#include "save/save_image.h"
#include "world/frontend.h"

namespace vx {
namespace {

std::unique_ptr<World> computer_game(uint32_t seed, uint32_t ticks_per_month)
{
    auto w = std::make_unique<World>();
    w->rng.seed(seed);
    init_world(*w);
    w->player_type = {2, 2, 2, 2};
    w->max_game_tick = ticks_per_month;
    return w;
}

uint64_t checksum(const World& w)
{
    static SaveImage image;
    write_save_image(w, image);
    return fnv1a64(image);
}

// The month as the input wait plays it, one tick after another.
void play_month_tick_by_tick(World& w)
{
    const int16_t month = w.month;
    const int16_t year = w.year;
    do {
        w.redo_screen = 0;
        run_game(w);
    } while (!w.game_finished && w.month == month && w.year == year);
}

TEST(HeadlessMonth, EndsAsTheMonthPlayedTickByTickAtEverySpeed)
{
    struct Case {
        uint32_t ticks_per_month;
        int months;
    };
    // Thirteen months pass a year end; the slower speeds have a few months.
    const Case cases[] = {{kTicksSlow, 3}, {kTicksNormal, 4}, {kTicksFast, 6}, {kTicksTurbo, 13}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticks_per_month);
        auto counted = computer_game(21, c.ticks_per_month);
        auto ticked = computer_game(21, c.ticks_per_month);
        for (int m = 0; m < c.months; ++m) {
            SCOPED_TRACE(m);
            run_headless_month(*counted);
            play_month_tick_by_tick(*ticked);
            ASSERT_EQ(checksum(*counted), checksum(*ticked));
            EXPECT_EQ(counted->game_tick, ticked->game_tick);
            EXPECT_EQ(counted->speed_tick, ticked->speed_tick);
            EXPECT_EQ(counted->rng.state, ticked->rng.state);
            EXPECT_EQ(counted->month, ticked->month);
            EXPECT_EQ(counted->redo_screen, ticked->redo_screen);
        }
    }
}

// A month that starts past the end of its month (a game saved at a slower
// speed) still ends after its first tick.
TEST(HeadlessMonth, ATickPastTheMonthsEndEndsItAtOnce)
{
    auto w = computer_game(22, kTicksNormal);
    w->game_tick = kTicksNormal + 3;
    const int16_t month = w->month;
    run_headless_month(*w);
    EXPECT_EQ(w->month, month + 1);
    EXPECT_EQ(w->game_tick, 0u);
}

struct RetraceCounter : Frontend {
    int retraces = 0;
    void wait_retrace(World&) override { ++retraces; }
};

// With a screen attached, every tick waits for the display: none is skipped.
TEST(HeadlessMonth, WithAScreenEveryTickWaitsForTheDisplay)
{
    auto w = computer_game(23, kTicksNormal);
    RetraceCounter screen;
    w->frontend = &screen;
    run_headless_month(*w);
    // Nine ticks in ten are not movement ticks.
    EXPECT_EQ(screen.retraces, static_cast<int>(kTicksNormal / 10 * 9));
}

}  // namespace
}  // namespace vx
