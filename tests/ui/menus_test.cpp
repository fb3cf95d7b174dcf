/*
 * Pins, as plain functions without a running program, how a click position becomes the key that
 * the keyboard would have sent. menu_click_key() answers for an open menu and map_bar_click_key()
 * for the bar over the map, so the expected keys here are what the scripted screen tests rely on.
 * The positions sit mostly on the first and last pixel of an area, and just outside it, so a range
 * that shifts by one shows up. Two further tests compare the menu texts with the layout they are
 * drawn and clicked by.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kit/menus.h"

namespace vx {
namespace {

// A position and the key it must give. Besides item keys there are three special answers: ' ' for
// a spot in or around a menu that chooses nothing, '=' for the menu bar while a menu is open, and
// 0 for a spot that the map's bar does not claim.
struct Click {
    int x, y;
    char key;
};

void expect_clicks(int mode, std::initializer_list<Click> clicks)
{
    const MenuLayout* menu = menu_layout(mode);
    // A fatal check returns from this helper alone, which is enough to keep the loop from using a
    // null menu; the calling test goes on.
    ASSERT_NE(menu, nullptr);
    for (const Click& c : clicks)
        EXPECT_EQ(menu_click_key(*menu, c.x, c.y), c.key) << "mode " << mode << " at " << c.x << "," << c.y;
}

TEST(MenuClicks, GameMenuRowsAndSeparators)
{
    expect_clicks(kModeGame, {{20, 23, 'r'},  {123, 29, 'r'}, {50, 30, 's'},  {50, 40, 'g'},  {50, 50, 'p'},
                              {50, 57, 'd'},  {50, 58, 'n'},  {50, 64, 'n'},  {50, 65, ' '},  {50, 71, ' '},
                              {50, 72, '1'},  {50, 85, '2'},  {50, 92, '3'},  {50, 93, ' '},  {50, 99, ' '},
                              {50, 100, '4'}, {50, 113, '5'}, {50, 120, '6'}, {50, 121, ' '}, {50, 127, ' '},
                              {50, 128, 'e'}, {50, 135, 'e'}, {50, 136, ' '}, {124, 40, ' '}, {9, 40, ' '},
                              {50, 22, ' '}});
}

// Each line of the game menu lies inside its box (the lower edge of the bottom row of tiles, drawn
// centred on its row) and answers to clicks on its own rows of pixels.
TEST(MenuLayout, TheGameMenusLinesStayInsideItsBox)
{
    const MenuLayout* menu = menu_layout(kModeGame);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> lines;
    std::string line;
    for (const char* c = menu->items; *c; ++c) {
        if (*c == '/') {
            lines.push_back(line);
            line.clear();
        } else {
            line += *c;
        }
    }
    // '/' stands between lines and not after the last one, so that line has to be added once the
    // loop is over.
    lines.push_back(line);
    // Fatal, because the height of the text is worked out from this count: the last line's print
    // position is 7 * 15 = 105 rows below the first.
    ASSERT_EQ(lines.size(), 16u);
    const int box_bottom = menu->box_y + 16 * (menu->box_rows + 1) + 8;
    const int last_glyph_bottom = menu->text_y + 7 * (static_cast<int>(lines.size()) - 1) + 4;
    EXPECT_LT(last_glyph_bottom, box_bottom - 2);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = menu->text_y + 3 + 7 * static_cast<int>(i);
        const char key = menu_click_key(*menu, 50, row);
        // Separator lines are recognised by their leading dash and must give the closing key ' ',
        // so a line added to the text without moving the click rows fails here.
        if (lines[i][0] == '-') {
            EXPECT_EQ(key, ' ') << lines[i];
        } else {
            // The item's key: the digit before a load or save, else its first letter in lower case.
            const char first = lines[i][0];
            const char want = first >= '0' && first <= '9' ? first : static_cast<char>(first - 'A' + 'a');
            EXPECT_EQ(key, want) << lines[i];
        }
    }
}

TEST(MenuClicks, FinancesSeparatorsUnderServiceIncomeAndBottomLineBelongToThem)
{
    // Service Income answers on rows 37-50 and Bottom Line on 51-64, twice the usual 7, as each
    // takes in the separator below it. The one under Fleet Size is different: 'f' ends at row 93,
    // and rows 94-99 choose nothing.
    expect_clicks(kModeFinances, {{250, 23, 'p'},  {250, 36, 'c'},  {250, 37, 's'},  {250, 44, 's'},
                                  {250, 50, 's'},  {250, 51, 'b'},  {250, 58, 'b'},  {250, 64, 'b'},
                                  {250, 65, 'm'},  {250, 72, 'y'},  {250, 79, 'v'},  {250, 86, 'f'},
                                  {250, 93, 'f'},  {250, 94, ' '},  {250, 99, ' '},  {250, 100, 'w'},
                                  {250, 107, 'a'}, {250, 114, 'r'}, {250, 120, 'r'}, {250, 121, ' '},
                                  {219, 40, ' '},  {315, 40, ' '}});
}

TEST(MenuClicks, PlanesRoutesCargoAndBank)
{
    expect_clicks(kModePlanes, {{150, 25, 'b'}, {150, 33, 's'}, {150, 40, 'a'}, {150, 47, 't'}, {150, 54, ' '},
                                {150, 60, 'm'}, {150, 68, 'r'}, {150, 79, 'c'}, {150, 82, ' '}, {150, 90, 'l'},
                                {150, 96, 'n'}, {150, 107, 'p'}, {150, 108, ' '}, {221, 96, ' '}});
    // Row 57 is a gap of a single pixel row between 'v' and 's', so both of its neighbours are
    // tried as well.
    expect_clicks(kModeRoutes, {{150, 23, 'n'}, {150, 30, 'p'}, {150, 43, 'a'}, {150, 44, 't'},
                                {150, 56, 'v'}, {150, 57, ' '}, {150, 58, 's'}, {150, 65, 's'}, {211, 60, ' '}});
    expect_clicks(kModeCargo, {{200, 25, 'j'}, {200, 33, ' '}, {200, 40, 'd'}, {279, 40, ' '}});
    expect_clicks(kModeBank, {{300, 25, 'l'}, {300, 33, ' '}, {300, 40, 's'}, {320, 43, 's'}, {273, 25, ' '}});
}

TEST(MenuClicks, MenuBarClickWhileAMenuIsOpenHandsTheClickToTheMap)
{
    // The bar takes clicks from x 0 to 320 and y 10 to 18, edges included, whichever of the six
    // menus is open. One pixel further, at x 321 or y 9, the answer is the plain closing key.
    for (int mode : {kModeGame, kModeRoutes, kModePlanes, kModeCargo, kModeFinances, kModeBank})
        expect_clicks(mode, {{0, 10, '='}, {320, 18, '='}, {160, 14, '='}, {321, 14, ' '}, {160, 9, ' '}});
}

TEST(MapClicks, MenuBarTitles)
{
    // The title ranges touch without a gap, so both sides of each border are tried, such as 96 for
    // 'v' and 97 for 'r'. The two ends differ: left of x 10 the answer is 0, but to the right, at
    // 324, it is ' '.
    const Click cases[] = {{10, 10, 'v'},  {96, 18, 'v'},  {97, 14, 'r'},  {137, 14, 'r'}, {138, 14, 'p'},
                           {180, 14, 'p'}, {181, 14, 'c'}, {216, 14, 'c'}, {217, 14, 'f'}, {269, 14, 'f'},
                           {270, 14, 'b'}, {320, 14, 'b'}, {324, 14, ' '}, {9, 14, 0},     {100, 9, 0},
                           {100, 19, 0}};
    for (const Click& c : cases) EXPECT_EQ(map_bar_click_key(c.x, c.y), c.key) << c.x << "," << c.y;
}

TEST(MapClicks, AirlineLogo)
{
    // The area is x 12-74 by y 180-195 with its edges included: two opposite corners hit, and one
    // step beyond each of the four sides misses.
    EXPECT_TRUE(on_airline_logo(12, 180));
    EXPECT_TRUE(on_airline_logo(74, 195));
    EXPECT_FALSE(on_airline_logo(11, 185));
    EXPECT_FALSE(on_airline_logo(75, 185));
    EXPECT_FALSE(on_airline_logo(40, 179));
    EXPECT_FALSE(on_airline_logo(40, 196));
}

TEST(MenuBar, EachHotLetterStandsUnderItsTitle)
{
    const std::string labels = kMenuBarLabels;
    const std::string hot = kMenuBarHotkeys;
    // The hot letters are a second string laid over the labels position by position. It may be
    // shorter but not longer, or labels[i] below would run past the end.
    ASSERT_LE(hot.size(), labels.size());
    std::string letters;
    for (size_t i = 0; i < hot.size(); ++i) {
        if (hot[i] == ' ') continue;
        EXPECT_EQ(hot[i], labels[i]) << i;
        EXPECT_TRUE(i == 0 || labels[i - 1] == ' ') << "not the first letter of a title at " << i;
        letters += hot[i];
    }
    // Without this, a string of blanks would pass the loop. It also fixes the order of the titles
    // from left to right.
    EXPECT_EQ(letters, "VRPCFB");
}

}  // namespace
}  // namespace vx
