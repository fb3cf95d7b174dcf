// Pages, page flipping, full-screen pictures and what reaches the display.
#include "gfx_fixture.h"

namespace vx::test {
namespace {

using ScreenTest = GfxTest;

TEST_F(ScreenTest, InitScreenRecordsThePhysicalPageAtEightThousand)
{
    EXPECT_EQ(ed.SCREEN_WIDTH, 320);
    EXPECT_EQ(ed.SCREEN_HEIGHT, 200);
    EXPECT_EQ(ed.SCREEN_WIDTHB, 40);
    // A row takes 320 / 8 = 40 bytes in each plane, so a page is 40 x 200 = 8000 bytes and the
    // second page starts right behind the first.
    EXPECT_EQ(ed.VDU_Pagesize, 8000);
    EXPECT_EQ(ed.CurrentPage, 0);
    EXPECT_EQ(ed.CurrentPageOffset, 0);
    EXPECT_EQ(ed.log_scr, 0);
    EXPECT_EQ(ed.phy_scr, 8000);
    EXPECT_EQ(ed.PhysicalPageOffset, 8000);
}

TEST_F(ScreenTest, ToggleShowsTheDrawnPageAndSwapsTheRoles)
{
    fill_page(0, 3);  // drawn into the logical page
    const uint64_t frames = platform.frame_count();
    toggle(ed);
    // Two retraces: one before the switch, one after it.
    EXPECT_EQ(platform.frame_count(), frames + 2);
    ASSERT_TRUE(platform.has_frame());
    EXPECT_EQ(platform.last_frame().pixels[0], 3);
    EXPECT_EQ(platform.last_frame().pixels[kScreenPixels - 1], 3);
    // CurrentPage numbers the page being drawn, not the one shown: page 0 is on the display now,
    // and drawing goes on at 8000.
    EXPECT_EQ(ed.CurrentPage, 1);
    EXPECT_EQ(ed.CurrentPageOffset, 8000);
    EXPECT_EQ(ed.log_scr, 8000);
    EXPECT_EQ(ed.PhysicalPageOffset, 0);
    EXPECT_EQ(ed.phy_scr, 0);

    // Offset 8000 is the logical page only because of the toggle above. The second toggle brings
    // the roles back to where init_screen put them.
    fill_page(8000, 9);
    toggle(ed);
    EXPECT_EQ(platform.last_frame().pixels[12345], 9);
    EXPECT_EQ(ed.CurrentPage, 0);
    EXPECT_EQ(ed.CurrentPageOffset, 0);
    EXPECT_EQ(ed.PhysicalPageOffset, 8000);
}

TEST_F(ScreenTest, ClsClearsOnlyTheLogicalPage)
{
    fill_page(0, 7);
    fill_page(8000, 7);
    fill_page(kPage3Offset, 7);
    cls(ed);
    EXPECT_EQ(get_pixel(ed, 0, 0, 0), 0);
    // Pixel (319, 199) lies in byte 199 x 40 + 39 = 7999, the last of the page, and (0, 0) of the
    // next page in byte 8000, so a clear that is one byte short or long shows up here.
    EXPECT_EQ(get_pixel(ed, 0, 319, 199), 0);
    EXPECT_EQ(get_pixel(ed, 8000, 0, 0), 7);
    EXPECT_EQ(get_pixel(ed, kPage3Offset, 319, 199), 7);
}

TEST_F(ScreenTest, PageCopiesMoveAllFourPlanes)
{
    fill_page(ed.PhysicalPageOffset, 11);
    copy_phy_to_log(ed);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 200, 150), 11);
    // Colour 11 is 1 + 2 + 8 and colour 6 is 2 + 4, so the two together need all four planes
    // copied. Pixel 11 shares its byte with pixel 10 and must keep its colour.
    put_pixel(ed, ed.CurrentPageOffset, 10, 10, 6);
    copy_log_to_page3(ed);
    EXPECT_EQ(get_pixel(ed, kPage3Offset, 10, 10), 6);
    EXPECT_EQ(get_pixel(ed, kPage3Offset, 11, 10), 11);
    // With the logical page cleared, the colours read below can only have come from page 3.
    fill_page(ed.CurrentPageOffset, 0);
    copy_page3_to_log(ed);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 10, 10), 6);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 319, 199), 11);
}

TEST_F(ScreenTest, PrintscreenTakesPlaneZeroFirst)
{
    std::vector<uint8_t> raw(kRawPictureBytes, 0);
    // Plane 0 (value 1) everywhere, plane 3 (value 8) on the first byte of row 1 only.
    std::fill(raw.begin(), raw.begin() + kPlaneBytes, 0xFF);
    // 0x80 sets just the leftmost pixel of the byte, so (0, 1) becomes 1 + 8 = 9 while its
    // neighbour (1, 1) stays 1.
    raw[3 * kPlaneBytes + 40] = 0x80;
    ed.data_src = raw;
    printscreen(ed);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 0, 0), 1);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 0, 1), 9);
    EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 1, 1), 1);
}

TEST_F(ScreenTest, PixelsAreSumsOfPlaneBitsLeftmostInBitSeven)
{
    ed.vram[0][0] = 0x80;  // pixel 0 plane 0
    ed.vram[1][0] = 0x01;  // pixel 7 plane 1
    ed.vram[2][41] = 0x40;  // row 1, pixel 9, plane 2
    EXPECT_EQ(get_pixel(ed, 0, 0, 0), 1);
    EXPECT_EQ(get_pixel(ed, 0, 7, 0), 2);
    EXPECT_EQ(get_pixel(ed, 0, 9, 1), 4);
    // The unpacked page has one byte per pixel, row after row, and must agree with get_pixel.
    std::array<uint8_t, kScreenPixels> out{};
    page_to_indices(ed, 0, out);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[7], 2);
    EXPECT_EQ(out[320 + 9], 4);
}

TEST_F(ScreenTest, TheFirstToggleAfterInitShowsPageZero)
{
    // init_screen leaves the display on page 0 while recording 8000 as physical: drawing there shows after toggle.
    fill_page(8000, 4);
    cls(ed);
    toggle(ed);
    EXPECT_EQ(platform.last_frame().pixels[100], 0);
    EXPECT_EQ(ed.PhysicalPageOffset, 0);
}

TEST_F(ScreenTest, VsyncWaitsOneFrame)
{
    const uint64_t frames = platform.frame_count();
    vsync(ed);
    vsync(ed);
    EXPECT_EQ(platform.frame_count(), frames + 2);
}

TEST_F(ScreenTest, WithoutAPlatformNothingIsShownAndNothingWaits)
{
    auto lone = make_gfx(nullptr);
    init_screen(lone->ed);
    toggle(lone->ed);
    vsync(lone->ed);
    read_keyb(lone->ed);
    EXPECT_EQ(lone->ed.last_key, 0);
    // The page roles swap even with no display to show them on.
    EXPECT_EQ(lone->ed.CurrentPageOffset, 8000);
}

}  // namespace
}  // namespace vx::test
