// velantrix-sim: plays the world without a screen. Every notice, picture and
// tune is skipped; every rule and random draw runs as in the game. With
// --seeds it plays many seeded games at once, one World per thread.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/clock.h"
#include "core/new_game.h"
#include "finance/accounts.h"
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

char player_letter(int16_t type) { return type == vx::kHuman ? 'h' : type == vx::kComputer ? 'c' : 'o'; }

// What one game printed and wrote.
struct GameOutput {
    std::string years;       // the year-end lines
    std::string csv;         // the csv rows
    std::string final_line;  // "end <month> <year> [reason R] checksum C", no newline
    bool differs = false;    // --check-caches: the game with the caches is not the game without them
};

template <typename... Args>
void append(std::string& out, const char* format, Args... args)
{
    char line[256];
    const int n = std::snprintf(line, sizeof line, format, args...);
    if (n > 0) out.append(line, static_cast<std::size_t>(std::min<int>(n, sizeof line - 1)));
}

// The closed year's lines and rows. After a normal year end the closed year
// sits in the last-year ledgers; the final year end of the game rolls nothing over.
void record_year(const vx::World& w, int closed_year, uint32_t seed, bool lines, bool rows, vx::World& scratch,
                 GameOutput& out)
{
    const bool rolled = !(w.game_finished && w.year >= vx::kLastYear);
    if (rows) {
        // The worth is read from a report on a copy, so that the game and its cache stay untouched.
        scratch = w;
        scratch.cache = nullptr;
    }
    for (int airline = 1; airline <= vx::kAirlines; ++airline) {
        const int a = vx::airline_index(airline);
        const vx::Ledgers& l = rolled ? w.last : w.cur;
        const long long turnover = static_cast<long long>(l.inc_first[a]) + l.inc_econ[a] + l.inc_cargo[a];
        const int fleet = count_owned(w, airline, false);
        const int routes = count_owned(w, airline, true);
        if (lines)
            append(out.years, "year %d airline %d bank %d debt %d fleet %d routes %d turnover %lld\n", closed_year,
                   airline, w.bank[a], w.debt[a], fleet, routes, turnover);
        if (rows) {
            scratch.yearend = 0;
            const int32_t worth = vx::profit_loss(scratch, airline).worth;
            append(out.csv, "%u,%d,%d,%c,%d,%d,%d,%d,%lld,%d\n", seed, closed_year, airline,
                   player_letter(w.player_type[a]), w.bank[a], w.debt[a], fleet, routes, turnover, worth);
        }
    }
}

// Starts the game of `seed` as the options say, with `cache` attached or, when
// null, none. False with `error` set when the saved game to start from cannot be loaded.
bool start_game(const vx::SimOptions& opt, uint32_t seed, vx::World& w, vx::RulesCache* cache, std::string& error)
{
    if (cache != nullptr) vx::attach_cache(w, *cache);
    else w.cache = nullptr;
    w.rng.seed(seed);
    vx::init_world(w);
    for (int a = 0; a < vx::kAirlines; ++a) {
        const char c = opt.players[static_cast<std::size_t>(a)];
        w.player_type[a] = c == 'h' ? vx::kHuman : c == 'c' ? vx::kComputer : vx::kSwitchedOff;
        w.player_diff[a] = static_cast<int16_t>(opt.difficulty[static_cast<std::size_t>(a)] - '0');
    }
    // The new-game options, as the Difficulty dialog sets them in October 1946.
    if (opt.random_city_size) vx::randomize_city_size(w);
    if (opt.new_plane_each_year) vx::toggle_new_plane_each_year(w);
    w.max_game_tick = opt.max_game_tick;
    if (!opt.load_file.empty()) {
        const vx::DiskResult loaded = vx::loadgame(w, opt.load_file);
        if (!loaded.ok()) {
            error = "--load: " + loaded.reason;
            return false;
        }
    }
    return true;
}

// Whether the run goes on after `months_done` month ends.
bool goes_on(const vx::SimOptions& opt, const vx::World& w, int months_done)
{
    return !w.game_finished && (opt.until_end || months_done < opt.months);
}

// Plays one month; true when a month ended.
bool play_month(vx::World& w)
{
    const int year_before = w.year;
    const int month_before = w.month;
    vx::run_headless_month(w);
    return w.month != month_before || w.year != year_before;
}

void finish_line(const vx::World& w, vx::SaveImage& image, GameOutput& out)
{
    vx::write_save_image(w, image);
    append(out.final_line, "end %s %d", month_name(w.month), w.year);
    if (w.game_finished) append(out.final_line, " reason %d", w.game_finished_reason);
    append(out.final_line, " checksum %016llx", static_cast<unsigned long long>(vx::fnv1a64(image)));
}

// Plays one game as the options say, seeded with `seed`. False with `error`
// set when the saved game to start from cannot be loaded.
bool play(const vx::SimOptions& opt, uint32_t seed, bool year_lines, vx::World& w, vx::RulesCache& cache,
          vx::World& scratch, vx::SaveImage& image, GameOutput& out, std::string& error)
{
    if (!start_game(opt, seed, w, opt.no_caches ? nullptr : &cache, error)) return false;
    const bool rows = !opt.csv_file.empty();
    int months_done = 0;
    while (goes_on(opt, w, months_done)) {
        const int year_before = w.year;
        if (play_month(w)) ++months_done;
        if (w.year != year_before && (year_lines || rows))
            record_year(w, year_before, seed, year_lines, rows, scratch, out);
    }
    finish_line(w, image, out);
    return true;
}

// Plays the game of `seed` twice side by side, with the caches and from the
// records alone, and compares the saved-game images and the generators at
// every month end. `out.final_line` gets the final line when both agree to
// the end, else what differed first; `out.differs` says which.
bool play_checked(const vx::SimOptions& opt, uint32_t seed, vx::World& cached, vx::RulesCache& cache,
                  vx::World& plain, vx::SaveImage& image, vx::SaveImage& plain_image, GameOutput& out,
                  std::string& error)
{
    if (!start_game(opt, seed, cached, &cache, error) || !start_game(opt, seed, plain, nullptr, error)) return false;
    int months_done = 0;
    while (goes_on(opt, plain, months_done)) {
        const bool ended = play_month(plain);
        play_month(cached);
        if (ended) ++months_done;
        vx::write_save_image(cached, image);
        vx::write_save_image(plain, plain_image);
        const auto diff = std::mismatch(image.begin(), image.end(), plain_image.begin());
        if (diff.first != image.end() || cached.rng.state != plain.rng.state) {
            out.differs = true;
            append(out.final_line, "DIFFERS after %s %d: ", month_name(plain.month), plain.year);
            if (diff.first != image.end()) {
                const auto at = static_cast<std::size_t>(diff.first - image.begin());
                append(out.final_line, "%s (byte %zu) cached %u plain %u", vx::describe_image_offset(at).c_str(), at,
                       *diff.first, *diff.second);
            } else {
                append(out.final_line, "the generator, cached %08x plain %08x", cached.rng.state, plain.rng.state);
            }
            return true;
        }
    }
    finish_line(plain, image, out);
    return true;
}

constexpr const char* kCsvHeader = "seed,year,airline,player,bank,debt,fleet,routes,turnover,worth\n";

std::FILE* open_csv(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) std::fprintf(stderr, "velantrix-sim: --csv: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
    return f;
}

int play_one(const vx::SimOptions& opt)
{
    auto w = std::make_unique<vx::World>();
    auto cache = std::make_unique<vx::RulesCache>();
    auto scratch = std::make_unique<vx::World>();
    auto image = std::make_unique<vx::SaveImage>();
    std::FILE* csv = opt.csv_file.empty() ? nullptr : open_csv(opt.csv_file);
    if (!opt.csv_file.empty() && !csv) return 2;
    GameOutput out;
    std::string error;
    if (opt.check_caches) {
        auto plain_image = std::make_unique<vx::SaveImage>();
        if (!play_checked(opt, opt.seed, *w, *cache, *scratch, *image, *plain_image, out, error)) {
            std::fprintf(stderr, "velantrix-sim: %s\n", error.c_str());
            return 2;
        }
        std::printf("%s\n", out.final_line.c_str());
        return out.differs ? 1 : 0;
    }
    if (!play(opt, opt.seed, !opt.quiet, *w, *cache, *scratch, *image, out, error)) {
        std::fprintf(stderr, "velantrix-sim: %s\n", error.c_str());
        if (csv) std::fclose(csv);
        return 2;
    }
    std::fputs(out.years.c_str(), stdout);
    std::printf("%s\n", out.final_line.c_str());
    if (csv) {
        std::fputs(kCsvHeader, csv);
        std::fputs(out.csv.c_str(), csv);
        if (std::fclose(csv) != 0) {
            std::fprintf(stderr, "velantrix-sim: --csv: cannot write %s\n", opt.csv_file.c_str());
            return 2;
        }
    }
    if (!opt.save_file.empty()) {
        const vx::DiskResult saved = vx::write_save_file(*image, opt.save_file);
        if (!saved.ok()) {
            std::fprintf(stderr, "velantrix-sim: --save: %s\n", saved.reason.c_str());
            return 2;
        }
    }
    return 0;
}

// Every seed of the range on a pool of threads; each game's final line is
// printed in seed order as soon as the games before it are done.
int play_many(const vx::SimOptions& opt)
{
    std::FILE* csv = opt.csv_file.empty() ? nullptr : open_csv(opt.csv_file);
    if (!opt.csv_file.empty() && !csv) return 2;
    if (csv) std::fputs(kCsvHeader, csv);

    const uint64_t games = uint64_t{opt.last_seed} - opt.first_seed + 1;
    unsigned jobs = opt.jobs ? opt.jobs : std::max(1u, std::thread::hardware_concurrency());
    jobs = static_cast<unsigned>(std::min<uint64_t>(jobs, games));

    std::atomic<uint64_t> next{0};
    std::atomic<bool> failed{false};
    bool differed = false;  // under the lock
    std::mutex lock;
    std::map<uint64_t, GameOutput> done;  // finished games not printed yet
    uint64_t printed = 0;
    std::string first_error;

    auto worker = [&] {
        auto w = std::make_unique<vx::World>();
        auto cache = std::make_unique<vx::RulesCache>();
        auto scratch = std::make_unique<vx::World>();
        auto image = std::make_unique<vx::SaveImage>();
        auto plain_image = std::make_unique<vx::SaveImage>();
        for (;;) {
            const uint64_t i = next.fetch_add(1);
            if (i >= games || failed) return;
            const uint32_t seed = static_cast<uint32_t>(opt.first_seed + i);
            GameOutput out;
            std::string error;
            const bool ok = opt.check_caches
                                ? play_checked(opt, seed, *w, *cache, *scratch, *image, *plain_image, out, error)
                                : play(opt, seed, false, *w, *cache, *scratch, *image, out, error);
            std::lock_guard<std::mutex> guard(lock);
            if (!ok) {
                if (!failed.exchange(true)) first_error = error;
                return;
            }
            if (out.differs) differed = true;
            done.emplace(i, std::move(out));
            for (auto it = done.find(printed); it != done.end(); it = done.find(printed)) {
                std::printf("seed %u: %s\n", static_cast<uint32_t>(opt.first_seed + printed),
                            it->second.final_line.c_str());
                if (csv) std::fputs(it->second.csv.c_str(), csv);
                done.erase(it);
                ++printed;
            }
            std::fflush(stdout);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < jobs; ++t) pool.emplace_back(worker);
    for (std::thread& t : pool) t.join();

    bool csv_failed = false;
    if (csv) csv_failed = std::fclose(csv) != 0;
    if (failed) {
        std::fprintf(stderr, "velantrix-sim: %s\n", first_error.c_str());
        return 2;
    }
    if (csv_failed) {
        std::fprintf(stderr, "velantrix-sim: --csv: cannot write %s\n", opt.csv_file.c_str());
        return 2;
    }
    return differed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // A file-size limit (ulimit -f) makes a write fail, as a full disk does, instead of ending the
    // program in the middle of a save: the save then reports its failure and keeps the old file.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto parsed = vx::parse_sim_options(args, error);
    if (!parsed) {
        std::fprintf(stderr, "velantrix-sim: %s\n%s", error.c_str(), vx::kSimUsage);
        return 2;
    }
    if (vx::no_caches_requested()) parsed->no_caches = true;
    const vx::SimOptions& opt = *parsed;
    if (opt.help) {
        std::fputs(vx::kSimUsage, stdout);
        return 0;
    }
    // A save that cannot be made is known before the run, not after it.
    if (!opt.save_file.empty()) {
        const vx::DiskResult usable = vx::check_save_path(opt.save_file);
        if (!usable.ok()) {
            std::fprintf(stderr, "velantrix-sim: --save: %s\n", usable.reason.c_str());
            return 2;
        }
    }
    return opt.many ? play_many(opt) : play_one(opt);
}
