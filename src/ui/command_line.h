#pragma once
// The game's command line. Without arguments it opens its window; with
// --headless it plays the same game from an input script and writes the
// frames the script asks for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct GameOptions {
    bool headless = false;
    std::string script;                  // --script FILE
    std::string shots;                   // --shots DIR
    std::optional<uint32_t> seed;        // --seed N; the time of day otherwise
    std::optional<std::string> assets;   // --assets DIR; the default search path otherwise
    std::string audio;                   // --audio FILE (headless): what the run plays, as a WAV file
};

// Parses the arguments (without the program name). Returns the options, or
// nullopt with a message in `error`.
std::optional<GameOptions> parse_game_options(const std::vector<std::string>& args, std::string& error);

extern const char* const kGameUsage;

}  // namespace vx
