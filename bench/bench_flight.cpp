// Speed of the flight logic: one movement tick of fly_to with every aircraft
// slot flying, and the pricing of one leg, each without and with the rules'
// caches attached (argument 0 and 1).
#include <benchmark/benchmark.h>

#include <memory>

#include "core/clock.h"
#include "core/flight.h"
#include "core/journey.h"
#include "core/new_game.h"
#include "world/rules_cache.h"
#include "world/site_index.h"

namespace vx {
namespace {

constexpr int kDc10 = 15;  // range 7200 miles: legs of up to 126 pixels

// 400 aircraft, 100 per computer airline, each on its own scheduled route
// between two sites within range, all moving on every tick.
std::unique_ptr<World> busy_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    w->player_type = {2, 2, 2, 2};
    w->bank.fill(2000000000);
    w->max_game_tick = kTicksTurbo;
    w->game_tick = 1;
    w->max_speed_tick = 180;
    for (site_struc& s : w->site) s.rights.fill(1);
    const int range_px = w->planetable[kDc10].range / 57;
    for (int i = 0; i < kPlaneSlots; ++i) {
        const int from = i % kSites;
        // The (i / 128 + 1)-th site after `from` in table order that lies within range.
        int to = from, found = 0;
        for (int step = 1; step < kSites && found <= i / kSites; ++step) {
            to = (from + step) % kSites;
            get_site_distance(*w, w->site[from].xpos, w->site[from].ypos, w->site[to].xpos, w->site[to].ypos);
            if (w->distancel > 0 && w->distancel <= range_px * 57) ++found;
        }
        route_struc& r = w->route[i];
        r.owner = static_cast<int16_t>(i % kAirlines + 1);
        r.stop[0].xpos = w->site[from].xpos;
        r.stop[0].ypos = w->site[from].ypos;
        r.stop[1].xpos = w->site[to].xpos;
        r.stop[1].ypos = w->site[to].ypos;
        for (int k = 0; k < 2; ++k) {
            r.price2[k] = 120;
            r.pricec[k] = 40;
        }
        plane_struc& p = w->plane[i];
        p.owner = static_cast<int8_t>(r.owner);
        p.type = kDc10;
        p.speed = 180;
        p.first_class = 0;
        p.econ_class = 80;
        p.cargo_class = 20;
        p.xpos = r.stop[0].xpos;
        p.ypos = r.stop[0].ypos;
        p.route = static_cast<int16_t>(i + 1);
        p.dest_code = 1;
    }
    return w;
}

// Departures per tick of a world, counted on a copy: each departure here makes
// exactly one random draw (no aircraft is due for a breakdown roll).
double departures_per_tick(const World& w, int ticks)
{
    auto copy = std::make_unique<World>(w);
    int64_t departures = 0;
    for (int t = 0; t < ticks; ++t) {
        Random before = copy->rng;
        fly_to(*copy);
        while (before.state != copy->rng.state) {
            before.draw();
            ++departures;
        }
    }
    return static_cast<double>(departures) / ticks;
}

void BM_FlyToMovementTick(benchmark::State& state)
{
    auto w = busy_world();
    state.counters["departures_per_tick"] = departures_per_tick(*w, 2000);
    auto cache = std::make_unique<RulesCache>();
    if (state.range(0) == 1) attach_cache(*w, *cache);
    for (auto _ : state) {
        fly_to(*w);
        benchmark::ClobberMemory();
    }
    catch_up_flights(*w);
    int flying = 0;
    for (const plane_struc& p : w->plane) flying += p.route != 0;
    state.counters["flying_at_end"] = flying;
}
BENCHMARK(BM_FlyToMovementTick)->Arg(0)->Arg(1);

void BM_SetJourneyValue(benchmark::State& state)
{
    auto w = busy_world();
    const int update = static_cast<int>(state.range(0));
    const route_struc& r = w->route[0];
    w->old_dest_code = 0;
    for (auto _ : state) {
        set_journey_value(*w, 0, r.stop[1].xpos, r.stop[1].ypos, update);
        benchmark::DoNotOptimize(w->w_fullness);
    }
}
BENCHMARK(BM_SetJourneyValue)->Arg(0)->Arg(1);

// The same projection with the caches attached: the leg's terms remembered.
void BM_SetJourneyValueRemembered(benchmark::State& state)
{
    auto w = busy_world();
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*w, *cache);
    const route_struc& r = w->route[0];
    w->old_dest_code = 0;
    for (auto _ : state) {
        set_journey_value(*w, 0, r.stop[1].xpos, r.stop[1].ypos, 0);
        benchmark::DoNotOptimize(w->w_fullness);
    }
}
BENCHMARK(BM_SetJourneyValueRemembered);

// Reference: the lookups the tables replace.
void BM_FindSiteByTable(benchmark::State& state)
{
    auto w = busy_world();
    auto cache = std::make_unique<RulesCache>();
    attach_cache(*w, *cache);
    int i = 0;
    for (auto _ : state) {
        const site_struc& s = w->site[i++ & (kSites - 1)];
        benchmark::DoNotOptimize(find_site(*w, s.xpos, s.ypos));
    }
}
BENCHMARK(BM_FindSiteByTable);

void BM_FindSiteByScan(benchmark::State& state)
{
    auto w = busy_world();
    int i = 0;
    for (auto _ : state) {
        const site_struc& s = w->site[i++ & (kSites - 1)];
        int found = kSites;
        for (int j = 0; j < kSites; ++j) {
            if (w->site[j].xpos == s.xpos && w->site[j].ypos == s.ypos) {
                found = j;
                break;
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_FindSiteByScan);

void BM_RouteUsersByScan(benchmark::State& state)
{
    auto w = busy_world();
    int route = 0;
    for (auto _ : state) benchmark::DoNotOptimize(route_users(*w, route++ % kRouteSlots + 1));
}
BENCHMARK(BM_RouteUsersByScan);

}  // namespace
}  // namespace vx
