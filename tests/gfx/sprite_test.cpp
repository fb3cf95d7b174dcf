// Masked sprite frames on the logical page: placement by the centre, clipping at every edge,
// transparency, and the per-height entry points.
#include <optional>

#include "gfx_fixture.h"

namespace vx::test {
namespace {

constexpr uint8_t kBackground = 5;

// A fully opaque 16-wide frame whose pixel colours differ by position (never the background).
int pattern(int x, int y)
{
    // Neighbours in a row differ by one step and rows by three, so a frame that lands one pixel
    // off is noticed. Pixel (4, 0) would give 1 + 4 = 5, the background, and becomes 15 instead;
    // otherwise an undrawn pixel could pass for a drawn one.
    int c = 1 + (x + 3 * y) % 14;  // 1..14
    return c == kBackground ? 15 : c;
}

// A test builds its frames in sheet, draw hands them to the entry point for one height, and
// expect_page compares the whole logical page with the pattern. The page starts out in the
// background colour, so stray pixels count as errors too.
struct SpriteTest : GfxTest {
    std::vector<uint8_t> sheet;

    void draw(int height, int x, int y, int frame = 0)
    {
        ed.spr_var = static_cast<int16_t>(frame);
        ed.spr_var_x = static_cast<int16_t>(x);
        ed.spr_var_y = static_cast<int16_t>(y);
        // The sheet is handed over on each draw, because a test may clear and rebuild it between
        // two draws.
        ed.spr_var_sheet = sheet;
        switch (height) {
        case 1: prt_1sprite(ed); break;
        case 2: prt_2sprite(ed); break;
        case 8: prt_8sprite(ed); break;
        case 16: prt_16sprite(ed); break;
        case 22: prt_22sprite(ed); break;
        case 24: prt_24sprite(ed); break;
        case 32: prt_32sprite(ed); break;
        // FAIL returns from draw only, which has to be void for that; the calling test runs on.
        default: FAIL() << "no such height";
        }
    }

    // Checks the whole logical page: inside the expected rectangle (screen coordinates, inclusive)
    // each pixel shows frame pixel (x - left, y - top); everywhere else the background.
    void expect_page(std::optional<std::array<int, 4>> shown, int left, int top)
    {
        int wrong = 0;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                int want = kBackground;
                // A clipped frame can have a negative left or top: centred at x = -7 its left is
                // -15, so screen column 0 must show frame column 0 + 15 = 15.
                if (shown && x >= (*shown)[0] && x <= (*shown)[2] && y >= (*shown)[1] && y <= (*shown)[3])
                    want = pattern(x - left, y - top);
                // The count goes up only on a mismatch, and it goes on after the fifth, when
                // pixels are no longer reported one by one.
                if (get_pixel(ed, ed.CurrentPageOffset, x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << int(get_pixel(ed, ed.CurrentPageOffset, x, y))
                                  << ", expected " << want;
            }
        EXPECT_EQ(wrong, 0);
    }

    void SetUp() override
    {
        GfxTest::SetUp();
        fill_page(ed.CurrentPageOffset, kBackground);
    }
};

// The rectangle is inclusive at both ends, and it is read only when visible is true.
struct ClipCase {
    const char* name;
    int x, y;
    bool visible;
    std::array<int, 4> shown;  // x0, y0, x1, y1 on the screen
};

TEST_F(SpriteTest, SixteenBySixteenFrameClipsAtEveryEdge)
{
    add_frame(sheet, 16, pattern);
    // Top-left corner of the frame = centre - (8, 8).
    const ClipCase cases[] = {
        {"inside", 100, 50, true, {92, 42, 107, 57}},
        {"byte aligned", 104, 50, true, {96, 42, 111, 57}},
        {"centred at (0, 0): lower-right quarter", 0, 0, true, {0, 0, 7, 7}},
        {"centred at (327, 100): leftmost column only", 327, 100, true, {319, 92, 319, 107}},
        {"centred at (328, 100): left edge at 320, nothing", 328, 100, false, {}},
        {"far right", 1000, 100, false, {}},
        {"centred at (-7, 60): rightmost column only", -7, 60, true, {0, 52, 0, 67}},
        {"centred at (-8, 60): nothing", -8, 60, false, {}},
        {"far left", -300, 60, false, {}},
        {"bottom edge: top 9 rows", 50, 199, true, {42, 191, 57, 199}},
        {"below the screen: top at 200", 50, 208, false, {}},
        {"top edge: bottom row only", 50, -7, true, {42, 0, 57, 0}},
        {"above the screen", 50, -8, false, {}},
        {"bottom-right corner", 319, 199, true, {311, 191, 319, 199}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame of the case before would otherwise be counted as wrong pixels.
        fill_page(ed.CurrentPageOffset, kBackground);
        draw(16, c.x, c.y);
        if (c.visible)
            expect_page(c.shown, c.x - 8, c.y - 8);
        else
            expect_page(std::nullopt, 0, 0);
    }
}

TEST_F(SpriteTest, HeightOneDrawsItsRowAtTheCentreRow)
{
    add_frame(sheet, 1, pattern);
    draw(1, 50, 60);
    // Half of height 1 is 0 in whole numbers, so the top row is the centre row itself.
    expect_page(std::array<int, 4>{42, 60, 57, 60}, 42, 60);
}

TEST_F(SpriteTest, HeightTwentyTwoCoversElevenRowsAboveAndTenBelow)
{
    add_frame(sheet, 22, pattern);
    draw(22, 50, 60);
    // The top is 60 - 22 / 2 = 49 and the last row 49 + 21 = 70.
    expect_page(std::array<int, 4>{42, 49, 57, 70}, 42, 49);
}

TEST_F(SpriteTest, EveryHeightCentresAtHalfItsHeight)
{
    for (int h : {2, 8, 24, 32}) {
        SCOPED_TRACE(h);
        // Frame 0 is the one drawn, so the frame of the previous height must go first.
        sheet.clear();
        add_frame(sheet, h, pattern);
        fill_page(ed.CurrentPageOffset, kBackground);
        // The left edge, 161 - 8 = 153, is one pixel into a byte, so the frame's two bytes per row
        // spread over three on the page.
        draw(h, 161, 100);
        expect_page(std::array<int, 4>{153, 100 - h / 2, 168, 100 - h / 2 + h - 1}, 153, 100 - h / 2);
    }
}

TEST_F(SpriteTest, FrameNumberSelectsTenTimesHeightBytes)
{
    // A row of 16 pixels takes two bytes for the mask and two for each of four planes, ten in all,
    // so frame 2 of height 8 starts at byte 160. The plain frames before it would show up as solid
    // colour 1 or 2 if the offset were too small.
    add_frame(sheet, 8, [](int, int) { return 1; });
    add_frame(sheet, 8, [](int, int) { return 2; });
    add_frame(sheet, 8, pattern);
    draw(8, 100, 100, 2);
    expect_page(std::array<int, 4>{92, 96, 107, 103}, 92, 96);
}

TEST_F(SpriteTest, AllTransparentMaskChangesNothing)
{
    add_frame(sheet, 16, [](int, int) { return -1; });
    draw(16, 100, 100);
    // Centred at (3, 3) the frame is cut at the left and top, so the clipped case is covered as
    // well.
    draw(16, 3, 3);
    expect_page(std::nullopt, 0, 0);
}

TEST_F(SpriteTest, OpaqueBlackClearsAndTransparentPixelsShowTheBackground)
{
    // Only column 3 of each row is opaque, in colour 0; the frame starts 5 pixels into a byte.
    add_frame(sheet, 8, [](int x, int) { return x == 3 ? 0 : -1; });
    // Column 3 lands on x = 45 + 3 = 48, the first pixel of the next byte, and the rows run from
    // 20 - 4 = 16 to 23.
    draw(8, 53, 20);  // left = 45
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const int want = (x == 48 && y >= 16 && y <= 23) ? 0 : kBackground;
            ASSERT_EQ(get_pixel(ed, ed.CurrentPageOffset, x, y), want) << x << "," << y;
        }
}

TEST_F(SpriteTest, ColourBitsAreAddedOntoTheClearedPixel)
{
    // Colour 15 has all four plane bits set, so each opaque pixel must be cleared before its
    // colour goes in; without that, every pixel would stay 15.
    fill_page(ed.CurrentPageOffset, 15);
    add_frame(sheet, 1, [](int x, int) { return x; });  // colours 0..15 across the row
    draw(1, 8, 10);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, x, 10), x);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 16, 10), 15);
}

TEST_F(SpriteTest, DrawsOnTheLogicalPageOnly)
{
    add_frame(sheet, 16, pattern);
    fill_page(ed.PhysicalPageOffset, kBackground);
    fill_page(kPage3Offset, kBackground);
    draw(16, 100, 100);
    for (uint16_t page : {ed.PhysicalPageOffset, kPage3Offset})
        for (int y = 0; y < kScreenHeight; y += 3)
            for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(get_pixel(ed, page, x, y), kBackground);
}

TEST_F(SpriteTest, FramesBeyondTheSheetDrawNothing)
{
    add_frame(sheet, 16, pattern);
    // The sheet holds 160 bytes, just frame 0, so frame 1 would start exactly at its end. Frame
    // 30000 still fits the 16-bit spr_var but lies far outside, and -1 lies before the start.
    draw(16, 100, 100, 1);
    draw(16, 100, 100, 30000);
    draw(16, 100, 100, -1);
    expect_page(std::nullopt, 0, 0);
}

TEST_F(SpriteTest, ClippingUsesTheScreenWidthButNeverLeavesThePage)
{
    add_frame(sheet, 16, pattern);
    // The input wait widens SCREEN_WIDTH by 4 around its mouse read; a frame drawn then still ends at the page edge.
    ed.SCREEN_WIDTH = 324;
    // The left edge is 319, so frame columns 1 to 4 fall on 320 to 323, inside the widened limit
    // but past the 40 bytes of the row. Drawn, they would appear at the start of the next row,
    // which expect_page checks.
    draw(16, 327, 100);
    ed.SCREEN_WIDTH = 320;
    expect_page(std::array<int, 4>{319, 92, 319, 107}, 319, 92);
}

}  // namespace
}  // namespace vx::test
