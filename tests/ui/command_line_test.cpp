/*
 * Checks that parse_game_options gives a result testing true for a good argument list, and a false
 * one plus a message in the error string for a bad one.
 */
#include <gtest/gtest.h>

#include "ui/command_line.h"

namespace vx {
namespace {

TEST(CommandLine, WindowedByDefault)
{
    std::string error;
    auto o = parse_game_options({}, error);
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->seed);
    EXPECT_FALSE(o->assets);
}

TEST(CommandLine, HeadlessWithScriptShotsSeedAndAssets)
{
    std::string error;
    auto o = parse_game_options({"--headless", "--script", "a.txt", "--shots", "out", "--seed", "4294967295",
                                 "--assets", "data", "--audio", "run.wav"},
                                error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->script, "a.txt");
    EXPECT_EQ(o->shots, "out");
    // The largest 32-bit unsigned value, 2^32 - 1, must survive whole; one more, 4294967296, is
    // refused in the test below.
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->assets, "data");
    EXPECT_EQ(o->audio, "run.wav");
}

TEST(CommandLine, BadArgumentsAreRefused)
{
    // --headless needs both --script and --shots, and those two are refused without it.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},
        {"--headless", "--script", "a"},
        {"--headless", "--shots", "d"},
        {"--script", "a", "--shots", "d"},
        {"--seed"},
        {"--seed", "-1"},
        {"--seed", "12x"},
        {"--seed", "4294967296"},
        {"--seed", ""},
        {"--speed", "turbo"},
        {"--assets"},
        {"--audio", "x.wav"},  // only the headless game writes its sound to a file
        {"--headless", "--script", "a", "--shots", "d", "--audio"},
    };
    for (const auto& args : bad) {
        // Fresh for each list, so a message left by an earlier one cannot satisfy the check below.
        std::string error;
        EXPECT_FALSE(parse_game_options(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace vx
