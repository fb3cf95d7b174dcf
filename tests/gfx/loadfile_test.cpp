// Reading asset files: the search path, short and long files, the "File Not Found" screen and its
// three attempts, and the resident sheets.
#include "gfx/palettes.h"
#include "gfx/scenes.h"
#include "gfx_fixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vx::test {
namespace {

// Runs the asset loaders against real files in a temporary directory and checks what reaches the
// destination, the return value and the counters. The search path is that directory first, then
// its subdirectory "second". Most tests put a lambda into a.file_not_found: it runs once for a
// failed attempt, so its call count gives the number of attempts, and it can also create or repair
// the file before the next one. Files come from write(), whose counting bytes show which file and
// offset a value was read from.
struct LoadfileTest : GfxTest {
    Assets& a = g->assets;
    std::filesystem::path dir;

    void SetUp() override
    {
        GfxTest::SetUp();
        // Process id and test name keep tests that run at the same time in separate directories;
        // remove_all below clears what an aborted run with the same id may have left.
        dir = std::filesystem::temp_directory_path() /
              ("vx_load_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "second");
        a.search_dirs = {dir.string(), (dir / "second").string()};
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Byte i holds first + i modulo 256, so a file written with first = 1 has 10 at offset 9. An
    // existing file is replaced, and the temporary stream is closed before the method returns, so
    // a loader sees the complete file.
    void write(const std::filesystem::path& path, std::size_t size, uint8_t first)
    {
        std::vector<char> bytes(size);
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(first + i);
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
    }
};

TEST_F(LoadfileTest, MissingFileShowsTheMessageThreeTimesThenGoesOn)
{
    struct Seen {
        bool pages_black = true;
        Palette palette{};
        std::string name;
    };
    std::vector<Seen> seen;
    // The state has to be sampled inside the callback: by the time loadfile returns, the palette
    // has been faded to black and the game palette can no longer be observed.
    a.file_not_found = [&](Gfx& gx, const std::string& name) {
        Seen s;
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x)
                if (get_pixel(gx.ed, gx.ed.CurrentPageOffset, x, y) || get_pixel(gx.ed, gx.ed.PhysicalPageOffset, x, y))
                    s.pages_black = false;
        s.palette = gx.ed.dac;
        s.name = name;
        seen.push_back(s);
    };
    // Both pages start in colour 6, so finding them black in the callback proves that they were
    // cleared before the message.
    fill_page(0, 6);
    fill_page(8000, 6);
    std::array<uint8_t, 16> dest;
    // A marker value, so that the check at the end shows a missing file leaves the destination
    // unwritten.
    dest.fill(0x5A);
    EXPECT_EQ(loadfile(*g, "missing.ega", dest), 0u);
    ASSERT_EQ(seen.size(), 3u);
    for (const Seen& s : seen) {
        EXPECT_TRUE(s.pages_black);
        EXPECT_EQ(s.palette, game_palette);
        EXPECT_EQ(s.name, "missing.ega");
    }
    EXPECT_EQ(ed.dac, black_palette);  // faded out after the last message
    for (uint8_t b : dest) EXPECT_EQ(b, 0x5A);
}

TEST_F(LoadfileTest, WithoutAPrinterTheMessageWaitsForAKeyEachTime)
{
    // Three Enter keys answer the three messages; the 'x' behind them must still be queued, which
    // shows that no message takes more than one key.
    platform.push_key({13, 0x1C});
    platform.push_key({13, 0x1C});
    platform.push_key({13, 0x1C});
    platform.push_key({'x', 0x2D});
    std::array<uint8_t, 4> dest{};
    loadfile(*g, "missing.ega", dest);
    EXPECT_EQ(platform.keys_waiting(), 1u);
}

TEST_F(LoadfileTest, AFileThatAppearsAfterTheFirstMessageIsRead)
{
    int messages = 0;
    // The first attempt fails, the callback creates the file and the second attempt reads it: one
    // message, and the last byte is 1 + 9 = 10.
    a.file_not_found = [&](Gfx&, const std::string&) {
        ++messages;
        write(dir / "late.ega", 10, 1);
    };
    std::array<uint8_t, 10> dest{};
    EXPECT_EQ(loadfile(*g, "late.ega", dest), 10u);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(dest[9], 10);
}

TEST_F(LoadfileTest, ShortFileFillsTheStartAndLongFileIsCut)
{
    write(dir / "short.ega", 5, 1);
    write(dir / "long.ega", 50, 1);
    std::array<uint8_t, 8> dest;
    dest.fill(0xEE);
    EXPECT_EQ(loadfile(*g, "short.ega", dest), 5u);
    EXPECT_EQ(dest[4], 5);
    EXPECT_EQ(dest[5], 0xEE);
    // The result is the number of bytes stored, not the file's 50; dest[7] is 1 + 7 = 8.
    EXPECT_EQ(loadfile(*g, "long.ega", dest), 8u);
    EXPECT_EQ(dest[7], 8);
}

TEST_F(LoadfileTest, SearchPathIsTriedInOrder)
{
    // The two copies differ in their first byte, 50 here and 10 in the first directory, so dest[0]
    // tells which one was opened.
    write(dir / "second" / "both.ega", 4, 50);
    write(dir / "both.ega", 4, 10);
    write(dir / "second" / "only.ega", 4, 90);
    std::array<uint8_t, 4> dest{};
    loadfile(*g, "both.ega", dest);
    EXPECT_EQ(dest[0], 10);
    loadfile(*g, "only.ega", dest);
    EXPECT_EQ(dest[0], 90);
    EXPECT_EQ(find_asset(a, "none.ega"), "");
}

TEST_F(LoadfileTest, ADirectoryIsNoFile)
{
    // The name exists on disk, so a bare existence test would accept it; it has to go through the
    // same three attempts as a missing file.
    std::filesystem::create_directories(dir / "dots.ega");
    int messages = 0;
    a.file_not_found = [&](Gfx&, const std::string&) { ++messages; };
    std::array<uint8_t, 4> dest{};
    loadfile(*g, "dots.ega", dest);
    EXPECT_EQ(messages, 3);
}

TEST_F(LoadfileTest, ResidentSheetsLoadInStartOrderWithSizesFromTheFiles)
{
    const char* order[] = {"fontw8s.ega", "fontb8s.ega", "usapane2.ega", "landusa.ega", "dots.ega",
                           "line.ega",    "font22.ega",  "fontw12.ega",  "fontb12.ega", "panel32.ega"};
    std::vector<std::string> asked;
    a.file_not_found = [&](Gfx&, const std::string& name) { asked.push_back(name); };
    load_resident_sheets(*g);
    // Ten sheets with three attempts make 30 names. This must be an ASSERT, since the loop below
    // indexes up to asked[29].
    ASSERT_EQ(asked.size(), 30u);
    for (std::size_t i = 0; i < 10; ++i)
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(asked[i * 3 + k], order[i]);
    EXPECT_EQ(a.fontw8_ega.size, 0u);

    // Full-size files give the frame counts of the sheets; a short one only what it holds.
    write(dir / "fontw8s.ega", 7280, 0);
    write(dir / "fontb8s.ega", 7280, 0);
    write(dir / "usapane2.ega", 14080, 0);
    write(dir / "landusa.ega", 6400, 0);
    write(dir / "dots.ega", 120, 0);
    write(dir / "line.ega", 140, 0);
    write(dir / "font22.ega", 12980, 0);
    write(dir / "fontw12.ega", 14560, 0);
    // 1600 bytes are 10 of the 91 frames of 160 bytes, which makes this the one damaged sheet of
    // the set.
    write(dir / "fontb12.ega", 1600, 0);
    write(dir / "panel32.ega", 26880, 0);
    // The first load left 30 names here, and the comparison below is against the whole list.
    asked.clear();
    load_resident_sheets(*g);
    // the short font is there but damaged: its prompt three times, counted once, its glyphs used as they are
    EXPECT_EQ(asked, std::vector<std::string>(3, "fontb12.ega is damaged"));
    EXPECT_EQ(a.damaged_files, 1);
    // A frame takes 10 bytes a row (mask and four colour planes, two bytes each), so 8 rows make
    // 80 bytes and 7280 / 80 = 91 frames.
    EXPECT_EQ(a.fontw8_ega.frames(), 91);
    EXPECT_EQ(a.fontb8_ega.frames(), 91);
    EXPECT_EQ(a.vlxpanel_ega.frames(), 88);
    EXPECT_EQ(a.landmark_ega.frames(), 40);
    EXPECT_EQ(a.dots_ega.frames(), 6);
    EXPECT_EQ(a.line_ega.frames(), 14);
    EXPECT_EQ(a.font22_ega.frames(), 59);
    EXPECT_EQ(a.fontw12_ega.frames(), 91);
    EXPECT_EQ(a.fontb12_ega.frames(), 10);
    // loaded() covers just the bytes read, while bytes() spans the room for the full sheet, 91 x
    // 160 = 14560; frames() follows the former.
    EXPECT_EQ(a.fontb12_ega.loaded().size(), 1600u);
    EXPECT_EQ(a.fontb12_ega.bytes().size(), 14560u);
    EXPECT_EQ(a.panel32_ega.frames(), 84);
}

TEST_F(LoadfileTest, SceneSheetGoesIntoThePictureBufferFromByteZero)
{
    // the empty account's scene draws 32 frames of 320 bytes
    write(dir / "bank.ega", 10240, 3);
    // The marker shows where writing stopped: byte 10240, the first one after 32 x 320, must still
    // be 0xCC.
    a.grass_raw.fill(0xCC);
    EXPECT_EQ(load_grass_sheet(*g, "bank.ega", scene::kBank), 10240u);
    EXPECT_EQ(a.grass_raw[0], 3);
    EXPECT_EQ(a.grass_raw[10240], 0xCC);
    EXPECT_EQ(grass_sheet(a).size(), 10240u);
    EXPECT_EQ(a.damaged_files, 0);
}

// A file that is there but cannot serve its loader: named on standard error once with the reason,
// prompted for as a missing file is (with " is damaged" after its name), tried three times, then
// used as it is.
TEST_F(LoadfileTest, ADamagedFileIsPromptedForAndCounted)
{
    std::vector<std::string> asked;
    a.file_not_found = [&](Gfx&, const std::string& name) { asked.push_back(name); };
    write(dir / "bank.ega", 640, 3);  // 2 of the 32 frames the scene draws
    a.grass_raw.fill(0xCC);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(load_grass_sheet(*g, "bank.ega", scene::kBank), 640u);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The callback's three names and the single line expected on standard error together show that
    // attempts repeat but the reason is printed once.
    EXPECT_EQ(asked, std::vector<std::string>(3, "bank.ega is damaged"));
    EXPECT_EQ(a.damaged_files, 1);
    EXPECT_EQ(a.missing_files, 0);
    EXPECT_EQ(err, "velantrix: cannot use \"" + (dir / "bank.ega").string() +
                       "\": the sheet holds 2 of its 32 frames of 32 rows (640 of 10240 bytes)\n");
    // 3 + 639 = 642, which wraps to 130 in a byte; the cast applies the same wrap as write().
    EXPECT_EQ(a.grass_raw[639], static_cast<uint8_t>(3 + 639));
    EXPECT_EQ(grass_sheet(a).size(), 640u);
}

TEST_F(LoadfileTest, ADamagedFileMendedAtThePromptIsReadWhole)
{
    int messages = 0;
    // One frame of 320 bytes where the title scene draws 18, so the first attempt is refused; the
    // callback then writes all 18 x 320 = 5760 bytes.
    write(dir / "vlxt.ega", 320, 1);
    a.file_not_found = [&](Gfx&, const std::string&) {
        ++messages;
        write(dir / "vlxt.ega", 18 * 320, 1);
    };
    EXPECT_EQ(load_grass_sheet(*g, "vlxt.ega", scene::kTitle), 18u * 320u);
    EXPECT_EQ(messages, 1);
    EXPECT_EQ(a.damaged_files, 1) << "the run still says that a file was damaged";
}

TEST_F(LoadfileTest, ACheckSeesOnlyTheBytesRead)
{
    write(dir / "four.vlx", 3, 1);
    std::array<uint8_t, 4> dest{};
    std::vector<std::size_t> seen;
    int messages = 0;
    a.file_not_found = [&](Gfx&, const std::string&) { ++messages; };
    const FileCheck check = [&](std::span<const uint8_t> b) {
        // Records the length passed in: it must be the 3 bytes read and not the 4 of dest, or
        // size_problem could not notice the short file.
        seen.push_back(b.size());
        return size_problem(b, 4);
    };
    EXPECT_EQ(loadfile(*g, "four.vlx", dest, check), 3u);
    EXPECT_EQ(seen, std::vector<std::size_t>(3, 3u));
    EXPECT_EQ(messages, 3);
    write(dir / "four.vlx", 4, 1);
    // The count of messages runs on from the first load, so still being 3 means this load raised
    // none.
    EXPECT_EQ(loadfile(*g, "four.vlx", dest, check), 4u);
    EXPECT_EQ(messages, 3);
    EXPECT_EQ(size_problem(std::span<const uint8_t>(dest.data(), 2), 4), "the file holds 2 of its 4 bytes");
}

}  // namespace
}  // namespace vx::test

namespace vx::test {
namespace {

TEST_F(LoadfileTest, PointerSheetChosenBeforeLoadingShowsTheLoadedFrame)
{
    // Start-up points the pointer at the panel sheet before the sheet files are read.
    ed.mouse_sheet = a.vlxpanel_ega.bytes();
    std::vector<uint8_t> panel;
    add_frame(panel, 16, [](int x, int y) { return x == 0 && y == 0 ? 9 : -1; });
    // Padded from one 160-byte frame to the full 88 x 160 = 14080 bytes, so that the sheet is not
    // taken for a damaged one.
    panel.resize(14080, 0xFF);
    std::ofstream(dir / "usapane2.ega", std::ios::binary)
        .write(reinterpret_cast<const char*>(panel.data()), static_cast<std::streamsize>(panel.size()));
    load_sheet(*g, a.vlxpanel_ega, "usapane2.ega");
    ed.mouse_on = 1;
    ed.display_mouse = 1;
    ed.toggle_mouse_x = 50;
    ed.toggle_mouse_y = 50;
    prt_mouse(ed);
    // The frame is drawn 8 pixels left of and above the pointer position, so its pixel (0, 0)
    // lands at 50 - 8 = 42 on both axes.
    EXPECT_EQ(get_pixel(ed, ed.PhysicalPageOffset, 42, 42), 9);
}

}  // namespace
}  // namespace vx::test
