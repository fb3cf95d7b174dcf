/*
 * Checks how computer airlines renew their fleets through computer_buyplane and
 * computer_sellplane. A purchase can come about in two ways: the dearest type still young enough,
 * if the bank covers it, or else the last type in the table that leaves more than 50,000 over, if
 * the airline holds more sites than aircraft. Limits on bank, debt, fleet and free slots apply
 * first. Tests adjust a world from computer_world, make one call, and look at the slots, the bank
 * and often the generator state, which shows how many draws were made.
 */
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "core/computer.h"

namespace vx {
namespace {

using test::computer_world;
using test::find_seed;
using test::grant;
using test::owned_planes;
using test::state_after;

// Airline 2 is the computer airline under test; its starting aircraft is in slot 1.
constexpr int kAirline = 2;
// Arrays per airline count from 0, so airline 2 is index 1. Slots 0 to 3 hold the starting
// aircraft, one for each airline.
constexpr int kA = 1;
constexpr int kFirstFreeSlot = 4;

TEST(ComputerBuyPlane, NeedsEightyThousandInTheBank)
{
    for (int32_t bank : {79999, 80000}) {
        auto w = computer_world({kAirline});
        grant(*w, kAirline, {1});  // two sites, one aircraft
        w->bank[kA] = bank;
        w->plane[kFirstFreeSlot].last_service = 7;  // left over from an earlier owner
        w->plane[kFirstFreeSlot].act_econ_class = 123;
        const uint32_t before = w->rng.state;
        computer_buyplane(*w);
        if (bank == 79999) {
            EXPECT_EQ(owned_planes(*w, kAirline), 1);
            EXPECT_EQ(w->bank[kA], 79999);
            EXPECT_EQ(w->rng.state, before);
            continue;
        }
        // The DC-4 at 160,000 is out of reach; the DC-3 is affordable (80,000 > 60,000).
        const plane_struc& p = w->plane[kFirstFreeSlot];
        EXPECT_EQ(p.owner, kAirline);
        EXPECT_EQ(p.type, 0);
        EXPECT_EQ(p.xpos, 66);
        EXPECT_EQ(p.ypos, 73);
        EXPECT_EQ(p.speed, 180);
        EXPECT_EQ(p.worth, 10000);
        EXPECT_EQ(p.year_made, 1946);
        EXPECT_EQ(p.place, kPlaceIdle);
        EXPECT_EQ(p.route, 0);
        EXPECT_EQ(p.dest_code, 0);
        // Buying does not write this field or act_econ_class, so the values planted in the slot
        // survive.
        EXPECT_EQ(p.last_service, 7);
        EXPECT_EQ(p.act_econ_class, 123);
        EXPECT_EQ(w->bank[kA], 70000);
        EXPECT_EQ(w->cur.exp_planebuys[kA], 10000);
        EXPECT_EQ(w->rng.state, state_after(Random{before}, 2));  // both seat-plan draws of a DC-3
    }
}

TEST(ComputerBuyPlane, SeatPlanDraws)
{
    // A DC-3 gets 50 economy and 50 cargo when its second draw is 6 or 7, otherwise 90 and 10. A
    // DC-4 gets 10 first class when its only draw is 4 to 7, otherwise none.
    struct Case {
        int year;
        int32_t bank;
        bool first_draw_high;   // first draw modulo 8 above 3
        bool second_draw_high;  // second draw modulo 8 above 5
        int type;
        int first, econ, cargo;
        int draws;
    };
    const Case cases[] = {
        {1946, 100000, true, true, 0, 0, 50, 50, 2},     // DC-3: only the second draw counts
        {1946, 100000, true, false, 0, 0, 90, 10, 2},
        {1946, 100000, false, true, 0, 0, 50, 50, 2},
        {1946, 200000, true, true, 1, 10, 80, 10, 1},    // DC-4: one draw
        {1946, 200000, false, true, 1, 0, 90, 10, 1},
    };
    for (const Case& c : cases) {
        auto w = computer_world({kAirline});
        grant(*w, kAirline, {1});
        w->year = static_cast<int16_t>(c.year);
        w->bank[kA] = c.bank;
        const uint32_t seed = find_seed([&](Random& r) {
            return (r.mod(8) > 3) == c.first_draw_high && (r.mod(8) > 5) == c.second_draw_high;
        });
        w->rng.seed(seed);
        computer_buyplane(*w);
        const plane_struc& p = w->plane[kFirstFreeSlot];
        EXPECT_EQ(p.type, c.type);
        EXPECT_EQ(p.first_class, c.first) << c.type;
        EXPECT_EQ(p.econ_class, c.econ) << c.type;
        EXPECT_EQ(p.cargo_class, c.cargo) << c.type;
        EXPECT_EQ(w->rng.state, state_after(Random{seed}, c.draws));
    }
}

TEST(ComputerBuyPlane, DC3IsBoughtIn1951ButNotIn1952)
{
    for (int year : {1951, 1952}) {
        auto w = computer_world({kAirline});
        grant(*w, kAirline, {1});
        w->year = static_cast<int16_t>(year);
        w->bank[kA] = 100000;
        const uint32_t before = w->rng.state;
        computer_buyplane(*w);
        if (year == 1951) {
            // Released 1936: still considered 15 years on, and the only affordable type.
            EXPECT_EQ(w->plane[kFirstFreeSlot].owner, kAirline);
            EXPECT_EQ(w->plane[kFirstFreeSlot].type, 0);
            EXPECT_EQ(w->bank[kA], 90000);
        } else {
            // DC-4, DC-6 and Viscount need more than 210,000: nothing is affordable.
            EXPECT_EQ(owned_planes(*w, kAirline), 1);
            EXPECT_EQ(w->bank[kA], 100000);
            EXPECT_EQ(w->rng.state, before);
        }
    }
}

TEST(ComputerBuyPlane, PriceTieGoesToTheLaterType)
{
    struct Case {
        int32_t price2, price3;
        int bought;
    };
    for (Case c : {Case{200000, 200000, 3}, Case{250000, 200000, 2}, Case{200000, 250000, 3}}) {
        // No sites are granted, so the airline has one site and one aircraft and cannot buy by the
        // spare-site rule. What it buys is the best type, the one with the highest price.
        auto w = computer_world({kAirline});
        w->year = 1950;
        w->bank[kA] = 300000;
        w->planetable[2].price = c.price2;
        w->planetable[3].price = c.price3;
        computer_buyplane(*w);
        EXPECT_EQ(w->plane[kFirstFreeSlot].type, c.bought) << c.price2 << " " << c.price3;
        const int32_t price = c.bought == 2 ? c.price2 : c.price3;
        EXPECT_EQ(w->bank[kA], 300000 - price);
        EXPECT_EQ(w->plane[kFirstFreeSlot].worth, price);
    }
}

TEST(ComputerBuyPlane, AffordableTypeIsTheLastInTableOrder)
{
    struct Case {
        int32_t price4, price5, price6;
        int bought;
    };
    // Affordable means a bank above price + 50,000: a price of 2,000,000 needs more than
    // 2,050,000, so 2,100,000 passes.
    const Case cases[] = {
        {2000000, 1000000, 2000000, 6},
        {2000000, 2000000, 1000000, 6},  // the last, not the dearest
        {1000000, 1000000, 2060000, 5},  // 2,100,000 is not above 2,110,000
    };
    for (const Case& c : cases) {
        auto w = computer_world({kAirline});
        // Three sites against one aircraft open the spare-site rule, while the bank does not cover
        // the 720, so the choice falls to the affordable types.
        grant(*w, kAirline, {1, 2});
        w->year = 1961;
        for (int t = 1; t <= 3; ++t) w->planetable[t].startyear = 1930;  // out of the 15 years
        // Considered: types 4, 5, 6 and the 720 (type 7, 3,500,000), the best type.
        w->planetable[4].price = c.price4;
        w->planetable[5].price = c.price5;
        w->planetable[6].price = c.price6;
        w->bank[kA] = 2100000;
        computer_buyplane(*w);
        EXPECT_EQ(w->plane[kFirstFreeSlot].owner, kAirline);
        EXPECT_EQ(w->plane[kFirstFreeSlot].type, c.bought);
    }
}

TEST(ComputerBuyPlane, AffordableTypeNeedsMoreSitesThanAircraft)
{
    struct Case {
        int extra_sites;
        int extra_planes;
        bool buys;
    };
    for (Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{1, 1, false}, Case{3, 1, true}}) {
        auto w = computer_world({kAirline});
        // The home site is already held, so the counts are 1 + extra_sites against 1 +
        // extra_planes: 2 against 1 buys, 2 against 2 does not.
        for (int s = 1; s <= c.extra_sites; ++s) w->site[s].rights[kA] = 1;
        w->site[20].rights[kA] = 3;  // under negotiation: not held
        for (int i = 0; i < c.extra_planes; ++i) w->plane[10 + i].owner = kAirline;
        // Enough for the DC-3 only; a bank that covered the DC-4 would buy it as the best type,
        // whatever the number of sites.
        w->bank[kA] = 100000;
        const int before = owned_planes(*w, kAirline);
        computer_buyplane(*w);
        EXPECT_EQ(owned_planes(*w, kAirline), before + (c.buys ? 1 : 0))
            << c.extra_sites << " " << c.extra_planes;
    }
}

TEST(ComputerBuyPlane, BestTypeNeedsNoSpareSitesButSomethingAffordable)
{
    // 1946: the DC-4 at 160,000 is best; a bank that covers it buys it.
    auto w = computer_world({kAirline});
    // With one site and one aircraft only the best-type rule can buy. The DC-3 is the affordable
    // type it needs, since 160,000 is above 60,000, and a bank equal to the price is enough.
    w->bank[kA] = 160000;
    computer_buyplane(*w);
    EXPECT_EQ(w->plane[kFirstFreeSlot].type, 1);
    EXPECT_EQ(w->bank[kA], 0);

    // 1952: 200,000 covers the Viscount, but no type is affordable (price + 50,000).
    w = computer_world({kAirline});
    w->year = 1952;
    w->bank[kA] = 200000;
    computer_buyplane(*w);
    EXPECT_EQ(owned_planes(*w, kAirline), 1);
}

TEST(ComputerBuyPlane, DebtFleetAndSlotLimits)
{
    auto w = computer_world({kAirline});
    w->bank[kA] = 1000000;
    w->debt[kA] = 1000000;
    computer_buyplane(*w);
    EXPECT_EQ(owned_planes(*w, kAirline), 2);

    w = computer_world({kAirline});
    w->bank[kA] = 1000000;
    w->debt[kA] = 1000001;
    computer_buyplane(*w);
    EXPECT_EQ(owned_planes(*w, kAirline), 1);

    for (int fleet : {99, 100}) {
        w = computer_world({kAirline});
        w->bank[kA] = 1000000;
        // Starting aircraft count toward the fleet, so slots are added until the total is reached.
        // At 99 one more is bought, at 100 none.
        for (int slot = kFirstFreeSlot; owned_planes(*w, kAirline) < fleet; ++slot) w->plane[slot].owner = kAirline;
        computer_buyplane(*w);
        EXPECT_EQ(owned_planes(*w, kAirline), 100) << fleet;
        EXPECT_EQ(w->bank[kA], fleet == 99 ? 1000000 - 160000 : 1000000) << fleet;
    }

    // Every slot taken: nothing bought, no draw made.
    w = computer_world({kAirline});
    w->bank[kA] = 1000000;
    // Airline 3 fills the slots, which leaves airline 2 with one aircraft and plenty of money:
    // only the lack of a slot stops the purchase.
    for (int slot = kFirstFreeSlot; slot < kPlaneSlots; ++slot) w->plane[slot].owner = 3;
    const uint32_t before = w->rng.state;
    computer_buyplane(*w);
    EXPECT_EQ(w->bank[kA], 1000000);
    EXPECT_EQ(w->rng.state, before);
}

TEST(ComputerBuyPlane, OnlyComputerAirlinesBuyInAirlineOrder)
{
    auto w = computer_world({2, 4});
    w->player_type[2] = 1;  // airline 3 human
    w->bank = {1000000, 1000000, 1000000, 1000000};
    // One aircraft per airline in this call: airline 2 takes slot 4, airline 4 the next free one,
    // and slot 6 stays empty despite the money left.
    computer_buyplane(*w);
    EXPECT_EQ(w->plane[4].owner, 2);
    EXPECT_EQ(w->plane[5].owner, 4);
    EXPECT_EQ(w->plane[6].owner, 0);
    EXPECT_EQ(w->bank[0], 1000000);
    EXPECT_EQ(w->bank[2], 1000000);
}

TEST(ComputerSellPlane, SellsAtTwelveYearsExceptTheStartingSlots)
{
    auto w = computer_world({kAirline});
    w->year = 1960;
    // Slot 1: the starting aircraft of 1940.
    plane_struc& old = w->plane[10];
    old.owner = kAirline;
    // 12 years old in 1960, just old enough to sell; the aircraft of 1949 is 11 and stays.
    old.year_made = 1948;
    old.worth = 200000;
    // Route numbers on aircraft start at 1, with 0 for none, so 6 is entry 5 of the array.
    old.route = 6;
    w->route[5].owner = kAirline;
    w->route[5].stop[0].xpos = 66;
    plane_struc& young = w->plane[11];
    young.owner = kAirline;
    young.year_made = 1949;
    young.worth = 200000;
    plane_struc& worn = w->plane[12];
    worn.owner = kAirline;
    worn.year_made = 1930;
    worn.worth = 10000;

    // Each year, the current one included, takes a 25th off the worth: 200,000 / 25 = 8,000 and
    // 10,000 / 25 = 400.
    computer_sellplane(*w);

    EXPECT_EQ(w->plane[1].owner, kAirline);
    // 200,000 - (1961 - 1948) x 8,000 = 96,000
    EXPECT_EQ(old.owner, 0);
    EXPECT_EQ(young.owner, kAirline);
    // 10,000 - 31 x 400 is below 0: sold for nothing
    EXPECT_EQ(worn.owner, 0);
    EXPECT_EQ(w->bank[kA], 100000 + 96000);
    EXPECT_EQ(w->cur.inc_planesales[kA], 96000);
    // The sale frees the aircraft's slot only; the route keeps its owner and its stops.
    EXPECT_EQ(w->route[5].owner, kAirline);
    EXPECT_EQ(w->route[5].stop[0].xpos, 66);
}

TEST(ComputerSellPlane, StartingSlotsAndOtherAirlinesKeepTheirAircraft)
{
    auto w = computer_world({1, 2, 3, 4});
    w->player_type[2] = 1;  // airline 3 human
    // The starting aircraft are far past 12 years, so only their slots protect them. The one in
    // slot 20 is 35 years old and is kept because its airline is human.
    w->year = 1985;
    w->plane[20].owner = 3;
    w->plane[20].year_made = 1950;
    w->plane[20].worth = 50000;
    computer_sellplane(*w);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(w->plane[slot].owner, slot + 1);
    EXPECT_EQ(w->plane[20].owner, 3);
    EXPECT_EQ(w->bank, (PerAirline<int32_t>{100000, 100000, 100000, 100000}));
}

}  // namespace
}  // namespace vx
