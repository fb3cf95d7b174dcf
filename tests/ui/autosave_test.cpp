// The autosave: at the year end the running game is written to AUTOSAVE.VLX in
// the save directory, exactly as a save would write it, and nothing else.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/new_game.h"
#include "save/save_image.h"
#include "save/savegame.h"
#include "ui/autosave.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> file_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> image_of(const World& w)
{
    auto img = std::make_unique<SaveImage>();
    write_save_image(w, *img);
    return {img->begin(), img->end()};
}

// Turbo from the title (past the introduction), the game menu closed, the clock left to run past the year end, and its
// notices answered (a window closed during them ends the program before the year is over).
const std::string kPlayToJanuary = [] {
    std::string script = "key 3\nenter\nenter\nenter\nkey g\nkey t\nkey space\nwait 3000\n";
    // The newspaper, the profit-and-loss report of each airline and the messages after them.
    for (int answer = 0; answer < 12; ++answer) script += "key space\nwait 20\n";
    return script;
}();

TEST(Autosave, TheYearEndWritesTheGameToTheSaveDirectory)
{
    InTempDir dir;
    fs::create_directory("saves");
    Harness h;
    h.s.save_dir = "saves";
    std::vector<std::vector<uint8_t>> at_year_end;
    std::vector<int> years;
    h.s.year_closed = [&](Shell& s) {
        write_autosave(s);
        at_year_end.push_back(image_of(s.w));
        years.push_back(s.w.year);
    };
    h.play(kPlayToJanuary);
    ASSERT_GE(h.w.year, 1947) << "the run did not reach the year end";
    ASSERT_EQ(years.size(), static_cast<size_t>(h.w.year - 1946));
    EXPECT_EQ(years.front(), 1947);

    // The file holds the game as it stood right after the last year end, and loads as any saved game.
    EXPECT_EQ(file_bytes("saves/AUTOSAVE.VLX"), at_year_end.back());
    auto loaded = std::make_unique<World>();
    init_world(*loaded);
    ASSERT_TRUE(loadgame(*loaded, "saves/AUTOSAVE.VLX").ok());
    EXPECT_EQ(loaded->month, 1);
    EXPECT_EQ(loaded->year, years.back());

    // The slots are never written by it, and nothing else appears.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator("saves")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"AUTOSAVE.VLX"});
    EXPECT_FALSE(fs::exists("AUTOSAVE.VLX"));
}

TEST(Autosave, WithoutTheHookNothingIsWrittenAndTheGameIsTheSame)
{
    InTempDir dir;
    Harness with;
    with.s.year_closed = write_autosave;
    with.play(kPlayToJanuary);
    ASSERT_TRUE(fs::exists("AUTOSAVE.VLX"));
    fs::remove("AUTOSAVE.VLX");

    Harness without;
    without.play(kPlayToJanuary);
    EXPECT_FALSE(fs::exists("AUTOSAVE.VLX"));
    // Writing the autosave changes nothing in the game.
    EXPECT_EQ(image_of(without.w), image_of(with.w));
}

TEST(Autosave, AFailedAutosaveLeavesTheGameGoingAndTheOldFileWhole)
{
    InTempDir dir;
    {
        std::ofstream("AUTOSAVE.VLX") << "an older autosave";
    }
    fs::permissions("AUTOSAVE.VLX", fs::perms::owner_read);
    Harness h;
    h.s.year_closed = write_autosave;
    ::testing::internal::CaptureStderr();
    h.play(kPlayToJanuary);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_GE(h.w.year, 1947);
    EXPECT_NE(err.find("autosave failed"), std::string::npos) << err;
    EXPECT_NE(err.find("read-only"), std::string::npos) << err;
    std::ifstream in("AUTOSAVE.VLX");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "an older autosave");
}

// Started with --load: no title, the saved game instead of a new one.
TEST(Autosave, AProgramStartedFromASavedGamePlaysIt)
{
    InTempDir dir;
    auto saved = std::make_unique<World>();
    saved->rng.seed(4);
    init_world(*saved);
    saved->max_game_tick = 1000;
    for (int t = 0; t < 2500; ++t) run_game(*saved);
    ASSERT_TRUE(savegame(*saved, "AUTOSAVE.VLX").ok());

    Harness h;
    h.s.load_file = "AUTOSAVE.VLX";
    h.play("wait 1\n");
    EXPECT_EQ(h.w.year, saved->year);
    EXPECT_EQ(h.w.month, saved->month);
    EXPECT_EQ(h.w.bank, saved->bank);
}

}  // namespace
}  // namespace vx::test
