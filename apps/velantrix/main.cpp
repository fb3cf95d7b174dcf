// velantrix: the game. In a window by default; with --headless it plays from
// an input script and writes the frames the script asks for.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/assets.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "platform/sdl/sdl_platform.h"
#include "ui/command_line.h"
#include "ui/program.h"
#include "ui/game_shell.h"

namespace {

// The search path: --assets alone, or the usual places and then this build's own asset files.
std::vector<std::string> asset_dirs(const vx::GameOptions& o)
{
    // A given --assets directory replaces the list, so neither the default directories nor the
    // build's own one is in it.
    if (o.assets) return {*o.assets};
    std::vector<std::string> dirs = vx::default_search_dirs();
    dirs.emplace_back(VELANTRIX_BUILD_ASSETS);
    return dirs;
}

// Shared by the window and headless modes. The shell is built on a pointer to the caller's
// platform and is destroyed on return, so the platform outlives it. Search directories and seed
// must be set before game_main starts.
int run(vx::Platform& platform, const vx::GameOptions& o)
{
    auto shell = vx::make_shell(&platform);
    shell->assets.search_dirs = asset_dirs(o);
    shell->seed = o.seed;
    return vx::game_main(*shell);
}

// Returns 2 when the script or the sound file cannot be set up before play, 1 when the recording
// or the platform reports a failure afterwards, and otherwise the game's own status.
int run_headless(const vx::GameOptions& o)
{
    std::ifstream in(o.script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "velantrix: cannot read the script \"%s\"\n", o.script.c_str());
        return 2;
    }
    std::stringstream text;
    // An empty file inserts nothing and sets the fail bit on text, but str() still gives an empty
    // string for parse_script.
    text << in.rdbuf();
    vx::ScriptParse parsed = vx::parse_script(text.str());
    if (!parsed.ok()) {
        std::fprintf(stderr, "velantrix: %s: %s\n", o.script.c_str(), parsed.error.c_str());
        return 2;
    }
    vx::HeadlessPlatform platform;
    platform.set_script(std::move(parsed.lines), o.shots);
    // Recording has to start before run, which returns only when the game is over. An empty name
    // means no recording.
    if (!o.audio.empty() && !platform.record_audio(o.audio)) {
        std::fprintf(stderr, "velantrix: cannot write the sound file \"%s\"\n", o.audio.c_str());
        return 2;
    }
    const int status = run(platform, o);
    if (!o.audio.empty() && !platform.stop_recording()) {
        std::fprintf(stderr, "velantrix: cannot write the sound file \"%s\"\n", o.audio.c_str());
        return 1;
    }
    // A platform error overrides the game's status, so a run that returned 0 still ends with 1.
    if (!platform.error().empty()) {
        std::fprintf(stderr, "velantrix: %s\n", platform.error().c_str());
        return 1;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = vx::parse_game_options(args, error);
    if (!options) {
        std::fprintf(stderr, "velantrix: %s\n%s", error.c_str(), vx::kGameUsage);
        return 2;
    }
    // Branches off before SdlPlatform::create, so a headless run needs no display.
    if (options->headless) return run_headless(*options);

    auto platform = vx::SdlPlatform::create(vx::SdlOptions{}, error);
    if (!platform) {
        std::fprintf(stderr, "velantrix: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    return run(*platform, *options);
}
