/*
 * Checks the box, text, logo, hit-test and yes/no routines by reading single pixels back from the
 * harness. Real sprite sheets are replaced by synthetic ones whose colour encodes the frame
 * number, so one pixel tells both which frame was drawn and where. Solid sheets show how far a
 * tile reaches, while dot sheets mark its exact position. Colours run from 1 to 15 and then
 * repeat, so 0 means nothing was drawn and frames 15 apart look alike. Fixtures build on each
 * other's SetUp, which prepares the harness and clears the page before a test picks its sheets.
 * Prompt tests feed scripted input through the harness while the prompt waits.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ui/harness.h"
#include "kit/toolkit.h"

namespace vx::test {
namespace {

// The colour in which the solid synthetic sheets draw frame n.
int solid(int n) { return 1 + n % 15; }

struct Toolkit : ::testing::Test {
    Harness h;
    void SetUp() override
    {
        h.prepare();
        cls(h.ed);
    }
};

TEST_F(Toolkit, MessageBoxOfNineTilesByThree)
{
    solid_sheet(h.s.assets.vlxpanel_ega);
    // The arguments are the centre of the first tile (90, 80), the horizontal limit 190, one
    // middle row and first frame 1. The limit is not the right edge: a middle tile at 202 and the
    // right column at 218 still follow.
    draw_box(h.s, 90, 80, 190, 1, 1);
    // Top row: frame 1 at x 90, frames 2 at 106 ... 202 (seven middle tiles), frame 3 at 218.
    EXPECT_EQ(h.logical(90, 80), solid(1));
    for (int x = 106; x <= 202; x += 16) EXPECT_EQ(h.logical(x, 80), solid(2)) << x;
    EXPECT_EQ(h.logical(218, 80), solid(3));
    EXPECT_EQ(h.logical(90, 96), solid(4));
    EXPECT_EQ(h.logical(150, 96), solid(5));
    EXPECT_EQ(h.logical(218, 96), solid(6));
    EXPECT_EQ(h.logical(90, 112), solid(7));
    EXPECT_EQ(h.logical(154, 112), solid(8));
    EXPECT_EQ(h.logical(218, 112), solid(9));
    // The box ends at the right edge of its tile at 218 and below the bottom row.
    EXPECT_EQ(h.logical(226, 80), 0);
    // A tile covers its centre - 8 to centre + 7, so the one at 218 ends at 225 and the bottom row
    // at 112 ends at 119.
    EXPECT_EQ(h.logical(225, 80), solid(3));
    EXPECT_EQ(h.logical(150, 120), 0);
    EXPECT_EQ(h.logical(81, 80), 0);
}

TEST_F(Toolkit, BoxWithLimitLeftOfItsStartIsTwoTilesWide)
{
    solid_sheet(h.s.assets.vlxpanel_ega);
    // No middle row and no middle column leave only the corners of the nine-frame set that starts
    // at 10: frames 10, 12, 16 and 18. The bottom row follows directly at 50 + 16 = 66.
    draw_box(h.s, 100, 50, 100, 0, 10);
    EXPECT_EQ(h.logical(100, 50), solid(10));
    EXPECT_EQ(h.logical(116, 50), solid(12));
    EXPECT_EQ(h.logical(100, 66), solid(16));
    EXPECT_EQ(h.logical(116, 66), solid(18));
    EXPECT_EQ(h.logical(123, 66), solid(18));
    EXPECT_EQ(h.logical(124, 66), 0);
}

TEST_F(Toolkit, CommandBarSpansTheScreen)
{
    solid_sheet(h.s.assets.vlxpanel_ega);
    // Centred on (8, 8), the first tile covers 0 to 15. One left, 18 middle and one right tile of
    // 16 make exactly 320 columns, in a single row that ends above y 16.
    draw_longbox(h.s, 8, 8, 34);
    // Frames 34, 35 x 18, 36 in colours 1 + n % 15: 5, 6, 7.
    EXPECT_EQ(h.logical(0, 0), 5);
    EXPECT_EQ(h.logical(15, 15), 5);
    EXPECT_EQ(h.logical(16, 8), 6);
    EXPECT_EQ(h.logical(303, 8), 6);
    EXPECT_EQ(h.logical(304, 8), 7);
    EXPECT_EQ(h.logical(319, 8), 7);
    EXPECT_EQ(h.logical(160, 16), 0);
}

TEST_F(Toolkit, ComputerPaperAndDesksCoverTheScreen)
{
    solid_sheet(h.s.assets.panel32_ega);
    draw_computer_paper(h.s);
    // The perforated margin (frame 80, colour 1 + 80 % 15 = 6) on the left, paper (81: 7) from x 12
    // to the last two columns, where the right margin's edge shows.
    EXPECT_EQ(h.logical(0, 100), 6);
    EXPECT_EQ(h.logical(11, 199), 6);
    EXPECT_EQ(h.logical(12, 100), 7);
    EXPECT_EQ(h.logical(300, 0), 7);
    EXPECT_EQ(h.logical(317, 100), 7);
    EXPECT_EQ(h.logical(318, 100), 6);
    // The page is not cleared between the three backgrounds, so each has to cover what the one
    // before it left at the sampled points.
    draw_desk(h.s);
    EXPECT_EQ(h.logical(0, 0), 2);      // frame 1
    EXPECT_EQ(h.logical(311, 150), 2);
    // Tiles here are 16 wide and 32 high around their centre, so the right edge starts at 320 - 8
    // = 312 and the bottom row at 192 - 16 = 176.
    EXPECT_EQ(h.logical(312, 150), 3);  // frame 2, the right edge at x 320
    EXPECT_EQ(h.logical(100, 176), 4);  // frame 3, the bottom row at y 192
    EXPECT_EQ(h.logical(315, 199), 5);  // frame 4
    draw_desk2(h.s);
    EXPECT_EQ(h.logical(0, 0), 6);      // frame 5, top-left
    EXPECT_EQ(h.logical(100, 31), 7);   // frame 6, top
    EXPECT_EQ(h.logical(310, 20), 8);   // frame 7, top-right
    EXPECT_EQ(h.logical(0, 32), 10);    // frame 9, left
    EXPECT_EQ(h.logical(150, 150), 11); // frame 10, middle
    EXPECT_EQ(h.logical(310, 150), 12); // frame 11, right
}

// ---------------------------------------------------------------- text

struct Text : Toolkit {
    // With dot sheets in the fonts each glyph leaves one pixel at its print position, so the tests
    // can pin down exact character and line steps. The base SetUp comes first to supply the
    // prepared, empty page.
    void SetUp() override
    {
        Toolkit::SetUp();
        dot_sheet(h.s.assets.fontw8_ega);
        dot_sheet(h.s.assets.fontb8_ega);
        dot_sheet(h.s.assets.fontw12_ega);
        dot_sheet(h.s.assets.font22_ega);
    }
    // The colour of the dot a glyph for character c leaves.
    static int glyph(char c) { return 1 + (c - 32) % 15; }
    // Counts the drawn pixels of the whole page, which equals the number of printed glyphs as long
    // as the fonts are dot sheets. It catches stray characters at positions a test does not look
    // at.
    int count_marks()
    {
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) n += h.logical(x, y) != 0;
        return n;
    }
};

TEST_F(Text, SlashStartsANewLineAtTheLeftMargin)
{
    // The slash itself is not drawn; it returns to x 10 and moves down 7.
    text_printer(h.s, "A/B", 10, 20, 0);
    EXPECT_EQ(h.logical(10, 20), glyph('A'));
    EXPECT_EQ(h.logical(10, 27), glyph('B'));
    EXPECT_EQ(count_marks(), 2);
}

TEST_F(Text, DoubleSlashPrintsASlashOnTheNewLine)
{
    // Only the first slash breaks the line. The second is then an ordinary first character, and B
    // follows 6 further on at 16.
    text_printer(h.s, "A//B", 10, 20, 0);
    EXPECT_EQ(h.logical(10, 20), glyph('A'));
    EXPECT_EQ(h.logical(10, 27), glyph('/'));
    EXPECT_EQ(h.logical(16, 27), glyph('B'));
    EXPECT_EQ(count_marks(), 3);
}

TEST_F(Text, SpaceAfterSlashIndentsTheLine)
{
    // The space moves C from 40 to 46 without leaving a mark, so three marks remain.
    text_printer(h.s, "AB/ C", 40, 50, 1);
    EXPECT_EQ(h.logical(40, 50), glyph('A'));
    EXPECT_EQ(h.logical(46, 50), glyph('B'));
    EXPECT_EQ(h.logical(46, 57), glyph('C'));
    EXPECT_EQ(count_marks(), 3);
}

TEST_F(Text, EmptyLineIsWrittenSlashSpaceSlash)
{
    // The space keeps the second slash from being printed as a character. Two breaks put B at 20 +
    // 2 * 7 = 34.
    text_printer(h.s, "A/ /B", 10, 20, 0);
    EXPECT_EQ(h.logical(10, 34), glyph('B'));
    EXPECT_EQ(count_marks(), 2);
}

TEST_F(Text, MediumFontSteps)
{
    // This font moves 9 per character and 15 per line.
    text_printer16(h.s, "AB/C", 30, 40, 0);
    EXPECT_EQ(h.logical(30, 40), glyph('A'));
    EXPECT_EQ(h.logical(39, 40), glyph('B'));
    EXPECT_EQ(h.logical(30, 55), glyph('C'));
}

TEST_F(Text, LargeFontUsesEachLettersWidth)
{
    // A 14, I 11, M 17, space 10, W 16, then X.
    text_printerl(h.s, "AIM WX/T", 20, 50);
    EXPECT_EQ(h.logical(20, 50), glyph('A'));
    EXPECT_EQ(h.logical(34, 50), glyph('I'));
    EXPECT_EQ(h.logical(45, 50), glyph('M'));
    // The space counts here: 45 + 17 for M + 10 for the space = 72. A line step is 23, which puts
    // T at 73.
    EXPECT_EQ(h.logical(72, 50), glyph('W'));
    EXPECT_EQ(h.logical(88, 50), glyph('X'));
    EXPECT_EQ(h.logical(20, 73), glyph('T'));
    EXPECT_EQ(count_marks(), 6);
}

TEST_F(Text, CharactersOutsideTheFontTakeTheRoomOfASpace)
{
    // The large font has no lower case: "a" draws nothing and moves 10 like its space.
    text_printerl(h.s, "AaB", 20, 50);
    EXPECT_EQ(h.logical(20, 50), glyph('A'));
    EXPECT_EQ(h.logical(44, 50), glyph('B'));
    EXPECT_EQ(count_marks(), 2);
    // The small font ends at "z" (122): "{" moves 6.
    cls(h.ed);
    text_printer(h.s, "a{b", 100, 100, 0);
    EXPECT_EQ(h.logical(100, 100), glyph('a'));
    EXPECT_EQ(h.logical(112, 100), glyph('b'));
    EXPECT_EQ(count_marks(), 2);
}

TEST_F(Text, StringEndingInSlashStopsThere)
{
    // After the break comes the terminator, which must end the text and not be taken for the first
    // character of a new line.
    text_printer(h.s, "A/", 10, 20, 0);
    EXPECT_EQ(count_marks(), 1);
}

TEST_F(Text, NumberPrintersFormatDecimalWithoutSeparators)
{
    // INT32_MIN has no positive counterpart in 32 bits, so a printer that simply negated its value
    // would overflow. The last of the 11 characters sits at 20 + 10 * 6 = 80.
    num_printerl(h.s, INT32_MIN, 20, 100);
    EXPECT_STREQ(h.s.number.data(), "-2147483648");
    EXPECT_EQ(count_marks(), 11);
    EXPECT_EQ(h.logical(20, 100), glyph('-'));
    EXPECT_EQ(h.logical(80, 100), glyph('8'));

    cls(h.ed);
    num_printer2(h.s, -32768, 20, 100);
    EXPECT_STREQ(h.s.number.data(), "-32768");
    num_printer(h.s, 1200, 20, 120);
    EXPECT_STREQ(h.s.number.data(), "1200");
    num_printerl2(h.s, 0, 20, 140);
    EXPECT_STREQ(h.s.number.data(), "0");
    // All three numbers are still on the page, so their marks add up. Each call replaces the text
    // in number, which is why it is checked before the next one.
    EXPECT_EQ(count_marks(), 6 + 4 + 1);
}

TEST_F(Text, WhiteAndBlackFontsComeFromTheirSheets)
{
    // A solid glyph also covers (45, 47), 5 left of and 3 above the print position, while a dot
    // glyph does not. That pixel therefore tells which sheet the last argument chose: 1 black, 0
    // white.
    solid_sheet(h.s.assets.fontb8_ega);  // black glyphs solid, white ones dots
    text_printer(h.s, "A", 50, 50, 1);
    EXPECT_EQ(h.logical(45, 47), glyph('A'));
    cls(h.ed);
    text_printer(h.s, "A", 50, 50, 0);
    EXPECT_EQ(h.logical(45, 47), 0);
    EXPECT_EQ(h.logical(50, 50), glyph('A'));
}

// ---------------------------------------------------------------- logos and the hit test

TEST_F(Toolkit, LogosAreFourFramesSideBySide)
{
    dot_sheet(h.s.assets.vlxpanel_ega);
    prt_logo(h.s, 2, 12, 180);
    // Colour frames of airline 2: 75 ... 78.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.logical(12 + 16 * i, 180), 1 + (75 + i) % 15) << i;
    cls(h.ed);
    // The flag selects another set of frames, 50 to 53 for airline 4. It stays set in the shared
    // state and has to be put back before the large logo is checked.
    h.s.black_white = 1;
    prt_logo(h.s, 4, 12, 180);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(h.logical(12 + 16 * i, 180), 1 + (50 + i) % 15) << i;

    dot_sheet(h.s.assets.panel32_ega);
    cls(h.ed);
    h.s.black_white = 0;
    // The large logo takes eight frames, 45 to 52, at x 100 to 212.
    prt_logo32(h.s, 1, 100, 100);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(h.logical(100 + 16 * i, 100), 1 + (45 + i) % 15) << i;
}

TEST_F(Toolkit, MousehitIncludesTheEdges)
{
    // Three corners and an inner point must hit; the last four cases lie one pixel outside the
    // left, right, top and bottom edges.
    const struct {
        int x, y, hit;
    } cases[] = {{125, 107, 1}, {148, 115, 1}, {125, 115, 1}, {136, 110, 1}, {124, 110, 0},
                 {149, 110, 0}, {130, 106, 0}, {130, 116, 0}};
    for (const auto& c : cases) {
        h.ed.mouse_x = static_cast<int16_t>(c.x);
        h.ed.mouse_y = static_cast<int16_t>(c.y);
        EXPECT_EQ(mousehit(h.s, 125, 107, 148, 115), c.hit) << c.x << "," << c.y;
    }
}

// ---------------------------------------------------------------- the yes/no prompt

struct YesNo : Toolkit {};

TEST_F(YesNo, KeyYIsYes)
{
    bool answer = false;
    ASSERT_TRUE(h.run("key y\nwait 5\n", [&] { answer = yes_no(h.s, "Exit Game/ /   Yes or No...."); }));
    EXPECT_TRUE(answer);
}

TEST_F(YesNo, ClickInTheYesAreaIsYes)
{
    // The Yes area is the inclusive rectangle 125 to 148 by 107 to 115. The misses lie one pixel
    // beyond three of its sides, plus one further right.
    const struct {
        int x, y;
        bool yes;
    } cases[] = {{125, 107, true}, {148, 115, true}, {136, 111, true}, {124, 111, false},
                 {149, 111, false}, {136, 116, false}, {160, 111, false}};
    for (const auto& c : cases) {
        Harness fresh;
        fresh.prepare();
        // Starting from the opposite answer makes the check fail if the prompt never delivers a
        // result. The fresh harness keeps the previous case's mouse and page state out.
        bool answer = !c.yes;
        const std::string input = "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 5\n";
        ASSERT_TRUE(fresh.run(input, [&] { answer = yes_no(fresh.s, "Restart Velantrix/ /   Yes or No...."); }));
        EXPECT_EQ(answer, c.yes) << c.x << "," << c.y;
    }
}

TEST_F(YesNo, AnythingElseIsNo)
{
    // The answer is case-sensitive, so a capital Y counts as no, and Enter does not accept either.
    for (const char* input : {"key n\nwait 5\n", "key Y\nwait 5\n", "enter\nwait 5\n", "key space\nwait 5\n",
                              "rclick 200 150\nwait 5\n"}) {
        Harness fresh;
        fresh.prepare();
        bool answer = true;
        ASSERT_TRUE(fresh.run(input, [&] { answer = yes_no(fresh.s, "Exit Game/ /   Yes or No...."); }));
        EXPECT_FALSE(answer) << input;
    }
}

TEST_F(YesNo, PromptIsDrawnOverTheShownScreen)
{
    // Something on the shown page that the box does not cover stays visible under the prompt.
    dot_sheet(h.s.assets.fontw8_ega);
    text_printer(h.s, "Q", 20, 20, 0);
    // Brings the page with the Q on screen, so the prompt has to carry it over to whatever page it
    // ends up showing.
    toggle(h.ed);
    ASSERT_TRUE(h.run("key n\nwait 5\n", [&] { yes_no(h.s, "Exit Game/ /   Yes or No...."); }));
    EXPECT_EQ(h.shown(20, 20), 1 + ('Q' - 32) % 15);
    // The prompt's first character sits at (110, 90).
    EXPECT_EQ(h.shown(110, 90), 1 + ('E' - 32) % 15);
    // Two line breaks give y 90 + 2 * 7 = 104, and three leading spaces give x 110 + 3 * 6 = 128.
    EXPECT_EQ(h.shown(128, 104), 1 + ('Y' - 32) % 15);
}

}  // namespace
}  // namespace vx::test
