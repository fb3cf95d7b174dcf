// Saved games on disk: a save never loses the previous one, a load never
// half-overwrites the running game.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/clock.h"
#include "fixture.h"
#include "save/savegame.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using test::running_world;
using test::snapshot;

class TempDir {
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "vx-save-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

std::vector<uint8_t> read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> image_bytes(const World& w)
{
    auto img = std::make_unique<SaveImage>();
    write_save_image(w, *img);
    return {img->begin(), img->end()};
}

TEST(SaveFile, SaveThenLoadGivesTheSameGame)
{
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");
    auto fixture = test::fixture_world();
    const DiskResult saved = savegame(*fixture, name);
    ASSERT_TRUE(saved.ok()) << saved.reason;
    EXPECT_STREQ(saved.message, "Save Successful");
    EXPECT_EQ(read_file(name), image_bytes(*fixture));
    EXPECT_FALSE(fs::exists(name + ".tmp"));

    auto w = running_world();
    const DiskResult loaded = loadgame(*w, name);
    ASSERT_TRUE(loaded.ok()) << loaded.reason;
    EXPECT_STREQ(loaded.message, "Load Successful");
    EXPECT_EQ(image_bytes(*w), image_bytes(*fixture));
    EXPECT_EQ(w->takeover_message, (PerAirline<int8_t>{0, 0, 0, 0}));
    EXPECT_EQ(w->max_game_tick, 20000u);
}

TEST(SaveFile, SavingOverALongerFileLeavesExactlyTheImage)
{
    TempDir dir;
    const std::string name = dir.file("GAMEB.VLX");
    write_file(name, std::vector<uint8_t>(70000, 0x5A));
    auto w = running_world();
    ASSERT_TRUE(savegame(*w, name).ok());
    EXPECT_EQ(fs::file_size(name), 55043u);
    EXPECT_EQ(read_file(name), image_bytes(*w));
}

TEST(SaveFile, ALongerFileLoadsItsFirstBytes)
{
    TempDir dir;
    const std::string name = dir.file("GAMEC.VLX");
    auto fixture = test::fixture_world();
    std::vector<uint8_t> bytes = image_bytes(*fixture);
    bytes.resize(bytes.size() + 512, 0xC4);
    write_file(name, bytes);
    auto w = running_world();
    ASSERT_TRUE(loadgame(*w, name).ok());
    EXPECT_EQ(image_bytes(*w), image_bytes(*fixture));
}

TEST(SaveFile, LoadsThatFailChangeNothing)
{
    TempDir dir;
    auto fixture = test::fixture_world();
    const std::vector<uint8_t> good = image_bytes(*fixture);

    std::vector<uint8_t> truncated(good.begin(), good.end() - 1);
    write_file(dir.file("SHORT.VLX"), truncated);
    write_file(dir.file("EMPTY.VLX"), {});
    std::vector<uint8_t> corrupted = good;
    corrupted[3728 + 38 * 17 + 8] = 22;  // the type of aircraft 17
    write_file(dir.file("BAD.VLX"), corrupted);
    fs::create_directory(dir.file("ADIR.VLX"));

    const struct {
        const char* file;
        DiskFault fault;
    } cases[] = {
        {"MISSING.VLX", DiskFault::open},
        {"ADIR.VLX", DiskFault::read},
        {"SHORT.VLX", DiskFault::refused},
        {"EMPTY.VLX", DiskFault::refused},
        {"BAD.VLX", DiskFault::refused},
    };
    for (const auto& c : cases) {
        auto w = running_world();
        const auto before = snapshot(*w);
        const DiskResult r = loadgame(*w, dir.file(c.file));
        EXPECT_EQ(r.fault, c.fault) << c.file;
        EXPECT_STREQ(r.message, "Disk Operation Failed") << c.file;
        EXPECT_FALSE(r.reason.empty()) << c.file;
        EXPECT_EQ(snapshot(*w), before) << c.file;
    }
}

TEST(SaveFile, ASaveWhereNoFileCanBeMadeFailsAtTheOpen)
{
    TempDir dir;
    write_file(dir.file("plain"), {1, 2, 3});
    auto w = running_world();
    for (const std::string& name : {dir.file("missing/GAMEA.VLX"), dir.file("plain/GAMEA.VLX")}) {
        const DiskResult r = savegame(*w, name);
        EXPECT_EQ(r.fault, DiskFault::open) << name;
        EXPECT_STREQ(r.message, "Disk Operation Failed");
        EXPECT_FALSE(fs::exists(name));
    }
    EXPECT_EQ(read_file(dir.file("plain")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SaveFile, AFailedSaveKeepsTheOldFileWhole)
{
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");
    auto old_game = test::fixture_world();
    ASSERT_TRUE(savegame(*old_game, name).ok());
    const std::vector<uint8_t> old_bytes = read_file(name);
    auto w = running_world();

    // The temporary file cannot be created.
    fs::create_directory(name + ".tmp");
    DiskResult r = savegame(*w, name);
    EXPECT_EQ(r.fault, DiskFault::open);
    EXPECT_EQ(read_file(name), old_bytes);
    fs::remove(name + ".tmp");

    // The disk fills up half-way through the write: the file size limit
    // stops every process, root included.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved_limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved_limit), 0);
    rlimit small = saved_limit;
    small.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    r = savegame(*w, name);
    setrlimit(RLIMIT_FSIZE, &saved_limit);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(r.fault, DiskFault::write);
    EXPECT_STREQ(r.message, "Disk Operation Failed");
    EXPECT_EQ(read_file(name), old_bytes);
    EXPECT_FALSE(fs::exists(name + ".tmp"));

    // And a save that works afterwards replaces it.
    ASSERT_TRUE(savegame(*w, name).ok());
    EXPECT_EQ(read_file(name), image_bytes(*w));
}

TEST(SaveFile, ALeftoverTemporaryFileDoesNotStopASave)
{
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");
    write_file(name + ".tmp", std::vector<uint8_t>(100, 0x77));  // from a save cut off half-way
    auto w = running_world();
    ASSERT_TRUE(savegame(*w, name).ok());
    EXPECT_EQ(read_file(name), image_bytes(*w));
    EXPECT_FALSE(fs::exists(name + ".tmp"));
}

TEST(SaveFile, ASaveOntoADirectoryFailsAndCleansUp)
{
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");
    fs::create_directory(name);
    write_file(name + "/inside", {9});
    auto w = running_world();
    const DiskResult r = savegame(*w, name);
    EXPECT_EQ(r.fault, DiskFault::write);
    EXPECT_TRUE(fs::is_directory(name));
    EXPECT_EQ(read_file(name + "/inside"), (std::vector<uint8_t>{9}));
    EXPECT_FALSE(fs::exists(name + ".tmp"));
}

// A game loaded into another running program plays on exactly like the
// original, given the same generator state (which the file does not hold).
TEST(SaveFile, AGamePlayedOnAfterALoadContinuesLikeTheOriginal)
{
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");

    auto original = std::make_unique<World>();
    original->rng.seed(7);
    init_world(*original);
    original->max_game_tick = 1000;
    for (int t = 0; t < 2000; ++t) run_game(*original);  // to the start of December 1946
    ASSERT_EQ(original->month, 12);
    ASSERT_TRUE(savegame(*original, name).ok());

    auto other = std::make_unique<World>();
    other->rng.seed(99);
    init_world(*other);
    other->max_game_tick = 1000;
    for (int t = 0; t < 5500; ++t) run_game(*other);  // a different game, well into 1947
    ASSERT_TRUE(loadgame(*other, name).ok());
    other->rng = original->rng;
    other->event_player = original->event_player;  // not saved either

    for (int month = 0; month < 15; ++month) {
        for (int t = 0; t < 1000; ++t) {
            run_game(*original);
            run_game(*other);
        }
        ASSERT_EQ(snapshot(*other), snapshot(*original)) << "after month " << month;
    }
    EXPECT_EQ(original->year, 1948);
}

}  // namespace
}  // namespace vx
