/*
 * Keeps the airlines' aircraft in the fixed slot table `w.plane`, where an owner of 0 marks a slot
 * as free. A purchase checks the price, finds a free slot, fills it and pays; a sale values the
 * aircraft, credits the airline and clears the owner. Money moves through the bank and a matching
 * ledger entry together. A refit is split in two: `refit_key` shifts the seat plan, and
 * `charge_refit` later compares the result with the plan the caller kept from before.
 */
#include "core/fleet.h"
#include "core/flight.h"

#include "finance/accounts.h"
#include "world/money.h"
#include "world/rules_cache.h"

namespace vx {

namespace {

constexpr int kDepreciationYears = 25;  // an aircraft loses 1/25 of its price a year
constexpr int kRefitYearZero = 1945;
constexpr int32_t kRefitChargePerYear = 1000;
constexpr int kNewFirst = 10, kNewEcon = 60, kNewCargo = 30;
constexpr int kLevelMin = 1, kLevelMax = 100;
constexpr int kLevelHigh = 90, kLevelMedium = 55, kLevelLow = 20;
constexpr int kRatingBand = 33;

bool owned_by(const World& w, int slot, int airline)
{
    // The bounds test comes first, so a slot number outside the table yields false instead of a
    // read past it.
    return slot >= 0 && slot < kPlaneSlots && w.plane[slot].owner == airline;
}

}  // namespace

int first_free_plane_slot(const World& w)
{
    for (int slot = 0; slot < kPlaneSlots; ++slot)
        if (w.plane[slot].owner == 0) return slot;
    return -1;
}

// Checks neither funds nor whether the slot is free; the caller must have done both.
void place_new_plane(World& w, int airline, int slot, int t, int first, int econ, int cargo)
{
    const planetable_struc& type = w.planetable[t];
    plane_struc& p = w.plane[slot];
    p.owner = static_cast<int8_t>(airline);
    p.xpos = w.miami_x;
    p.ypos = w.miami_y;
    p.speed = type.act_speed;
    p.worth = type.price;
    p.year_made = w.year;
    p.type = static_cast<int8_t>(t);
    p.place = kPlaceIdle;
    p.route = 0;
    p.dest_code = 0;
    p.first_class = static_cast<int8_t>(first);
    p.econ_class = static_cast<int8_t>(econ);
    p.cargo_class = static_cast<int8_t>(cargo);
    note_aircraft_changed(w, slot);
    const int a = airline_index(airline);
    sub_money(w.bank[a], type.price);
    add_money(w.cur.exp_planebuys[a], type.price);
}

Purchase buy_plane_type(World& w, int airline, int t, int32_t bank)
{
    // A price equal to `bank` is accepted. This test precedes the slot search, so the full-fleet
    // message appears only for an aircraft the airline could afford.
    if (t < 0 || t >= kPlaneTypes || w.planetable[t].price > bank) return Purchase::too_dear;
    const int slot = first_free_plane_slot(w);
    if (slot < 0) {
        message_bank(w, kMsgFleetTooBig);
        return Purchase::fleet_full;
    }
    place_new_plane(w, airline, slot, t, kNewFirst, kNewEcon, kNewCargo);
    w.plane_in_view = static_cast<int16_t>(slot);
    return Purchase::bought;
}

int32_t sales_value(const World& w, const plane_struc& p)
{
    // The yearly loss is rounded down before it is multiplied: a worth of 1000000 loses 40000 a
    // year, so one made in 1960 and sold in 1962 counts three years and fetches 880000.
    const i64 value = static_cast<i64>(p.worth) -
                      (static_cast<i64>(w.year) + 1 - p.year_made) * (p.worth / kDepreciationYears);
    return value < 0 ? 0 : wrap32(value);
}

void sell_plane_slot(World& w, int airline, int slot)
{
    catch_up_flight(w, slot);  // the freed slot keeps where the aircraft was sold
    plane_struc& p = w.plane[slot];
    // Valued before the slot is freed.
    const int32_t value = sales_value(w, p);
    const int a = airline_index(airline);
    add_money(w.bank[a], value);
    add_money(w.cur.inc_planesales[a], value);
    p.owner = 0;  // the other fields stay in the freed slot
    note_aircraft_changed(w, slot);
}

int owned_planes(const World& w, int airline)
{
    int n = 0;
    for (const plane_struc& p : w.plane) n += p.owner == airline;
    return n;
}

bool plane_in_view_for_sale(const World& w, int airline)
{
    return owned_planes(w, airline) >= 2 && owned_by(w, w.plane_in_view, airline);
}

void sell_plane_in_view(World& w, int airline)
{
    sell_plane_slot(w, airline, w.plane_in_view);
    // the next aircraft of the airline after the one sold; it owns at least one more
    int slot = w.plane_in_view;
    // The sold slot already has owner 0, so the search cannot stop on it; it wraps from the last
    // slot to 0.
    for (int k = 0; k < kPlaneSlots; ++k) {
        slot = slot + 1 >= kPlaneSlots ? 0 : slot + 1;
        if (w.plane[slot].owner == airline) break;
    }
    w.plane_in_view = static_cast<int16_t>(slot);
    w.planeinview[airline_index(airline)] = static_cast<int16_t>(slot);
}

// Every move keeps the sum of the three classes. From 10/60/30, 'i' gives 20/50/30; from 60/40/0,
// 'm' finds no cargo to take and draws on first class, giving 50/50/0.
bool refit_key(plane_struc& p, char key)
{
    int first = p.first_class, econ = p.econ_class, cargo = p.cargo_class;
    // Each gain is taken from the next class that can spare it.
    auto take = [](int& gain, int& from, int& or_from) {
        gain += kRefitStep;
        if (from >= kRefitStep)
            from -= kRefitStep;
        else
            or_from -= kRefitStep;
    };
    switch (key) {
    case 'i':
        if (first >= 100) return false;
        take(first, econ, cargo);
        break;
    case 'd':
        if (first <= 0) return false;
        first -= kRefitStep;
        econ += kRefitStep;
        break;
    case 'm':
        if (econ >= 100) return false;
        take(econ, cargo, first);
        break;
    case 'l':
        if (econ <= 0) return false;
        econ -= kRefitStep;
        cargo += kRefitStep;
        break;
    case 'a':
        if (cargo >= 100) return false;
        take(cargo, first, econ);
        break;
    case 's':
        if (cargo <= 0) return false;
        cargo -= kRefitStep;
        first += kRefitStep;
        break;
    default: return false;
    }
    p.first_class = static_cast<int8_t>(first);
    p.econ_class = static_cast<int8_t>(econ);
    p.cargo_class = static_cast<int8_t>(cargo);
    return true;
}

int32_t refit_charge(const World& w)
{
    return wrap32((static_cast<i64>(w.year) - kRefitYearZero) * kRefitChargePerYear);
}

void charge_refit(World& w, int airline, int slot, int first, int econ, int cargo)
{
    plane_struc& p = w.plane[slot];
    const int a = airline_index(airline);
    const int32_t charge = refit_charge(w);
    // Bank is tested anew for each changed class. Going from 10/60/30 to 20/50/30 in 1960 makes
    // two charges of 15000; with 20000 in the bank only the first is paid, yet the aircraft still
    // goes into service.
    for (bool changed : {p.first_class != first, p.econ_class != econ, p.cargo_class != cargo}) {
        if (!changed) continue;
        p.place = kPlaceInService;  // refitted: it does not fly until the month end
        note_aircraft_changed(w, slot);
        if (w.bank[a] > charge) {
            sub_money(w.bank[a], charge);
            add_money(w.cur.exp_maintenance[a], charge);
        }
    }
}

bool maintenance_key(World& w, int airline, char key)
{
    // A reference, so each key changes the airline's stored level at once.
    int16_t& level = w.maintain[airline_index(airline)];
    switch (key) {
    case 'i':
        if (level < kLevelMax) ++level;
        // True even at the limit, so the dialog stays open.
        return true;
    case 'd':
        if (level > kLevelMin) --level;
        return true;
    case 'h': level = kLevelHigh; return true;
    case 'm': level = kLevelMedium; return true;
    case 'l': level = kLevelLow; return true;
    default: return false;
    }
}

const char* maintenance_rating(int level)
{
    // Whole division makes 0 to 32 Low, 33 to 65 Medium and 66 upward High; the presets 20, 55 and
    // 90 fall into one band each.
    const int band = level / kRatingBand;
    return band <= 0 ? "Low" : band == 1 ? "Medium" : "High";
}

}  // namespace vx
