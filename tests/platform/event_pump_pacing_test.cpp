// How often a poll for input looks at the window system.
#include <gtest/gtest.h>

#include "platform/event_pump_pacing.h"

namespace vx {
namespace {

TEST(EventPumpPacing, AtMostOnceAMillisecond)
{
    // Counting microseconds.
    EventPumpPacing pacing(1'000'000);
    EXPECT_TRUE(pacing.due(5));  // the first poll always looks
    pacing.pumped(5);
    struct Case {
        uint64_t now;
        bool due;
    };
    const Case cases[] = {{5, false}, {6, false}, {1004, false}, {1005, true}, {20'000, true}};
    for (const Case& c : cases) EXPECT_EQ(pacing.due(c.now), c.due) << c.now;
}

TEST(EventPumpPacing, TheFrameWaitsLookStartsTheInterval)
{
    EventPumpPacing pacing(1'000'000);
    pacing.pumped(10'000);
    pacing.pumped(14'268);  // the frame wait took the events in again
    EXPECT_FALSE(pacing.due(15'000));
    EXPECT_TRUE(pacing.due(15'268));
}

TEST(EventPumpPacing, ACounterThatStepsBackLooksAgain)
{
    EventPumpPacing pacing(1'000'000);
    pacing.pumped(50'000);
    EXPECT_TRUE(pacing.due(49'999));
}

TEST(EventPumpPacing, ASlowCounterStillPaces)
{
    // A counter slower than a thousand counts a second: every new count is a new look.
    EventPumpPacing pacing(100);
    pacing.pumped(7);
    EXPECT_FALSE(pacing.due(7));
    EXPECT_TRUE(pacing.due(8));
}

}  // namespace
}  // namespace vx
