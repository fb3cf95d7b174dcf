// Lines drawn dot by dot.
#include <set>
#include <utility>

#include "gfx/lines.h"
#include "gfx_fixture.h"

namespace vx::test {
namespace {

using Dots = std::set<std::pair<int, int>>;

// Puts a generated dot sheet in place of the line sheet, so that a line can be read back as exact
// dots.
struct LineTest : GfxTest {
    void SetUp() override
    {
        GfxTest::SetUp();
        // Dot frame k: one opaque pixel at column 8 (the centre) in colour k + 1.
        std::vector<uint8_t> sheet;
        for (int k = 0; k < 14; ++k) add_frame(sheet, 1, [k](int x, int) { return x == 8 ? k + 1 : -1; });
        ASSERT_EQ(sheet.size(), g->assets.line_ega.data.size());
        std::copy(sheet.begin(), sheet.end(), g->assets.line_ega.data.begin());
        // The bytes bypass the loader, so the loaded size is set by hand: 14 frames of 10 bytes.
        g->assets.line_ega.size = sheet.size();
    }

    // Collects the non-black pixels of the current page; one in another colour than `colour` fails
    // the test.
    Dots drawn(uint8_t colour)
    {
        Dots d;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                const uint8_t c = get_pixel(ed, ed.CurrentPageOffset, x, y);
                if (c == 0) continue;
                EXPECT_EQ(c, colour) << x << "," << y;
                d.insert({x, y});
            }
        return d;
    }
};

TEST_F(LineTest, APointIsOneDot)
{
    draw_line(*g, 10, 10, 10, 10, 3);
    EXPECT_EQ(drawn(3), (Dots{{10, 10}}));
}

// Half steps round onwards: y = 0.5 at column 1 becomes 1, and 1.5 at column 3 becomes 2.
TEST_F(LineTest, ShallowLineHasOneDotPerColumn)
{
    draw_line(*g, 0, 0, 4, 2, 1);
    EXPECT_EQ(drawn(1), (Dots{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
}

// Starting from the upper end gives the same dots for both directions; walked upwards, the half
// steps could round to the other row.
TEST_F(LineTest, LinesAreDrawnDownwards)
{
    draw_line(*g, 4, 2, 0, 0, 2);
    EXPECT_EQ(drawn(2), (Dots{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
}

TEST_F(LineTest, UpwardVerticalLineHasTenDots)
{
    draw_line(*g, 5, 9, 5, 0, 14);
    Dots want;
    for (int y = 0; y <= 9; ++y) want.insert({5, y});
    EXPECT_EQ(drawn(14), want);
}

TEST_F(LineTest, SteepLineToTheLeft)
{
    draw_line(*g, 4, 0, 0, 8, 7);
    EXPECT_EQ(drawn(7), (Dots{{4, 0}, {3, 1}, {3, 2}, {2, 3}, {2, 4}, {1, 5}, {1, 6}, {0, 7}, {0, 8}}));
}

TEST_F(LineTest, DiagonalIsDrawnAsYMajor)
{
    draw_line(*g, 0, 0, 3, 3, 5);
    EXPECT_EQ(drawn(5), (Dots{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
}

TEST_F(LineTest, LineIsClippedAtTheRightEdgeDotByDot)
{
    draw_line(*g, 300, 100, 330, 100, 9);
    Dots want;
    for (int x = 300; x <= 319; ++x) want.insert({x, 100});
    EXPECT_EQ(drawn(9), want);  // nothing wraps into row 101
}

// Frames 0 to 13 hold colours 1 to 14, so 0 and 15 have none.
TEST_F(LineTest, ColourOutsideTheSheetDrawsNothing)
{
    draw_line(*g, 0, 0, 20, 20, 0);
    draw_line(*g, 0, 0, 20, 20, 15);
    EXPECT_TRUE(drawn(0).empty());
}

// The first line is 65,535 wide, more than 16 signed bits hold. The second crosses the screen's
// rows but stays left of column 0.
TEST_F(LineTest, LongLinesOffTheScreenStayOffIt)
{
    draw_line(*g, -32768, -5, 32767, -5, 1);
    draw_line(*g, -100, -100, -50, 500, 1);
    EXPECT_TRUE(drawn(1).empty());
}

}  // namespace
}  // namespace vx::test
