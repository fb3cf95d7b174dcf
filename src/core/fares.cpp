/*
 * Fares are edited in place in the world's route records: by typed digits, by a percentage, or by
 * copying one fare to the set stops. Edits made by route slot are reported through
 * note_route_changed, while type_fare_digit works on a bare fare and leaves that to its caller.
 * Raising and lowering share the percentage in w_step. The route lookups only read the world and
 * return a slot or -1.
 */
#include "core/fares.h"

#include "core/routes.h"
#include "world/rules_cache.h"

namespace vx {

namespace {

// The typed number times ten plus the digit must stay within the highest fare.
constexpr int kTypedLimit = kHighestFare / 10;

bool valid_route_slot(int slot) { return slot >= 0 && slot < kRouteSlots; }

// Callers check the slot and the step first. Unset stops need no test here, as both change
// functions leave a fare of 0 alone.
template <typename Change>
void change_fares(World& w, int slot, int percent, Change change)
{
    for (int column = 0; column < 3; ++column)
        for (int16_t& fare : fare_column(w.route[slot], column)) fare = change(fare, percent);
    note_route_changed(w, slot);
}

}  // namespace

std::array<int16_t, kRouteStops>& fare_column(route_struc& r, int column)
{
    // Any column but 1 and 2 means first class, so type_route_fare checks the range before it
    // calls.
    if (column == 1) return r.price2;
    if (column == 2) return r.pricec;
    return r.price1;
}

const std::array<int16_t, kRouteStops>& fare_column(const route_struc& r, int column)
{
    if (column == 1) return r.price2;
    if (column == 2) return r.pricec;
    return r.price1;
}

bool type_fare_digit(int16_t& fare, uint16_t& price_entered, int digit)
{
    // Keeping the sum within 2000 bounds the new number at 20000, reached by 2000 and digit 0;
    // 1995 takes a 5 and becomes 19955, but refuses a 6.
    if (digit < 0 || digit > 9 || price_entered + digit > kTypedLimit) return false;
    price_entered = static_cast<uint16_t>(price_entered * 10 + digit);
    fare = static_cast<int16_t>(price_entered);
    return true;
}

bool type_route_fare(World& w, int slot, int column, int stop, uint16_t& price_entered, int digit)
{
    if (!valid_route_slot(slot) || column < 0 || column > 2 || stop < 0 || stop >= kRouteStops) return false;
    if (!type_fare_digit(fare_column(w.route[slot], column)[stop], price_entered, digit)) return false;
    note_route_changed(w, slot);
    return true;
}

int16_t raised_fare(int16_t fare, int percent)
{
    if (fare <= 0) return fare;
    // The division drops the remainder: at 10 percent a fare of 105 becomes 115, and a fare of 5
    // stays 5.
    const i64 raised = fare + static_cast<i64>(fare) * percent / 100;
    return static_cast<int16_t>(raised > kHighestFare ? kHighestFare : raised);
}

int16_t lowered_fare(int16_t fare, int percent)
{
    if (fare <= 0) return fare;
    // A step of 100 takes off the whole fare, so the floor of 1 applies; at 0 the fare could never
    // be raised again.
    const i64 lowered = fare - static_cast<i64>(fare) * percent / 100;
    return static_cast<int16_t>(lowered < kLowestRaisedFare ? kLowestRaisedFare : lowered);
}

void raise_route_fares(World& w, int slot)
{
    if (w.w_step < 1 || !valid_route_slot(slot)) return;
    change_fares(w, slot, w.w_step, raised_fare);
}

void lower_route_fares(World& w, int slot)
{
    if (w.w_step < 1 || !valid_route_slot(slot)) return;
    change_fares(w, slot, w.w_step, lowered_fare);
}

void raise_airline_fares(World& w, int airline)
{
    if (w.w_step < 1) return;
    for (int slot = 0; slot < kRouteSlots; ++slot)
        if (w.route[slot].owner == airline) change_fares(w, slot, w.w_step, raised_fare);
}

void lower_airline_fares(World& w, int airline)
{
    if (w.w_step < 1) return;
    for (int slot = 0; slot < kRouteSlots; ++slot)
        if (w.route[slot].owner == airline) change_fares(w, slot, w.w_step, lowered_fare);
}

void step_fare_step(World& w, int direction)
{
    // A step from outside the range (a loaded game) comes round like the ends do.
    if (direction >= 0)
        w.w_step = static_cast<int16_t>(w.w_step >= kLargestFareStep || w.w_step < 1 ? 1 : w.w_step + 1);
    else
        w.w_step = static_cast<int16_t>(w.w_step <= 1 || w.w_step > kLargestFareStep ? kLargestFareStep : w.w_step - 1);
}

void replicate_fare(World& w, int slot, int16_t fare)
{
    if (!valid_route_slot(slot)) return;
    route_struc& r = w.route[slot];
    for (int k = 0; k < kRouteStops; ++k) {
        if (!stop_set(r, k)) continue;
        r.price1[k] = fare;
        r.price2[k] = fare;
        r.pricec[k] = fare;
    }
    note_route_changed(w, slot);
}

int first_route_of(const World& w, int airline)
{
    for (int slot = 0; slot < kRouteSlots; ++slot)
        if (w.route[slot].owner == airline) return slot;
    return -1;
}

int fare_route_of(const World& w, int airline, int plane_in_view)
{
    if (plane_in_view >= 0 && plane_in_view < kPlaneSlots) {
        // Aircraft number their route from 1, with 0 for none, so the slot is one less.
        const int slot = w.plane[plane_in_view].route - 1;
        if (owns_route(w, airline, slot)) return slot;
    }
    return first_route_of(w, airline);
}

int next_same_stops_route(const World& w, int slot, int after)
{
    if (!valid_route_slot(slot)) return -1;
    const route_struc& current = w.route[slot];
    for (int k = after < 0 ? 0 : after + 1; k < kRouteSlots; ++k) {
        const route_struc& r = w.route[k];
        // Stops are compared position by position, so the same sites in another order do not
        // match.
        if (r.owner != 0 && k != slot && r.stop == current.stop) return k;
    }
    return -1;
}

}  // namespace vx
