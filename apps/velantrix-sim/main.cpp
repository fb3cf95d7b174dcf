// velantrix-sim: plays the world without a screen. Every notice, picture and
// tune is skipped; every rule and random draw runs as in the game.
#include <cstdio>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/new_game.h"
#include "world/rules_cache.h"
#include "world/world.h"
#include "save/checksum.h"
#include "save/save_image.h"
#include "save/savegame.h"
#include "sim_options.h"

namespace {

const char* const kMonthNames[] = {"January", "February", "March", "April", "May", "June", "July",
                                   "August", "September", "October", "November", "December"};

// Months count from 1, so 12 reads entry 11. A value outside 1 to 12 gives "?" instead of an index
// beyond the table.
const char* month_name(int month) { return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "?"; }

// Scans the whole route or plane table. Each comparison adds 0 or 1, so with owners 1, 3 and 1
// airline 1 gets 2.
int count_owned(const vx::World& w, int airline, bool routes)
{
    int n = 0;
    if (routes) {
        for (const auto& r : w.route) n += r.owner == airline;
    } else {
        for (const auto& p : w.plane) n += p.owner == airline;
    }
    return n;
}

// The closed year's lines. After a normal year end the closed year sits in the
// last-year ledgers; the final year end of the game rolls nothing over.
void print_year(const vx::World& w, int closed_year)
{
    // Both conditions must hold before w.cur is read: a game that finishes before kLastYear still
    // takes its figures from w.last.
    const bool rolled = !(w.game_finished && w.year >= vx::kLastYear);
    for (int airline = 1; airline <= vx::kAirlines; ++airline) {
        const int a = vx::airline_index(airline);
        const vx::Ledgers& l = rolled ? w.last : w.cur;
        // Widening the first term makes the whole sum 64-bit, so three large incomes cannot
        // overflow an int on the way.
        const long long turnover = static_cast<long long>(l.inc_first[a]) + l.inc_econ[a] + l.inc_cargo[a];
        std::printf("year %d airline %d bank %d debt %d fleet %d routes %d turnover %lld\n", closed_year,
                    airline, w.bank[a], w.debt[a], count_owned(w, airline, false), count_owned(w, airline, true),
                    turnover);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = vx::parse_sim_options(args, error);
    if (!parsed) {
        std::fprintf(stderr, "velantrix-sim: %s\n%s", error.c_str(), vx::kSimUsage);
        return 2;
    }
    const vx::SimOptions& opt = *parsed;

    static vx::World w;  // large; kept off the stack
    static vx::RulesCache cache;
    vx::attach_cache(w, cache);
    // Seeding comes before init_world so that any draw made during set-up already follows --seed.
    w.rng.seed(opt.seed);
    vx::init_world(w);
    for (int a = 0; a < vx::kAirlines; ++a) {
        const char c = opt.players[a];
        w.player_type[a] = c == 'h' ? vx::kHuman : c == 'c' ? vx::kComputer : vx::kSwitchedOff;
    }
    w.max_game_tick = opt.max_game_tick;
    if (!opt.load_file.empty()) {
        const vx::DiskResult loaded = vx::loadgame(w, opt.load_file);
        if (!loaded.ok()) {
            std::fprintf(stderr, "velantrix-sim: --load: %s\n", loaded.reason.c_str());
            return 2;
        }
    }

    int months_done = 0;
    while (!w.game_finished) {
        // A limit of 0 stops before the first month, and the final line then describes the
        // starting or loaded world.
        if (!opt.until_end && months_done >= opt.months) break;
        const int year_before = w.year;
        const int month_before = w.month;
        vx::run_headless_month(w);
        // Only a call that moved the calendar counts. December to January changes both fields but
        // still adds one month, and the change of year makes print_year report the year just left.
        if (w.month != month_before || w.year != year_before) ++months_done;
        if (w.year != year_before && !opt.quiet) print_year(w, year_before);
    }

    // One image feeds both the checksum and the save file, so the printed value belongs to the
    // world being saved. The end line is printed first and so still appears when the save fails.
    static vx::SaveImage image;
    vx::write_save_image(w, image);
    std::printf("end %s %d", month_name(w.month), w.year);
    if (w.game_finished) std::printf(" reason %d", w.game_finished_reason);
    std::printf(" checksum %016llx\n", static_cast<unsigned long long>(vx::fnv1a64(image)));
    if (!opt.save_file.empty()) {
        const vx::DiskResult saved = vx::write_save_file(image, opt.save_file);
        if (!saved.ok()) {
            std::fprintf(stderr, "velantrix-sim: --save: %s\n", saved.reason.c_str());
            return 2;
        }
    }
    return 0;
}
