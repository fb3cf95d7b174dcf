// The 70.086 Hz frame clock.
#include <gtest/gtest.h>

#include "platform/frame_clock.h"

namespace vx {
namespace {

TEST(FrameClock, DeadlinesFollowTheExactRate)
{
    // Counting microseconds: one frame is 1e6 / 70.086 = 14268.18 us.
    FrameClock clock(1'000'000);
    EXPECT_EQ(clock.next_deadline(0), 14268u);
    EXPECT_EQ(clock.next_deadline(14268), 28536u);
    EXPECT_EQ(clock.next_deadline(28600), 42804u);
    // 70086 frames take exactly 1000 s.
    uint64_t d = 0;
    for (int i = 4; i < 70086; ++i) d = clock.next_deadline(d);
    EXPECT_EQ(clock.next_deadline(d), 1'000'000'000u);
    EXPECT_EQ(clock.frames(), 70086u);
}

TEST(FrameClock, ALongStallRestartsFromNow)
{
    FrameClock clock(1'000'000);
    clock.next_deadline(0);
    // Half a second late: the clock does not race through 35 frames to catch up.
    EXPECT_EQ(clock.next_deadline(500'000), 514'268u);
    EXPECT_EQ(clock.next_deadline(514'268), 528'536u);
}

TEST(FrameClock, SmallLatenessIsAbsorbed)
{
    FrameClock clock(1'000'000);
    clock.next_deadline(0);
    // One frame late: the schedule stands, the next deadline is already due.
    EXPECT_EQ(clock.next_deadline(30'000), 28536u);
}

}  // namespace
}  // namespace vx
