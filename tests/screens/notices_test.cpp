/*
 * Each test brings up one notice or ending screen and then checks what is left behind: pixels of
 * the last shown frame, the number of frames it took, and fields of the world or the input state.
 * Text is recognised by colour, not by letter shape, because dot_sheet prepares the font so that
 * one pixel per character identifies it. Notices that end by themselves are called directly, while
 * those that wait for a key run under a scripted input. One test instead plays a whole game
 * through to its final year.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "finance/accounts.h"
#include "finance/awards.h"
#include "ui/harness.h"
#include "ui/main_screen.h"
#include "kit/menus.h"
#include "kit/toolkit.h"

namespace vx::test {
namespace {

struct Notices : ::testing::Test {
    Harness h;
    void SetUp() override
    {
        h.prepare();
        // printed() depends on this step, since it compares single pixels with the colours that
        // glyph() predicts.
        dot_sheet(h.s.assets.fontw8_ega);
    }
    // Colours run from 1 to 15 and repeat, so a blank pixel of 0 never matches a printable
    // character. 'A' is 65 and gives 1 + 33 % 15 = 4; 'P' is 80 and gives 4 as well, so characters
    // 15 codes apart look the same.
    static int glyph(char c) { return 1 + (c - 32) % 15; }
    // Whether `text` was printed from (x, y) on the shown screen (one line, small font).
    bool printed(const char* text, int x, int y)
    {
        // Spaces are not checked but still advance x by 6, so stray drawing under a blank goes
        // unnoticed. An empty string counts as printed.
        for (const char* c = text; *c; ++c, x += 6)
            if (*c != ' ' && h.platform.last_frame().pixels[static_cast<size_t>(y * 320 + x)] != glyph(*c)) return false;
        return true;
    }
};

TEST_F(Notices, AdvertShowsTheSloganAndEndsByItself)
{
    const uint64_t before = h.platform.frame_count();
    frontend_of(h.w).show_advert(h.w, 2);
    // With two leading blanks, the first pixel tested is at x = 121 + 2 * 6 = 133.
    EXPECT_TRUE(printed("  SERVICE ASSURED   ", 121, 100));
    // The difference is taken because frames may already have been counted before the call.
    EXPECT_EQ(h.platform.frame_count() - before, 2u + 80u);
    EXPECT_EQ(h.ed.last_key, ' ');
}

TEST_F(Notices, DisruptionNamesTheSiteAndHidesThePointerWhileItWaits)
{
    // The symbols come from a second sheet, which needs the same dot treatment before their
    // colours can be predicted.
    dot_sheet(h.s.assets.landmark_ega);
    const uint64_t before = h.platform.frame_count();
    frontend_of(h.w).show_disruption(h.w, 9, 1);
    char name[15] = {};
    // The name is copied as 14 raw bytes into a zeroed buffer of 15, so printed() finds a
    // terminator even when the name fills its field.
    std::memcpy(name, h.w.site[9].name.data(), 14);
    EXPECT_TRUE(printed("Heavy Bank of Fog", 110, 82));
    EXPECT_TRUE(printed(name, 110, 100));
    // The fog's two symbols side by side.
    EXPECT_EQ(h.platform.last_frame().pixels[92 * 320 + 242], 1 + 36 % 15);
    // The symbols are frames 36 and 37, drawn 16 pixels apart, with expected colours 7 and 8.
    EXPECT_EQ(h.platform.last_frame().pixels[92 * 320 + 258], 1 + 37 % 15);
    EXPECT_EQ(h.platform.frame_count() - before, 2u + 100u);
    EXPECT_EQ(h.ed.display_mouse, 1);
}

TEST_F(Notices, CongratulationAsksForTheMapToBeRedrawn)
{
    // Cleared first, so the 1 checked below can only come from the notice.
    h.w.redo_screen = 0;
    ASSERT_TRUE(h.run("key k\nwait 3\n", [&] { frontend_of(h.w).show_congrats(h.w, 3, "The World's Richest Airline."); }));
    EXPECT_TRUE(printed("The World's Richest Airline.", 104, 93));
    EXPECT_EQ(h.w.redo_screen, 1);
}

TEST_F(Notices, NegotiatorBusyMessage)
{
    h.w.player = 1;
    const uint64_t before = h.platform.frame_count();
    message_bank(h.w, kMsgNegotiatorBusy);
    EXPECT_TRUE(printed("Negotiator busy this month.", 46, 98));
    EXPECT_EQ(h.platform.frame_count() - before, 2u + 120u);
    EXPECT_EQ(h.w.redo_screen, 1);
}

TEST_F(Notices, ResearchRefusedShowsThePrice)
{
    h.w.player = 1;
    h.w.bank[0] = 10;
    EXPECT_FALSE(research(h.w));
    EXPECT_TRUE(printed("YOU DO NOT", 110, 90));
    EXPECT_TRUE(printed("$:", 110, 111));
    // The price follows directly after the two characters of "$:", at x = 110 + 2 * 6 = 122.
    EXPECT_TRUE(printed(std::to_string(h.w.contract_lar).c_str(), 122, 111));
    EXPECT_EQ(h.w.bank[0], 10);
}

TEST_F(Notices, TakenOverPlayerMayContinue)
{
    h.w.game_finished = 1;
    h.w.game_finished_reason = 3;
    // Starts as true so that the false expected below has to come from end_of_game.
    bool over = true;
    ASSERT_TRUE(h.run("key space\nkey y\nwait 3\n", [&] { over = end_of_game(h.w); }));
    EXPECT_FALSE(over);
    EXPECT_EQ(h.w.game_finished, 0);
    EXPECT_EQ(h.w.game_finished_reason, 0);

    // The refusal needs a fresh game, because accepting has already cleared the finished flag and
    // its reason in the first one.
    Harness stop;
    stop.prepare();
    stop.w.game_finished = 1;
    stop.w.game_finished_reason = 3;
    // the closing paper, then the four statements, the two graphs and the awards page each take a key
    ASSERT_TRUE(stop.run("key space\nkey n\nkey k\nkey k\nkey k\nkey k\nkey k\nkey k\nkey k\nwait 3\n",
                         [&] { over = end_of_game(stop.w); }));
    EXPECT_TRUE(over);
    EXPECT_EQ(stop.w.game_finished, 1);
}

// The year and month return to their starting values, so they alone could not tell a restart from
// a game that never moved. The owner ranking tells them apart: it is zero at first and is filled
// by the closing awards.
TEST(EndOfGame, ReachingTheYear1986StartsANewGame)
{
    Harness h;
    std::string input = "key 3\nenter\nenter\nenter\nkey space\nkey x\nkey z\n";
    for (int i = 0; i < 39; ++i) input += "key y\n";  // 1946 -> 1985
    input += "key t\nkey t\n";                       // October -> December
    input += "key 8\nwait 100\n";                    // the month, the year and the game end
    input += "key space\n";                            // the closing newspaper
    for (int i = 0; i < 7; ++i) input += "key k\n";  // four statements, two graphs, the awards
    ASSERT_EQ(h.w.stat_owner_turn[0], 0);  // no awards yet
    h.play(input);
    // The closing awards ranked the airlines, then a fresh game began.
    EXPECT_NE(h.w.stat_owner_turn[0], 0);
    EXPECT_EQ(h.w.year, 1946);
    EXPECT_EQ(h.w.month, 10);
    EXPECT_EQ(h.s.screenmode, kModeGame);  // a new game opens with the game menu
    EXPECT_EQ(h.w.game_finished, 0);
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

TEST(RangeNotice, NamesTheFlightItsTypeAndRangeAndWaitsForAKey)
{
    Harness h;
    h.prepare();
    dot_sheet(h.s.assets.fontw8_ega);
    // The frame is fetched again on each check, so the helper sees whatever was shown last, even
    // though it is defined before the notice runs.
    auto printed = [&](const char* text, int x, int y) {
        for (const char* c = text; *c; ++c, x += 6)
            if (*c != ' ' && h.platform.last_frame().pixels[static_cast<size_t>(y * 320 + x)] != 1 + (*c - 32) % 15)
                return false;
        return true;
    };
    // The index 5 is also the flight number that the notice prints.
    h.w.plane[5].owner = 3;
    h.w.plane[5].type = 1;  // DC-4, range 2500
    ASSERT_TRUE(h.run("key k\nwait 3\n", [&] { frontend_of(h.w).show_range_notice(h.w, 5); }));
    EXPECT_TRUE(printed("URGENT MESSAGE FROM", 110, 82));
    EXPECT_TRUE(printed("FLIGHT INT 5", 110, 89));
    EXPECT_TRUE(printed("Need fresh route.", 110, 103));
    EXPECT_TRUE(printed("Plane: DC-4", 110, 110));
    EXPECT_TRUE(printed("Range: 2500", 110, 117));
    // The key that closes the notice stays in last_key afterwards.
    EXPECT_EQ(h.ed.last_key, 'k');
}

}  // namespace
}  // namespace vx::test
