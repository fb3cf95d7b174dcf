/*
 * Reads the arguments in one pass into GameOptions and then checks that the options fit together.
 * The first mistake ends the work with a message, so no half-filled options are returned. The
 * combination is checked only after the loop because options may come in any order.
 */
#include "ui/command_line.h"

#include <charconv>

namespace vx {

const char* const kGameUsage =
    "usage: velantrix [--seed N] [--assets DIR]\n"
    "       velantrix --headless --script FILE --shots DIR [--seed N] [--assets DIR] [--audio FILE]\n";

std::optional<GameOptions> parse_game_options(const std::vector<std::string>& args, std::string& error)
{
    GameOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument and moves i past it, so the loop does not read it as an option.
        // The text is not examined: "--script --shots" makes "--shots" the script's name.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--shots") {
            if (!value(o.shots)) return std::nullopt;
        } else if (a == "--audio") {
            if (!value(o.audio)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(v)) return std::nullopt;
            o.assets = v;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            uint32_t n = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars stops at the first character that is no digit, so "12x" yields 12 but
            // leaves end short of the text's end and is refused. "-1" and 4294967296 fail through
            // ec.
            if (ec != std::errc{} || end != v.data() + v.size() || v.empty()) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else {
            error = "unknown argument \"" + a + "\"";
            return std::nullopt;
        }
    }
    // An empty name counts as missing here.
    if (o.headless && (o.script.empty() || o.shots.empty())) {
        error = "--headless needs --script FILE and --shots DIR";
        return std::nullopt;
    }
    if (!o.headless && (!o.script.empty() || !o.shots.empty() || !o.audio.empty())) {
        error = "--script, --shots and --audio belong to --headless";
        return std::nullopt;
    }
    return o;
}

}  // namespace vx
