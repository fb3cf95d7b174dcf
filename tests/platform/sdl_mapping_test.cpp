// Window arithmetic and key translation of the SDL platform (no display needed).
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include "platform/keys.h"
#include "platform/sdl/sdl_mapping.h"

namespace vx {
namespace {

// The expected sizes follow from the smaller of w / 320 and h / lh, both rounded down. For
// 1000x700 with 200 rows both give 3, so the view is 960x600 and the spare 40 columns and 100 rows
// split into margins of 20 and 50. For 639x399 the spare is odd, and half of 319 and 199 rounds
// down to 159 and 99.
TEST(SdlMapping, ViewIsTheLargestWholeMultipleCentred)
{
    const struct {
        int w, h, lh;
        ViewRect want;
    } cases[] = {
        {960, 600, 200, {0, 0, 960, 600}},
        {1000, 700, 200, {20, 50, 960, 600}},
        {1920, 1080, 200, {160, 40, 1600, 1000}},
        {1920, 1080, 240, {320, 60, 1280, 960}},  // 4:3
        {639, 399, 200, {159, 99, 320, 200}},
        {160, 100, 200, {0, 0, 160, 100}},        // below one multiple: scaled down, shape kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " " << c.lh);
        const ViewRect v = fit_view(c.w, c.h, c.lh);
        EXPECT_EQ(v.x, c.want.x);
        EXPECT_EQ(v.y, c.want.y);
        EXPECT_EQ(v.w, c.want.w);
        EXPECT_EQ(v.h, c.want.h);
    }
}

TEST(SdlMapping, WindowPositionsMapToScreenPixels)
{
    // Each screen pixel covers 3x3 output pixels here: 960 / 320 across and 600 / 200 down.
    const ViewRect v{20, 50, 960, 600};
    // Starting at -1, outside the screen, makes a call that stores nothing fail the first checks.
    int x = -1, y = -1;
    window_to_screen(20, 50, 1.0, v, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    // 2.9 pixels into the view is still inside the first 3-pixel block, so the fraction must round
    // down, not to nearest.
    window_to_screen(22.9, 52.9, 1.0, v, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    window_to_screen(23, 53, 1.0, v, x, y);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // The last position inside the view: 20 + 960 - 1 and 50 + 600 - 1.
    window_to_screen(979, 649, 1.0, v, x, y);
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 199);
    window_to_screen(0, 0, 1.0, v, x, y);  // the black border clamps to the edge
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    window_to_screen(5000, 5000, 1.0, v, x, y);
    EXPECT_EQ(x, 319);
    EXPECT_EQ(y, 199);
    // High DPI: window units are two output pixels.
    window_to_screen(250, 175, 2.0, v, x, y);
    // The margin is in output pixels, so the position is doubled before the margin comes off: 480
    // / 3 = 160. Subtracting first would give 153.
    EXPECT_EQ(x, (500 - 20) / 3);
    EXPECT_EQ(y, (350 - 50) / 3);
    // 4:3: 200 rows over 960 output rows, 4.8 each.
    const ViewRect tall{0, 0, 1280, 960};
    window_to_screen(0, 959, 1.0, tall, x, y);
    EXPECT_EQ(y, 199);
    // A row height cut to a whole 4 would already put 4.7 in row 1.
    window_to_screen(0, 4.7, 1.0, tall, x, y);
    EXPECT_EQ(y, 0);
    window_to_screen(0, 4.8, 1.0, tall, x, y);
    EXPECT_EQ(y, 1);
}

TEST(SdlMapping, WindowOpensAtThreeTimesOrWhatFits)
{
    // A last argument of 0 leaves the choice to the function, which stops at 3 although 5 would
    // fit.
    EXPECT_EQ(opening_scale(1920, 1050, 200, 0), 3);
    EXPECT_EQ(opening_scale(800, 600, 200, 0), 2);
    EXPECT_EQ(opening_scale(1024, 700, 240, 0), 2);  // 720 rows do not fit
    // The scale never drops below 1, even when 320x200 is larger than the space.
    EXPECT_EQ(opening_scale(300, 150, 200, 0), 1);
    EXPECT_EQ(opening_scale(3840, 2100, 200, 5), 5);
    // A requested scale is still limited by the space: 1050 / 200 allows 5, not 8.
    EXPECT_EQ(opening_scale(1920, 1050, 200, 8), 5);
}

TEST(SdlMapping, PcScanCodes)
{
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_RETURN), 0x1C);
    // Both Enter keys share one code, as do keypad 8 and Up below, so the code alone can't tell
    // them apart.
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_KP_ENTER), 0x1C);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_UP), 0x48);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_DOWN), 0x50);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_LEFT), 0x4B);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_RIGHT), 0x4D);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_BACKSPACE), 0x0E);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_DELETE), 0x53);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_ESCAPE), 0x01);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_A), 0x1E);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_Z), 0x2C);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_KP_8), 0x48);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_F1), 0x3B);
    // 0 is the answer for a key without a code.
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_APPLICATION), 0);
}

TEST(SdlMapping, CommandKeysAndTheKeypad)
{
    uint8_t ch = 99;
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_RETURN, false, ch));
    EXPECT_EQ(ch, 13);
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_BACKSPACE, false, ch));
    EXPECT_EQ(ch, 8);
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_ESCAPE, true, ch));
    EXPECT_EQ(ch, 27);
    // Num Lock is on here, yet the separate arrow key stays a command; the flag only matters for
    // the keypad.
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_UP, true, ch));
    EXPECT_EQ(ch, 0);
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_DELETE, false, ch));
    EXPECT_EQ(ch, 0);
    // Keypad 8: a cursor key without Num Lock, a digit (typed as text) with it.
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_KP_8, false, ch));
    EXPECT_EQ(ch, 0);
    EXPECT_FALSE(is_command_key(SDL_SCANCODE_KP_8, true, ch));
    EXPECT_FALSE(is_command_key(SDL_SCANCODE_A, false, ch));
    EXPECT_FALSE(is_command_key(SDL_SCANCODE_SPACE, false, ch));
}

TEST(SdlMapping, HelpAndPauseKeysReachTheGame)
{
    uint8_t ch = 99;
    // F1 asks for help, Pause holds the clock: keys without a character, known by their codes.
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_F1, false, ch));
    EXPECT_EQ(ch, 0);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_F1), scan::f1);
    EXPECT_TRUE(is_command_key(SDL_SCANCODE_PAUSE, false, ch));
    EXPECT_EQ(ch, 0);
    EXPECT_EQ(pc_scan_code(SDL_SCANCODE_PAUSE), scan::pause);
}

}  // namespace
}  // namespace vx
