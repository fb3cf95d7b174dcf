#pragma once
// What the rules keep beside the world to play a tick cheaply: the sites by
// map position, how many aircraft fly each route, the legs the aircraft are
// flying and what their legs were last worth. None of it is game state: each
// part summarises records of the `World` and can be worked out afresh from
// them at any time, which is what the rules do when no cache is attached.
//
// The owner of a world (the game's shell, the simulator, a test) creates one
// beside it and attaches it with `w.cache = &cache`. Every function that
// changes a record a part summarises tells the cache (note_aircraft_changed,
// note_route_changed, note_records_replaced); no caller of such a function
// has to. The checked build (the sanitizer preset) compares each part with a
// fresh computation wherever the rules read it.
#include <array>
#include <cstdint>
#include <cstring>

#include "world/world.h"

namespace vx {

// One bit per slot.
template <int N>
struct SlotSet {
    std::array<uint64_t, (N + 63) / 64> bits{};

    void add(int i) { bits[i >> 6] |= uint64_t{1} << (i & 63); }
    void remove(int i) { bits[i >> 6] &= ~(uint64_t{1} << (i & 63)); }
    bool has(int i) const { return (bits[i >> 6] >> (i & 63)) & 1; }
    void clear() { bits.fill(0); }
    bool empty() const
    {
        uint64_t any = 0;
        for (uint64_t b : bits) any |= b;
        return any == 0;
    }
    // The members from `from` upward, in order.
    template <typename F>
    void for_each(F&& f, int from = 0) const
    {
        for (int word = from >> 6; word < static_cast<int>(bits.size()); ++word) {
            uint64_t b = bits[word];
            if (word == from >> 6) b &= ~uint64_t{0} << (from & 63);
            while (b != 0) {
                f(word * 64 + __builtin_ctzll(b));
                b &= b - 1;
            }
        }
    }
};

// Sites by map position: an open-addressing table of site indices, built
// from the site table at the first lookup. Positions never change during
// play; a lookup answered by the table is still checked against the site.
struct SiteIndex {
    // Sixteen times as many buckets as sites, so that a lookup seldom probes twice.
    static constexpr int kBucketBits = 11;
    static constexpr int kBuckets = 1 << kBucketBits;
    static constexpr uint8_t kEmpty = 0xFF;
    std::array<uint8_t, kBuckets> bucket{};
    bool built = false;
};

// How many owned aircraft name each route value (0 = no route, else slot + 1),
// and under which value each aircraft slot is counted.
struct RouteUserCounts {
    static constexpr int16_t kNotCounted = -1;
    std::array<int16_t, kRouteSlots + 1> n{};
    std::array<int16_t, kPlaneSlots> counted{};
    SlotSet<kPlaneSlots> without_route;  // the slots counted under value 0
    bool built = false;
};

// The stretch of a leg an aircraft is flying, as the flight logic planned it.
struct FlightPlan {
    enum Kind : uint8_t {
        kStanding,  // does not move: no owner, airline off, in service or without a route
        kPlanned,   // a planned stretch: see FlightPlans
        kStepped,   // stepped pixel by pixel on every movement tick it moves
    };
    Kind kind = kStanding;
    bool to_stop = false;  // kPlanned: the stretch ends on the stop, not at the edge it crosses
    int16_t speed = 0;
    // kPlanned: the record's position (`base_x`, `base_y`) holds after movement
    // tick `since`, when the speed phase was `since_phase`. The stretch ends
    // with the aircraft's `moves`-th move from there, on movement tick
    // `arrival`; before it, each move takes x one pixel by `step_x` for the
    // first `run_x` moves and y one pixel by `step_y` for the first `run_y`.
    uint32_t since = 0;
    uint16_t since_phase = 0;
    int16_t base_x = 0, base_y = 0;
    int8_t step_x = 0, step_y = 0;
    int16_t run_x = 0, run_y = 0;
    int16_t moves = 0;
    int16_t stop_x = 0, stop_y = 0;
    uint32_t arrival = 0;
};

// The legs of all aircraft. Where an aircraft and its stop both lie off the
// map's east-west edge (or the aircraft, just come over it, on its west edge
// while it flies on eastward), within range, the stretch to the stop (at most
// half the map apart) or to the edge it crosses (more than half the map apart)
// is flown without a wrap, one pixel along every axis with pixels left on each
// move, and the distance never grows; the only move of the stretch on which
// any rule but the step itself can run is its last. So the position after
// any number of moves follows from the stretch, the tick of its last move
// from its pixels, the aircraft's speed and the movement cadence, and a
// movement tick touches only the aircraft whose stretch ends on it (their last
// move is stepped as every move of the rule is), the stepped ones and the last
// one to move. Between ticks the record of a planned aircraft keeps the
// position of `since`; catch_up_flights writes where it is, and runs before
// anything but the movement loop can look.
struct FlightPlans {
    // Buckets of arrival ticks: a planned aircraft is a member of the bucket
    // of its `arrival` modulo kWheel, and of no other.
    static constexpr int kWheel = 256;
    bool built = false;
    uint32_t tick = 0;          // movement ticks counted
    uint16_t phase = 0;         // speed_tick as the last movement tick left it
    uint16_t phase_before = 0;  // and as it was before that tick
    uint16_t period = 0;        // max_speed_tick the arrivals were worked out with
    // The aircraft that can be the last to move on a tick: from the highest
    // slot down, each faster than every one in a higher slot. The last to move
    // is the first of them whose speed reaches the tick's phase.
    int16_t stairs = 0;
    std::array<int16_t, kPlaneSlots> stair{};
    bool stairs_stale = true;
    bool lagging = false;       // some record of a planned aircraft may be behind it
    int16_t in_tick = -1;       // during the movement loop: the slot whose move is stepped
    std::array<FlightPlan, kPlaneSlots> plan{};
    std::array<SlotSet<kPlaneSlots>, kWheel> wheel{};
    SlotSet<kPlaneSlots> moving;   // every aircraft not standing
    SlotSet<kPlaneSlots> stepped;
};

// The load factor's terms (steps 2 and 9-20) added up in step order, the
// random part of step 8 left out (load_factor adds it): the sum wraps modulo
// 2^32, so adding the draw last gives the same sum. When nobody flies, the
// terms before step 14 and the draw are dropped.
struct LoadWithoutDraw {
    int32_t sum = 0;
    bool draw_counts = true;

    bool operator==(const LoadWithoutDraw&) const = default;
};

// The terms of a leg's value that do not depend on its random part, as the
// journey value works them out.
struct LegTerms {
    int32_t miles = 0;
    int16_t direction = 1;
    int16_t near = 0;
    int32_t cost = 0;  // running cost after every cost step
    int32_t first_fare = 0, econ_fare = 0, cargo_fare = 0;  // first class 0 unless both cities are large
    int32_t first_seats = 0, econ_seats = 0, cargo_seats = 0;
    int32_t income = 0;  // w_income, after first class is dropped where it does not sell
    LoadWithoutDraw load;
    int32_t cargo_volume = 0;
    int16_t from_site = kSites, to_site = kSites;
    int16_t from_rights = 0, to_rights = 0;

    bool operator==(const LegTerms&) const = default;
};

// What a leg's terms read of the world and its airline: the year, the fuel
// price and the airline's services, wages, advertising and reliability.
struct AirlineTerms {
    int16_t year = 0, fuel_price = 0;
    uint8_t comfort = 0;
    int32_t wages_level = 0, wages_limit = 0, ad_level = 0, reliabilty = 0;

    bool operator==(const AirlineTerms&) const = default;
};

// What a leg's terms are worked out from: equal sources give equal terms.
// The aircraft's record (owner, type, seat plan, speed, route) and its
// route's (stops, fares) are named by how often each was noted as changed.
struct LegSources {
    uint32_t aircraft_changes = 0, route_changes = 0;
    int16_t route = 0;
    int16_t from_x = 0, from_y = 0, to_x = 0, to_y = 0;
    int16_t route_users = 0;
    AirlineTerms airline;
    std::array<int8_t, kAirlines> from_rights{}, to_rights{};
    int8_t from_rating = 0, to_rating = 0;
};

struct LegMemo {
    bool valid = false;
    LegSources sources;
    LegTerms terms;
};

// The legs of one circuit of an aircraft's route as the route check priced
// them, with everything their terms are worked out from: the route's stops
// and fares, the aircraft, its airline, the year, the fuel price and the
// sites at the stops. While all of it is the same, so are the terms.
struct CircuitMemo {
    bool valid = false;
    uint32_t generation = 0;  // the world terms (RulesCache::terms) it was last found to agree with
    int8_t legs = 0;
    // The aircraft's and the route's records, by how often each was noted as changed.
    uint32_t aircraft_changes = 0, route_changes = 0;
    int16_t route = 0, route_users = 0;
    AirlineTerms airline;
    std::array<int16_t, kRouteStops> site{};
    std::array<std::array<int8_t, kAirlines>, kRouteStops> rights{};
    std::array<int8_t, kRouteStops> rating{};
    int32_t income = 0, cost = 0;  // w_income and w_cost added up over the legs
    bool pays_whatever_drawn = false;
    // What the load factor of each leg adds to its draw, and the whole terms
    // of the last leg, whose results the check leaves.
    std::array<LoadWithoutDraw, kRouteStops> load{};
    LegTerms last_leg;
};

// The terms of the world and the airlines that every leg's value reads: the
// year, the fuel price, each airline's services, wages, advertising and
// reliability, and the landing rights and rating of every site.
struct WorldTerms {
    int16_t year = 0, fuel_price = 0;
    PerAirline<uint8_t> comfort{};
    PerAirline<int32_t> wages_level{}, wages_limit{}, ad_level{}, reliabilty{};
    std::array<std::array<int8_t, kAirlines>, kSites> rights{};
    std::array<int8_t, kSites> rating{};

    bool operator==(const WorldTerms&) const = default;
};

struct RulesCache {
    SiteIndex sites;
    RouteUserCounts route_users;
    // What changed since the flight logic last looked.
    SlotSet<kPlaneSlots> changed_aircraft;
    SlotSet<kRouteSlots> changed_routes;
    // How often each aircraft's and each route's record was noted as changed:
    // what was worked out from a record holds while its number is the same.
    std::array<uint32_t, kPlaneSlots> aircraft_changes{};
    std::array<uint32_t, kRouteSlots> route_changes{};
    // The stops each route has in use, one bit a stop, as of the route's
    // count of changes plus one (0: not worked out since the records came).
    std::array<uint8_t, kRouteSlots> stops_in_use{};
    std::array<uint32_t, kRouteSlots> stops_in_use_as_of{};
    FlightPlans flights;
    // The terms of the leg leaving each stop of its route, by aircraft slot.
    std::array<std::array<LegMemo, kRouteStops>, kPlaneSlots> legs{};
    // The circuits of the route check, by aircraft slot, and the world terms
    // as the last check looked at them, numbered: a circuit found to agree
    // with terms of the current number needs only its own records compared.
    std::array<CircuitMemo, kPlaneSlots> circuits{};
    WorldTerms terms;
    uint32_t terms_generation = 1;
};

// Whether the checked build compares the caches with fresh computations.
#ifdef VELANTRIX_CHECK_CACHES
constexpr bool kCheckCaches = true;
#else
constexpr bool kCheckCaches = false;
#endif

// Stops the program when a cache disagrees with a fresh computation.
[[noreturn]] void cache_disagrees(const char* what);

// Whether the record of the aircraft in `slot` holds where it is: it does not
// fly a planned stretch, it is the one being moved, its record was written
// since it was last planned (what was written holds), or it was caught up
// since it last moved.
inline bool record_holds_flight(const RulesCache& c, int slot)
{
    const FlightPlans& fp = c.flights;
    const FlightPlan& f = fp.plan[slot];
    if (!fp.built || !fp.lagging || f.kind != FlightPlan::kPlanned || slot == fp.in_tick ||
        c.changed_aircraft.has(slot))
        return true;
    // During the movement loop the aircraft after the one being moved have not made this tick's move.
    if (fp.in_tick >= 0 && slot > fp.in_tick) return f.since + 1 == fp.tick && f.since_phase == fp.phase_before;
    return f.since == fp.tick && f.since_phase == fp.phase;
}

// An aircraft's owner, route, place, type, speed, seat plan, position or
// destination was changed. A rule that changes the record of an aircraft
// other than in its own move first writes where the aircraft is into it
// (catch_up_flight or catch_up_flights): what is written then holds.
void note_aircraft_changed(World& w, int slot);
// A route's stops, fares, owner or service were changed.
void note_route_changed(World& w, int route_slot);
// The whole world was replaced: a new game or a loaded file.
void note_records_replaced(World& w);

// Whether two sites' landing rights are the same, compared as one word.
inline bool same_rights(const std::array<int8_t, kAirlines>& a, const std::array<int8_t, kAirlines>& b)
{
    static_assert(sizeof a == sizeof(uint32_t));
    uint32_t x, y;
    std::memcpy(&x, a.data(), sizeof x);
    std::memcpy(&y, b.data(), sizeof y);
    return x == y;
}

// The year, the fuel price and the terms of airline index `a`, as the records hold them.
inline AirlineTerms airline_terms(const World& w, int a)
{
    return AirlineTerms{w.year, w.fuel_price, w.comfort[a], w.wages_level[a], w.wages_limit[a], w.ad_level[a],
                        w.reliabilty[a]};
}

// Whether the environment asks for the rules without their caches
// (VELANTRIX_NO_CACHES set to anything but empty or 0): a checking aid that
// plays the same game from the records alone.
bool no_caches_requested();

// Attaches the cache to the world, which may hold any records already.
void attach_cache(World& w, RulesCache& cache);

// The stops of route slot `route_slot` in use (not at 0, 0), one bit each,
// stop 0 the lowest, worked out afresh and remembered where a cache is attached.
uint8_t work_out_stops_in_use(const World& w, int route_slot);
inline uint8_t stops_in_use(const World& w, int route_slot)
{
    const RulesCache* c = w.cache;
    if (!kCheckCaches && c != nullptr && c->stops_in_use_as_of[route_slot] == c->route_changes[route_slot] + 1)
        return c->stops_in_use[route_slot];
    return work_out_stops_in_use(w, route_slot);
}

// The owned aircraft (by slot) whose `route` is 0.
SlotSet<kPlaneSlots> aircraft_without_route(const World& w);

// The number of owned aircraft whose `route` equals `route`.
int count_route_users(const World& w, int route);
inline int route_users(const World& w, int route)
{
    if (!kCheckCaches && w.cache != nullptr && w.cache->route_users.built && route >= 0 && route <= kRouteSlots)
        return w.cache->route_users.n[route];
    return count_route_users(w, route);
}

}  // namespace vx
