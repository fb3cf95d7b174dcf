#pragma once
// The fleet rules: buying an aircraft, its resale value and sale, the cabin
// refit and its charge, the maintenance level. The player's desk and the
// computer airlines both buy and value aircraft through these.
#include <cstdint>

#include "world/world.h"

namespace vx {

constexpr int kRefitStep = 10;  // points moved between the classes by one key

// The lowest free aircraft slot, or -1 when all 400 are in use.
int first_free_plane_slot(const World& w);

// Fills slot `slot` with a new aircraft of type `t` for `airline` at the home
// base with the seat plan given, and pays for it (bank and the purchases
// ledger). The fields a purchase does not set keep what the slot held.
void place_new_plane(World& w, int airline, int slot, int t, int first, int econ, int cargo);

enum class Purchase { bought, too_dear, fleet_full };

// The player's purchase of type `t`: refused when the price is above `bank`
// (read before the dialog's wait), "Fleet size too big." when no slot is free;
// otherwise the aircraft is placed with 10/60/30 and becomes plane_in_view.
Purchase buy_plane_type(World& w, int airline, int t, int32_t bank);

// What an aircraft fetches: its price less 4 % for each calendar year owned,
// the year of purchase counting as one; never below 0.
int32_t sales_value(const World& w, const plane_struc& p);

// Pays the airline for the aircraft in slot `slot` and frees the slot.
void sell_plane_slot(World& w, int airline, int slot);

int owned_planes(const World& w, int airline);

// Whether the airline may sell plane_in_view: it keeps at least one aircraft,
// and the aircraft in view is its own.
bool plane_in_view_for_sale(const World& w, int airline);

// Sells plane_in_view and moves plane_in_view (and the airline's planeinview)
// on to its next aircraft. The caller checked plane_in_view_for_sale.
void sell_plane_in_view(World& w, int airline);

// One key of the refit ('i', 'd', 'm', 'l', 'a', 's'): moves 10 points between
// the classes; returns false when the key does nothing.
bool refit_key(plane_struc& p, char key);

// What a refit from the main screen charges for each class changed: (year - 1945) x 1000.
int32_t refit_charge(const World& w);

// The charge for a refit made from the main screen, given the seat plan before
// it: each class that changed sends the aircraft into service and costs
// (year - 1945) x 1000, paid only while bank is above it.
void charge_refit(World& w, int airline, int slot, int first, int econ, int cargo);

// One key of the maintenance dialog; returns false when it closes the dialog.
bool maintenance_key(World& w, int airline, char key);

// The maintenance rating: "Low", "Medium" or "High".
const char* maintenance_rating(int level);

}  // namespace vx
