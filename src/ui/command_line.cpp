/*
 * Turns the argument list into GameOptions, or into a message in `error` and no options.
 * parse_game_options works in two stages: a loop reads each argument with its value, then the
 * finished set is tested for combinations that do not fit together. Testing afterwards leaves the
 * order of the arguments free, so --shots may stand before --headless. Help and version are
 * answered before those tests.
 */
#include "ui/command_line.h"

#include <charconv>

namespace vx {

// The text repeats limits and rules that the parser applies, such as 1-16 for --scale, so both
// must be changed together.
const char* const kGameUsage =
    "usage: velantrix [--fullscreen] [--scale N] [--aspect] [--save-dir DIR] [--load FILE]\n"
    "                 [--no-autosave] [--seed N] [--assets DIR] [--record FILE]\n"
    "       velantrix --headless --script FILE --shots DIR [--audio FILE] [--save-dir DIR]\n"
    "                 [--load FILE] [--no-autosave] [--seed N] [--assets DIR] [--record FILE]\n"
    "       velantrix --check-assets [--assets DIR]\n"
    "       velantrix --help | --version\n"
    "\n"
    "  --fullscreen     start in fullscreen (Alt+Enter or F11 switch it in the game)\n"
    "  --scale N        open the window at N times 320 x 200 (1-16)\n"
    "  --aspect         show the picture in the 4:3 shape of a CRT (320 x 240)\n"
    "  --save-dir DIR   keep GAMEA.VLX ... GAMEC.VLX and AUTOSAVE.VLX in DIR (made when missing);\n"
    "                   by default the directory the game is started from\n"
    "  --load FILE      start straight into a saved game (for example DIR/AUTOSAVE.VLX)\n"
    "  --no-autosave    do not write AUTOSAVE.VLX at every year end\n"
    "  --seed N         seed the random generator with N instead of the time of day\n"
    "  --assets DIR     read the game's pictures and fonts from DIR only\n"
    "  --headless       play without a window, input from the script FILE, frames into DIR\n"
    "  --audio FILE     (headless) write everything the run plays as a WAV file\n"
    "  --check-assets   read every picture, sheet, font and tune the game reads, name each that\n"
    "                   is missing or damaged, and exit (status 0 when all are whole, 1 if not)\n"
    "  --record FILE    write what the player does as a script that --headless --script FILE\n"
    "                   plays back (run it with the --seed the script's first lines name)\n";

namespace {

// Accepts the text only when all of it is one number in T's range: "12x" stops at the x,
// 4294967296 does not fit a uint32_t, and from_chars takes neither a leading space nor a plus
// sign.
template <typename T>
bool parse_number(const std::string& v, T& out)
{
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    return ec == std::errc{} && end == v.data() + v.size() && !v.empty();
}

}  // namespace

std::optional<GameOptions> parse_game_options(const std::vector<std::string>& args, std::string& error)
{
    GameOptions o;
    bool window_option = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Reads the argument after the current one and moves i past it, so that the loop does not
        // take the value for an option. On failure it has already set `error`, and the caller only
        // has to return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            // Every value names a file, a directory or a number: an empty one names nothing.
            if (args[i + 1].empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-assets") {
            o.check_assets = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--shots") {
            if (!value(o.shots)) return std::nullopt;
        } else if (a == "--audio") {
            if (!value(o.audio)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assets = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            // Parsed into a local first: o.seed is set only by a valid number, so --seed 0 differs
            // from no seed at all.
            uint32_t n = 0;
            if (!parse_number(v, n)) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
            window_option = true;
        } else if (a == "--aspect") {
            o.aspect = true;
            window_option = true;
        } else if (a == "--scale") {
            if (!value(v)) return std::nullopt;
            // A minus sign parses, as scale is an int, so the range test is what turns away -1.
            // The 16 in the message is written out and must follow kMaxScale.
            if (!parse_number(v, o.scale) || o.scale < 1 || o.scale > kMaxScale) {
                error = "--scale takes a whole number from 1 to 16, not \"" + v + "\"";
                return std::nullopt;
            }
            window_option = true;
        } else if (a == "--save-dir") {
            if (!value(o.save_dir)) return std::nullopt;
        } else if (a == "--load") {
            if (!value(o.load_file)) return std::nullopt;
        } else if (a == "--no-autosave") {
            o.autosave = false;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // Comes after the loop, so a wrong argument beside --help is still an error, but before the
    // combination tests, so --help --headless gives the help.
    if (o.help || o.version) return o;
    if (o.check_assets) {
        // Counts the arguments instead of testing each option: --check-assets alone makes 1, with
        // --assets DIR it makes 3, and any addition, even a repeated --check-assets, gives another
        // number.
        if (args.size() != (o.assets ? 3u : 1u)) {
            error = "--check-assets takes no other option than --assets DIR";
            return std::nullopt;
        }
        return o;
    }
    if (o.headless && (o.script.empty() || o.shots.empty())) {
        error = "--headless needs --script FILE and --shots DIR";
        return std::nullopt;
    }
    // --record is not among these, as it is accepted with and without --headless.
    if (!o.headless && (!o.script.empty() || !o.shots.empty() || !o.audio.empty())) {
        error = "--script, --shots and --audio belong to --headless";
        return std::nullopt;
    }
    if (o.headless && window_option) {
        error = "--fullscreen, --scale and --aspect belong to the window, not to --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace vx
