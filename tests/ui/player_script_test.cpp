// The player sweep's scripts: seeded and repeatable, every line one the
// headless game takes, and played by the whole game they make the human
// airline act, the same with the rules' caches as without them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "player_script.h"
#include "save/save_image.h"
#include "ui/game_shell.h"
#include "ui/program.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

std::string seeded_script(uint64_t seed, int months)
{
    SeededChoices choices(seed);
    PlayerScriptOptions o;
    o.months = months;
    return player_script(choices, o);
}

int64_t frames_waited(const std::vector<ScriptLine>& lines)
{
    int64_t frames = 0;
    for (const ScriptLine& l : lines) frames += l.frames;
    return frames;
}

TEST(PlayerScript, SameSeedSameScriptOtherSeedOtherScript)
{
    EXPECT_EQ(seeded_script(5, 12), seeded_script(5, 12));
    EXPECT_NE(seeded_script(5, 12), seeded_script(6, 12));
}

TEST(PlayerScript, EveryLineParsesAndTheClockRunsForTheMonthsAsked)
{
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        const std::string text = seeded_script(seed, 24);
        const ScriptParse parsed = parse_script(text);
        ASSERT_TRUE(parsed.ok()) << "seed " << seed << ": " << parsed.error;
        // 24 months at Turbo are 24,000 frames; slower speeds take more, up to the frame limit.
        const int64_t frames = frames_waited(parsed.lines);
        EXPECT_GE(frames, 24 * 1000) << "seed " << seed;
        EXPECT_LE(frames, PlayerScriptOptions{}.max_wait_frames + 2550) << "seed " << seed;
        // Music off, then START; and at the end the third slot is saved and the screen shot.
        EXPECT_EQ(text.rfind("key 1\nkey 3\nenter\n", 0), 0u) << "seed " << seed;
        const std::string tail = "key v\nkey 6\nkey y\nkey space\nkey space\nshot final\n";
        ASSERT_GE(text.size(), tail.size());
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << "seed " << seed;
    }
}

TEST(PlayerScript, BytesThatRunOutEndTheScriptWithTheSave)
{
    ByteChoices none(nullptr, 0);
    PlayerScriptOptions o;
    o.final_shot = false;
    const std::string text = player_script(none, o);
    const ScriptParse parsed = parse_script(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    EXPECT_EQ(frames_waited(parsed.lines), 0);
    EXPECT_NE(text.find("key v\nkey 6\nkey y\n"), std::string::npos);
    EXPECT_EQ(text.find("shot "), std::string::npos);

    const uint8_t some[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ByteChoices a(some, sizeof some), b(some, sizeof some);
    EXPECT_EQ(player_script(a, o), player_script(b, o));
}

// The saved third slot after the game played `text` (empty when none was written).
std::vector<char> play(const std::string& text, const fs::path& dir, bool caches)
{
    fs::remove_all(dir);
    fs::create_directories(dir);
    ScriptParse parsed = parse_script(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    HeadlessPlatform platform;
    platform.set_script(std::move(parsed.lines), dir.string());
    auto shell = make_shell(&platform);
    if (!caches) shell->w.cache = nullptr;
    shell->assets.search_dirs = {VELANTRIX_ASSETS};
    shell->seed = 3;
    shell->save_dir = dir.string();
    EXPECT_EQ(game_main(*shell), 0);
    std::ifstream in(dir / "GAMEC.VLX", std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(PlayerScript, TheHumanAirlineActsAndTheCachesChangeNothing)
{
    const fs::path dir = fs::temp_directory_path() / ("vx-player-script-" + std::to_string(::getpid()));
    int acted = 0;
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        const std::string text = seeded_script(seed, 10);
        const std::vector<char> cached = play(text, dir / "cached", true);
        const std::vector<char> plain = play(text, dir / "plain", false);
        ASSERT_EQ(cached.size(), kSaveImageSize) << "seed " << seed;
        ASSERT_EQ(plain.size(), cached.size()) << "seed " << seed;
        std::size_t i = 0;
        while (i < cached.size() && cached[i] == plain[i]) ++i;
        EXPECT_EQ(i, cached.size()) << "seed " << seed << ": the saved games differ at byte " << i << " ("
                                    << describe_image_offset(i) << ")";

        // What the airlines were left with: a human airline that negotiated, bought or laid
        // a route holds more than the home base's rights, one aircraft and no route.
        auto w = std::make_unique<World>();
        ASSERT_TRUE(load_save_image(*w, std::span(reinterpret_cast<const uint8_t*>(cached.data()), cached.size())).ok());
        EXPECT_GT(w->year * 12 + w->month, 1946 * 12 + 10) << "seed " << seed << ": the clock ran";
        for (int a = 0; a < kAirlines; ++a) {
            if (w->player_type[a] != kHuman) continue;
            int planes = 0, routes = 0, sites = 0;
            for (const plane_struc& p : w->plane) planes += p.owner == a + 1;
            for (const route_struc& r : w->route) routes += r.owner == a + 1;
            for (const site_struc& s : w->site) sites += s.rights[a] != 0;
            if (planes > 1 || routes > 0 || sites > 1) ++acted;
        }
    }
    fs::remove_all(dir);
    EXPECT_GE(acted, 2) << "human airlines that acted in three games";
}

}  // namespace
}  // namespace vx
