// Any argument lists (the input split at NUL bytes) given to both command
// lines, the game's and the simulator's: each either refuses with a message or
// gives options whose values lie in their ranges.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim_options.h"
#include "ui/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    // Starts with one argument, so empty input still gives a single empty string; the bytes a,
    // NUL, b give two arguments, and a trailing NUL leaves an empty last one.
    std::vector<std::string> args(1);
    // Opening the 40th argument ends the loop, so that one stays empty and the remaining bytes are
    // ignored.
    for (std::size_t i = 0; i < size && args.size() < 40; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    std::string error;
    if (const auto game = vx::parse_game_options(args, error)) {
        // Help or version lifts the rules on combinations, while the scale range below still
        // applies.
        if (!game->help && !game->version) {
            if (game->headless && (game->script.empty() || game->shots.empty())) __builtin_trap();
            if (!game->headless && (!game->script.empty() || !game->shots.empty())) __builtin_trap();
            if (game->headless && (game->fullscreen || game->aspect || game->scale != 0)) __builtin_trap();
        }
        if (game->scale < 0 || game->scale > vx::kMaxScale) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }

    // Without this, a message left by the game's parser could hide a silent refusal by the
    // simulator's.
    error.clear();
    if (const auto sim = vx::parse_sim_options(args, error)) {
        if (sim->players.size() != 4 || sim->players.find_first_not_of("hco") != std::string::npos) __builtin_trap();
        if (sim->max_game_tick != 20000 && sim->max_game_tick != 10000 && sim->max_game_tick != 5000 &&
            sim->max_game_tick != 1000)
            __builtin_trap();
        // Equal seeds pass, as a range of one.
        if (sim->months < 0 || (sim->many && sim->first_seed > sim->last_seed)) __builtin_trap();
        if (sim->jobs > 1024 || (sim->jobs != 0 && !sim->many)) __builtin_trap();
        if (sim->many && !sim->save_file.empty()) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
