#include "core/flight_plans.h"

#include <algorithm>
#include <cstddef>

#include "core/flight.h"
#include "core/flight_steps.h"
#include "world/rules_cache.h"

namespace vx {

namespace {

constexpr uint32_t kNever = ~uint32_t{0};

int sign(int v) { return (v > 0) - (v < 0); }
int magnitude(int v) { return v < 0 ? -v : v; }

// The phase the cadence runs from: a phase at or past the last one of the
// period is followed by phase 0, as the last one is.
int start_phase(int phase, int period) { return phase >= period - 1 ? period - 1 : phase; }

SlotSet<kPlaneSlots>& bucket_of(FlightPlans& fp, const FlightPlan& f)
{
    return fp.wheel[f.arrival % FlightPlans::kWheel];
}

// The stretch still to fly after movement tick `now`: `moved` moves on from the plan.
FlightPlan moved_on(const FlightPlans& fp, const FlightPlan& f, uint32_t now, uint16_t phase)
{
    const int moved = static_cast<int>(moves_within(f.speed, f.since_phase, fp.period, now - f.since));
    FlightPlan g = f;
    const int along_x = moved < f.run_x ? moved : f.run_x;
    const int along_y = moved < f.run_y ? moved : f.run_y;
    g.base_x = static_cast<int16_t>(f.base_x + f.step_x * along_x);
    g.base_y = static_cast<int16_t>(f.base_y + f.step_y * along_y);
    g.run_x = static_cast<int16_t>(f.run_x - along_x);
    g.run_y = static_cast<int16_t>(f.run_y - along_y);
    g.moves = static_cast<int16_t>(f.moves - moved);
    g.since = now;
    g.since_phase = phase;
    return g;
}

// Writes where a planned aircraft is after movement tick `now` into its
// record, and plans the rest of its stretch from there.
void rebase(World& w, const FlightPlans& fp, FlightPlan& f, int slot, uint32_t now, uint16_t phase)
{
    const FlightPlan g = moved_on(fp, f, now, phase);
    f = g;
    w.plane[slot].xpos = g.base_x;
    w.plane[slot].ypos = g.base_y;
}

// What the plan of an aircraft is, from its record with the position
// (xpos, ypos), which holds after movement tick `since` with speed phase `phase`.
void make_plan(FlightPlan& f, const World& w, const FlightPlans& fp, int slot, int xpos, int ypos, uint32_t since,
               uint16_t phase)
{
    f.kind = FlightPlan::kStanding;
    const plane_struc& p = w.plane[slot];
    if (!may_fly(w, p)) return;
    f.speed = p.speed;
    f.kind = FlightPlan::kStepped;
    const RouteStop stop = w.route[p.route - 1].stop[p.dest_code];
    const bool off_edge = xpos >= kWrapLow && xpos <= kWrapHigh && stop.xpos > kWrapLow && stop.xpos <= kWrapHigh;
    if (!off_edge || stop.ypos == 0) return;
    const int across = magnitude(stop.xpos - xpos);
    const int left_y = magnitude(stop.ypos - ypos);
    f.step_y = static_cast<int8_t>(sign(stop.ypos - ypos));
    f.run_y = static_cast<int16_t>(left_y);
    int left_x;
    if (across <= kMapWidth / 2) {
        // Straight to the stop; the last move arrives.
        f.to_stop = true;
        left_x = across;
        f.step_x = static_cast<int8_t>(sign(stop.xpos - xpos));
        f.run_x = static_cast<int16_t>(across);
        const int longer = across > left_y ? across : left_y;
        f.moves = static_cast<int16_t>(longer > 0 ? longer : 1);  // back from a breakdown: arrives at once
    } else {
        // Away from the stop to the edge; the last move wraps. An aircraft
        // just come over the west edge would wrap back at once.
        if (xpos == kWrapLow) return;
        f.to_stop = false;
        left_x = kMapWidth - across;
        f.step_x = static_cast<int8_t>(-sign(stop.xpos - xpos));
        f.moves = static_cast<int16_t>(f.step_x < 0 ? xpos - kWrapLow : kWrapHigh + 1 - xpos);
        f.run_x = static_cast<int16_t>(f.moves - 1);
    }
    if (std::max(left_x, left_y) * kMilesPerPixel > w.planetable[p.type].range) return;
    f.kind = FlightPlan::kPlanned;
    f.since = since;
    f.since_phase = phase;
    f.base_x = static_cast<int16_t>(xpos);
    f.base_y = static_cast<int16_t>(ypos);
    f.stop_x = stop.xpos;
    f.stop_y = stop.ypos;
    const uint64_t t = tick_of_move(p.speed, phase, fp.period, static_cast<uint64_t>(f.moves));
    f.arrival = t == kNoMove || t >= kNever - since ? kNever : static_cast<uint32_t>(since + t);
}

FlightPlan fresh_plan(const World& w, const FlightPlans& fp, int slot, int xpos, int ypos, uint32_t since,
                      uint16_t phase)
{
    FlightPlan f;
    make_plan(f, w, fp, slot, xpos, ypos, since, phase);
    return f;
}

void plan_leg(World& w, FlightPlans& fp, int slot, uint32_t since, uint16_t phase)
{
    FlightPlan& f = fp.plan[slot];
    const FlightPlan::Kind was = f.kind;
    const int16_t was_speed = f.speed;
    if (was == FlightPlan::kPlanned) bucket_of(fp, f).remove(slot);
    make_plan(f, w, fp, slot, w.plane[slot].xpos, w.plane[slot].ypos, since, phase);
    if (f.kind == FlightPlan::kPlanned) bucket_of(fp, f).add(slot);
    if (f.kind == was && (was == FlightPlan::kStanding || f.speed == was_speed)) return;
    const bool moving = f.kind != FlightPlan::kStanding;
    if (moving != (was != FlightPlan::kStanding) || (moving && f.speed != was_speed)) fp.stairs_stale = true;
    if (moving) fp.moving.add(slot);
    else fp.moving.remove(slot);
    if (f.kind == FlightPlan::kStepped) fp.stepped.add(slot);
    else fp.stepped.remove(slot);
}

// Every aircraft planned afresh from its record. During the loop, the
// aircraft up to `moved_up_to` have made this tick's move.
void plan_all(World& w, FlightPlans& fp, int moved_up_to)
{
    for (SlotSet<kPlaneSlots>& bucket : fp.wheel) bucket.clear();
    fp.moving.clear();
    fp.stepped.clear();
    fp.stairs_stale = true;
    fp.period = w.max_speed_tick;
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        fp.plan[slot].kind = FlightPlan::kStanding;
        if (slot <= moved_up_to) plan_leg(w, fp, slot, fp.tick, fp.phase);
        else plan_leg(w, fp, slot, fp.tick - 1, fp.phase_before);
    }
    fp.built = true;
    w.cache->changed_aircraft.clear();
    w.cache->changed_routes.clear();
}

// The plans of every aircraft agree with plans made afresh from the records
// (the checked build), movement tick `now` having been flown.
void check_plans(const World& w, const FlightPlans& fp, uint32_t now, uint16_t phase)
{
    int planned = 0;
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        const FlightPlan& f = fp.plan[slot];
        const plane_struc& p = w.plane[slot];
        FlightPlan held = f;
        if (f.kind == FlightPlan::kPlanned) {
            if (p.xpos != f.base_x || p.ypos != f.base_y) cache_disagrees("flight plan's position");
            held = moved_on(fp, f, now, phase);
        }
        const int x = f.kind == FlightPlan::kPlanned ? held.base_x : p.xpos;
        const int y = f.kind == FlightPlan::kPlanned ? held.base_y : p.ypos;
        const FlightPlan fresh = fresh_plan(w, fp, slot, x, y, now, phase);
        if (f.kind == FlightPlan::kPlanned) {
            ++planned;
            if (!fp.wheel[f.arrival % FlightPlans::kWheel].has(slot)) cache_disagrees("flight plan's bucket");
        }
        if (fresh.kind != held.kind || fp.moving.has(slot) != (fresh.kind != FlightPlan::kStanding) ||
            fp.stepped.has(slot) != (fresh.kind == FlightPlan::kStepped) ||
            (fresh.kind != FlightPlan::kStanding && fresh.speed != held.speed) ||
            (fresh.kind == FlightPlan::kPlanned && fresh.to_stop != held.to_stop))
            cache_disagrees("flight plan");
        // A direction with no pixels left along it is no direction.
        if (fresh.kind == FlightPlan::kPlanned &&
            (fresh.arrival != held.arrival || fresh.moves != held.moves || fresh.run_x != held.run_x ||
             fresh.run_y != held.run_y || (fresh.run_x > 0 && fresh.step_x != held.step_x) ||
             (fresh.run_y > 0 && fresh.step_y != held.step_y)))
            cache_disagrees("flight plan's arrival");
    }
    // Each planned aircraft is in its own bucket, so nothing else is in any.
    int members = 0;
    for (const SlotSet<kPlaneSlots>& bucket : fp.wheel)
        for (uint64_t b : bucket.bits) members += __builtin_popcountll(b);
    if (members != planned) cache_disagrees("flight plan buckets");
}

// Where a planned aircraft is one move before the end of its stretch, into its record.
void place_before_last_move(World& w, const FlightPlan& f, int slot)
{
    const int moved = f.moves - 1;
    w.plane[slot].xpos = static_cast<int16_t>(f.base_x + f.step_x * (moved < f.run_x ? moved : f.run_x));
    w.plane[slot].ypos = static_cast<int16_t>(f.base_y + f.step_y * (moved < f.run_y ? moved : f.run_y));
}

void build_stairs(FlightPlans& fp)
{
    int n = 0;
    int fastest = -1;
    for (int word = static_cast<int>(fp.moving.bits.size()) - 1; word >= 0; --word) {
        uint64_t b = fp.moving.bits[word];
        while (b != 0) {
            const int slot = word * 64 + 63 - __builtin_clzll(b);
            b &= ~(uint64_t{1} << (slot & 63));
            if (fp.plan[slot].speed <= fastest) continue;
            fastest = fp.plan[slot].speed;
            fp.stair[n++] = static_cast<int16_t>(slot);
        }
    }
    fp.stairs = static_cast<int16_t>(n);
    fp.stairs_stale = false;
}

// The last move of a stretch, or the move of a stepped aircraft. A stretch
// straight to its stop arrives. Its last move starts one move short of its
// end as every move does, which is at most a pixel from the stop along each
// axis: it measures a pixel's distance, or none for an aircraft back on its
// stop from a breakdown.
Leg last_move(World& w, const FlightPlan& f, int slot)
{
    plane_struc& p = w.plane[slot];
    if (f.kind != FlightPlan::kPlanned || !f.to_stop) {
        if (f.kind == FlightPlan::kPlanned) place_before_last_move(w, f, slot);
        return step_toward_stop(w, p);
    }
    SiteDistance last;
    last.miles = std::max(f.run_x, f.run_y) == f.moves ? kMilesPerPixel : 0;
    last.near = 1;
    if (kCheckCaches) {
        place_before_last_move(w, f, slot);
        const SiteDistance d = measure_site_distance(w, f.stop_x, f.stop_y, p.xpos, p.ypos);
        if (d.miles != last.miles || d.direction != last.direction || d.near != last.near)
            cache_disagrees("flight plan's last move");
    }
    store_site_distance(w, last);
    p.xpos = f.stop_x;
    p.ypos = f.stop_y;
    return Leg::kArrived;
}

// The shared distance results as the last aircraft to move this tick left
// them, when it was a planned aircraft in mid-stretch: the distance before its move.
void measure_last_mover(World& w, FlightPlans& fp, int after_slot, uint16_t phase)
{
    if (fp.stairs_stale) build_stairs(fp);
    for (int i = 0; i < fp.stairs; ++i) {
        const int slot = fp.stair[i];
        const FlightPlan& f = fp.plan[slot];
        if (f.speed < phase) continue;
        // Aircraft whose move was stepped measured for themselves.
        if (slot <= after_slot) return;
        const FlightPlan g = moved_on(fp, f, fp.tick - 1, 0);
        store_site_distance(w, measure_site_distance(w, f.stop_x, f.stop_y, g.base_x, g.base_y));
        return;
    }
}

// Brings the plans up to date with what changed since the last movement tick.
void take_in_changes(World& w, FlightPlans& fp)
{
    RulesCache& c = *w.cache;
    if (!c.changed_routes.empty()) {
        // A route's record decides where the aircraft on it fly, not whether they do.
        fp.moving.for_each([&](int slot) {
            const int route = w.plane[slot].route;
            if (route >= 1 && route <= kRouteSlots && c.changed_routes.has(route - 1)) c.changed_aircraft.add(slot);
        });
        c.changed_routes.clear();
    }
    if (c.changed_aircraft.empty()) return;
    c.changed_aircraft.for_each([&](int slot) {
        FlightPlan& f = fp.plan[slot];
        // A record whose position the change left alone may still lag behind its aircraft.
        const plane_struc& p = w.plane[slot];
        if (f.kind == FlightPlan::kPlanned && p.xpos == f.base_x && p.ypos == f.base_y)
            rebase(w, fp, f, slot, fp.tick, fp.phase);
        plan_leg(w, fp, slot, fp.tick, fp.phase);
    });
    c.changed_aircraft.clear();
}

}  // namespace

uint64_t moves_within(int speed, int phase, int period, uint64_t n)
{
    if (speed < 0) return 0;
    if (period <= 1 || speed >= period - 1) return n;
    const int p = start_phase(phase, period);
    const uint64_t rest_of_period = static_cast<uint64_t>(period - 1 - p);
    const uint64_t early = speed > p ? static_cast<uint64_t>(speed - p) : 0;  // moves before the next phase 0
    if (n <= rest_of_period) return n < early ? n : early;
    const uint64_t later = n - rest_of_period;
    const uint64_t per_period = static_cast<uint64_t>(speed) + 1;
    const uint64_t tail = later % static_cast<uint64_t>(period);
    return early + later / static_cast<uint64_t>(period) * per_period + (tail < per_period ? tail : per_period);
}

uint64_t tick_of_move(int speed, int phase, int period, uint64_t n)
{
    if (speed < 0) return kNoMove;
    if (period <= 1 || speed >= period - 1) return n;
    const int p = start_phase(phase, period);
    const uint64_t rest_of_period = static_cast<uint64_t>(period - 1 - p);
    const uint64_t early = speed > p ? static_cast<uint64_t>(speed - p) : 0;
    if (n <= early) return n;
    const uint64_t later = n - early;
    const uint64_t per_period = static_cast<uint64_t>(speed) + 1;
    const uint64_t periods = (later - 1) / per_period;
    return rest_of_period + periods * static_cast<uint64_t>(period) + (later - periods * per_period);
}

namespace {

// Writes where the planned aircraft in `slot` is into its record, unless the
// record was written since the aircraft was planned: what was written holds.
void catch_up_slot(World& w, FlightPlans& fp, int slot)
{
    FlightPlan& f = fp.plan[slot];
    if (f.kind != FlightPlan::kPlanned || w.cache->changed_aircraft.has(slot)) return;
    if (fp.in_tick < 0 || slot < fp.in_tick) rebase(w, fp, f, slot, fp.tick, fp.phase);
    // The aircraft after the one being stepped have not made this tick's move yet.
    else if (slot > fp.in_tick) rebase(w, fp, f, slot, fp.tick - 1, fp.phase_before);
}

}  // namespace

void catch_up_flights(World& w)
{
    if (w.cache == nullptr) return;
    FlightPlans& fp = w.cache->flights;
    if (!fp.built || !fp.lagging) return;
    fp.moving.for_each([&](int slot) { catch_up_slot(w, fp, slot); });
    fp.lagging = fp.in_tick >= 0;
}

void catch_up_flight(World& w, int slot)
{
    if (w.cache == nullptr || slot < 0 || slot >= kPlaneSlots) return;
    FlightPlans& fp = w.cache->flights;
    if (fp.built && fp.lagging) catch_up_slot(w, fp, slot);
}

void fly_planned_legs(World& w, uint16_t phase_before)
{
    RulesCache& c = *w.cache;
    FlightPlans& fp = c.flights;
    const uint16_t phase = w.speed_tick;

    // The plans as of the last movement tick: planned afresh when there are
    // none, when the cadence changed (a faster aircraft counted at the month
    // end) or the phase was set from outside; otherwise with the changes.
    if (fp.built && (fp.period != w.max_speed_tick || fp.phase != phase_before)) {
        catch_up_flights(w);
        fp.built = false;
    }
    if (!fp.built) {
        fp.phase = phase_before;
        plan_all(w, fp, kPlaneSlots);
    } else {
        take_in_changes(w, fp);
    }
    const uint32_t tick = ++fp.tick;
    fp.phase_before = phase_before;
    fp.phase = phase;
    fp.lagging = true;

    // The aircraft with something to do this tick, in slot order: those whose
    // stretch ends and those stepped pixel by pixel.
    SlotSet<kPlaneSlots> due;
    const auto collect = [&] {
        const SlotSet<kPlaneSlots>& bucket = fp.wheel[tick % FlightPlans::kWheel];
        for (std::size_t i = 0; i < due.bits.size(); ++i) due.bits[i] = fp.stepped.bits[i] | bucket.bits[i];
    };
    collect();
    int last_stepped = -1;  // the last aircraft whose move was stepped
    int last_rules = -1;    // the last aircraft whose arrival or range failure ran
    for (int word = 0; word < static_cast<int>(due.bits.size()); ++word) {
        for (uint64_t left = due.bits[word]; left != 0;) {
            const int slot = word * 64 + __builtin_ctzll(left);
            left &= left - 1;
            const FlightPlan& f = fp.plan[slot];
            if (f.kind == FlightPlan::kStepped ? f.speed < phase : f.arrival != tick) continue;
            fp.in_tick = static_cast<int16_t>(slot);
            const Leg leg = last_move(w, f, slot);
            last_stepped = slot;
            if (leg == Leg::kFlying) {
                plan_leg(w, fp, slot, tick, phase);
                continue;
            }
            w.count = static_cast<int16_t>(slot);
            last_rules = slot;
            const bool changed_any = leg == Leg::kArrived ? arrive(w, slot) : out_of_range(w, slot);
            if (!changed_any) {
                // What the arrival changed in its own aircraft is in the new plan; a
                // change it noted makes the next tick plan the leg once more, alike.
                plan_leg(w, fp, slot, tick, phase);
                continue;
            }
            // The bank, a notice or a route given up may have changed any aircraft:
            // those due are collected afresh, and the loop goes on after this one.
            plan_all(w, fp, slot);
            collect();
            left = due.bits[word] & ~((uint64_t{2} << (slot & 63)) - 1);
        }
    }
    fp.in_tick = -1;
    measure_last_mover(w, fp, last_stepped, phase);
    // `count` names the last slot, unless the rules run for it changed it.
    if (last_rules != kPlaneSlots - 1) w.count = kPlaneSlots - 1;
    if (kCheckCaches) check_plans(w, fp, tick, phase);
}

}  // namespace vx
