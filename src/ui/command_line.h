#pragma once
// The game's command line. Without arguments it opens its window, keeps its
// saved games in the directory it was started from and writes the autosave
// there at every year end; with --headless it plays the same game from an
// input script and writes the frames the script asks for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vx {

struct GameOptions {
    bool help = false;                   // --help: the usage, exit status 0
    bool version = false;                // --version
    bool headless = false;
    bool check_assets = false;           // --check-assets: read every file the game reads once and report
    std::string script;                  // --script FILE
    std::string shots;                   // --shots DIR
    std::optional<uint32_t> seed;        // --seed N; the time of day otherwise
    std::optional<std::string> assets;   // --assets DIR; the default search path otherwise
    // ---- the window ----
    bool fullscreen = false;             // --fullscreen
    int scale = 0;                       // --scale N: the window N times 320 x 200; 0 picks what fits
    bool aspect = false;                 // --aspect: the 4:3 shape of a CRT monitor
    // ---- saved games ----
    std::string save_dir;                // --save-dir DIR; empty: the current directory
    std::string load_file;               // --load FILE: start straight into this saved game
    bool autosave = true;                // --no-autosave turns the year-end autosave off
    std::string audio;                   // --audio FILE (headless): what the run plays, as a WAV file
    std::string record;                  // --record FILE: what the player does, as a headless script
};

// The largest window scale --scale takes.
constexpr int kMaxScale = 16;

// Parses the arguments (without the program name). Returns the options, or
// nullopt with a message in `error`.
std::optional<GameOptions> parse_game_options(const std::vector<std::string>& args, std::string& error);

extern const char* const kGameUsage;

}  // namespace vx
