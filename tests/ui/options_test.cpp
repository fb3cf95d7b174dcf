/*
 * Plays scripted keys and clicks into the title screen and the option dialogs, then checks the
 * game state they leave and, for cursors and stars, the pixels shown. The title tests drive the
 * program through play and append kPastIntro where the game itself must be reached. The dialog
 * tests call prepare first, set the fields the case depends on and hand the dialog to run. As run
 * yields true once the dialog has returned, its ASSERT_TRUE also proves that the input closed it.
 * Each case builds its own Harness, so nothing carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "world/tables.h"
#include "harness.h"
#include "kit/menus.h"
#include "ui/options.h"

namespace vx::test {
namespace {

// Whether the shown frame holds glyph `c` of the small white font centred at (x, y).
::testing::AssertionResult glyph_shown(const Harness& h, char c, int x, int y)
{
    // A glyph frame is 16 by 8 pixels around its centre: for (222, 100) it covers x 214 to 229 and
    // y 96 to 103.
    const auto sheet = h.s.assets.fontw8_ega.bytes();
    int opaque = 0;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 16; ++col) {
            // The sheet starts at the space, code 32, so '*' (42) is frame 10. Transparent pixels
            // are skipped, so the background and an overlapping neighbour's frame don't matter.
            const auto px = sheet_pixel(sheet, 8, c - 32, col, row);
            if (!px) continue;
            ++opaque;
            const int sx = x - 8 + col, sy = y - 4 + row;
            if (h.shown(sx, sy) != *px)
                return ::testing::AssertionFailure() << "'" << c << "' not at " << x << "," << y << " (pixel " << sx
                                                     << "," << sy << ")";
        }
    // Without this check a blank glyph would match anywhere, as no pixel would have been compared.
    if (opaque == 0) return ::testing::AssertionFailure() << "the font has no '" << c << "'";
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- the title screen

bool started(const Harness& h) { return h.s.screenmode == kModeGame; }

TEST(Title, ThreeStartsTheGameWithSoundAndMouseOn)
{
    Harness h;
    h.play("key 3\n" + kPastIntro);
    EXPECT_TRUE(started(h));
    EXPECT_EQ(h.ed.sound_type, 1);
    EXPECT_EQ(h.s.music_on, 1);
    EXPECT_EQ(h.ed.mouse_type, 0);
    EXPECT_EQ(h.ed.display_mouse, 1);
}

// Left and right start the game only from the START line, two steps down. After a single "down"
// the cursor is on the Mouse line, where "right" must not start it.
TEST(Title, KeysThatStartAndKeysThatDoNot)
{
    for (const char* go : {"key 3\n", "key 5\n", "key 6\n", "key 7\n", "enter\n", "down\ndown\nright\n",
                           "down\ndown\nleft\n"}) {
        Harness h;
        h.play(go + kPastIntro);
        EXPECT_TRUE(started(h)) << go;
    }
    for (const char* stay : {"key 4\n", "key 8\n", "key space\n", "down\nright\n", "key q\n"}) {
        Harness h;
        h.play(stay);
        EXPECT_FALSE(started(h)) << stay;
    }
}

TEST(Title, CursorMovesBetweenTheThreeOptionLines)
{
    // The cursor "**" stands at the right of the line it marks: Sound (line 8), Mouse (9), START (14).
    const struct {
        // The third "down" and the first "up" check that the cursor stops at either end instead of
        // wrapping round.
        const char* keys;
        int line;
    } cases[] = {{"", 8}, {"down\n", 9}, {"down\ndown\n", 14}, {"down\ndown\ndown\n", 14},
                 {"down\ndown\nup\n", 9}, {"up\n", 8}};
    for (const auto& c : cases) {
        Harness h;
        h.play(std::string(c.keys) + "wait 1\n");
        const int y = 44 + 7 * c.line;
        EXPECT_TRUE(glyph_shown(h, '*', 222, y)) << c.keys;
        EXPECT_TRUE(glyph_shown(h, '*', 228, y)) << c.keys;
        EXPECT_FALSE(started(h));
    }
}

TEST(Title, ChoicesOfSoundAndMouse)
{
    Harness sound;
    sound.play("key 1\nkey 3\n" + kPastIntro);
    EXPECT_EQ(sound.ed.sound_type, 0);
    EXPECT_EQ(sound.s.music_on, 0);

    // From 1, three toggles give 0, 1, 0. An odd number is needed to tell the result from the
    // starting value.
    Harness right;
    right.play("right\nright\nright\n");  // the Sound line, toggled three times
    EXPECT_EQ(right.ed.sound_type, 0);
    EXPECT_FALSE(started(right));

    Harness mouse;
    // Here 1 means no mouse, the reverse of sound_type, so mouse_on and display_mouse must both be
    // 0.
    mouse.play("key 2\nkey 3\n" + kPastIntro);
    EXPECT_EQ(mouse.ed.mouse_type, 1);
    EXPECT_EQ(mouse.ed.mouse_on, 0);
    EXPECT_EQ(mouse.ed.display_mouse, 0);
    EXPECT_TRUE(started(mouse));

    Harness back;
    back.play("key 2\nkey 2\nkey 3\n" + kPastIntro);
    EXPECT_EQ(back.ed.mouse_type, 0);
    EXPECT_EQ(back.ed.mouse_on, 1);
}

TEST(Title, ReadsTheVersionFile)
{
    Harness h;
    h.play("key 3\n" + kPastIntro);
    // The expected bytes come from the asset itself, so the test keeps to whatever version the
    // file holds.
    std::array<uint8_t, 4> want{};
    std::FILE* f = std::fopen((std::string(VELANTRIX_ASSETS) + "/version.vlx").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(std::fread(want.data(), 1, 4, f), 4u);
    std::fclose(f);
    EXPECT_EQ(h.s.disk_type, want);
}

// ---------------------------------------------------------------- game speed

TEST(GameSpeed, EachChoiceSetsTheMonthAndHalvesIt)
{
    // "n" picks the length already set, yet must still write half of it, 5000, to game_tick;
    // leaving by "e", space or a click outside keeps 1234. "x" is no choice and must leave the
    // dialog open for the "t" after it.
    const struct {
        const char* input;
        uint32_t ticks, tick;
    } cases[] = {{"key s\n", 20000, 10000}, {"key n\n", 10000, 5000}, {"key f\n", 5000, 2500},
                 {"key t\n", 1000, 500},    {"key e\n", 10000, 1234}, {"key space\n", 10000, 1234},
                 {"key x\nkey t\n", 1000, 500},
                 {"click 140 77\n", 20000, 10000}, {"click 140 91\n", 5000, 2500}, {"click 140 105\n", 10000, 1234},
                 {"click 140 100\n", 1000, 500},   {"click 20 20\n", 10000, 1234}};
    for (const auto& c : cases) {
        Harness h;
        h.prepare();
        // 1234 is half of none of the lengths, so finding it afterwards proves that game_tick was
        // not written.
        h.w.game_tick = 1234;
        ASSERT_TRUE(h.run(std::string(c.input) + "wait 5\n", [&] { alter_game_speed(h.s); })) << c.input;
        EXPECT_EQ(h.w.max_game_tick, c.ticks) << c.input;
        EXPECT_EQ(h.w.game_tick, c.tick) << c.input;
    }
}

TEST(GameSpeed, StarMarksTheSpeedAndUnknownLengthsCountAsSlow)
{
    using namespace option_layout;
    const struct {
        uint32_t ticks;
        int line;
    } cases[] = {{20000, 0}, {10000, 1}, {5000, 2}, {1000, 3}, {12345, 0}, {0, 0}};
    for (const auto& c : cases) {
        Harness h;
        h.prepare();
        h.w.max_game_tick = c.ticks;
        // The star is looked for after the dialog has returned, so its drawing must still be in
        // the shown frame.
        ASSERT_TRUE(h.run("key e\nwait 5\n", [&] { alter_game_speed(h.s); }));
        // All four lines are checked, so a second star on a wrong line fails as well.
        for (int line = 0; line < 4; ++line) {
            const auto star = glyph_shown(h, '*', kSpeedTextX - 10, kSpeedTextY + 7 * line);
            EXPECT_EQ(static_cast<bool>(star), line == c.line) << c.ticks << " line " << line;
        }
    }
}

// ---------------------------------------------------------------- player types, difficulty, sound

TEST(PlayerTypes, EachKeyAdvancesHumanComputerOff)
{
    Harness h;
    h.prepare();
    // The values go round 1, 2, 0 and back to 1. These starts and the number of presses take every
    // step of the round at least once.
    h.w.player_type = {1, 2, 0, 2};
    ASSERT_TRUE(h.run("key 1\nkey 1\nkey 2\nkey 3\nkey 4\nkey 4\nkey 4\nkey space\nwait 5\n",
                      [&] { set_player_types(h.s); }));
    EXPECT_EQ(h.w.player_type[0], 0);  // Human -> Computer -> Off
    EXPECT_EQ(h.w.player_type[1], 0);
    EXPECT_EQ(h.w.player_type[2], 1);
    EXPECT_EQ(h.w.player_type[3], 2);  // Computer -> Off -> Human -> Computer
}

TEST(PlayerTypes, ClickOnALineActsAsItsKeyAndElsewhereCloses)
{
    using namespace option_layout;
    Harness h;
    h.prepare();
    // Airline 3 is two steps below the first row; a click 4 pixels further down must still count
    // as its line.
    const int row3 = kTypesRowY0 + 2 * kTypesRowStep;
    bool returned = h.run("click 200 " + std::to_string(row3 + 4) + "\nclick 10 190\nkey 1\nwait 5\n",
                          [&] { set_player_types(h.s); });
    EXPECT_TRUE(returned);
    EXPECT_EQ(h.w.player_type[2], 0);  // airline 3: Computer -> Off
    EXPECT_EQ(h.w.player_type[0], 1);  // the box had closed before the "1"
}

TEST(Difficulty, AirlinesAdvanceStandardHardHardest)
{
    Harness h;
    h.prepare();
    // The levels go 0, 1, 2 and back to 0: one press leaves airline 1 at 1, two leave airline 2 at
    // 2, and three bring airline 3 round to 0. Airline 4 is not touched.
    ASSERT_TRUE(h.run("key 1\nkey 2\nkey 2\nkey 3\nkey 3\nkey 3\nkey e\nwait 5\n", [&] { set_difficulty(h.s); }));
    EXPECT_EQ(h.w.player_diff[0], 1);
    EXPECT_EQ(h.w.player_diff[1], 2);
    EXPECT_EQ(h.w.player_diff[2], 0);
    EXPECT_EQ(h.w.player_diff[3], 0);
}

// Stepping back from site 0 wraps to 127. The move must take along the view, the first aircraft
// and the rights of all four airlines, which site 0 loses.
TEST(Difficulty, BaseMovesBackFromTheFirstSiteToTheLast)
{
    Harness h;
    h.prepare();
    ASSERT_TRUE(h.run("key -\nkey e\nwait 5\n", [&] { set_difficulty(h.s); }));
    EXPECT_EQ(h.w.miami_x, h.w.site[127].xpos);
    EXPECT_EQ(h.w.miami_y, h.w.site[127].ypos);
    EXPECT_EQ(h.w.site_in_view, 127);
    EXPECT_EQ(h.w.plane[0].xpos, h.w.site[127].xpos);
    for (int a = 0; a < 4; ++a) {
        EXPECT_EQ(h.w.site[127].rights[a], 1);
        EXPECT_EQ(h.w.site[0].rights[a], 0);
    }
}

// If the message waited for a key, it would take the "e" itself, the dialog would stay open and
// run would fail.
TEST(Difficulty, BaseStaysAfterTheFirstMonthAndTheMessageTimesOut)
{
    Harness h;
    h.prepare();
    h.w.month = 11;
    // No key after "+": the message box ends by itself, then "e" closes the dialog.
    ASSERT_TRUE(h.run("key +\nwait 400\nkey e\nwait 5\n", [&] { set_difficulty(h.s); }));
    EXPECT_EQ(h.w.miami_x, 66);
    EXPECT_EQ(h.w.miami_y, 73);
}

// The space after each "n" is meant for the message, so that the next key reaches the dialog. The
// second "n" must bring back every start year of the table, not just the one checked above.
TEST(Difficulty, NewPlaneEachYearTwiceRestoresTheCalendar)
{
    Harness h;
    h.prepare();
    ASSERT_TRUE(h.run("key n\nkey space\nkey e\nwait 5\n", [&] { set_difficulty(h.s); }));
    EXPECT_EQ(h.w.planetable[17].startyear, 1962);
    Harness twice;
    twice.prepare();
    ASSERT_TRUE(twice.run("key n\nkey space\nkey n\nkey space\nkey e\nwait 5\n", [&] { set_difficulty(twice.s); }));
    for (int t = 0; t < kPlaneTypes; ++t) EXPECT_EQ(twice.w.planetable[t].startyear, kPlaneTypeTable[t].startyear);
}

TEST(Difficulty, RandomizeLeavesTheFirstSiteLarge)
{
    Harness h;
    h.prepare();
    ASSERT_TRUE(h.run("click 130 127\nkey space\nkey e\nwait 5\n", [&] { set_difficulty(h.s); }));
    EXPECT_EQ(h.w.site[0].rating, 1);
    // A random rating may equal the table's, so the test asks for at least one difference, not for
    // a change at every site.
    int changed = 0;
    for (int i = 0; i < kSites; ++i) changed += h.w.site[i].rating != kSiteTable[i].rating;
    EXPECT_GT(changed, 0);
}

TEST(Sound, YesTurnsMusicOnOnlyWithASoundCard)
{
    // Without a card "y" changes nothing: 0 stays 0, but a 1 is not cleared either. A click
    // outside the box counts as "n" here and turns the music off, whereas in the speed dialog it
    // leaves the setting alone.
    const struct {
        uint16_t card;
        int16_t before;
        const char* input;
        int16_t after;
    } cases[] = {{1, 0, "key y\n", 1}, {1, 1, "key n\n", 0}, {0, 0, "key y\n", 0}, {0, 1, "key y\n", 1},
                 {1, 0, "click 130 110\n", 1}, {1, 1, "click 20 20\n", 0}};
    for (const auto& c : cases) {
        Harness h;
        h.prepare();
        h.ed.sound_type = c.card;
        h.s.music_on = c.before;
        ASSERT_TRUE(h.run(std::string(c.input) + "wait 5\n", [&] { toggle_sound(h.s); }));
        EXPECT_EQ(h.s.music_on, c.after) << c.input;
    }
}

}  // namespace
}  // namespace vx::test
