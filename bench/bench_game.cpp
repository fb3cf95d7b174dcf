// A whole game of four computer airlines, October 1946 to January 1986, at
// each game speed, played month by month as velantrix-sim plays it. Reports
// the CPU time per game, the heap allocations made while it plays (there must
// be none) and a digest of the final world, so that a speed-up can be checked
// not to change one result.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/clock.h"
#include "core/new_game.h"
#include "world/rules_cache.h"
#include "world/world.h"

namespace {

// Initialised at compile time, so it is ready even for allocations made by static constructors
// before main.
std::atomic<long> g_allocations{0};

}  // namespace

namespace {

// Counts the attempt before calling malloc, so failed ones are included. A size of 0 asks for 1
// byte, because malloc(0) may return null while operator new must not. Relaxed order is enough, as
// the counter guards no other data.
void* counted_alloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

// Must stay paired with the malloc in counted_alloc; free accepts null, as operator delete has to.
void release(void* p) noexcept { std::free(p); }

}  // namespace

// Every allocation of the process goes through here.
void* operator new(std::size_t size) { return counted_alloc(size); }
void* operator new[](std::size_t size) { return counted_alloc(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
// The sized forms ignore the size, since free needs only the pointer.
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    // Feeds eight bytes, lowest first, whatever the width of the field or the byte order of the
    // machine: 258 goes in as 2, 1 and six zeros. The multiplication follows each byte, so the
    // order of the values matters.
    void add(int64_t v)
    {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<uint8_t>(v >> (8 * i));
            h *= 1099511628211ull;
        }
    }
};

// The parts of the world the computer airlines and the flights change.
uint64_t digest(const vx::World& w)
{
    Fnv f;
    f.add(w.rng.state);
    f.add(w.year);
    f.add(w.month);
    f.add(w.fuel_price);
    // Slots are hashed in table order, so two aircraft trading places changes the digest even if
    // their data is the same overall. Adding, removing or reordering a field here makes digests
    // from earlier runs incomparable.
    for (const auto& p : w.plane) {
        for (int64_t v : {int64_t{p.owner}, int64_t{p.xpos}, int64_t{p.ypos}, int64_t{p.place}, int64_t{p.type},
                          int64_t{p.year_made}, int64_t{p.first_class}, int64_t{p.econ_class},
                          int64_t{p.cargo_class}, int64_t{p.act_first_class}, int64_t{p.act_econ_class},
                          int64_t{p.act_cargo_class}, int64_t{p.flight_cost}, int64_t{p.last_service},
                          int64_t{p.route}, int64_t{p.dest_code}, int64_t{p.worth}})
            f.add(v);
    }
    for (const auto& r : w.route) {
        f.add(r.owner);
        f.add(r.service);
        // Covers every stop of the slot, used or not, so a value left behind in an unused stop
        // counts too.
        for (int k = 0; k < vx::kRouteStops; ++k) {
            for (int64_t v : {int64_t{r.stop[k].xpos}, int64_t{r.stop[k].ypos}, int64_t{r.price1[k]}, int64_t{r.price2[k]},
                              int64_t{r.pricec[k]}})
                f.add(v);
        }
    }
    for (const auto& s : w.site) {
        for (int8_t r : s.rights) f.add(r);
        f.add(s.cargo_units);
    }
    for (int a = 0; a < vx::kAirlines; ++a) {
        for (int64_t v : {int64_t{w.bank[a]}, int64_t{w.debt[a]}, int64_t{w.month_counter[a]},
                          int64_t{w.cur.exp_planebuys[a]}, int64_t{w.cur.exp_sites[a]},
                          int64_t{w.cur.inc_planesales[a]}, int64_t{w.cur.exp_fuel[a]}})
            f.add(v);
    }
    // Values left by the last calculations are included, so a shortcut that leaves them different
    // at the end of the game shows in the digest.
    for (int64_t v : {int64_t{w.w_fullness}, int64_t{w.w_cost}, int64_t{w.w_income}, int64_t{w.w_cargo_income},
                      int64_t{w.w_cargo_size}, int64_t{w.site_rights}, int64_t{w.site_found},
                      int64_t{w.old_dest_code}, int64_t{w.start_route}})
        f.add(v);
    return f.h;
}

void BM_WholeGame(benchmark::State& state)
{
    // Static storage keeps the large world off the stack. It is shared by the runs at all speeds,
    // so init_world must reset it before each game.
    static vx::World w;
    static vx::RulesCache cache;
    vx::attach_cache(w, cache);
    long allocations = 0;
    uint64_t last_digest = 0;
    for (auto _ : state) {
        w.rng.seed(1);
        vx::init_world(w);
        w.player_type = {2, 2, 2, 2};
        w.max_game_tick = static_cast<uint32_t>(state.range(0));
        // Read after init_world, so that allocations during set-up are not charged to play; the
        // digest is likewise taken after the second reading.
        const long before = g_allocations.load();
        while (!w.game_finished) vx::run_headless_month(w);
        allocations += g_allocations.load() - before;
        last_digest = digest(w);
        benchmark::DoNotOptimize(w.bank);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    // The text needs 24 bytes: 7 for "digest ", 16 hex digits and the terminating zero.
    char label[32];
    std::snprintf(label, sizeof label, "digest %016llx", static_cast<unsigned long long>(last_digest));
    state.SetLabel(label);
    // Turns a single allocation into a failed benchmark, not just a counter someone has to notice.
    if (allocations != 0) state.SkipWithError("the game allocated on the heap while playing");
}

// One iteration per speed makes the allocation counter the figure for a single game. Without it
// the library would choose the number of games by elapsed time.
BENCHMARK(BM_WholeGame)
    ->ArgName("max_game_tick")
    ->Arg(vx::kTicksSlow)
    ->Arg(vx::kTicksNormal)
    ->Arg(vx::kTicksFast)
    ->Arg(vx::kTicksTurbo)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Iterations(1);

}  // namespace
