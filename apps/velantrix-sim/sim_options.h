#pragma once
// The command line of the headless simulator.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct SimOptions {
    uint32_t seed = 1;
    std::string players = "cccc";
    uint32_t max_game_tick = 10000;
    std::string load_file;
    std::string save_file;
    int months = 12;
    bool until_end = false;
    bool quiet = false;
    // --no-caches (or VELANTRIX_NO_CACHES set and not 0): the rules work from the records alone,
    // tick by tick; the oracle the caches are checked against.
    bool no_caches = false;
    // --check-caches: every game is played with and without the caches side by side and
    // compared at every month end; a difference is named and the run exits with status 1.
    bool check_caches = false;
    // The new-game options of the Difficulty dialog: a digit per airline (0 Standard,
    // 1 Hard, 2 Hardest), random city sizes, a new plane each year.
    std::string difficulty = "0000";
    bool random_city_size = false;
    bool new_plane_each_year = false;
    // Many games: every seed from first_seed to last_seed (--seeds A-B) on `jobs` threads
    // (0: one per processor), each game's final line prefixed with "seed S: ".
    bool many = false;
    uint32_t first_seed = 1;
    uint32_t last_seed = 1;
    unsigned jobs = 0;
    std::string csv_file;  // --csv FILE: a row per airline and year end
    bool help = false;     // --help, -h: the usage is printed and nothing runs
};

// Parses the arguments (without the program name). Returns the options, or
// nullopt with a message in `error`.
std::optional<SimOptions> parse_sim_options(const std::vector<std::string>& args, std::string& error);

extern const char* const kSimUsage;

}  // namespace vx
