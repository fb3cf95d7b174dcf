#include <gtest/gtest.h>

#include "world/frontend.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

struct InputWait : ::testing::Test {
    Harness h;
    void SetUp() override { h.prepare(); }
};

TEST_F(InputWait, TimeoutWithoutInputEndsAsASpaceAfterItsFrames)
{
    // No script: no key and no click ever arrives.
    h.s.timeout = 100;
    h.s.animation = 3;
    const uint64_t before = h.platform.frame_count();
    toggle_getkey(h.s, 0);
    EXPECT_EQ(h.ed.last_key, ' ');
    EXPECT_EQ(h.s.mouse_clicked, 0);
    EXPECT_EQ(h.s.timeout, 0);
    EXPECT_EQ(h.s.animation, 0);
    // The two frames of showing the page, then one frame per count of the time-out.
    EXPECT_EQ(h.platform.frame_count() - before, 2u + 100u);
}

TEST_F(InputWait, EveryIdlePassRunsOneStepOfTheScene)
{
    // The fuel-price scene counts its timer down by one a step; each step shows its page.
    h.s.timeout = 10;
    h.s.animation = 13;
    h.s.scene.animation_timer = 400;
    const uint64_t before = h.platform.frame_count();
    toggle_getkey(h.s, 0);
    EXPECT_EQ(h.s.scene.animation_timer, 390);
    EXPECT_EQ(h.s.animation, 0);
    // Showing the page, then per pass the step's own page flip (two frames) and the time-out's frame.
    EXPECT_EQ(h.platform.frame_count() - before, 2u + 10u * 3u);
}

TEST_F(InputWait, KeyEndsTheWaitAndSpendsTimeoutAndAnimation)
{
    h.s.timeout = 500;
    h.s.animation = 2;
    ASSERT_TRUE(h.run("key q\nwait 3\n", [&] { toggle_getkey(h.s, 0); }));
    EXPECT_EQ(h.ed.last_key, 'q');
    EXPECT_EQ(h.s.mouse_clicked, 0);
    EXPECT_EQ(h.s.timeout, 0);
    EXPECT_EQ(h.s.animation, 0);
}

TEST_F(InputWait, KeyWhileTheMouseMovesIsAKey)
{
    ASSERT_TRUE(h.run("move 200 100\nkey k\nwait 3\n", [&] { toggle_getkey(h.s, 0); }));
    EXPECT_EQ(h.ed.last_key, 'k');
    EXPECT_EQ(h.s.mouse_clicked, 0);
    EXPECT_EQ(h.ed.mouse_x, 200);
}

TEST_F(InputWait, ClickIsReportedWithItsPosition)
{
    ASSERT_TRUE(h.run("click 40 60\nwait 3\n", [&] { toggle_getkey(h.s, 0); }));
    EXPECT_EQ(h.s.mouse_clicked, 1);
    EXPECT_EQ(h.ed.last_key, 0);
    EXPECT_EQ(h.ed.mouse_x, 40);
    EXPECT_EQ(h.ed.mouse_y, 60);
    EXPECT_EQ(h.ed.click, 0);  // the button was let go before the wait returned
}

TEST_F(InputWait, ButtonStillHeldEndsTheWaitAtOnceWithThePreviousResults)
{
    h.ed.last_key = 'a';
    h.s.mouse_clicked = 0;
    h.ed.click = 2;  // the right button, which the end of a wait does not wait for
    const uint64_t before = h.platform.frame_count();
    ASSERT_TRUE(h.run("key b\nwait 3\n", [&] { toggle_getkey(h.s, 0); }));
    EXPECT_EQ(h.ed.last_key, 'a');
    EXPECT_EQ(h.s.mouse_clicked, 0);
    EXPECT_EQ(h.platform.frame_count() - before, 2u);
}

TEST_F(InputWait, QueuedKeysAreDroppedWhenTheWaitEnds)
{
    h.platform.push_key(KeyPress{'1', 0x02});
    h.platform.push_key(KeyPress{'2', 0x03});
    h.platform.push_key(KeyPress{'3', 0x04});
    toggle_getkey(h.s, 0);
    EXPECT_EQ(h.ed.last_key, '1');
    EXPECT_EQ(h.ed.last_keycode, 0x02);
    EXPECT_EQ(h.platform.keys_waiting(), 0u);
}

TEST_F(InputWait, ClearKbKeepsTheLastKey)
{
    h.ed.last_key = 'z';
    h.ed.last_keycode = 0x2C;
    h.platform.push_key(KeyPress{'x', 0x2D});
    h.platform.push_key(KeyPress{'c', 0x2E});
    clear_kb(h.s);
    EXPECT_EQ(h.ed.last_key, 'z');
    EXPECT_EQ(h.ed.last_keycode, 0x2C);
    EXPECT_EQ(h.platform.keys_waiting(), 0u);
}

TEST_F(InputWait, SimulationRunsOnlyWhenAsked)
{
    const uint32_t tick = h.w.game_tick;
    ASSERT_TRUE(h.run("wait 50\nkey a\nwait 3\n", [&] { toggle_getkey(h.s, 0); }));
    EXPECT_EQ(h.w.game_tick, tick);

    Harness running;
    running.prepare();
    ASSERT_TRUE(running.run("wait 50\nkey a\nwait 3\n", [&] { toggle_getkey(running.s, 1); }));
    EXPECT_GT(running.w.game_tick, tick);
    EXPECT_EQ(running.ed.last_key, 'a');
}

// A notice raised inside a tick asks for a redraw: the map's wait returns with no key.
struct RedrawAtTick : Frontend {
    uint32_t at;
    explicit RedrawAtTick(uint32_t tick) : at(tick) {}
    void refresh_info_panel(World& w) override
    {
        if (w.game_tick >= at) w.redo_screen = 1;
    }
};

TEST_F(InputWait, RedrawRequestDuringATickEndsTheWaitWithoutAKey)
{
    RedrawAtTick notices(256);
    Frontend* shown = h.w.frontend;
    h.w.frontend = &notices;
    h.ed.last_key = 'q';
    h.s.mouse_clicked = 1;
    toggle_getkey(h.s, 1);
    h.w.frontend = shown;
    EXPECT_EQ(h.w.game_tick, 257u);
    EXPECT_EQ(h.ed.last_key, 0);
    EXPECT_EQ(h.s.mouse_clicked, 0);
}

TEST_F(InputWait, EndOfGameEndsTheWait)
{
    h.w.game_finished = 1;
    const uint32_t tick = h.w.game_tick;
    toggle_getkey(h.s, 1);
    EXPECT_EQ(h.w.game_tick, tick + 1);  // one tick ran, then the wait saw the game over
    EXPECT_EQ(h.ed.last_key, 0);
}

TEST_F(InputWait, ClosingTheWindowRaisesTheQuitRequest)
{
    h.script("wait 2\nquit\nkey a\n");
    EXPECT_THROW(toggle_getkey(h.s, 0), QuitRequest);
}

TEST_F(InputWait, WorksWithoutAMouse)
{
    h.ed.mouse_type = 1;
    h.ed.mouse_on = 0;
    ASSERT_TRUE(h.run("click 100 100\nkey w\nwait 3\n", [&] { toggle_getkey(h.s, 0); }));
    EXPECT_EQ(h.ed.last_key, 'w');
    EXPECT_EQ(h.s.mouse_clicked, 0);
    EXPECT_EQ(h.ed.click, 0);
}

}  // namespace
}  // namespace vx::test
