// Keyboard and mouse polling through the headless platform.
#include "gfx_fixture.h"
#include "platform/keys.h"

namespace vx::test {
namespace {

struct InputTest : GfxTest {
    void SetUp() override
    {
        GfxTest::SetUp();
        ed.mouse_on = 1;
        init_mouse(ed);
    }
};

TEST_F(InputTest, ReadKeybTakesOneKeyAndRecordsNumLock)
{
    platform.push_key({'a', 0x1E});
    platform.push_key({0, scan::up});
    platform.set_num_lock(true);
    read_keyb(ed);
    EXPECT_EQ(ed.last_key, 'a');
    EXPECT_EQ(ed.last_keycode, 0x1E);
    EXPECT_EQ(ed.num_lock_on, 1);
    platform.set_num_lock(false);
    read_keyb(ed);
    EXPECT_EQ(ed.last_key, 0);
    EXPECT_EQ(ed.last_keycode, 0x48);
    EXPECT_EQ(ed.num_lock_on, 0);
    read_keyb(ed);
    EXPECT_EQ(ed.last_key, 0);
    EXPECT_EQ(ed.last_keycode, 0);
}

TEST_F(InputTest, ReadMouseSamplesButtonsAndClampsInclusively)
{
    platform.set_mouse(330, 210, 1);
    read_mouse(ed);
    EXPECT_EQ(ed.click, 1);
    EXPECT_EQ(ed.mouse_x, 320);
    EXPECT_EQ(ed.mouse_y, 200);
    // The input wait widens the right limit by 4 around its call.
    platform.set_mouse(330, 100, 2);
    ed.SCREEN_WIDTH = 324;
    read_mouse(ed);
    ed.SCREEN_WIDTH = 320;
    EXPECT_EQ(ed.mouse_x, 324);
    EXPECT_EQ(ed.click, 2);
    platform.set_mouse(-5, -5, 0);
    read_mouse(ed);
    EXPECT_EQ(ed.mouse_x, 0);
    EXPECT_EQ(ed.mouse_y, 0);
    EXPECT_EQ(ed.click, 0);
}

TEST_F(InputTest, WithoutMouseNothingChanges)
{
    platform.set_mouse_present(false);
    init_mouse(ed);
    EXPECT_EQ(ed.mouse_on, 0);
    ed.click = 0;
    ed.mouse_x = 17;
    platform.set_mouse(100, 100, 1);
    read_mouse(ed);
    EXPECT_EQ(ed.click, 0);
    EXPECT_EQ(ed.mouse_x, 17);
    ed.click = 1;  // the input wait sets it when a key arrives
    remove_click(ed);
    EXPECT_EQ(ed.click, 0);
}

TEST_F(InputTest, MouseTypeOneLeavesTheMouseAlone)
{
    ed.mouse_on = 1;
    ed.mouse_type = 1;
    ed.mouse_handler = false;
    init_mouse(ed);
    EXPECT_EQ(ed.mouse_on, 1);
    EXPECT_FALSE(ed.mouse_handler);
}

TEST_F(InputTest, OnlyDriverEventsMoveThePointerVariables)
{
    platform.set_mouse(50, 60, 0);
    read_mouse(ed);
    EXPECT_EQ(ed.mouse_x, 50);
    ed.mouse_x = 70;  // the program may move it; without a new event the driver does not undo that
    read_mouse(ed);
    EXPECT_EQ(ed.mouse_x, 70);
}

TEST_F(InputTest, RemoveClickWaitsForTheLeftButtonOnly)
{
    // Right button held: one look, no wait.
    platform.set_mouse(10, 10, 2);
    const uint64_t frames = platform.frame_count();
    remove_click(ed);
    EXPECT_EQ(ed.click, 2);
    EXPECT_EQ(platform.frame_count(), frames);

    // A scripted left click is let go at the poll after the one that saw it.
    ScriptLine click;
    click.op = ScriptLine::Op::click;
    click.x = 20;
    click.y = 30;
    platform.set_script({click}, "");
    read_keyb(ed);
    read_mouse(ed);
    EXPECT_EQ(ed.click, 1);
    EXPECT_EQ(ed.mouse_x, 20);
    remove_click(ed);
    EXPECT_EQ(ed.click, 0);
}

TEST_F(InputTest, ClosingTheWindowRaisesQuitFromThePolls)
{
    platform.request_quit();
    EXPECT_THROW(read_keyb(ed), QuitRequest);
    EXPECT_THROW(read_mouse(ed), QuitRequest);
}

TEST_F(InputTest, TurnCapsOffReachesThePlatform)
{
    platform.set_caps_lock(true);
    turn_caps_off(ed);
    EXPECT_FALSE(platform.caps_lock());
}

}  // namespace
}  // namespace vx::test
