// velantrix: the game. In a window by default; with --headless it plays from
// an input script and writes the frames the script asks for.
#include <csignal>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "core/new_game.h"
#include "gfx/assets.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "platform/recording_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "save/savegame.h"
#include "ui/autosave.h"
#include "ui/check_assets.h"
#include "ui/command_line.h"
#include "ui/program.h"
#include "ui/game_shell.h"

namespace {

// The search path: --assets alone, or the usual places (and, for the program where the build put
// it, this build's own asset files).
std::vector<std::string> asset_dirs(const vx::GameOptions& o)
{
    if (o.assets) return {*o.assets};
    std::vector<std::string> dirs = vx::default_search_dirs();
    std::error_code ec;
    if (std::filesystem::equivalent("/proc/self/exe", VELANTRIX_BUILD_EXE, ec)) dirs.emplace_back(VELANTRIX_BUILD_ASSETS);
    return dirs;
}

int run(vx::Platform& platform, const vx::GameOptions& o)
{
    auto shell = vx::make_shell(&platform);
    shell->assets.search_dirs = asset_dirs(o);
    shell->seed = o.seed;
    shell->save_dir = o.save_dir;
    shell->load_file = o.load_file;
    if (o.autosave) shell->year_closed = vx::write_autosave;
    const int status = vx::game_main(*shell);
    // The game went on without them, or with what it could read of them, as it does; the exit status
    // still tells that it ran incomplete.
    const vx::Assets& a = shell->assets;
    if (a.missing_files > 0)
        std::fprintf(stderr, "velantrix: the game ran without %d of its files (see above)\n", a.missing_files);
    if (a.damaged_files > 0)
        std::fprintf(stderr, "velantrix: the game ran with %d damaged file%s (see above)\n", a.damaged_files,
                     a.damaged_files == 1 ? "" : "s");
    if (a.missing_files > 0 || a.damaged_files > 0) return 1;
    return status;
}

// The seconds since local midnight, as the game seeds itself without --seed.
uint32_t seconds_of_the_day()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

// The game, with what the player does written to --record FILE when it is given. The seed is fixed
// first, so that the script can name it: playback needs the same one.
int run_recorded(vx::Platform& platform, vx::GameOptions o)
{
    if (o.record.empty()) return run(platform, o);
    if (!o.seed) o.seed = seconds_of_the_day();
    std::FILE* out = std::fopen(o.record.c_str(), "w");
    if (!out) {
        std::fprintf(stderr, "velantrix: --record: cannot write \"%s\"\n", o.record.c_str());
        return 2;
    }
    std::string header = "# Velantrix input script, written by --record.\n# Play it back with: velantrix --headless --script " +
                         o.record + " --shots DIR --seed " + std::to_string(*o.seed);
    if (!o.load_file.empty()) header += " --load " + o.load_file;
    if (!o.save_dir.empty()) header += " --save-dir " + o.save_dir;
    header += "\n# (the save directory as it was when the recording began)\n";
    int status = 0;
    bool written = false;
    {
        vx::RecordingPlatform recorder(platform, out, header);
        status = run(recorder, o);
        written = recorder.ok();
    }
    if (std::fclose(out) != 0) written = false;
    if (!written) {
        std::fprintf(stderr, "velantrix: --record: cannot write \"%s\"\n", o.record.c_str());
        if (status == 0) status = 1;
    }
    return status;
}

int run_headless(const vx::GameOptions& o)
{
    std::string text;
    std::string reason;
    if (!vx::read_script_file(o.script, text, reason)) {
        std::fprintf(stderr, "velantrix: %s\n", reason.c_str());
        return 2;
    }
    vx::ScriptParse parsed = vx::parse_script(text);
    if (!parsed.ok()) {
        std::fprintf(stderr, "velantrix: %s: %s\n", o.script.c_str(), parsed.error.c_str());
        return 2;
    }
    if (!vx::make_shot_dir(o.shots, reason)) {
        std::fprintf(stderr, "velantrix: %s\n", reason.c_str());
        return 2;
    }
    vx::HeadlessPlatform platform;
    platform.set_script(std::move(parsed.lines), o.shots);
    if (!o.audio.empty() && !platform.record_audio(o.audio)) {
        std::fprintf(stderr, "velantrix: cannot write the sound file \"%s\"\n", o.audio.c_str());
        return 2;
    }
    const int status = run_recorded(platform, o);
    if (!o.audio.empty() && !platform.stop_recording()) {
        std::fprintf(stderr, "velantrix: cannot write the sound file \"%s\"\n", o.audio.c_str());
        return 1;
    }
    if (!platform.error().empty()) {
        std::fprintf(stderr, "velantrix: %s\n", platform.error().c_str());
        return 1;
    }
    return status;
}

// --check-assets: every file the game reads, read once; each problem named, and a summary.
int check_assets(const vx::GameOptions& o)
{
    const vx::AssetCheck c = vx::check_assets(asset_dirs(o));
    for (const std::string& report : c.reports) std::fprintf(stderr, "velantrix: %s\n", report.c_str());
    if (c.missing == 0 && c.damaged == 0) {
        std::printf("velantrix: all %d files are there and whole\n", c.files);
        return 0;
    }
    std::fprintf(stderr, "velantrix: %d of the %d files cannot be used: %d missing or unreadable, %d damaged\n",
                 c.missing + c.damaged, c.files, c.missing, c.damaged);
    return 1;
}

// The save directory exists (made when missing) and is a directory.
bool prepare_save_dir(const std::string& dir)
{
    if (dir.empty()) return true;
    std::error_code ec;
    if (!std::filesystem::exists(dir, ec)) std::filesystem::create_directories(dir, ec);
    if (!ec && std::filesystem::is_directory(dir, ec)) return true;
    std::fprintf(stderr, "velantrix: --save-dir: %s is no directory%s%s\n", dir.c_str(), ec ? ": " : "",
                 ec ? ec.message().c_str() : "");
    return false;
}

// A saved game to start from is read once before anything opens, so that a
// file that cannot be played is reported at once and nothing else happens.
bool check_load_file(const std::string& file)
{
    if (file.empty()) return true;
    auto scratch = std::make_unique<vx::World>();
    vx::init_world(*scratch);
    const vx::DiskResult r = vx::loadgame(*scratch, file);
    if (r.ok()) return true;
    std::fprintf(stderr, "velantrix: --load: %s\n", r.reason.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    // A file-size limit (ulimit -f) makes a write fail, as a full disk does, instead of ending the
    // program in the middle of a save: the save then reports its failure and keeps the old file.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = vx::parse_game_options(args, error);
    if (!options) {
        std::fprintf(stderr, "velantrix: %s\n%s", error.c_str(), vx::kGameUsage);
        return 2;
    }
    if (options->help) {
        std::fputs(vx::kGameUsage, stdout);
        return 0;
    }
    if (options->version) {
        std::printf("velantrix %s\n", VELANTRIX_VERSION);
        return 0;
    }
    if (options->check_assets) return check_assets(*options);
    if (!prepare_save_dir(options->save_dir) || !check_load_file(options->load_file)) return 2;
    if (options->headless) return run_headless(*options);

    vx::SdlOptions window;
    window.fullscreen = options->fullscreen;
    window.scale = options->scale;
    window.aspect_4_3 = options->aspect;
    auto platform = vx::SdlPlatform::create(window, error);
    if (!platform) {
        std::fprintf(stderr, "velantrix: cannot open a window: %s\n", error.c_str());
        return 1;
    }
    return run_recorded(*platform, *options);
}
