// Saved games on disk: a save never loses the previous one, a load never
// half-overwrites the running game.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <atomic>
#include <thread>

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
        {"ADIR.VLX", DiskFault::open},  // no regular file: refused before any read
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

// Files in the save's directory other than the save itself.
std::vector<std::string> others_in(const TempDir& dir, const std::string& keep)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(fs::path(dir.file(keep)).parent_path()))
        if (e.path().filename() != keep) names.push_back(e.path().filename().string());
    return names;
}

TEST(SaveFile, AFailedSaveKeepsTheOldFileWhole)
{
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");
    auto old_game = test::fixture_world();
    ASSERT_TRUE(savegame(*old_game, name).ok());
    const std::vector<uint8_t> old_bytes = read_file(name);
    auto w = running_world();

    // The directory takes no new file: the temporary file cannot be created.
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    rlimit none = files;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    DiskResult r = savegame(*w, name);
    setrlimit(RLIMIT_NOFILE, &files);
    EXPECT_EQ(r.fault, DiskFault::open);
    EXPECT_EQ(read_file(name), old_bytes);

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
    EXPECT_TRUE(others_in(dir, "GAMEA.VLX").empty()) << "the temporary file is removed";

    // And a save that works afterwards replaces it.
    ASSERT_TRUE(savegame(*w, name).ok());
    EXPECT_EQ(read_file(name), image_bytes(*w));
}

TEST(SaveFile, ALeftoverTemporaryFileDoesNotStopASave)
{
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");
    // What a save cut off half-way (or one still running elsewhere) may leave: never ours to remove.
    write_file(name + ".tmp", std::vector<uint8_t>(100, 0x77));
    auto w = running_world();
    ASSERT_TRUE(savegame(*w, name).ok());
    EXPECT_EQ(read_file(name), image_bytes(*w));
    EXPECT_EQ(others_in(dir, "GAMEA.VLX"), (std::vector<std::string>{"GAMEA.VLX.tmp"}));
}

// A save of another process that is killed half-way, here by a file-size limit it does not
// ignore: what it leaves is a temporary file made by the save itself, under its pid.
std::string killed_save(const TempDir& dir, const std::string& slot, const World& w)
{
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit small{20000, 20000};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        savegame(w, dir.file(slot));
        ::_exit(0);  // not reached: the write past the limit ends the process
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return {};
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the save was not cut off";
    for (const auto& e : fs::directory_iterator(fs::path(dir.file(slot)).parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.starts_with("." + slot + "." + std::to_string(child) + "-") && name.ends_with(".tmp")) return name;
    }
    ADD_FAILURE() << "the killed save left no temporary file";
    return {};
}

TEST(SaveFile, TheNextSaveRemovesWhatAKilledSaveLeft)
{
    TempDir dir;
    auto w = running_world();
    const std::string left = killed_save(dir, "GAMEA.VLX", *w);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(others_in(dir, "GAMEA.VLX"), std::vector<std::string>{left});
    // the next save, even one of another slot that is itself cut off, removes it
    const std::string left_b = killed_save(dir, "GAMEB.VLX", *w);
    ASSERT_FALSE(left_b.empty());
    EXPECT_EQ(others_in(dir, "GAMEA.VLX"), std::vector<std::string>{left_b});
    // and a whole save removes that one
    ASSERT_TRUE(savegame(*w, dir.file("GAMEC.VLX")).ok());
    EXPECT_EQ(others_in(dir, "GAMEC.VLX"), std::vector<std::string>{});
}

TEST(SaveFile, TheNextLoadRemovesWhatAKilledSaveLeft)
{
    TempDir dir;
    auto w = running_world();
    ASSERT_TRUE(savegame(*w, dir.file("GAMEA.VLX")).ok());
    const std::string left = killed_save(dir, "GAMEA.VLX", *w);
    ASSERT_FALSE(left.empty());
    EXPECT_EQ(others_in(dir, "GAMEA.VLX"), std::vector<std::string>{left});
    auto loaded = running_world();
    ASSERT_TRUE(loadgame(*loaded, dir.file("GAMEA.VLX")).ok());
    EXPECT_TRUE(others_in(dir, "GAMEA.VLX").empty());
    // a load that fails (no such slot) clears them too: it is the directory that is tidied
    const std::string again = killed_save(dir, "GAMEA.VLX", *w);
    ASSERT_FALSE(again.empty());
    EXPECT_FALSE(loadgame(*loaded, dir.file("GAMEB.VLX")).ok());
    EXPECT_TRUE(others_in(dir, "GAMEA.VLX").empty());
}

TEST(SaveFile, OnlyTheTemporaryFilesOfGoneSavesAreRemoved)
{
    TempDir dir;
    auto w = running_world();
    // A pid that no process has: a child that has ended and been reaped.
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string dead = std::to_string(gone);
    const std::string self = std::to_string(::getpid());
    std::vector<std::string> kept = {
        ".GAMEA.VLX." + self + "-0-1a2b.tmp",    // a save of this process, under way
        ".GAMEA.VLX.1-0-1a2b.tmp",               // a living process (init)
        ".GAMEA.VLX." + dead + "-0-1A2B.tmp",    // not our hexadecimal
        ".GAMEA.VLX." + dead + "-0-1234567.tmp", // too many hex digits
        ".GAMEA.VLX." + dead + "-x-1a.tmp",
        ".GAMEA.VLX." + dead + "-1a.tmp",
        ".GAMEA.VLX.0" + dead + "-0-1a.tmp",
        ".GAMEA.VLX." + dead + "-0-1a.tmp.bak",
        "GAMEA.VLX." + dead + "-0-1a.tmp",       // no leading dot
        ".." + dead + "-0-1a.tmp",               // no slot name
        "GAMEA.VLX.tmp",
        "notes.txt",
    };
    for (const std::string& name : kept) write_file(dir.file(name), {1, 2, 3});
    // Our names, but no regular file of ours of a save's size: a link, a directory, a larger file.
    const std::string link = ".GAMEA.VLX." + dead + "-1-aa.tmp";
    ASSERT_EQ(::symlink("notes.txt", dir.file(link).c_str()), 0);
    const std::string folder = ".GAMEA.VLX." + dead + "-2-bb.tmp";
    fs::create_directory(dir.file(folder));
    const std::string large = ".GAMEA.VLX." + dead + "-3-cc.tmp";
    write_file(dir.file(large), std::vector<uint8_t>(kSaveImageSize + 1, 9));
    kept.insert(kept.end(), {link, folder, large});
    // What goes: the names our saves make, of a process that is gone, for any slot.
    const std::vector<std::string> removed = {
        ".GAMEA.VLX." + dead + "-0-1a2b.tmp",
        ".GAMEB.VLX." + dead + "-17-0.tmp",
        ".AUTOSAVE.VLX." + dead + "-4294967295-ffffff.tmp",
        ".end.sav." + dead + "-3-abc.tmp",
    };
    for (const std::string& name : removed) write_file(dir.file(name), std::vector<uint8_t>(kSaveImageSize, 7));

    ASSERT_TRUE(savegame(*w, dir.file("GAMEA.VLX")).ok());
    std::vector<std::string> now = others_in(dir, "GAMEA.VLX");
    std::sort(now.begin(), now.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(now, kept);
    EXPECT_EQ(read_file(dir.file("notes.txt")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(SaveFile, AnotherUsersTemporaryFileIsLeftAlone)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TempDir dir;
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const std::string theirs = ".GAMEA.VLX." + std::to_string(gone) + "-0-1.tmp";
    write_file(dir.file(theirs), {1});
    ASSERT_EQ(::chown(dir.file(theirs).c_str(), 12345, 12345), 0);
    auto w = running_world();
    ASSERT_TRUE(savegame(*w, dir.file("GAMEA.VLX")).ok());
    EXPECT_EQ(others_in(dir, "GAMEA.VLX"), std::vector<std::string>{theirs});
}

// Two saves of different games to the same slot at the same moment, many
// times over: the slot always holds one whole game, each save reports success,
// and no temporary file is left.
TEST(SaveFile, SavesAtTheSameMomentLeaveOneWholeGame)
{
    TempDir dir;
    const std::string name = dir.file("GAMEB.VLX");
    auto first = test::fixture_world();
    auto second = running_world();
    const std::vector<uint8_t> a = image_bytes(*first);
    const std::vector<uint8_t> b = image_bytes(*second);
    ASSERT_NE(a, b);
    std::atomic<int> failures{0};
    std::atomic<bool> stop{false};
    std::atomic<int> bad_reads{0};
    auto saver = [&](const World& w) {
        for (int i = 0; i < 60; ++i)
            if (!savegame(w, name).ok()) ++failures;
    };
    // A reader looking at the slot all the while never sees a part of a game.
    std::thread reader([&] {
        while (!stop) {
            const std::vector<uint8_t> now = read_file(name);
            if (!now.empty() && now != a && now != b) ++bad_reads;
        }
    });
    std::thread t1(saver, std::cref(*first));
    std::thread t2(saver, std::cref(*second));
    t1.join();
    t2.join();
    stop = true;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(bad_reads, 0);
    const std::vector<uint8_t> now = read_file(name);
    EXPECT_TRUE(now == a || now == b);
    EXPECT_TRUE(others_in(dir, "GAMEB.VLX").empty());
}

// The same with two processes (two copies of the game started in the same directory).
TEST(SaveFile, SavesOfTwoProcessesAtTheSameMomentLeaveOneWholeGame)
{
    TempDir dir;
    const std::string name = dir.file("GAMEC.VLX");
    auto first = test::fixture_world();
    auto second = running_world();
    const std::vector<uint8_t> a = image_bytes(*first);
    const std::vector<uint8_t> b = image_bytes(*second);
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        const World& w = k == 0 ? *first : *second;
        children[k] = ::fork();
        ASSERT_GE(children[k], 0);
        if (children[k] == 0) {
            int failed = 0;
            for (int i = 0; i < 60; ++i) failed += !savegame(w, name).ok();
            ::_exit(failed == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported a failure";
    }
    const std::vector<uint8_t> now = read_file(name);
    EXPECT_TRUE(now == a || now == b);
    EXPECT_TRUE(others_in(dir, "GAMEC.VLX").empty());
}

// A path that is not a regular file, or a read-only file: the save is refused
// with the game's failure message and the thing at the path stays as it was.
TEST(SaveFile, WhatIsNoWritableRegularFileIsRefusedAndLeftAlone)
{
    TempDir dir;
    auto w = running_world();

    const std::string folder = dir.file("GAMEA.VLX");
    fs::create_directory(folder);
    write_file(folder + "/inside", {9});
    DiskResult r = savegame(*w, folder);
    EXPECT_EQ(r.fault, DiskFault::refused);
    EXPECT_STREQ(r.message, "Disk Operation Failed");
    EXPECT_NE(r.reason.find("not a regular file"), std::string::npos) << r.reason;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(read_file(folder + "/inside"), (std::vector<uint8_t>{9}));

    const std::string fifo = dir.file("GAMEB.VLX");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    r = savegame(*w, fifo);
    EXPECT_EQ(r.fault, DiskFault::refused);
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);

    // A device node: /dev/null stands for any (nothing may be written over it).
    const std::string device = dir.file("GAMEC.VLX");
    fs::create_symlink("/dev/null", device);
    r = savegame(*w, device);
    EXPECT_EQ(r.fault, DiskFault::refused);
    EXPECT_TRUE(fs::is_symlink(device));
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);

    const std::string locked = dir.file("LOCKED.VLX");
    write_file(locked, {1, 2, 3});
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    r = savegame(*w, locked);
    EXPECT_EQ(r.fault, DiskFault::refused);
    EXPECT_NE(r.reason.find("read-only"), std::string::npos) << r.reason;
    EXPECT_EQ(read_file(locked), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(fs::status(locked).permissions(), fs::perms::owner_read | fs::perms::group_read);

    const std::string loop = dir.file("LOOP.VLX");
    fs::create_symlink("LOOP.VLX", loop);
    EXPECT_EQ(savegame(*w, loop).fault, DiskFault::refused);
    EXPECT_TRUE(fs::is_symlink(loop));

    // Nothing was left behind by any of them.
    std::vector<std::string> names = others_in(dir, "");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"GAMEA.VLX", "GAMEB.VLX", "GAMEC.VLX", "LOCKED.VLX", "LOOP.VLX"}));
}

// A saved game reached through a symbolic link (say, into a synced folder):
// the link stays a link and the file it names gets the new game, with its
// permissions. A new file gets the permissions the umask gives.
TEST(SaveFile, ALinkIsFollowedAndPermissionsAreKept)
{
    TempDir dir;
    auto old_game = test::fixture_world();
    auto w = running_world();
    fs::create_directory(dir.file("elsewhere"));
    const std::string real = dir.file("elsewhere/real.vlx");
    ASSERT_TRUE(savegame(*old_game, real).ok());
    fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const std::string link = dir.file("GAMEA.VLX");
    fs::create_symlink("elsewhere/real.vlx", link);

    ASSERT_TRUE(savegame(*w, link).ok());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "elsewhere/real.vlx");
    EXPECT_EQ(read_file(real), image_bytes(*w));
    EXPECT_EQ(fs::status(real).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A link to a file not there yet creates that file.
    const std::string dangling = dir.file("GAMEB.VLX");
    fs::create_symlink("elsewhere/new.vlx", dangling);
    ASSERT_TRUE(savegame(*w, dangling).ok());
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(read_file(dir.file("elsewhere/new.vlx")), image_bytes(*w));

    const mode_t mask = ::umask(022);
    const std::string fresh = dir.file("GAMEC.VLX");
    ASSERT_TRUE(savegame(*w, fresh).ok());
    ::umask(mask);
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::others_read);
}

// Root saving over a player's game (say, from a service) leaves the file the player's.
TEST(SaveFile, AReplacedFileKeepsItsOwner)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    TempDir dir;
    const std::string name = dir.file("GAMEA.VLX");
    write_file(name, {1});
    ASSERT_EQ(::chown(name.c_str(), 65534, 65534), 0);
    auto w = running_world();
    ASSERT_TRUE(savegame(*w, name).ok());
    struct stat st{};
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(read_file(name), image_bytes(*w));
}

// A load reads only regular files and never waits: a pipe with no writer is
// refused at once (it used to hold the game in its open for ever).
TEST(SaveFile, ALoadRefusesAPipeAtOnceAndChangesNothing)
{
    TempDir dir;
    const std::string fifo = dir.file("GAMEA.VLX");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    auto w = running_world();
    const std::vector<uint8_t> before = image_bytes(*w);
    for (const std::string& path : {fifo, std::string("/dev/zero"), dir.file("")}) {
        const DiskResult r = loadgame(*w, path);
        EXPECT_FALSE(r.ok()) << path;
        EXPECT_STREQ(r.message, "Disk Operation Failed");
        EXPECT_EQ(image_bytes(*w), before) << path;
    }
    // A pipe opened between the look and the open does not block either.
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fd, 0);
    ::close(fd);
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
