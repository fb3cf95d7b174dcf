/*
 * Passes argument lists to parse_sim_options and checks both outcomes: a filled result holding the
 * parsed options, or an empty one with a message in the caller's error string. Accepted lists are
 * checked field by field, and refused ones by their lack of a result and by the message. Each test
 * owns its error string, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "sim_options.h"

namespace vx {
namespace {

TEST(SimOptions, Defaults)
{
    std::string error;
    auto o = parse_sim_options({}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->seed, 1u);
    EXPECT_EQ(o->players, "cccc");
    EXPECT_EQ(o->max_game_tick, 10000u);
    EXPECT_EQ(o->months, 12);
    EXPECT_FALSE(o->until_end);
}

TEST(SimOptions, EveryOption)
{
    std::string error;
    // The speed word becomes ticks per month: turbo gives 1000, slow 20000, and with no option it
    // stays 10000.
    auto o = parse_sim_options({"--seed", "42", "--players", "hcoc", "--speed", "turbo", "--load", "a.vlx",
                                "--save", "b.vlx", "--months", "3", "--quiet"},
                               error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->players, "hcoc");
    EXPECT_EQ(o->max_game_tick, 1000u);
    EXPECT_EQ(o->load_file, "a.vlx");
    EXPECT_EQ(o->save_file, "b.vlx");
    EXPECT_EQ(o->months, 3);
    EXPECT_TRUE(o->quiet);
    o = parse_sim_options({"--speed", "slow", "--until-end"}, error);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->max_game_tick, 20000u);
    EXPECT_TRUE(o->until_end);
}

TEST(SimOptions, ManySeeds)
{
    std::string error;
    // The upper seed is above 2147483647, the largest signed 32-bit value, so the range has to be
    // read as unsigned.
    auto o = parse_sim_options({"--seeds", "10-4000000000", "--jobs", "3", "--csv", "out.csv", "--until-end"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->many);
    EXPECT_EQ(o->first_seed, 10u);
    EXPECT_EQ(o->last_seed, 4000000000u);
    EXPECT_EQ(o->jobs, 3u);
    EXPECT_EQ(o->csv_file, "out.csv");
    // Both ends count, so 7-7 is a valid range, while 5-4 is refused below.
    o = parse_sim_options({"--seeds", "7-7"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->jobs, 0u) << "one thread per processor";
    EXPECT_FALSE(parse_sim_options({}, error)->many);
}

TEST(SimOptions, BadArgumentsAreRefusedWithAMessage)
{
    // Some rows hold well-formed values and fail only by combination: --jobs 3 lacks --seeds, and
    // --months clashes with --until-end.
    const std::vector<std::vector<std::string>> bad = {
        {"--seed"},           {"--seed", "x"},         {"--seed", "-1"},          {"--players", "hhh"},
        {"--players", "hhhx"}, {"--speed", "warp"},    {"--months", "-2"},        {"--months", "3x"},
        {"--frobnicate"},     {"--months", "2", "--until-end"}, {"--seeds", "5-4"},  {"--seeds", "-4"},
        {"--seeds", "1-x"},   {"--jobs", "3"},           {"--seeds", "1-2", "--jobs", "0"},
        {"--seeds", "1-2", "--seed", "1"},               {"--seeds", "1-2", "--save", "a.vlx"},
    };
    for (const auto& args : bad) {
        // A fresh string for each row keeps an earlier row's message from passing the check.
        std::string error;
        EXPECT_FALSE(parse_sim_options(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(SimOptions, HelpAsksForTheUsageWhateverFollows)
{
    // --frobnicate is refused alone, so the last row shows that --help wins over a later error.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"--seed", "3", "--help"}, {"--help", "--frobnicate"}}) {
        std::string error;
        const auto o = parse_sim_options(args, error);
        ASSERT_TRUE(o) << args[0] << ": " << error;
        EXPECT_TRUE(o->help);
    }
    std::string error;
    EXPECT_FALSE(parse_sim_options({"--seed", "3"}, error)->help);
}

TEST(SimOptions, AnEmptyFileNameIsRefusedAndNamed)
{
    // --csv is accepted here without --seeds, unlike --jobs.
    for (const char* option : {"--save", "--load", "--csv"}) {
        std::string error;
        EXPECT_FALSE(parse_sim_options({option, ""}, error)) << option;
        EXPECT_EQ(error, std::string(option) + " needs a file name, not an empty one");
        // a real name after the option is taken
        EXPECT_TRUE(parse_sim_options({option, "f"}, error)) << option << ": " << error;
    }
}

}  // namespace
}  // namespace vx
