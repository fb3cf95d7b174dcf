// The fleet rules the player's desk and the computer airlines share.
#include <gtest/gtest.h>

#include <memory>

#include "core/circuit.h"
#include "core/fleet.h"
#include "core/journey.h"
#include "core/new_game.h"
#include "world/tables.h"
#include "world/world.h"

namespace vx {
namespace {

// Airline 1 is the human player and the other three are off. Airline numbers start at 1 and
// per-airline arrays at 0, so its money is bank[0].
std::unique_ptr<World> new_world()
{
    auto w = std::make_unique<World>();
    init_world(*w);
    w->player_type = {kHuman, 0, 0, 0};
    w->player = 1;
    return w;
}

TEST(SalesValue, FourPercentAYearCountingTheYearOfPurchase)
{
    auto w = new_world();
    plane_struc p;
    p.worth = 10012;  // worth / 25 = 400
    // Age 0 already loses one share of 400. At age 24 the 25 shares make 10000 and the 12 lost in
    // rounding remains; at 25 the result would be 10012 - 10400, below zero, and 0 is returned.
    const struct {
        int owned_years;  // year - year_made
        int32_t value;
    } cases[] = {{0, 10012 - 400}, {1, 10012 - 800}, {24, 10012 % 25}, {25, 0}, {40, 0}};
    for (const auto& c : cases) {
        w->year = 1980;
        p.year_made = static_cast<int16_t>(1980 - c.owned_years);
        EXPECT_EQ(sales_value(*w, p), c.value) << c.owned_years;
    }
}

TEST(Purchase, FillsTheFirstFreeSlotAndPaysExactlyThePrice)
{
    auto w = new_world();
    // Read before the purchase, since afterwards this slot is taken and the search would give
    // another one.
    const int slot = first_free_plane_slot(*w);
    ASSERT_GE(slot, 0);
    w->plane[slot].last_service = 9;  // left by an earlier owner: kept
    w->plane[slot].flight_cost = 77;
    const int32_t price = w->planetable[1].price;
    w->bank[0] = price;
    const int32_t ledger = w->cur.exp_planebuys[0];
    EXPECT_EQ(buy_plane_type(*w, 1, 1, w->bank[0]), Purchase::bought);
    const plane_struc& p = w->plane[slot];
    EXPECT_EQ(p.owner, 1);
    EXPECT_EQ(p.xpos, w->miami_x);
    EXPECT_EQ(p.ypos, w->miami_y);
    EXPECT_EQ(p.speed, w->planetable[1].act_speed);
    EXPECT_EQ(p.worth, price);
    EXPECT_EQ(p.year_made, w->year);
    EXPECT_EQ(p.type, 1);
    // A new aircraft starts at 10/60/30, which adds up to the 100 points refit_key shares out.
    EXPECT_EQ(p.first_class, 10);
    EXPECT_EQ(p.econ_class, 60);
    EXPECT_EQ(p.cargo_class, 30);
    EXPECT_EQ(p.last_service, 9);
    EXPECT_EQ(p.flight_cost, 77);
    EXPECT_EQ(w->bank[0], 0);
    EXPECT_EQ(w->cur.exp_planebuys[0], ledger + price);
    EXPECT_EQ(w->plane_in_view, slot);

    // a dollar short: nothing happens
    w->bank[0] = price - 1;
    EXPECT_EQ(buy_plane_type(*w, 1, 1, w->bank[0]), Purchase::too_dear);
    EXPECT_EQ(w->bank[0], price - 1);
    EXPECT_EQ(owned_planes(*w, 1), 2);
}

TEST(Sale, PaysTheResaleValueAndMovesTheViewToTheAirlinesNextAircraft)
{
    auto w = new_world();
    // airline 1 owns slots 0 and 399; selling 399 wraps the view to 0
    w->plane[399] = w->plane[0];
    // Bought this year, it loses one share of 10000 / 25 = 400 and sells for 9600.
    w->plane[399].worth = 10000;
    w->plane[399].year_made = w->year;
    w->plane_in_view = 399;
    const int32_t bank = w->bank[0];
    ASSERT_TRUE(plane_in_view_for_sale(*w, 1));
    sell_plane_in_view(*w, 1);
    EXPECT_EQ(w->bank[0], bank + 9600);
    EXPECT_EQ(w->cur.inc_planesales[0], 9600);
    EXPECT_EQ(w->plane[399].owner, 0);
    EXPECT_EQ(w->plane[399].worth, 10000);  // the freed slot keeps its fields
    EXPECT_EQ(w->plane_in_view, 0);
    // The view is kept twice, as the current one and per airline, and a sale has to update both.
    EXPECT_EQ(w->planeinview[0], 0);
    // one aircraft left: it cannot be sold
    EXPECT_FALSE(plane_in_view_for_sale(*w, 1));
    // another airline's aircraft in view is not for sale either
    w->plane[5] = w->plane[0];
    // Slot 5 gives airline 1 a second aircraft again, so the refusal below cannot come from the
    // one-aircraft rule.
    w->plane_in_view = 1;
    EXPECT_FALSE(plane_in_view_for_sale(*w, 1));
}

TEST(Refit, KeysMoveTenPointsAsTheTableSays)
{
    // Keys i and d raise and lower first class, m raises economy, l and a raise cargo and s lowers
    // it. i, m and a turn to a second class when the usual one is empty; l does not, so 50/0/50 is
    // refused.
    const struct {
        int first, econ, cargo;
        char key;
        bool changes;
        int want_first, want_econ, want_cargo;
    } cases[] = {
        {10, 60, 30, 'i', true, 20, 50, 30},
        {10, 0, 90, 'i', true, 20, 0, 80},   // economy empty: first class borrows from cargo
        {100, 0, 0, 'i', false, 100, 0, 0},
        {10, 60, 30, 'd', true, 0, 70, 30},
        {0, 60, 40, 'd', false, 0, 60, 40},
        {10, 60, 30, 'm', true, 10, 70, 20},
        {40, 60, 0, 'm', true, 30, 70, 0},   // no cargo to spare: economy borrows from first
        {0, 100, 0, 'm', false, 0, 100, 0},
        {10, 60, 30, 'l', true, 10, 50, 40},
        {50, 0, 50, 'l', false, 50, 0, 50},
        {10, 60, 30, 'a', true, 0, 60, 40},
        {0, 60, 40, 'a', true, 0, 50, 50},   // no first class: cargo borrows from economy
        {0, 0, 100, 'a', false, 0, 0, 100},
        {10, 60, 30, 's', true, 20, 60, 20},
        {10, 90, 0, 's', false, 10, 90, 0},
        {10, 60, 30, 'x', false, 10, 60, 30},
    };
    for (const auto& c : cases) {
        plane_struc p;
        p.first_class = static_cast<int8_t>(c.first);
        p.econ_class = static_cast<int8_t>(c.econ);
        p.cargo_class = static_cast<int8_t>(c.cargo);
        EXPECT_EQ(refit_key(p, c.key), c.changes) << c.key << " " << c.first << "/" << c.econ << "/" << c.cargo;
        EXPECT_EQ(p.first_class, c.want_first) << c.key;
        EXPECT_EQ(p.econ_class, c.want_econ) << c.key;
        EXPECT_EQ(p.cargo_class, c.want_cargo) << c.key;
        // Points only move between classes, so the sum holds for refused and unknown keys as well.
        EXPECT_EQ(p.first_class + p.econ_class + p.cargo_class, 100);
    }
}

TEST(RefitCharge, EachChangedClassCostsYearsSince1945TimesAThousandWhileTheBankExceedsIt)
{
    // In 1980 a changed class costs (1980 - 1945) x 1000 = 35,000. The second charge is tested
    // against what the first left: 100,000 - 35,000 = 65,000 still exceeds 35,000.
    const struct {
        int32_t bank;
        int32_t bank_after;
        int32_t charged;
    } cases[] = {
        {100000, 30000, 70000},  // both parts paid
        {50000, 15000, 35000},   // the second part is waived: 15,000 does not exceed 35,000
        {35000, 35000, 0},       // equal is not greater: both waived
    };
    for (const auto& c : cases) {
        auto w = new_world();
        w->year = 1980;
        plane_struc& p = w->plane[0];
        p.first_class = 10;
        p.econ_class = 60;
        p.cargo_class = 30;
        p.place = kPlaceIdle;
        w->bank[0] = c.bank;
        const int32_t ledger = w->cur.exp_maintenance[0];
        ASSERT_TRUE(refit_key(p, 'i'));  // 20/50/30: two classes changed
        // The last three arguments are the layout from before the key; the charge depends on how
        // the aircraft's present layout differs from it, so a caller has to keep the old values
        // before calling refit_key.
        charge_refit(*w, 1, 0, 10, 60, 30);
        EXPECT_EQ(w->bank[0], c.bank_after) << c.bank;
        EXPECT_EQ(w->cur.exp_maintenance[0], ledger + c.charged) << c.bank;
        EXPECT_EQ(p.place, kPlaceInService) << c.bank;  // grounded until the month end either way
        EXPECT_EQ(p.first_class, 20);
    }
    // a refit that ends where it began costs nothing and keeps the aircraft flying
    auto w = new_world();
    w->year = 1980;
    w->plane[0].place = kPlaceIdle;
    const plane_struc before = w->plane[0];
    const int32_t bank = w->bank[0];
    charge_refit(*w, 1, 0, before.first_class, before.econ_class, before.cargo_class);
    EXPECT_EQ(w->bank[0], bank);
    EXPECT_EQ(w->plane[0].place, kPlaceIdle);
}

TEST(Maintenance, KeysAndTheirLimits)
{
    // The level stays within 1 to 100. h adds 50, m adds 15 and l takes 20; e, f, g, j, k and
    // return change nothing and give false, which closes the dialog.
    const struct {
        int16_t level;
        char key;
        bool stays_open;
        int16_t after;
    } cases[] = {{100, 'i', true, 100}, {99, 'i', true, 100}, {1, 'd', true, 1},  {2, 'd', true, 1},
                 {40, 'h', true, 90},   {40, 'm', true, 55},  {40, 'l', true, 20}, {40, 'e', false, 40},
                 {40, 'f', false, 40},  {40, 'g', false, 40}, {40, 'j', false, 40}, {40, 'k', false, 40},
                 {40, '\r', false, 40}};
    for (const auto& c : cases) {
        auto w = new_world();
        w->maintain[0] = c.level;
        EXPECT_EQ(maintenance_key(*w, 1, c.key), c.stays_open) << c.key;
        EXPECT_EQ(w->maintain[0], c.after) << c.key;
    }
    EXPECT_STREQ(maintenance_rating(32), "Low");
    EXPECT_STREQ(maintenance_rating(33), "Medium");
    EXPECT_STREQ(maintenance_rating(65), "Medium");
    EXPECT_STREQ(maintenance_rating(66), "High");
}

// A scheduled route for airline 1 through the first `stops` sites of the table, flown by slot 0.
void give_route(World& w, int stops)
{
    route_struc& r = w.route[0];
    // Reset first so that no stop beyond the new ones and no charter setting survives.
    r = route_struc{};
    r.owner = 1;
    for (int k = 0; k < stops; ++k) {
        r.stop[k] = {w.site[k].xpos, w.site[k].ypos};
        r.price1[k] = 300;
        r.price2[k] = 200;
        r.pricec[k] = 100;
    }
    // The route field is the slot plus 1, as 0 stands for no route.
    w.plane[0].route = 1;
    w.plane[0].place = kPlaceIdle;
}

TEST(ProjectedCircuit, LegsRunFromStopZeroAlongTheStopsAndBack)
{
    // One stop gives a single leg from the stop to itself, and eight fills the stop table, so no
    // empty slot marks the end.
    for (int stops : {1, 3, 8}) {
        auto w = new_world();
        setup_game(*w);
        w->player_type = {kHuman, 0, 0, 0};
        give_route(*w, stops);
        const int16_t x = w->plane[0].xpos, y = w->plane[0].ypos;
        ASSERT_TRUE(has_projected_circuit(*w, 0));

        // the same legs priced one by one, as the report describes them, on a copy of the world
        auto ref = std::make_unique<World>(*w);
        // The copy was made before project_circuit runs, so both worlds start from the same random
        // state and can be compared at the end.
        const route_struc& r = ref->route[0];
        int32_t income = 0, cost = 0, full = 0;
        // A leg is priced from where the aircraft stands, so it is put on stop 0 first and moved
        // on after each leg.
        ref->plane[0].xpos = r.stop[0].xpos;
        ref->plane[0].ypos = r.stop[0].ypos;
        ref->count = 0;
        for (int leg = 0; leg < stops; ++leg) {
            const int to = leg + 1 == stops ? 0 : leg + 1;
            ref->old_dest_code = static_cast<uint8_t>(leg);
            set_journey_value(*ref, 0, r.stop[to].xpos, r.stop[to].ypos, 0);
            // Widened to 64 bits so the product cannot overflow, and divided leg by leg: two legs
            // of 150 at 33% give 49 + 49 = 98, where dividing the sum would give 99.
            income += static_cast<int32_t>(static_cast<int64_t>(ref->w_income) * ref->w_fullness / 100);
            cost += ref->w_cost;
            full += ref->w_fullness;
            ref->plane[0].xpos = r.stop[to].xpos;
            ref->plane[0].ypos = r.stop[to].ypos;
        }

        const CircuitTotals t = project_circuit(*w, 0);
        EXPECT_EQ(t.legs, stops);
        EXPECT_EQ(circuit_legs(w->route[0]), stops);
        EXPECT_EQ(t.income, income) << stops;
        EXPECT_EQ(t.cost, cost) << stops;
        // A sum of percentages over the legs, not an average.
        EXPECT_EQ(t.fullness, full) << stops;
        EXPECT_EQ(w->old_dest_code, stops - 1);  // the last leg left from the last stop
        // The projection must use up random numbers just as the separately priced legs do.
        EXPECT_EQ(w->rng.state, ref->rng.state);
        EXPECT_EQ(w->plane[0].xpos, x);  // put back where it stood
        EXPECT_EQ(w->plane[0].ypos, y);
        EXPECT_EQ(w->plane[0].act_econ_class, ref->plane[0].act_econ_class);  // nothing booked
    }
}

TEST(ProjectedCircuit, OnlyForAircraftOutOfServiceOnAScheduledRoute)
{
    auto w = new_world();
    give_route(*w, 2);
    // Each check below breaks one condition and restores it before the next, so a false answer has
    // one cause.
    EXPECT_TRUE(has_projected_circuit(*w, 0));
    w->plane[0].place = kPlaceInService;
    EXPECT_FALSE(has_projected_circuit(*w, 0));
    w->plane[0].place = kPlaceIdle;
    w->route[0].service = 1;  // a charter
    EXPECT_FALSE(has_projected_circuit(*w, 0));
    w->route[0].service = 0;
    w->plane[0].route = 0;
    EXPECT_FALSE(has_projected_circuit(*w, 0));
}

}  // namespace
}  // namespace vx
