/*
 * Plays scripted input through the whole program and checks the state and pixels it leaves: menus,
 * airline and aircraft switching, the information bar, the month clock, the dialogs and the
 * developer keys. Harness::play() returns when the program has ended, so a test sees the final
 * state; to look at two moments it plays two programs, often the same script with more keys. The
 * opening keys end with the game menu open, so many scripts go on with "key space" to reach the
 * bare map. The information bar, comma, clock frame and aircraft step tests call their functions
 * directly instead.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "harness.h"
#include "ui/main_screen.h"
#include "kit/menus.h"
#include "kit/toolkit.h"

namespace vx::test {
namespace {

// Pixel of the decoded world map.
uint8_t map_pixel(const Assets& a, int x, int y)
{
    // The map is four bit planes of 8000 bytes (200 rows of 40), one after the other, with the
    // leftmost pixel in the highest bit. Pixel (9, 1) is bit 6 of byte 41 in each plane, and plane
    // p gives bit p of the colour.
    const size_t byte = static_cast<size_t>(y * 40 + x / 8);
    const int bit = 7 - x % 8;
    uint8_t c = 0;
    for (int p = 0; p < 4; ++p) c |= static_cast<uint8_t>(((a.grass_raw[p * 8000 + byte] >> bit) & 1) << p);
    return c;
}

// Whether the shown frame holds the month clock's frame `clock` at (309, 181): its opaque
// pixels, and the map through its transparent ones above the information bar (row 188 on).
::testing::AssertionResult clock_shown(const Harness& h, int clock)
{
    const auto sheet = h.s.assets.vlxpanel_ega.bytes();
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col) {
            // The 16 x 16 frame is centred on its point, so (309, 181) less 8 both ways puts its
            // top left pixel at (301, 173).
            const int x = 301 + col, y = 173 + row;
            const auto px = sheet_pixel(sheet, 16, clock, col, row);
            // Row 188 is the frame's row 15, so this skips transparent pixels of its bottom row
            // alone; opaque ones there are still compared.
            if (!px && y >= 188) continue;
            const uint8_t want = px ? *px : map_pixel(h.s.assets, x, y);
            if (h.shown(x, y) != want)
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << int(h.shown(x, y))
                                                     << ", frame " << clock << " wants " << int(want);
        }
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- menus by key and by click

struct Game : ::testing::Test {
    // Googletest builds a new fixture object for each TEST_F, so no game state passes between
    // tests. A test that needs a second program makes its own Harness, because the World and Shell
    // here keep what the first play() left.
    Harness h;
};

// The script runs out right after the menu key, so screenmode still holds the menu that was open.
// The longer script then shows that a second space leads back to the map. The status 0 also pins
// that running out of input is a normal end of the program.
TEST(MainScreen, EveryMenuOpensAndClosesByKey)
{
    const struct {
        char key;
        int mode;
    } menus[] = {{'v', kModeGame},     {'r', kModeRoutes},   {'p', kModePlanes},
                 {'c', kModeCargo},    {'f', kModeFinances}, {'b', kModeBank}};
    for (const auto& m : menus) {
        const std::string open = std::string("key 3\nenter\nenter\nenter\nkey space\nkey ") + m.key + "\n";
        Harness opened;
        EXPECT_EQ(opened.play(open), 0);
        EXPECT_EQ(opened.s.screenmode, m.mode) << m.key;
        Harness closed;
        closed.play(open + "key space\n");
        EXPECT_EQ(closed.s.screenmode, kModeMap) << m.key;
    }
}

// The x values fall inside the title ranges of map_bar_click_key(), for example 150 in 138-180 for
// Planes, and y 14 is the middle of the bar's rows 10-18. The closing click at (160, 160) lies off
// the bar and off the menu's items.
TEST(MainScreen, EveryMenuOpensByItsTitleAndClosesByAClickElsewhere)
{
    const struct {
        int x;
        int mode;
    } titles[] = {{40, kModeGame},  {110, kModeRoutes},  {150, kModePlanes},
                  {200, kModeCargo}, {240, kModeFinances}, {300, kModeBank}};
    for (const auto& t : titles) {
        const std::string open = "key 3\nenter\nenter\nenter\nkey space\nclick " + std::to_string(t.x) + " 14\n";
        Harness opened;
        opened.play(open);
        EXPECT_EQ(opened.s.screenmode, t.mode) << t.x;
        Harness closed;
        closed.play(open + "click 160 160\n");
        EXPECT_EQ(closed.s.screenmode, kModeMap) << t.x;
    }
}

// Other scripts rely on this: without it, their first "key space" or "key g" would act on the bare
// map instead of the game menu.
TEST_F(Game, StartsWithTheGameMenuOpen)
{
    h.play("key 3\nenter\nenter\nenter\n");
    EXPECT_EQ(h.s.screenmode, kModeGame);
}

TEST_F(Game, TitleClickedWhileAnotherMenuIsOpenOpensItAtOnce)
{
    // The game menu is open; one click on "Planes" closes it and opens Planes.
    h.play("key 3\nenter\nenter\nenter\nclick 150 14\n");
    EXPECT_EQ(h.s.screenmode, kModePlanes);
}

// The open menu takes x 5 as a click on the bar and closes, but the titles start at x 10, so the
// map then finds nothing to open there.
TEST_F(Game, ClickOnTheBarPastTheTitlesOnlyClosesTheMenu)
{
    h.play("key 3\nenter\nenter\nenter\nclick 5 14\n");
    EXPECT_EQ(h.s.screenmode, kModeMap);
}

// A click on a separator row gives ' ', the same key that closes a menu from the keyboard. Each y
// lies in such a gap: 67 in the game menu's rows 65-71, 124 in its rows 121-127, and 97 in the
// finances menu's rows 94-99.
TEST(MainScreen, SeparatorRowsCloseTheirMenu)
{
    const char* scripts[] = {
        "key 3\nenter\nenter\nenter\nclick 50 67\n",                      // game menu, under "Notices"
        "key 3\nenter\nenter\nenter\nclick 50 124\n",                     // game menu, above "Exit Game"
        "key 3\nenter\nenter\nenter\nkey space\nkey p\nclick 150 54\n",   // planes, under "Ticket Price"
        "key 3\nenter\nenter\nenter\nkey space\nkey c\nclick 200 33\n",   // cargo
        "key 3\nenter\nenter\nenter\nkey space\nkey f\nclick 250 97\n",   // finances, under "Fleet Size"
    };
    for (const char* script : scripts) {
        Harness h;
        h.play(script);
        EXPECT_EQ(h.s.screenmode, kModeMap) << script;
    }
}

// Which item the rows under Service Income and Bottom Line choose is pinned
// by the menus test (MenuClicks), not by what an unbuilt dialog leaves behind.

TEST_F(Game, RInThePlanesMenuIsRefitNotRoutes)
{
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey p\nkey r\n");
    // This alone would also pass if the key did nothing, so the layout is searched as well for a
    // row with key 'r' that starts at y 65.
    EXPECT_NE(h.s.screenmode, kModeRoutes);
    // "r" is the Refit row of the Planes menu.
    const MenuLayout& planes = *menu_layout(kModePlanes);
    bool refit = false;
    for (int i = 0; i < planes.row_count; ++i) refit = refit || (planes.rows[i].key == 'r' && planes.rows[i].y_min == 65);
    EXPECT_TRUE(refit);
}

// On the map, 2 would switch to airline 2 and b would open the bank; with the cargo menu open,
// both the mode and the airline must stay as they were.
TEST_F(Game, KeysOfTheMapDoNothingInAMenu)
{
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey c\nkey 2\nkey b\n");
    EXPECT_EQ(h.s.screenmode, kModeCargo);
    EXPECT_EQ(h.w.player, 1);
}

// Airline 2 is run by the computer in a new game, so switching to it before opening the bank is
// what sets up this case.
TEST_F(Game, BankMenuOfAComputerAirlineClosesOnAnyKey)
{
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey 2\nkey b\nkey z\n");
    EXPECT_EQ(h.w.player, 2);
    EXPECT_EQ(h.s.screenmode, kModeMap);
}

TEST_F(Game, BankMenuOfAHumanAirlineStaysOpen)
{
    // A key that is none of the bank's items leaves a human airline's bank
    // menu open; the same key closes a computer airline's (above).
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey b\nkey z\n");
    EXPECT_EQ(h.s.screenmode, kModeBank);
}

// ---------------------------------------------------------------- airlines and aircraft in view

TEST_F(Game, AirlinesSwitchByKeyAndByLogo)
{
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey 3\n");
    EXPECT_EQ(h.w.player, 3);
    EXPECT_EQ(h.w.plane_in_view, 2);

    Harness logo;
    logo.play("key 3\nenter\nenter\nenter\nkey space\nkey 3\nclick 20 185\n");
    EXPECT_EQ(logo.w.player, 4);
    EXPECT_EQ(logo.w.plane_in_view, 3);

    Harness wraps;
    wraps.play("key 3\nenter\nenter\nenter\nkey space\nkey 4\nclick 74 195\n");
    EXPECT_EQ(wraps.w.player, 1);
    EXPECT_EQ(wraps.w.plane_in_view, 0);
}

TEST(PlaneInView, NextAndPreviousStepToTheAirlinesOwnAircraftAndWrap)
{
    Harness h;
    World& w = h.w;
    w.player = 2;
    // Slot 200 lies between the two owned slots but belongs to airline 3, so a step that ignored
    // the owner would stop there.
    w.plane[1].owner = 2;
    w.plane[399].owner = 2;
    w.plane[200].owner = 3;
    w.plane_in_view = 1;
    step_plane_in_view(w, +1);
    EXPECT_EQ(w.plane_in_view, 399);
    // planeinview is indexed by airline number less one and remembers the choice per airline, so
    // entry 1 must follow plane_in_view for airline 2.
    EXPECT_EQ(w.planeinview[1], 399);
    // From 399 the search runs past the end and comes round to slot 1; the step back from 1 wraps
    // the other way to 399.
    step_plane_in_view(w, +1);
    EXPECT_EQ(w.plane_in_view, 1);
    step_plane_in_view(w, -1);
    EXPECT_EQ(w.plane_in_view, 399);
    EXPECT_EQ(w.planeinview[1], 399);
}

TEST(PlaneInView, OneAircraftStaysInViewAndNoneKeepsTheSlot)
{
    Harness h;
    World& w = h.w;
    w.player = 1;
    w.plane_in_view = 0;
    step_plane_in_view(w, +1);
    EXPECT_EQ(w.plane_in_view, 0);
    step_plane_in_view(w, -1);
    EXPECT_EQ(w.plane_in_view, 0);

    // With no aircraft left for airline 3 the search finds no match, so it has to stop after one
    // round and change nothing.
    for (auto& p : w.plane)
        if (p.owner == 3) p.owner = 0;
    w.player = 3;
    // Two different values, 17 and 5, show that neither field is written: copying one to the other
    // would make them equal.
    w.plane_in_view = 17;
    w.planeinview[2] = 5;
    step_plane_in_view(w, +1);
    EXPECT_EQ(w.plane_in_view, 17);
    EXPECT_EQ(w.planeinview[2], 5);
}

TEST_F(Game, NextPlaneFromTheMenu)
{
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey p\nkey n\nkey n\n");
    EXPECT_EQ(h.w.plane_in_view, 0);  // airline 1 owns only slot 0
    EXPECT_EQ(h.s.screenmode, kModePlanes);
}

// ---------------------------------------------------------------- the information bar

TEST(Comma, GroupsOfThreeDigitsFromTheRight)
{
    const struct {
        int32_t value;
        const char* text;
    } cases[] = {{0, "0"},           {999, "999"},         {1000, "1,000"},
                 {100000, "100,000"}, {1200000, "1,200,000"}, {-123456, "-123,456"},
                 {-999, "-999"},     {-1000, "-1,000"},    {INT32_MIN, "-2,147,483,648"},
                 {INT32_MAX, "2,147,483,647"}};
    for (const auto& c : cases) {
        char out[40];
        format_comma(c.value, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.value;
    }
}

// Draws straight onto the logical page after prepare(), without running the program. Each test
// builds the expected picture with the game's own box and text routines and compares it with what
// the tested function draws, so it pins the text and its place, not the shape of the glyphs.
struct InfoBar : ::testing::Test {
    Harness h;
    void SetUp() override { h.prepare(); }
    // The bar with only the "$" and `text` where the balance goes, columns 146-243.
    std::array<uint8_t, 98 * 12> reference(const char* text)
    {
        cls(h.ed);
        draw_longbox(h.s, 8, 196, kCommandBarTiles);
        text_printer(h.s, "$", 148, 196, 1);
        text_printer(h.s, text, 154, 196, 0);
        return strip();
    }
    std::array<uint8_t, 98 * 12> strip()
    {
        // 98 columns by 12 rows: pixel (146, 188) goes to index 0 and (243, 199) to 11 * 98 + 97 =
        // 1175, the last one.
        std::array<uint8_t, 98 * 12> out{};
        for (int y = 188; y < 200; ++y)
            for (int x = 146; x <= 243; ++x) out[static_cast<size_t>((y - 188) * 98 + x - 146)] = h.logical(x, y);
        return out;
    }
};

TEST_F(InfoBar, BankIsShownWithCommas)
{
    for (const auto& [bank, text] : {std::pair<int32_t, const char*>{999, "999"},
                                     {1200000, "1,200,000"},
                                     {-123456, "-123,456"}}) {
        const auto want = reference(text);
        // The reference is already copied out by now, so the page can be cleared and drawn again;
        // without the clearing, its text would still be there and could hide a missing one.
        h.w.bank[0] = bank;
        cls(h.ed);
        draw_info(h.s);
        EXPECT_EQ(strip(), want) << text;
        EXPECT_STREQ(h.s.comma.data(), text);
    }
}

TEST_F(InfoBar, AircraftOwnerSlotAndState)
{
    // Turns each colour 0-15 into a letter from 'a' to 'p', so that a mismatch prints as readable
    // text and two areas compare as strings.
    auto region = [&](int x0, int x1) {
        std::string out;
        for (int y = 188; y < 200; ++y)
            for (int x = x0; x <= x1; ++x) out += static_cast<char>('a' + h.logical(x, y));
        return out;
    };
    auto reference_text = [&](const char* owner, const char* slot, const char* state) {
        cls(h.ed);
        draw_longbox(h.s, 8, 196, kCommandBarTiles);
        text_printer(h.s, owner, 12, 196, 1);
        text_printer(h.s, slot, 30, 196, 0);
        text_printer(h.s, state, 60, 196, 1);
        return region(0, 139);
    };
    h.w.plane_in_view = 2;
    h.w.plane[2].place = kPlaceInService;
    const std::string in_service = reference_text("INT", "2", "In Service");
    cls(h.ed);
    draw_info(h.s);
    EXPECT_EQ(region(0, 139), in_service);

    h.w.plane[2].place = static_cast<uint8_t>(2 + 5);  // flying to site 5
    // One byte longer than the 14 copied and filled with zeros, so the name is terminated even if
    // it fills its whole field.
    char name[15] = {};
    std::memcpy(name, h.w.site[5].name.data(), 14);
    const std::string flying = reference_text("INT", "2", name);
    cls(h.ed);
    draw_info(h.s);
    EXPECT_EQ(region(0, 139), flying);

    h.w.plane[2].place = kPlaceIdle;
    const std::string idle = reference_text("INT", "2", "Idle");
    cls(h.ed);
    draw_info(h.s);
    EXPECT_EQ(region(0, 139), idle);
}

TEST_F(InfoBar, MonthNames)
{
    auto month_strip = [&] {
        std::string out;
        for (int y = 188; y < 200; ++y)
            for (int x = 270; x <= 300; ++x) out += static_cast<char>('a' + h.logical(x, y));
        return out;
    };
    // Months outside 1-12 must print as JAN: 13, 0 and -3 stand for too high, zero and negative,
    // where a plain table lookup would read out of bounds.
    const struct {
        int16_t month;
        const char* name;
    } cases[] = {{1, "JAN"}, {2, "FEB"}, {6, "JUN"}, {12, "DEC"}, {13, "JAN"}, {0, "JAN"}, {-3, "JAN"}};
    for (const auto& c : cases) {
        cls(h.ed);
        text_printer(h.s, c.name, 282, 196, 1);
        const std::string want = month_strip();
        cls(h.ed);
        prt_month(h.s, c.month, 282, 196);
        EXPECT_EQ(month_strip(), want) << c.month;
    }
}

// The month is cut into eighths, from frame 63 to frame 70: 1249 * 8 / 10000 is 0 and gives 63,
// 1250 gives 1 and so 64, 5000 gives 4 and so 67. The month's length is a parameter because it
// changes with the game speed.
TEST(MonthClock, FramesFollowTheMonth)
{
    EXPECT_EQ(month_clock_frame(0, 10000), 63);
    EXPECT_EQ(month_clock_frame(1249, 10000), 63);
    EXPECT_EQ(month_clock_frame(1250, 10000), 64);
    EXPECT_EQ(month_clock_frame(5000, 10000), 67);
    EXPECT_EQ(month_clock_frame(9999, 10000), 70);
    EXPECT_EQ(month_clock_frame(2500, 5000), 67);
    EXPECT_EQ(month_clock_frame(19999, 20000), 70);
    // A tick left past the month's end by a game saved at a slower speed shows the last eighth.
    EXPECT_EQ(month_clock_frame(15000, 10000), 70);
}

TEST_F(Game, MonthClockShownAtNormalButNotAtTurbo)
{
    h.play("key 3\nenter\nenter\nenter\n");
    EXPECT_TRUE(clock_shown(h, 63));

    Harness turbo;
    turbo.play("key 3\nenter\nenter\nenter\nkey g\nkey t\n");
    // Checked first and fatally, since a missing clock means something only if turbo speed was
    // really set.
    ASSERT_EQ(turbo.w.max_game_tick, 1000u);
    // Covers the clock's place above the information bar, where the bare map must show. ASSERT
    // stops at the first wrong pixel instead of reporting up to 240 of them.
    for (int y = 173; y < 188; ++y)
        for (int x = 301; x < 317; ++x)
            ASSERT_EQ(turbo.shown(x, y), map_pixel(turbo.s.assets, x, y)) << x << "," << y;
}

// Tick 2500 of 5000 is four eighths, hence frame 63 + 4 = 67. The two negative checks show that
// clock_shown() can tell frames apart, both from the one at the start and from the next one.
TEST_F(Game, GameSpeedBoxPutsTheClockHalfWayThroughTheMonth)
{
    h.play("key 3\nenter\nenter\nenter\nkey g\nkey f\n");
    EXPECT_EQ(h.w.max_game_tick, 5000u);
    EXPECT_EQ(h.w.game_tick, 2500u);
    EXPECT_TRUE(clock_shown(h, 67));
    EXPECT_FALSE(clock_shown(h, 63));
    EXPECT_FALSE(clock_shown(h, 68));
}

// ---------------------------------------------------------------- the clock, the game menu, the hidden keys

TEST_F(Game, ClockRunsOnlyWithNoMenuOpen)
{
    h.play("key 3\nenter\nenter\nenter\nwait 300\n");
    EXPECT_EQ(h.w.game_tick, 0u);
    Harness running;
    running.play("key 3\nenter\nenter\nenter\nkey space\nwait 300\n");
    EXPECT_GT(running.w.game_tick, 0u);
}

// Airline 2 is selected first so that the outcome shows: a new game goes back to airline 1 with
// the game menu open, while a refusal leaves airline 2 in view.
TEST_F(Game, RestartConfirmedStartsANewGame)
{
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey 2\nkey v\nkey r\nkey y\n");
    EXPECT_EQ(h.w.player, 1);
    EXPECT_EQ(h.s.screenmode, kModeGame);
    Harness refused;
    refused.play("key 3\nenter\nenter\nenter\nkey space\nkey 2\nkey v\nkey r\nkey n\n");
    EXPECT_EQ(refused.w.player, 2);
}

TEST_F(Game, ExitConfirmedEndsTheProgram)
{
    // The lines after "key y" must stay unread. They keep the script from running out at the same
    // moment, which would make the two ways of ending look alike.
    EXPECT_EQ(h.play("key 3\nenter\nenter\nenter\nkey e\nkey y\nwait 10\nkey space\n"), 0);
    EXPECT_EQ(h.s.exit_to_dos, 1);
    EXPECT_FALSE(h.platform.quit_requested());  // ended by the game, not by the end of the script
    Harness refused;
    refused.play("key 3\nenter\nenter\nenter\nkey e\nkey n\n");
    EXPECT_EQ(refused.s.exit_to_dos, 0);
}

// The window closes while a dialog waits for input. play() catches nothing itself, so the status 0
// also shows that no exception leaves game_main(), and exit_to_dos stays 0 because Exit Game was
// not confirmed.
TEST_F(Game, ClosingTheWindowInsideADialogEndsTheProgram)
{
    EXPECT_EQ(h.play("key 3\nenter\nenter\nenter\nkey d\nquit\nkey e\n"), 0);
    EXPECT_EQ(h.s.exit_to_dos, 0);
    EXPECT_TRUE(h.platform.quit_requested());
}

TEST(DeveloperKeys, TheSequenceUnlocksTheHiddenCommands)
{
    // Without the sequence, 9 and y must leave the bank and the year at their starting values,
    // which are also the base for the sums below.
    Harness locked;
    locked.play("key 3\nenter\nenter\nenter\nkey space\nkey 9\nkey y\n");
    EXPECT_EQ(locked.w.bank[0], 100000);
    EXPECT_EQ(locked.w.year, 1946);

    Harness h;
    // Airline 2 made human (Computer -> Off -> Human), so that it spends nothing by itself.
    h.play(std::string("key 3\nenter\nenter\nenter\nkey p\nkey 2\nkey 2\nkey space\nkey space\nkey ") + kCheatKey1 + "\nkey " + kCheatKey2 +
           "\nkey 9\nkey 2\nkey 9\nkey y\nkey t\nkey 8\n");
    EXPECT_EQ(h.w.cheat_mode, 2);
    // The starting 100,000 plus 10,000,000 from one press of 9. The second 9 comes after switching
    // to airline 2, so the money goes to the airline in view.
    EXPECT_EQ(h.w.bank[0], 10100000);
    EXPECT_EQ(h.w.player_type[1], 1);
    EXPECT_EQ(h.w.bank[1], 10100000);
    EXPECT_EQ(h.w.year, 1947);
    EXPECT_EQ(h.w.month, 11);
    EXPECT_GE(h.w.game_tick, h.w.max_game_tick - 10);
    EXPECT_LT(h.w.game_tick, h.w.max_game_tick);

    // Pressing the second key once more puts cheat_mode back to 0, and the 9 that follows adds
    // nothing.
    Harness twice;
    twice.play(std::string("key 3\nenter\nenter\nenter\nkey space\nkey ") + kCheatKey1 + "\nkey " + kCheatKey2 + "\nkey " + kCheatKey2 +
               "\nkey 9\n");
    EXPECT_EQ(twice.w.cheat_mode, 0);
    EXPECT_EQ(twice.w.bank[0], 100000);
}

}  // namespace
}  // namespace vx::test
