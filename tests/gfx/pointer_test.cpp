// The mouse pointer on the displayed page over its saved 32 x 32 block.
#include "gfx_fixture.h"

namespace vx::test {
namespace {

struct PointerTest : GfxTest {
    std::vector<uint8_t> pointer;

    static uint8_t pattern(int x, int y) { return static_cast<uint8_t>((x * 7 + y * 3) % 16); }

    void SetUp() override
    {
        GfxTest::SetUp();
        toggle(ed);  // the page records are now true: physical 0, logical 8000
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) put_pixel(ed, ed.PhysicalPageOffset, x, y, pattern(x, y));
        add_frame(pointer, 16, [](int x, int y) { return x <= y ? 15 : -1; });  // a triangle
        ed.mouse_sheet = pointer;
        ed.mouse_on = 1;
        ed.display_mouse = 1;
    }
};

struct BlockCase {
    int x, y;
    int left, top;  // expected saved block
};

TEST_F(PointerTest, SavedBlockCoversThePointerAndStaysOnScreen)
{
    const BlockCase cases[] = {
        {324, 200, 288, 168},  // bottom-right corner, as far as the input wait lets the pointer go
        {100, 50, 88, 34},     // x - 8 = 92 rounded down to a byte
        {0, 0, 0, 0},
        {8, 16, 0, 0},
        {319, 10, 288, 0},
        {160, 199, 152, 168},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pointer at " << c.x << "," << c.y);
        ed.toggle_mouse_x = static_cast<int16_t>(c.x);
        ed.toggle_mouse_y = static_cast<int16_t>(c.y);
        grabmouseblock(ed);
        EXPECT_EQ(ed.ReplaceAddr, c.top * 40 + c.left / 8);
        // Wipe the page, put the block back: exactly the block returns.
        fill_page(ed.PhysicalPageOffset, 0);
        replaceblock(ed);
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const bool in = x >= c.left && x < c.left + 32 && y >= c.top && y < c.top + 32;
                if (get_pixel(ed, ed.PhysicalPageOffset, x, y) != (in ? pattern(x, y) : 0)) ++wrong;
            }
        EXPECT_EQ(wrong, 0);
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) put_pixel(ed, ed.PhysicalPageOffset, x, y, pattern(x, y));
    }
}

TEST_F(PointerTest, PointerIsDrawnOnThePhysicalPageAndRemovedByReplaceblock)
{
    ed.toggle_mouse_x = 100;
    ed.toggle_mouse_y = 60;
    grabmouseblock(ed);
    prt_mouse(ed);
    // The triangle's corner pixel (0, 0) of the frame lands at (92, 52); (1, 0) is transparent.
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 92, 52), 15);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 93, 52), pattern(93, 52));
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 107, 67), 15);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 92, 52), 0);
    replaceblock(ed);
    for (int y = 40; y < 80; ++y)
        for (int x = 80; x < 120; ++x) ASSERT_EQ(get_pixel(ed, ed.PhysicalPageOffset, x, y), pattern(x, y));
}

TEST_F(PointerTest, PointerAtTheRightLimitIsClippedAtTheScreenEdge)
{
    ed.toggle_mouse_x = 324;
    ed.toggle_mouse_y = 200;
    grabmouseblock(ed);
    prt_mouse(ed);
    // Frame columns 0-3 land on 316-319, rows 0-7 on 192-199; the triangle's diagonal starts at (316, 192).
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 316, 192), 15);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 319, 199), 15);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 319, 192), pattern(319, 192));
    // Nothing spills into the next row's first bytes.
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 0, 199), pattern(0, 199));
}

TEST_F(PointerTest, NoPointerWithoutMouseOrWhenHidden)
{
    ed.toggle_mouse_x = 100;
    ed.toggle_mouse_y = 60;
    ed.display_mouse = 0;
    prt_mouse(ed);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 92, 52), pattern(92, 52));
    ed.display_mouse = 1;
    ed.mouse_on = 0;
    prt_mouse(ed);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 92, 52), pattern(92, 52));
}

TEST_F(PointerTest, ReplaceblockBeforeAnyGrabLeavesThePage)
{
    replaceblock(ed);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 0, 0), pattern(0, 0));
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 31, 31), pattern(31, 31));
}

TEST_F(PointerTest, AfterAFlipTheBlockGoesToTheShownPage)
{
    // The information panel's refresh: the shown page, pointer and all, is copied,
    // changed and shown. The pointer then leaves the new page as cleanly as the old.
    ed.toggle_mouse_x = 50;
    ed.toggle_mouse_y = 50;
    grabmouseblock(ed);
    prt_mouse(ed);
    copy_phy_to_log(ed);
    toggle(ed);
    ASSERT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 42, 42), 15);  // the pointer came along
    replaceblock(ed);
    for (int y = 34; y < 66; ++y)
        for (int x = 40; x < 72; ++x) ASSERT_EQ(get_pixel(ed, ed.PhysicalPageOffset, x, y), pattern(x, y)) << x << "," << y;
}

TEST_F(PointerTest, TheBlockIsPutBackOnlyOnce)
{
    // A wait takes the pointer off before it returns; a screen drawn afterwards and a
    // dialog's own replaceblock must not bring the old background back into it.
    ed.toggle_mouse_x = 50;
    ed.toggle_mouse_y = 50;
    grabmouseblock(ed);
    prt_mouse(ed);
    replaceblock(ed);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 42, 42), pattern(42, 42));
    fill_page(ed.PhysicalPageOffset, 3);
    replaceblock(ed);
    int changed = 0;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) changed += get_pixel(ed, ed.PhysicalPageOffset, x, y) != 3;
    EXPECT_EQ(changed, 0);
    // a new grab saves a new block, which goes back again
    grabmouseblock(ed);
    prt_mouse(ed);
    replaceblock(ed);
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 42, 42), 3);
}

TEST_F(PointerTest, PointerChangesReachTheDisplayAtTheNextPoll)
{
    ed.toggle_mouse_x = 100;
    ed.toggle_mouse_y = 60;
    grabmouseblock(ed);
    prt_mouse(ed);
    read_keyb(ed);
    EXPECT_EQ(platform.last_frame().pixels[52 * 320 + 92], 15);
    replaceblock(ed);
    vsync(ed);
    EXPECT_EQ(platform.last_frame().pixels[52 * 320 + 92], pattern(92, 52));
}

}  // namespace
}  // namespace vx::test
