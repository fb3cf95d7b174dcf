#include "core/journey.h"

#include <cstdint>

#include "core/cargo.h"
#include "core/flight.h"
#include "world/site_index.h"

namespace vx {

namespace {

constexpr int kSpeedThresholds[] = {200, 300, 400, 500, 600, 1000};
constexpr int kSpeedPoints = 5;
constexpr int kOldTypeYears = 10;  // a type this old or older loses a point a year beyond 9
constexpr int kFareOrderPenalty = 35;
// The fares against the running cost, checked from the dearest multiple down;
// at eight times the cost or more nobody flies.
struct PriceStep {
    int multiple;
    int points;
};
constexpr PriceStep kPriceSteps[] = {{7, -77}, {6, -57}, {5, -37}, {4, 3}, {3, 11}, {2, 18}, {1, 29}};
constexpr int kPriceEmpty = 8;
constexpr int kPriceCheap = 43;
constexpr int kFirstClassBonus = 7;
constexpr int kLargeAircraftSeats = 21;
constexpr int kLargeAircraftDivisor = 380;
constexpr int kWellAdvertised = 5;
constexpr int kPickUpLoad = 25;

void add_to(int32_t& v, i64 d) { v = wrap32(v + d); }

// An aircraft record naming no known type prices as a type with no seats.
const planetable_struc& plane_type(const World& w, const plane_struc& p)
{
    static const planetable_struc none{};
    return p.type >= 0 && p.type < kPlaneTypes ? w.planetable[p.type] : none;
}

void store_site_value(World& w, int16_t found, int16_t rights)
{
    if (found < kSites) w.site_rights = rights;
    w.site_found = found;
}

bool is_airline(int owner) { return owner >= 1 && owner <= kAirlines; }

// What the terms of the leg to (xpos, ypos) are worked out from, the sites
// at its ends being `from_site` and `to_site` (found once: site positions stay
// as they are until the records are replaced, which forgets every leg).
LegSources sources_of_leg(const World& w, int slot, int xpos, int ypos, int from_site, int to_site)
{
    const plane_struc& p = w.plane[slot];
    LegSources k;
    k.aircraft_changes = w.cache->aircraft_changes[slot];
    k.route_changes = w.cache->route_changes[p.route - 1];
    k.route = p.route;
    k.from_x = p.xpos;
    k.from_y = p.ypos;
    k.to_x = static_cast<int16_t>(xpos);
    k.to_y = static_cast<int16_t>(ypos);
    k.route_users = static_cast<int16_t>(route_users(w, p.route));
    k.airline = airline_terms(w, airline_index(p.owner));
    k.from_rights = w.site[from_site].rights;
    k.to_rights = w.site[to_site].rights;
    k.from_rating = w.site[from_site].rating;
    k.to_rating = w.site[to_site].rating;
    return k;
}

// Whether the sources of a remembered leg are those of the leg to (xpos, ypos) now.
bool sources_hold(const World& w, const LegMemo& m, int slot, int xpos, int ypos)
{
    const LegSources& k = m.sources;
    const plane_struc& p = w.plane[slot];
    if (k.aircraft_changes != w.cache->aircraft_changes[slot] || k.route != p.route ||
        k.route_changes != w.cache->route_changes[p.route - 1] || k.from_x != p.xpos || k.from_y != p.ypos ||
        k.to_x != xpos || k.to_y != ypos || k.route_users != route_users(w, p.route))
        return false;
    if (!(k.airline == airline_terms(w, airline_index(p.owner)))) return false;
    const site_struc& from = w.site[m.terms.from_site];
    const site_struc& to = w.site[m.terms.to_site];
    return same_rights(k.from_rights, from.rights) && same_rights(k.to_rights, to.rights) &&
           k.from_rating == from.rating && k.to_rating == to.rating;
}

// The aircraft's record names an airline, a type and a route slot.
bool names_its_terms(const plane_struc& p)
{
    return is_airline(p.owner) && p.type >= 0 && p.type < kPlaneTypes && p.route >= 1 && p.route <= kRouteSlots;
}

// The terms of the leg, remembered per aircraft and departure stop where a
// cache is attached: equal sources give equal terms. A memo is made only for
// a record that names its terms, and the record is the same while its count
// of changes is. A leg from or to a position where no site lies is not
// remembered, since its competition term reads the rights count an earlier
// lookup left behind. Null when none can be.
const LegTerms* remembered_terms(World& w, int slot, int xpos, int ypos)
{
    if (w.cache == nullptr || w.old_dest_code >= kRouteStops) return nullptr;
    LegMemo& memo = w.cache->legs[slot][w.old_dest_code];
    if (memo.valid && sources_hold(w, memo, slot, xpos, ypos)) {
        if (kCheckCaches && !(assess_leg(w, slot, xpos, ypos) == memo.terms)) cache_disagrees("remembered leg");
        return &memo.terms;
    }
    memo.valid = false;
    if (!names_its_terms(w.plane[slot])) return nullptr;
    remember_leg(w, slot, xpos, ypos, assess_leg(w, slot, xpos, ypos));
    return &memo.terms;
}

}  // namespace

void remember_leg(World& w, int slot, int xpos, int ypos, const LegTerms& t)
{
    if (w.cache == nullptr || w.old_dest_code >= kRouteStops || !names_its_terms(w.plane[slot])) return;
    LegMemo& memo = w.cache->legs[slot][w.old_dest_code];
    memo.terms = t;
    memo.valid = t.from_site < kSites && t.to_site < kSites;
    if (memo.valid) memo.sources = sources_of_leg(w, slot, xpos, ypos, t.from_site, t.to_site);
}

namespace {

// What underpaid staff, little advertising and unreliable aircraft take off
// an airline's load factors (steps 18-20).
struct StaffTerms {
    int32_t wages = 0, advertising = 0, reliability = 0;

    bool operator==(const StaffTerms&) const = default;
};

StaffTerms staff_terms(const AirlineTerms& a)
{
    StaffTerms t;
    if (a.wages_level < a.wages_limit) t.wages = wrap32(-4 * (static_cast<i64>(a.wages_limit) - a.wages_level));
    if (a.ad_level < kWellAdvertised) t.advertising = wrap32(-(3 - static_cast<i64>(a.ad_level)));
    t.reliability = wrap32(-static_cast<i64>(a.reliabilty));
    return t;
}

// The terms of the load factor other than its random part.
struct LoadTerms {
    int32_t speed_bonus = 0, type_age = 0, city_sizes = 0, fare_order = 0, competition = 0, crowding = 0;
    bool nobody_flies = false;  // fares of eight times the cost or more
    int32_t price_points = 0;
    int32_t first_class_bonus = 0;
    StaffTerms staff;
};

// The terms of steps 2 and 9-20 in the order of the steps, as load_factor adds them to the draw.
void add_up_load_terms(const LoadTerms& load, LegTerms& t)
{
    int32_t full = 0;
    add_to(full, load.speed_bonus);  // 2 (8, the random part, is added by load_factor)
    add_to(full, load.type_age);     // 9
    add_to(full, load.city_sizes);   // 10
    add_to(full, load.fare_order);   // 11
    add_to(full, load.competition);  // 12
    add_to(full, load.crowding);     // 13
    t.load.draw_counts = !load.nobody_flies;  // 14
    if (load.nobody_flies)
        full = 0;
    else
        add_to(full, load.price_points);
    add_to(full, load.first_class_bonus);  // 15
    add_to(full, load.staff.wages);        // 18
    add_to(full, load.staff.advertising);  // 19
    add_to(full, load.staff.reliability);  // 20
    t.load.sum = full;
}

// The seats of each class the load factor `full` (0-100) fills, and the
// cargo seats it leaves empty. Seat counts come from 16-bit types and 8-bit
// seat plans, so every product stays within 32 bits.
struct FilledSeats {
    int32_t first = 0, econ = 0, cargo = 0;
    int32_t empty_cargo = 0;
};

FilledSeats filled_seats(const LegTerms& t, int32_t full)
{
    FilledSeats f;
    f.first = t.first_seats * full / 100;
    f.econ = t.econ_seats * full / 100;
    f.cargo = t.cargo_seats * full / 100;
    if (t.cargo_seats > 0) f.empty_cargo = t.cargo_seats - f.cargo;  // 22
    return f;
}

void leave_results(World& w, const LegTerms& t, int32_t full, int32_t empty_cargo)
{
    store_site_distance(w, SiteDistance{t.miles, t.direction, t.near});
    store_site_value(w, t.from_site, t.from_rights);
    store_site_value(w, t.to_site, t.to_rights);
    w.w_fullness = full;
    w.w_cost = t.cost;
    w.w_income = t.income;
    // 22-23. Cargo: the empty cargo seats, or what the site offers if that is less.
    w.w_cargo_income = 0;
    w.w_cargo_size = 0;
    if (t.cargo_seats > 0) {
        w.w_cargo_income =
            wrap32(static_cast<i64>(t.cargo_volume < empty_cargo ? t.cargo_volume : empty_cargo) * t.cargo_fare);
        w.w_cargo_size = t.cargo_volume;
    }
}

}  // namespace

void leave_leg_results(World& w, const LegTerms& t, int32_t full)
{
    leave_results(w, t, full, filled_seats(t, full).empty_cargo);
}

void value_leg(World& w, int slot, const LegTerms& t, int update)
{
    const int32_t full = load_factor(t.load, w.rng.mod(kLoadDraws));
    const FilledSeats filled = filled_seats(t, full);
    leave_results(w, t, full, filled.empty_cargo);

    // 24. The leg is the aircraft's: paid at its next arrival.
    if (update != 1) return;
    plane_struc& p = w.plane[slot];
    const int32_t fc = t.cargo_fare;
    p.act_first_class = wrap32(static_cast<i64>(t.first_fare) * filled.first);
    p.act_econ_class = wrap32(static_cast<i64>(t.econ_fare) * filled.econ);
    p.act_cargo_class = wrap32(static_cast<i64>(fc) * filled.cargo);
    p.flight_cost = t.cost;
    // Cargo waiting at the departure site fills the empty cargo space. The
    // count is looked at once, so a site can be left below zero.
    const int32_t empty = filled.empty_cargo;
    const int d1 = t.from_site;
    if (full > kPickUpLoad && empty > 0 && d1 < kSites && w.site[d1].cargo_units > 0) {
        site_struc& s = w.site[d1];
        s.cargo_units = wrap16(s.cargo_units - static_cast<i64>(empty));
        p.act_cargo_class = wrap32(p.act_cargo_class + static_cast<i64>(empty) * fc);
    }
}

bool same_leg_terms(const AirlineTerms& a, const AirlineTerms& b)
{
    return a.year == b.year && a.fuel_price == b.fuel_price && a.comfort == b.comfort &&
           staff_terms(a) == staff_terms(b);
}

SiteValue look_up_site_value(World& w, int xpos, int ypos)
{
    SiteValue v;
    const int i = find_site(w, xpos, ypos);
    if (i >= kSites) return v;
    const site_struc& s = w.site[i];
    int holders = 0;
    for (int a = 0; a < kAirlines; ++a) holders += s.rights[a] == 1;
    v.rights = static_cast<int16_t>(holders);
    v.found = static_cast<int16_t>(i);
    // Ratings other than Large and Medium count as Small.
    if (s.rating == kRatingLarge || s.rating == kRatingMedium) v.rating = s.rating;
    return v;
}

int get_site_value(World& w, int xpos, int ypos)
{
    const SiteValue v = look_up_site_value(w, xpos, ypos);
    store_site_value(w, v.found, v.rights);
    return v.rating;
}

LegTerms assess_leg(World& w, int slot, int xpos, int ypos)
{
    const plane_struc& p = w.plane[slot];
    const planetable_struc& type = plane_type(w, p);
    LegTerms t;
    LoadTerms load;

    // 2. Faster aircraft draw passengers.
    for (int threshold : kSpeedThresholds)
        if (p.speed >= threshold) load.speed_bonus += kSpeedPoints;

    // 3. How far the stop is.
    const SiteDistance d = measure_site_distance(w, xpos, ypos, p.xpos, p.ypos);
    t.miles = d.miles;
    t.direction = d.direction;
    t.near = d.near;

    // 4. Fuel for the distance, and each in-flight service adds its bit value in percent.
    const int comfort = is_airline(p.owner) ? w.comfort[airline_index(p.owner)] : 0;
    int32_t cost = wrap32(static_cast<i64>(d.miles / 10) * w.fuel_price);
    cost = wrap32(cost + static_cast<i64>(cost) * comfort / 100);

    // 5. The fares of the leg that leaves the stop just reached.
    int32_t f1 = 0, f2 = 0, fc = 0;
    if (p.route >= 1 && p.route <= kRouteSlots && w.old_dest_code < kRouteStops) {
        const route_struc& r = w.route[p.route - 1];
        f1 = r.price1[w.old_dest_code];
        f2 = r.price2[w.old_dest_code];
        fc = r.pricec[w.old_dest_code];
    }

    // 6. Seats by class; cargo takes the rounding remainder.
    const int32_t seats = type.passengers;
    const int32_t s1 = wrap32(static_cast<i64>(seats) * p.first_class / 100);
    const int32_t s2 = wrap32(static_cast<i64>(seats) * p.econ_class / 100);
    const int32_t sc = wrap32(static_cast<i64>(seats) - s1 - s2);

    // 7. The income of a full aircraft.
    int32_t income = wrap32(static_cast<i64>(s1) * f1 + static_cast<i64>(s2) * f2 + static_cast<i64>(sc) * fc);

    // (8. The random part is drawn by set_journey_value.)

    // 9. An old type puts passengers off.
    const int32_t age = w.year - type.startyear;
    if (age >= kOldTypeYears) load.type_age = -(age - (kOldTypeYears - 1));

    // 10. Large cities fill aircraft. A position where no site lies leaves the
    // rights count of the lookup before it.
    const SiteValue from = look_up_site_value(w, p.xpos, p.ypos);
    const int32_t rights_here = from.found < kSites ? from.rights : w.site_rights;
    const SiteValue to = look_up_site_value(w, xpos, ypos);
    const int32_t rights_there = to.found < kSites ? to.rights : rights_here;
    const int32_t competitors_here = rights_here - 1;
    const int32_t competitors_there = rights_there - 1;
    load.city_sizes = 55 - 5 * (from.rating + to.rating);
    t.from_site = from.found;
    t.to_site = to.found;
    t.from_rights = from.rights;
    t.to_rights = to.rights;

    // 11. Passengers shun a dearer class that costs less than a cheaper one.
    if (s1 > 0 && f1 < f2) load.fare_order -= kFareOrderPenalty;
    if (s1 > 0 && f1 < fc) load.fare_order -= kFareOrderPenalty;
    if (s2 > 0 && f2 < fc) load.fare_order -= kFareOrderPenalty;

    // 12. Other airlines at either end take passengers.
    load.competition = wrap32(-(static_cast<i64>(competitors_here) + competitors_there));

    // 13. Aircraft sharing the route share its passengers.
    load.crowding = wrap32(-2 * (static_cast<i64>(route_users(w, p.route)) - 1));

    // 14. The fares against the cost.
    if (static_cast<i64>(income) >= kPriceEmpty * static_cast<i64>(cost)) {
        load.nobody_flies = true;
    } else {
        load.price_points = kPriceCheap;
        for (const PriceStep& step : kPriceSteps) {
            if (static_cast<i64>(income) >= step.multiple * static_cast<i64>(cost)) {
                load.price_points = step.points;
                break;
            }
        }
    }

    // 15. First class sells only between two large cities.
    if (!(from.rating == kRatingLarge && to.rating == kRatingLarge)) {
        f1 = 0;
        income = wrap32(static_cast<i64>(s2) * f2 + static_cast<i64>(sc) * fc);
    } else if (s1 > 0) {
        load.first_class_bonus = kFirstClassBonus;
    }

    // 16. A hop short against the type's range costs double.
    if (type.range / 10 >= d.miles) cost = wrap32(static_cast<i64>(cost) * 2);
    // 17. Large aircraft cost more to run.
    if (seats > kLargeAircraftSeats) cost = wrap32(cost + static_cast<i64>(cost) * seats / kLargeAircraftDivisor);

    // 18-20. Underpaid staff, little advertising and unreliable aircraft put passengers off.
    if (is_airline(p.owner)) load.staff = staff_terms(airline_terms(w, airline_index(p.owner)));

    // 22. What the departure site offers as cargo jobs; no site counts as a small one.
    t.cargo_volume = cargo_volume(w, from.rating);
    add_up_load_terms(load, t);

    t.cost = cost;
    t.income = income;
    t.first_fare = f1;
    t.econ_fare = f2;
    t.cargo_fare = fc;
    t.first_seats = s1;
    t.econ_seats = s2;
    t.cargo_seats = sc;
    return t;
}

void set_journey_value(World& w, int slot, int xpos, int ypos, int update)
{
    // 1. Nothing yet.
    w.w_fullness = 0;
    w.w_cost = 0;
    w.w_income = 0;
    w.w_cargo_income = 0;
    // Steps 2-7 and 9-20 follow from the records alone, the random part of
    // step 8 apart: what assess_leg works out, or what it worked out before
    // from the same records.
    if (const LegTerms* t = remembered_terms(w, slot, xpos, ypos))
        value_leg(w, slot, *t, update);
    else
        value_leg(w, slot, assess_leg(w, slot, xpos, ypos), update);
}

}  // namespace vx
