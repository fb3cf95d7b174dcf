/*
 * Feeds argument lists straight to parse_game_options and checks the options it returns, without
 * starting a game. A usable command line yields a result to dereference; a refused one yields an
 * empty result and a message in the error string. The cases move from defaults through accepted
 * combinations to a table of refusals, which together pin down which options belong to the window,
 * to the headless game or to both.
 */
#include <gtest/gtest.h>

#include "ui/command_line.h"

namespace vx {
namespace {

TEST(CommandLine, WindowedByDefault)
{
    std::string error;
    auto o = parse_game_options({}, error);
    // ASSERT rather than EXPECT: the lines below dereference the result, so the test has to stop
    // here if parsing was refused.
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->headless);
    EXPECT_FALSE(o->seed);
    EXPECT_FALSE(o->assets);
    // As before these options: the window at the size that fits, saves in the current directory.
    EXPECT_FALSE(o->fullscreen);
    // Zero stands for no chosen scale. It can't be confused with a typed value, because "--scale
    // 0" is refused in the table at the end.
    EXPECT_EQ(o->scale, 0);
    EXPECT_FALSE(o->aspect);
    // An empty string means the option was not given, which works because an explicit empty value
    // for --save-dir or --load is refused.
    EXPECT_EQ(o->save_dir, "");
    EXPECT_EQ(o->load_file, "");
    EXPECT_TRUE(o->autosave);
    EXPECT_FALSE(o->help);
}

TEST(CommandLine, WindowAndSavedGameOptions)
{
    std::string error;
    auto o = parse_game_options({"--fullscreen", "--scale", "4", "--aspect", "--save-dir", "/tmp/saves", "--load",
                                 "/tmp/saves/AUTOSAVE.VLX", "--no-autosave", "--seed", "9"},
                                error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->scale, 4);
    EXPECT_TRUE(o->aspect);
    EXPECT_EQ(o->save_dir, "/tmp/saves");
    EXPECT_EQ(o->load_file, "/tmp/saves/AUTOSAVE.VLX");
    EXPECT_FALSE(o->autosave);
    EXPECT_EQ(o->seed, 9u);
    // Saved games belong to the headless game too.
    o = parse_game_options({"--headless", "--script", "a", "--shots", "d", "--save-dir", "s", "--load", "f"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->save_dir, "s");
    EXPECT_EQ(o->load_file, "f");
}

TEST(CommandLine, HelpAndVersionNeedNothingElse)
{
    std::string error;
    // Help wins over incomplete options: "--headless" alone is refused, yet passes with --help.
    // The first entry spells out its type because bare braced lists give the loop nothing to
    // deduce it from.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "--help"}, {"--scale", "2", "--help"}}) {
        auto o = parse_game_options(args, error);
        ASSERT_TRUE(o) << args[0];
        EXPECT_TRUE(o->help);
    }
    auto o = parse_game_options({"--version"}, error);
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->version);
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
    // The largest unsigned 32-bit value must survive intact; one more, 4294967296, is refused
    // rather than wrapping to 0.
    EXPECT_EQ(o->seed, 4294967295u);
    EXPECT_EQ(o->assets, "data");
    EXPECT_EQ(o->audio, "run.wav");
}

// Unlike --audio, --record does not depend on --headless.
TEST(CommandLine, RecordInTheWindowAndHeadless)
{
    std::string error;
    auto window = parse_game_options({"--record", "play.txt"}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->record, "play.txt");
    EXPECT_FALSE(window->headless);
    auto headless = parse_game_options({"--headless", "--script", "a", "--shots", "d", "--record", "b"}, error);
    ASSERT_TRUE(headless) << error;
    EXPECT_EQ(headless->record, "b");
    EXPECT_FALSE(parse_game_options({"--record"}, error));  // a file is needed
}

TEST(CommandLine, BadArgumentsAreRefused)
{
    // Each row breaks a rule: headless play needs both a script and a shots folder, those two need
    // --headless, window options clash with it, and values must be present, non-empty and, for
    // numbers, wholly numeric and in range.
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
        {"--scale"},
        {"--scale", "0"},
        {"--scale", "17"},
        {"--scale", "2x"},
        {"--save-dir"},
        {"--save-dir", ""},
        {"--load"},
        {"--load", ""},
        {"--assets", ""},
        {"--headless", "--script", "", "--shots", "d"},
        {"--headless", "--script", "a", "--shots", ""},
        {"--headless", "--script", "a", "--shots", "d", "--audio", ""},
        {"--headless", "--script", "a", "--shots", "d", "--fullscreen"},
        {"--headless", "--script", "a", "--shots", "d", "--scale", "2"},
        {"--headless", "--script", "a", "--shots", "d", "--aspect"},
        {"--autosave"},
        {"--audio", "x.wav"},  // only the headless game writes its sound to a file
        {"--headless", "--script", "a", "--shots", "d", "--audio"},
    };
    for (const auto& args : bad) {
        // Declared inside the loop so that a message left by an earlier row can't satisfy the
        // check below.
        std::string error;
        EXPECT_FALSE(parse_game_options(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace vx
