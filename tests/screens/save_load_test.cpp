#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/harness.h"
#include "save/save_image.h"
#include "screens/save_load.h"
#include "kit/toolkit.h"

namespace vx::test {
namespace {

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// vector, not an error, so callers check existence or size separately.
std::vector<char> file_bytes(const char* name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SaveScreens : ::testing::Test {
    // Declared before the harness, so it is constructed first and destroyed last; the tests use
    // relative file names throughout.
    InTempDir dir;
    Harness h;
    void SetUp() override { h.prepare(); }
};

TEST_F(SaveScreens, SaveRefusedLeavesTheFileUntouched)
{
    {
        // The inner scope closes the stream, which flushes the text to disk before the file is
        // read back.
        std::ofstream out("GAMEA.VLX", std::ios::binary);
        out << "an older saved game";
    }
    const auto before = file_bytes("GAMEA.VLX");
    // Everything here counts as a refusal, including Enter, the space bar and clicks at x 124 and
    // 160 that miss the "Yes" word; a click at 130, 110 confirms.
    for (const char* answer : {"key n\n", "key space\n", "enter\n", "click 160 111\n", "click 124 111\n"}) {
        ASSERT_TRUE(h.run(std::string(answer) + "wait 5\n", [&] { save_game_dialog(h.s, 0); })) << answer;
        EXPECT_EQ(file_bytes("GAMEA.VLX"), before) << answer;
    }
    EXPECT_FALSE(std::filesystem::exists("GAMEB.VLX"));
}

TEST_F(SaveScreens, SaveConfirmedWritesTheWholeImage)
{
    h.w.bank[0] = 4242;
    // The success box ends by itself after its time.
    ASSERT_TRUE(h.run("key y\nwait 200\nkey z\n", [&] { save_game_dialog(h.s, 1); }));
    ASSERT_TRUE(std::filesystem::exists("GAMEB.VLX"));
    EXPECT_EQ(std::filesystem::file_size("GAMEB.VLX"), kSaveImageSize);
    // The expected image is built from the same world after the dialog has closed, so this also
    // requires that saving leaves the saved state unchanged.
    SaveImage image;
    write_save_image(h.w, image);
    const auto bytes = file_bytes("GAMEB.VLX");
    // Sizes must agree before the loop indexes both buffers.
    ASSERT_EQ(bytes.size(), image.size());
    // The cast matters where char is signed: a stored 0xFF would otherwise compare as -1 against
    // 255.
    for (size_t i = 0; i < image.size(); ++i) ASSERT_EQ(static_cast<uint8_t>(bytes[i]), image[i]) << "offset " << i;
}

TEST_F(SaveScreens, ClickOnYesConfirms)
{
    ASSERT_TRUE(h.run("click 130 110\nkey space\n", [&] { save_game_dialog(h.s, 2); }));
    EXPECT_TRUE(std::filesystem::exists("GAMEC.VLX"));
}

TEST_F(SaveScreens, GameSavedToGameBLoadsBack)
{
    h.w.bank[0] = 777777;
    h.w.year = 1952;
    h.w.month = 4;
    ASSERT_TRUE(h.run("key y\nkey space\n", [&] { save_game_dialog(h.s, 1); }));
    h.w.bank[0] = 1;
    h.w.year = 1960;
    // Set only after the save, so loading has to bring it back to 0.
    h.w.takeover_message[2] = 1;
    ASSERT_TRUE(h.run("key y\nkey space\n", [&] { load_game_dialog(h.s, 1); }));
    EXPECT_EQ(h.w.bank[0], 777777);
    EXPECT_EQ(h.w.year, 1952);
    EXPECT_EQ(h.w.month, 4);
    EXPECT_EQ(h.w.takeover_message[2], 0);
}

TEST_F(SaveScreens, LoadRefusedChangesNothing)
{
    // A valid file must exist first; otherwise the unchanged bank could be due to a failed load
    // and not to the refusal.
    ASSERT_TRUE(h.run("key y\nkey space\n", [&] { save_game_dialog(h.s, 0); }));
    h.w.bank[0] = 5;
    ASSERT_TRUE(h.run("key n\nwait 5\n", [&] { load_game_dialog(h.s, 0); }));
    EXPECT_EQ(h.w.bank[0], 5);
}

TEST_F(SaveScreens, LoadOfAMissingFileShowsTheFailureOnceAndChangesNothing)
{
    h.w.bank[0] = 31337;
    const uint64_t before = h.platform.presents();
    // "y", then one key for the failure screen; a second failure would wait for the "wait".
    ASSERT_TRUE(h.run("key y\nkey q\nwait 5\n", [&] { load_game_dialog(h.s, 2); }));
    EXPECT_EQ(h.w.bank[0], 31337);
    EXPECT_GT(h.platform.presents(), before);

    // The last screen shown is the cleared screen with the message.
    Harness reference;
    // The expected picture is drawn by hand on a second harness and compared pixel by pixel, its
    // drawing page against the page shown by the first.
    reference.prepare();
    cls(reference.ed);
    text_printer(reference.s, "Disk Operation Failed", 100, 96, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            if (x < 24 && y < 24) continue;  // where the pointer stands
            ASSERT_EQ(h.shown(x, y), reference.logical(x, y)) << x << "," << y;
        }
}

// A slot that is a read-only file or a directory: one "Disk Operation Failed" (no retries, as
// trying again cannot help), and the thing at the slot stays as it was.
TEST_F(SaveScreens, SaveOntoAReadOnlyFileOrADirectoryFailsOnceAndLeavesItAlone)
{
    {
        std::ofstream out("GAMEA.VLX", std::ios::binary);
        out << "a kept game";
    }
    std::filesystem::permissions("GAMEA.VLX", std::filesystem::perms::owner_read);
    std::filesystem::create_directory("GAMEB.VLX");
    for (int slot : {0, 1}) {
        // "y", then one key for the failure screen; a second failure screen would wait for the "wait".
        ASSERT_TRUE(h.run("key y\nkey q\nwait 5\n", [&] { save_game_dialog(h.s, slot); })) << slot;
        Harness reference;
        reference.prepare();
        cls(reference.ed);
        text_printer(reference.s, "Disk Operation Failed", 100, 96, 0);
        for (int y = 30; y < 200; ++y)
            for (int x = 30; x < 320; ++x) ASSERT_EQ(h.shown(x, y), reference.logical(x, y)) << x << "," << y;
    }
    EXPECT_EQ(file_bytes("GAMEA.VLX"), std::vector<char>({'a', ' ', 'k', 'e', 'p', 't', ' ', 'g', 'a', 'm', 'e'}));
    EXPECT_TRUE(std::filesystem::is_directory("GAMEB.VLX"));
    EXPECT_TRUE(std::filesystem::is_empty("GAMEB.VLX"));
}

// The slots are in the save directory when one is given.
TEST_F(SaveScreens, SlotsAreInTheSaveDirectory)
{
    std::filesystem::create_directory("saves");
    h.s.save_dir = "saves";
    // "Save Successful" closes by itself after about five seconds.
    ASSERT_TRUE(h.run("key y\nwait 360\n", [&] { save_game_dialog(h.s, 2); }));
    EXPECT_EQ(file_bytes("saves/GAMEC.VLX").size(), 55043u);
    EXPECT_FALSE(std::filesystem::exists("GAMEC.VLX"));
    h.w.bank[0] = 4242;
    ASSERT_TRUE(h.run("key y\nwait 130\n", [&] { load_game_dialog(h.s, 2); }));
    EXPECT_NE(h.w.bank[0], 4242);
}

TEST_F(SaveScreens, WholeGameSavesAndLoadsFromTheMenu)
{
    // Airline 2 in view is saved to B, the view changes, and loading B brings it back.
    h.play("key 3\nenter\nenter\nenter\nkey space\nkey 2\nkey v\nkey 5\nkey y\nkey space\nkey space\nkey 4\nkey v\nkey 2\nkey y\n"
           "key space\n");
    EXPECT_TRUE(std::filesystem::exists("GAMEB.VLX"));
    // Without a working load, the player would still be the one chosen after the save.
    EXPECT_EQ(h.w.player, 2);
}

}  // namespace
}  // namespace vx::test
