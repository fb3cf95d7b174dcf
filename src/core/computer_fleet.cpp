// The computer airlines' fleet: selling old aircraft and buying new ones.
#include <cstdint>

#include "core/computer.h"
#include "core/computer_common.h"
#include "core/fleet.h"

namespace vx {

namespace {

constexpr int kSellingAge = 12;       // years
constexpr int kFirstSellableSlot = 4;  // slots 0-3 hold the starting aircraft
constexpr int32_t kCashToBuyPlane = 80000;
constexpr int32_t kDebtLimit = 1000000;
constexpr int kFleetLimit = 100;
constexpr int kNewestTypeAge = 15;  // years since release
constexpr int32_t kAffordableReserve = 50000;

void set_seat_plan(plane_struc& p, int first, int econ, int cargo)
{
    p.first_class = static_cast<int8_t>(first);
    p.econ_class = static_cast<int8_t>(econ);
    p.cargo_class = static_cast<int8_t>(cargo);
}

// The aircraft type an airline buys this round, or -1 when it buys none.
int choose_type(const World& w, int a, int planes, int sites)
{
    const i64 bank = w.bank[a];
    int best = 0;  // stays type 0 when no type considered costs as much
    int affordable = -1;
    for (int t = 0; t < kPlaneTypes; ++t) {
        const planetable_struc& type = w.planetable[t];
        if (type.startyear > w.year || type.startyear + kNewestTypeAge < w.year) continue;
        if (type.price >= w.planetable[best].price) best = t;
        if (bank > static_cast<i64>(type.price) + kAffordableReserve) affordable = t;
    }
    if (affordable < 0) return -1;
    if (bank >= w.planetable[best].price) return best;
    // Short of the best type, a cheaper one only when there are sites to spare.
    return sites > planes ? affordable : -1;
}

// The purchase rule every airline buys by, then the computer's own seat plan.
void buy_plane(World& w, int airline, int slot, int t)
{
    place_new_plane(w, airline, slot, t, 0, 90, 10);
    plane_struc& p = w.plane[slot];
    if (w.rng.mod(8) > 3 && t != 0) set_seat_plan(p, 10, 80, 10);
    if (t == 0) {
        if (w.rng.mod(8) > 5)
            set_seat_plan(p, 0, 50, 50);
        else
            set_seat_plan(p, 0, 90, 10);
    }
}

}  // namespace

void computer_sellplane(World& w)
{
    for (int airline = 1; airline <= kAirlines; ++airline) {
        if (!is_computer(w, airline)) continue;
        for (int slot = kFirstSellableSlot; slot < kPlaneSlots; ++slot) {
            const plane_struc& p = w.plane[slot];
            if (p.owner != airline || p.year_made > w.year - kSellingAge) continue;
            sell_plane_slot(w, airline, slot);
        }
    }
}

void computer_buyplane(World& w)
{
    for (int airline = 1; airline <= kAirlines; ++airline) {
        if (!is_computer(w, airline)) continue;
        const int a = airline_index(airline);
        int planes = 0;
        for (const plane_struc& p : w.plane) planes += p.owner == airline;
        if (w.bank[a] < kCashToBuyPlane || w.debt[a] > kDebtLimit || planes >= kFleetLimit) continue;
        int sites = 0;
        for (const site_struc& s : w.site) sites += s.rights[a] == 1;

        const int t = choose_type(w, a, planes, sites);
        if (t < 0) continue;
        const int slot = first_free_plane_slot(w);
        if (slot < 0) continue;
        buy_plane(w, airline, slot, t);
    }
}

}  // namespace vx
