#include "sim_options.h"

#include <charconv>

namespace vx {

const char* const kSimUsage =
    "usage: velantrix-sim [--seed N] [--players XXXX] [--speed slow|normal|fast|turbo]\n"
    "                     [--load FILE] [--months N | --until-end] [--save FILE] [--quiet]\n";

namespace {

template <typename T>
bool parse_number(const std::string& text, T& out)
{
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<SimOptions> parse_sim_options(const std::vector<std::string>& args, std::string& error)
{
    SimOptions o;
    bool months_given = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parse_number(v, o.seed)) {
                error = "--seed takes a number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--players") {
            if (!value(v)) return std::nullopt;
            if (v.size() != 4 || v.find_first_not_of("hco") != std::string::npos) {
                error = "--players takes four letters h, c or o (one per airline), not '" + v + "'";
                return std::nullopt;
            }
            o.players = v;
        } else if (arg == "--speed") {
            if (!value(v)) return std::nullopt;
            if (v == "slow") o.max_game_tick = 20000;
            else if (v == "normal") o.max_game_tick = 10000;
            else if (v == "fast") o.max_game_tick = 5000;
            else if (v == "turbo") o.max_game_tick = 1000;
            else {
                error = "--speed takes slow, normal, fast or turbo, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--load") {
            if (!value(o.load_file)) return std::nullopt;
        } else if (arg == "--save") {
            if (!value(o.save_file)) return std::nullopt;
        } else if (arg == "--months") {
            if (!value(v)) return std::nullopt;
            if (!parse_number(v, o.months) || o.months < 0) {
                error = "--months takes a whole number of months, not '" + v + "'";
                return std::nullopt;
            }
            months_given = true;
        } else if (arg == "--until-end") {
            o.until_end = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (months_given && o.until_end) {
        error = "--months and --until-end cannot be combined";
        return std::nullopt;
    }
    return o;
}

}  // namespace vx
