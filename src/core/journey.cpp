#include "core/journey.h"

#include "core/cargo.h"
#include "core/flight.h"
#include "core/route_users.h"
#include "world/site_index.h"

namespace vx {

namespace {

// Load-factor points for the fares against the running cost, checked from the
// dearest multiple down; at eight times the cost or more nobody flies.
struct PriceStep {
    int multiple;
    int points;
};
constexpr PriceStep kPriceSteps[] = {{7, -77}, {6, -57}, {5, -37}, {4, 3}, {3, 11}, {2, 18}, {1, 29}};
constexpr int kPriceEmpty = 8;
constexpr int kPriceCheap = 43;

constexpr int kSpeedThresholds[] = {200, 300, 400, 500, 600, 1000};
constexpr int kSpeedPoints = 5;
constexpr int kFareOrderPenalty = 35;
constexpr int kFirstClassBonus = 7;
constexpr int kLargeAircraftSeats = 21;
constexpr int kPickUpLoad = 25;

void add_to(int32_t& v, i64 d) { v = wrap32(v + d); }

// The departure stop's fares of the aircraft's route; none when the aircraft
// names no route slot or the stop index is out of range.
struct Fares {
    int32_t first = 0, econ = 0, cargo = 0;
};

Fares leg_fares(const World& w, const plane_struc& p)
{
    Fares f;
    if (p.route < 1 || p.route > kRouteSlots || w.old_dest_code >= kRouteStops) return f;
    const route_struc& r = w.route[p.route - 1];
    f.first = r.price1[w.old_dest_code];
    f.econ = r.price2[w.old_dest_code];
    f.cargo = r.pricec[w.old_dest_code];
    return f;
}

// An aircraft record naming no known type prices as a type with no seats.
const planetable_struc& plane_type(const World& w, const plane_struc& p)
{
    static const planetable_struc none{};
    return p.type >= 0 && p.type < kPlaneTypes ? w.planetable[p.type] : none;
}

void store_site_value(World& w, const SiteValue& v)
{
    if (v.found < kSites) w.site_rights = v.rights;
    w.site_found = v.found;
}

}  // namespace

int get_site_value(World& w, int xpos, int ypos)
{
    const SiteValue v = look_up_site_value(w, xpos, ypos);
    store_site_value(w, v);
    return v.rating;
}

AircraftTerms aircraft_terms(World& w, int slot)
{
    const plane_struc& p = w.plane[slot];
    const planetable_struc& type = plane_type(w, p);
    AircraftTerms t;

    t.seats = type.passengers;
    t.first = wrap32(static_cast<i64>(t.seats) * p.first_class / 100);
    t.econ = wrap32(static_cast<i64>(t.seats) * p.econ_class / 100);
    t.cargo = wrap32(static_cast<i64>(t.seats) - t.first - t.econ);  // cargo takes the rounding remainder
    t.range = type.range;

    i64 before = 0;
    for (int threshold : kSpeedThresholds) before += p.speed >= threshold ? kSpeedPoints : 0;
    const int32_t age = w.year - type.startyear;
    if (age >= 10) before -= static_cast<i64>(age) - 9;
    // Every aircraft sharing the route, this one included, costs two points beyond the first.
    before -= 2 * (static_cast<i64>(route_users(w, p.route)) - 1);
    t.before_price_points = wrap32(before);

    // The owning airline's part. An aircraft record without a valid owner gets
    // neutral values: no surcharge, no penalty, no bonus.
    if (p.owner < 1 || p.owner > kAirlines) return t;
    const int a = airline_index(p.owner);
    t.comfort = w.comfort[a];
    i64 after = 0;
    if (w.wages_level[a] < w.wages_limit[a]) after -= 4 * (static_cast<i64>(w.wages_limit[a]) - w.wages_level[a]);
    if (w.ad_level[a] < 5) after -= 3 - static_cast<i64>(w.ad_level[a]);
    after -= w.reliabilty[a];
    t.after_price_points = wrap32(after);
    return t;
}

void set_journey_value(World& w, int slot, int xpos, int ypos, int update)
{
    const plane_struc& p = w.plane[slot];
    const AircraftTerms terms = aircraft_terms(w, slot);
    price_leg(w, slot, terms, look_up_site_value(w, p.xpos, p.ypos), xpos, ypos, update);
}

LegQuote quote_leg(World& w, int slot, const AircraftTerms& terms, const SiteValue& from, int xpos, int ypos)
{
    const plane_struc& p = w.plane[slot];
    LegQuote q;
    // The load factor is summed with the 32-bit wrap of every addition, so
    // its terms may be added in any order, the aircraft's as one sum.
    int32_t fixed = 0;

    // Speed (and, below, the other terms of the aircraft) come first.
    add_to(fixed, terms.before_price_points);

    q.distance = measure_site_distance(w, xpos, ypos, p.xpos, p.ypos);
    const int32_t d = q.distance.miles;

    int32_t cost = wrap32(static_cast<i64>(d / 10) * w.fuel_price);
    // Each in-flight service adds its bit value in percent to the running cost.
    cost = wrap32(cost + static_cast<i64>(cost) * terms.comfort / 100);

    const Fares fare = leg_fares(w, p);
    int32_t f1 = fare.first;
    const int32_t f2 = fare.econ;
    const int32_t fc = fare.cargo;

    const int32_t s1 = terms.first;
    const int32_t s2 = terms.econ;
    const int32_t sc = terms.cargo;
    int32_t income = wrap32(static_cast<i64>(s1) * f1 + static_cast<i64>(s2) * f2 + static_cast<i64>(sc) * fc);

    // (The random part comes here: see finish_leg.)

    // City sizes: the departure site was looked up by the caller, the stop is
    // looked up last. A position where no site lies leaves the rights count of
    // the site looked up before it.
    q.from = from;
    q.to = look_up_site_value(w, xpos, ypos);
    const int r1 = from.rating;
    const int r2 = q.to.rating;
    const int32_t rights_before = from.found < kSites ? from.rights : w.site_rights;
    const int32_t h1 = rights_before - 1;
    const int32_t h2 = (q.to.found < kSites ? q.to.rights : rights_before) - 1;
    add_to(fixed, 55 - 5 * (r1 + r2));

    if (s1 > 0 && f1 < f2) add_to(fixed, -kFareOrderPenalty);
    if (s1 > 0 && f1 < fc) add_to(fixed, -kFareOrderPenalty);
    if (s2 > 0 && f2 < fc) add_to(fixed, -kFareOrderPenalty);

    add_to(fixed, -(static_cast<i64>(h1) + h2));
    q.fixed_points = fixed;

    if (static_cast<i64>(income) >= kPriceEmpty * static_cast<i64>(cost)) {
        q.nobody_flies = true;
    } else {
        q.price_points = kPriceCheap;
        for (const PriceStep& step : kPriceSteps) {
            if (static_cast<i64>(income) >= step.multiple * static_cast<i64>(cost)) {
                q.price_points = step.points;
                break;
            }
        }
    }

    int32_t late = 0;
    // First class sells only between two large cities.
    if (!(r1 == kRatingLarge && r2 == kRatingLarge)) {
        f1 = 0;
        income = wrap32(static_cast<i64>(s2) * f2 + static_cast<i64>(sc) * fc);
    } else if (s1 > 0) {
        add_to(late, kFirstClassBonus);
    }

    // A hop short against the type's range costs double.
    if (terms.range / 10 >= d) cost = wrap32(static_cast<i64>(cost) * 2);
    if (terms.seats > kLargeAircraftSeats) cost = wrap32(cost + static_cast<i64>(cost) * terms.seats / 380);

    // Wages, advertising and reliability.
    add_to(late, terms.after_price_points);
    q.late_points = late;

    q.income = income;
    q.cost = cost;
    q.first = s1;
    q.econ = s2;
    q.cargo = sc;
    q.fare_first = f1;
    q.fare_econ = f2;
    q.fare_cargo = fc;
    // What the departure site can offer as cargo jobs; a position that is no
    // site counts as a small one.
    q.cargo_volume = cargo_volume(w, r1);
    return q;
}

int32_t draw_load_factor(World& w, const LegQuote& q)
{
    int32_t full = q.fixed_points;
    add_to(full, w.rng.mod(10));
    // At fares of eight times the cost nobody flies, whatever came before.
    if (q.nobody_flies) full = 0;
    else add_to(full, q.price_points);
    add_to(full, q.late_points);
    if (full < 0) full = 0;
    if (full > 100) full = 100;
    return full;
}

int32_t finish_leg(World& w, int slot, const LegQuote& q, int update)
{
    plane_struc& p = w.plane[slot];
    store_site_distance(w, q.distance);
    store_site_value(w, q.from);
    store_site_value(w, q.to);
    const int32_t full = draw_load_factor(w, q);

    const int32_t sc = q.cargo;
    const int32_t fc = q.fare_cargo;
    w.w_fullness = full;
    w.w_cost = q.cost;
    w.w_income = q.income;
    if (sc > 0) {
        const int32_t empty = wrap32(sc - static_cast<i64>(sc) * full / 100);
        w.w_cargo_income = wrap32(static_cast<i64>(q.cargo_volume < empty ? q.cargo_volume : empty) * fc);
        w.w_cargo_size = q.cargo_volume;
    } else {
        w.w_cargo_income = 0;
        w.w_cargo_size = 0;
    }

    if (update != 1) return full;
    if (full > 0) {
        p.act_first_class = wrap32(q.fare_first * (static_cast<i64>(q.first) * full / 100));
        p.act_econ_class = wrap32(q.fare_econ * (static_cast<i64>(q.econ) * full / 100));
        p.act_cargo_class = wrap32(fc * (static_cast<i64>(sc) * full / 100));
    } else {
        p.act_first_class = 0;
        p.act_econ_class = 0;
        p.act_cargo_class = 0;
    }
    p.flight_cost = q.cost;

    // Cargo jobs waiting at the departure site fill the empty cargo space. The
    // count is looked at once, so a site can be left below zero.
    const int32_t empty = wrap32(sc - static_cast<i64>(sc) * full / 100);
    const int d1 = q.from.found;
    if (full > kPickUpLoad && empty > 0 && d1 < kSites && w.site[d1].cargo_units > 0) {
        site_struc& s = w.site[d1];
        s.cargo_units = wrap16(s.cargo_units - static_cast<i64>(empty));
        p.act_cargo_class = wrap32(p.act_cargo_class + static_cast<i64>(empty) * fc);
    }
    return full;
}

SiteValue price_leg(World& w, int slot, const AircraftTerms& terms, const SiteValue& from, int xpos, int ypos,
                    int update)
{
    const LegQuote q = quote_leg(w, slot, terms, from, xpos, ypos);
    finish_leg(w, slot, q, update);
    return q.to;
}

}  // namespace vx
