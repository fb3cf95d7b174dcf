/*
 * Turns the simulator's argument list into one SimOptions value, or into a message saying why it
 * cannot. A single left-to-right pass starts from the defaults in the struct and checks each value
 * as it is read, through small helpers that share the loop index. Rules about which options go
 * together wait until the pass is over, so the order on the command line does not matter to them.
 * The caller gets either a complete set of options or nullopt, and the error text is written only
 * on failure.
 */
#include "sim_options.h"

#include <charconv>

namespace vx {

// A const pointer at namespace scope is private to its source file by default. The extern
// declaration in the header, seen first, is what lets main link to this one.
const char* const kSimUsage =
    "usage: velantrix-sim [--seed N] [--players XXXX] [--speed slow|normal|fast|turbo]\n"
    "                     [--load FILE] [--months N | --until-end] [--save FILE] [--quiet]\n"
    "                     [--difficulty DDDD] [--random-city-size] [--new-plane-each-year]\n"
    "                     [--no-caches | --check-caches]\n"
    "       velantrix-sim --seeds A-B [--jobs N] [--csv FILE] [the options above but --seed and --save]\n"
    "       velantrix-sim --help\n";

namespace {

// Accepts the text only when all of it is one number that fits T. The type of the field passed in
// sets the range, so an unsigned field refuses "-1" while an int field takes it.
template <typename T>
bool parse_number(const std::string& text, T& out)
{
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Both tests are needed: "4294967296" sets ec for a 32-bit field, while "12x" converts to 12
    // without an error but leaves end at the 'x'.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<SimOptions> parse_sim_options(const std::vector<std::string>& args, std::string& error)
{
    SimOptions o;
    // The defaults are valid values too, so "--months 12" leaves the same number as no option at
    // all. These flags record that the option was really typed.
    bool months_given = false;
    bool seed_given = false;
    bool jobs_given = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // Moving the shared index makes the loop skip the value. Whatever comes next is taken,
            // even "--quiet" after "--seed". The name arg still refers to the option itself, so
            // later messages name the right one.
            out = args[++i];
            return true;
        };
        // A file option names a file: an empty name would silently write or read nothing.
        auto path = [&](std::string& out) {
            if (!value(out)) return false;
            if (out.empty()) {
                error = arg + " needs a file name, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (arg == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parse_number(v, o.seed)) {
                error = "--seed takes a number from 0 to 4294967295, not '" + v + "'";
                return std::nullopt;
            }
            seed_given = true;
        } else if (arg == "--seeds") {
            if (!value(v)) return std::nullopt;
            const std::size_t dash = v.find('-');
            // The order of the tests matters: the halves are cut only once a dash is found, and
            // compared only once both are parsed. "3-7" gives 3 and 7; "-3-7" fails because its
            // first half is empty.
            if (dash == std::string::npos || !parse_number(v.substr(0, dash), o.first_seed) ||
                !parse_number(v.substr(dash + 1), o.last_seed) || o.first_seed > o.last_seed) {
                error = "--seeds takes a range A-B of seeds with A not above B, not '" + v + "'";
                return std::nullopt;
            }
            o.many = true;
        } else if (arg == "--jobs") {
            if (!value(v)) return std::nullopt;
            // Zero is the field's default and means one thread per processor, so it cannot be
            // asked for by number.
            if (!parse_number(v, o.jobs) || o.jobs == 0 || o.jobs > 1024) {
                error = "--jobs takes a number of threads from 1 to 1024, not '" + v + "'";
                return std::nullopt;
            }
            jobs_given = true;
        } else if (arg == "--csv") {
            if (!path(o.csv_file)) return std::nullopt;
        } else if (arg == "--players") {
            if (!value(v)) return std::nullopt;
            // start_game reads these letters by position, so "hcco" makes the first airline human,
            // the next two computer players and switches the last off.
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
            if (!path(o.load_file)) return std::nullopt;
        } else if (arg == "--save") {
            if (!path(o.save_file)) return std::nullopt;
        } else if (arg == "--months") {
            if (!value(v)) return std::nullopt;
            // The field is signed, so a negative number parses and has to be refused here. Zero is
            // allowed and plays no month.
            if (!parse_number(v, o.months) || o.months < 0) {
                error = "--months takes a whole number of months, not '" + v + "'";
                return std::nullopt;
            }
            months_given = true;
        } else if (arg == "--until-end") {
            o.until_end = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--no-caches") {
            o.no_caches = true;
        } else if (arg == "--check-caches") {
            o.check_caches = true;
        } else if (arg == "--difficulty") {
            if (!value(v)) return std::nullopt;
            // start_game subtracts '0' from each digit, so this check is what keeps the stored
            // difficulty between 0 and 2.
            if (v.size() != 4 || v.find_first_not_of("012") != std::string::npos) {
                error = "--difficulty takes four digits 0, 1 or 2 (one per airline), not '" + v + "'";
                return std::nullopt;
            }
            o.difficulty = v;
        } else if (arg == "--random-city-size") {
            o.random_city_size = true;
        } else if (arg == "--new-plane-each-year") {
            o.new_plane_each_year = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
            // Returns at once, so later arguments and the combination rules below are not looked
            // at; a bad argument before it has already failed.
            return o;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (o.many && seed_given) {
        error = "--seed and --seeds cannot be combined";
        return std::nullopt;
    }
    if (o.many && !o.save_file.empty()) {
        error = "--save writes one game; it cannot be combined with --seeds";
        return std::nullopt;
    }
    if (jobs_given && !o.many) {
        error = "--jobs belongs to --seeds";
        return std::nullopt;
    }
    // Only the typed option counts here. main may set no_caches from the environment after
    // parsing, and play_checked does not consult it.
    if (o.check_caches && (o.no_caches || !o.save_file.empty() || !o.csv_file.empty())) {
        error = "--check-caches plays both ways itself; it cannot be combined with --no-caches, --save or --csv";
        return std::nullopt;
    }
    if (months_given && o.until_end) {
        error = "--months and --until-end cannot be combined";
        return std::nullopt;
    }
    return o;
}

}  // namespace vx
