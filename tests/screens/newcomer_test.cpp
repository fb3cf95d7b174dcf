// What the game tells a newcomer beside its rules: what a save slot holds, that a
// save was made, the log of notices, and the pause.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "kit/main_view.h"
#include "platform/keys.h"
#include "save/savegame.h"
#include "screens/notice_log.h"
#include "screens/save_load.h"
#include "ui/harness.h"
#include "world/frontend.h"

namespace vx::test {
namespace {

// The white pixels (colour 15) of a band of the frame last shown.
int white_in(const Harness& h, int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) n += h.shown(x, y) == 15;
    return n;
}

// ---- save slots ----

struct Slots : ::testing::Test {
    InTempDir dir;
    Harness h;
    void SetUp() override { h.prepare(); }
    // The slot box below the question, as the frame shows it.
    std::vector<uint8_t> slot_box() const
    {
        std::vector<uint8_t> out;
        for (int y = 128; y < 192; ++y)
            for (int x = 84; x < 310; ++x) out.push_back(h.platform.last_frame().pixels[static_cast<size_t>(y * 320 + x)]);
        return out;
    }
};

TEST_F(Slots, TheQuestionShowsWhatTheSlotHoldsReadFromTheFile)
{
    // Empty: one short box.
    ASSERT_FALSE(h.run("", [&] { load_game_dialog(h.s, 0); }));
    const auto empty = slot_box();
    // A saved game of another date and other banks, and the running game left as it is.
    auto other = std::make_unique<World>(h.w);
    other->month = 5;
    other->year = 1952;
    other->bank = {1234567, -500, 0, 99};
    other->player_type = {kHuman, kComputer, kSwitchedOff, kComputer};
    ASSERT_TRUE(savegame(*other, "GAMEA.VLX").ok());
    SaveImage before;
    write_save_image(h.w, before);
    ASSERT_FALSE(h.run("", [&] { load_game_dialog(h.s, 0); }));
    const auto held = slot_box();
    EXPECT_NE(held, empty);
    SaveImage after;
    write_save_image(h.w, after);
    EXPECT_EQ(after, before);  // reading the slot loads nothing into the game
    // The banks are printed: another bank in the file, another picture.
    other->bank[0] = 7654321;
    ASSERT_TRUE(savegame(*other, "GAMEA.VLX").ok());
    ASSERT_FALSE(h.run("", [&] { load_game_dialog(h.s, 0); }));
    EXPECT_NE(slot_box(), held);
    // The same for the save question; a file that is no saved game says so.
    ASSERT_FALSE(h.run("", [&] { save_game_dialog(h.s, 0); }));
    EXPECT_NE(slot_box(), empty);
    {
        std::FILE* f = std::fopen("GAMEB.VLX", "w");
        std::fputs("not a game", f);
        std::fclose(f);
    }
    ASSERT_FALSE(h.run("", [&] { save_game_dialog(h.s, 1); }));
    const auto unreadable = slot_box();
    EXPECT_NE(unreadable, empty);
    EXPECT_NE(unreadable, held);
}

TEST_F(Slots, SaveSuccessfulStaysUntilAKeyOrFiveSeconds)
{
    // After two seconds the notice is still shown, then a key closes it.
    ASSERT_TRUE(h.run("key y\nwait 140\nshot a\nkey z\n", [&] { save_game_dialog(h.s, 0); }));
    EXPECT_TRUE(std::filesystem::exists("GAMEA.VLX"));
    // Left alone it goes by itself after about five seconds.
    ASSERT_TRUE(h.run("key y\nwait 400\n", [&] { save_game_dialog(h.s, 0); }));
    ASSERT_FALSE(h.run("key y\nwait 300\n", [&] { save_game_dialog(h.s, 0); }));
}

// ---- the notice log ----

TEST(NoticeLogRecords, KeepsTheLastFiftyNewestFirst)
{
    NoticeLog log;
    EXPECT_EQ(log.count, 0);
    for (int i = 0; i < 60; ++i) log.add(static_cast<int16_t>(1 + i % 12), static_cast<int16_t>(1946 + i / 12),
                                         ("notice " + std::to_string(i)).c_str());
    EXPECT_EQ(log.count, NoticeLog::kCapacity);
    EXPECT_STREQ(log.newest(0).text.data(), "notice 59");
    EXPECT_STREQ(log.newest(49).text.data(), "notice 10");
    EXPECT_EQ(log.newest(0).month, 12);
    EXPECT_EQ(log.newest(0).year, 1950);
    // A long notice is cut, never written past its record.
    std::string long_text(500, 'x');
    log.add(1, 1950, long_text.c_str());
    EXPECT_EQ(std::strlen(log.newest(0).text.data()), log.newest(0).text.size() - 1);
    log.clear();
    EXPECT_EQ(log.count, 0);
}

TEST(NoticeLogGame, TheGamesNoticesAreLoggedWithTheirDateAndALoadedGameStartsAfresh)
{
    InTempDir dir;
    Harness h;
    h.prepare();
    h.w.month = 3;
    h.w.year = 1951;
    Frontend& ui = frontend_of(h.w);
    ASSERT_TRUE(h.run("key space\n", [&] { ui.show_new_plane(h.w, 2); }));
    ASSERT_TRUE(h.run("key space\n", [&] { ui.show_fuel_price(h.w, 9); }));
    ASSERT_TRUE(h.run("key space\n", [&] { ui.show_message_bank(h.w, "The Bank is pleased.", nullptr, 1); }));
    ASSERT_TRUE(h.run("key space\nkey space\n", [&] { ui.show_range_notice(h.w, 0); }));
    ASSERT_TRUE(h.run("key space\n", [&] { ui.show_new_site(h.w, 1); }));
    ASSERT_EQ(h.s.notices.count, 5);
    const std::string newest = h.s.notices.newest(0).text.data();
    EXPECT_NE(newest.find("Landing rights"), std::string::npos) << newest;
    EXPECT_NE(std::string(h.s.notices.newest(3).text.data()).find("Fuel price now"), std::string::npos);
    EXPECT_NE(std::string(h.s.notices.newest(2).text.data()).find("VX: The Bank is pleased."), std::string::npos);
    EXPECT_NE(std::string(h.s.notices.newest(1).text.data()).find("Urgent"), std::string::npos);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(h.s.notices.newest(i).month, 3);
        EXPECT_EQ(h.s.notices.newest(i).year, 1951);
    }
    // The log is not part of the saved game: a loaded game starts with none.
    SaveImage with_log;
    write_save_image(h.w, with_log);
    ASSERT_TRUE(savegame(h.w, "GAMEA.VLX").ok());
    ASSERT_TRUE(h.run("key y\nkey space\n", [&] { load_game_dialog(h.s, 0); }));
    EXPECT_EQ(h.s.notices.count, 0);
    SaveImage loaded;
    write_save_image(h.w, loaded);
    EXPECT_EQ(loaded, with_log);
}

TEST(NoticeLogGame, TheLogScreenPagesAndCloses)
{
    Harness h;
    h.prepare();
    // Empty, it says so; a key closes it.
    ASSERT_TRUE(h.run("shot a\nkey space\n", [&] { show_notice_log(h.s); }));
    for (int i = 0; i < 25; ++i) h.s.notices.add(10, 1946, ("Fuel price now " + std::to_string(i)).c_str());
    ASSERT_FALSE(h.run("", [&] { show_notice_log(h.s); }));
    const Frame first = h.platform.last_frame();
    ASSERT_FALSE(h.run("key m\n", [&] { show_notice_log(h.s); }));
    const Frame second = h.platform.last_frame();
    EXPECT_NE(first.pixels, second.pixels);
    // After the last page, the first again.
    ASSERT_FALSE(h.run("key m\nkey m\n", [&] { show_notice_log(h.s); }));
    EXPECT_EQ(h.platform.last_frame().pixels, first.pixels);
    ASSERT_TRUE(h.run("key x\n", [&] { show_notice_log(h.s); }));
}

// ---- the pause ----

// Through the introduction, the game menu closed: the map with the clock running.
const std::string kToTheMap = "key 3\n" + kPastIntro + "key space\n";

TEST(Pause, ThePauseKeyHoldsTheClockUntilPressedAgain)
{
    uint32_t held_tick = 0;
    int16_t held_month = 0;
    {
        Harness h;
        h.play(kToTheMap + "wait 100\npause\nwait 20\nshot paused\n");
        held_tick = h.w.game_tick;
        held_month = h.w.month;
        EXPECT_GT(held_tick, 0u);  // the clock ran before the pause
    }
    // Three thousand frames more, paused: the same moment of the game.
    {
        Harness h;
        h.play(kToTheMap + "wait 100\npause\nwait 3000\n");
        EXPECT_EQ(h.w.game_tick, held_tick);
        EXPECT_EQ(h.w.month, held_month);
        // "PAUSED" in white where the aircraft's whereabouts stand.
        EXPECT_GT(white_in(h, 60, 193, 96, 199), 20);
    }
    // Pressed again (Ctrl+P this time), the clock runs on.
    {
        Harness h;
        h.play(kToTheMap + "wait 100\npause\nwait 20\npress 16 25\nwait 3000\n");
        EXPECT_TRUE(h.w.game_tick != held_tick || h.w.month != held_month);
        EXPECT_EQ(white_in(h, 60, 193, 96, 199), 0);
    }
}

TEST(Pause, AMenuOpenedWhilePausedKeepsTheClockHeld)
{
    uint32_t tick = 0;
    {
        Harness h;
        h.play(kToTheMap + "wait 50\npress 16 25\n");
        tick = h.w.game_tick;
        EXPECT_GT(tick, 0u);
    }
    Harness h;
    h.play(kToTheMap + "wait 50\npress 16 25\nkey f\nkey space\nwait 2000\n");
    EXPECT_EQ(h.w.game_tick, tick);
}

}  // namespace
}  // namespace vx::test
