#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "core/clock.h"
#include "core/computer.h"

namespace vx {
namespace {

using test::computer_world;
using test::find_seed;
using test::state_after;

constexpr int kAirline = 2;
constexpr int kA = 1;

// Sites of the table used below (index: name, position, size).
constexpr int kMiami = 0;         // 66,73 Large, the home base
constexpr int kPalmBeach = 4;     // 66,71 Small, 2 pixels from Miami
constexpr int kOrlando = 7;       // 65,69 Medium, 4 pixels
constexpr int kWashington = 11;   // 74,60 Large, 13 pixels: the nearest Large
constexpr int kPagoPago = 39;     // 12,136 Small, 8 pixels from Nandi
constexpr int kLondon = 45;       // 148,48 Large
constexpr int kParis = 46;        // 150,53 Large, 5 pixels from London (Amsterdam, 52, too)
constexpr int kAuckland = 101;    // 312,152 Medium, 12 pixels from Nandi across the map edge
constexpr int kNandi = 120;       // 4,141 Small

// The one site whose rights value of airline 2 changed, or -1.
int new_negotiation(const World& before, const World& after)
{
    for (int s = 0; s < kSites; ++s)
        if (before.site[s].rights[kA] != after.site[s].rights[kA]) return s;
    return -1;
}

TEST(ComputerBuySite, NearestSiteToTheHubBySizeOfMonth)
{
    struct Case {
        int month;
        int site;
        int32_t price;
    };
    const Case cases[] = {
        {7, kPalmBeach, 2500}, {8, kPalmBeach, 2500}, {10, kPalmBeach, 2500},
        {1, kOrlando, 7500},   {3, kOrlando, 7500},   {6, kOrlando, 7500},   // no Small sites
        {11, kWashington, 20000}, {12, kWashington, 20000},                    // Large only
    };
    for (const Case& c : cases) {
        auto w = computer_world({kAirline});
        w->month = static_cast<int16_t>(c.month);
        const World before = *w;
        computer_buysite(*w);
        EXPECT_EQ(new_negotiation(before, *w), c.site) << "month " << c.month;
        EXPECT_EQ(w->site[c.site].rights[kA], 2);  // the first purchase: granted at the next month end
        EXPECT_EQ(w->month_counter[kA], 2);
        EXPECT_EQ(w->bank[kA], 100000 - c.price);
        EXPECT_EQ(w->cur.exp_sites[kA], c.price);
        EXPECT_EQ(w->rng.state, state_after(before.rng, 1));  // the hub draw only
    }
}

TEST(ComputerBuySite, SitesOfTwoAirlinesAreNeverChosen)
{
    struct Case {
        PerAirline<int8_t> palm_beach;  // rights at Palm Beach before the purchase
        int site;
    };
    const Case cases[] = {
        {{0, 0, 1, 0}, kPalmBeach},  // one other holder is fine
        {{1, 0, 0, 0}, kPalmBeach},
        {{0, 0, 0, 4}, kPalmBeach},
        {{0, 0, 1, 1}, kOrlando},    // two holders
        {{0, 0, 1, 5}, kOrlando},    // one holds, one negotiates
        {{3, 0, 2, 0}, kOrlando},    // both negotiating
        {{0, 3, 0, 0}, kOrlando},    // this airline already negotiates there
    };
    for (const Case& c : cases) {
        auto w = computer_world({kAirline});
        w->month = 7;
        w->site[kPalmBeach].rights = c.palm_beach;
        const World before = *w;
        computer_buysite(*w);
        EXPECT_EQ(new_negotiation(before, *w), c.site);
        EXPECT_EQ(w->site[kPalmBeach].rights[0], c.palm_beach[0]);
        EXPECT_EQ(w->site[kPalmBeach].rights[2], c.palm_beach[2]);
        EXPECT_EQ(w->site[kPalmBeach].rights[3], c.palm_beach[3]);
    }
}

TEST(ComputerBuySite, DistanceWrapsAroundTheMapEdge)
{
    auto w = computer_world({kAirline});
    w->month = 7;
    w->site[kMiami].rights[kA] = 0;
    w->site[kNandi].rights[kA] = 1;
    w->site[kPagoPago].rights = {0, 0, 1, 1};
    const World before = *w;
    computer_buysite(*w);
    // Auckland is 308 pixels east of Nandi, 12 the short way; Canton I. is 16.
    EXPECT_EQ(new_negotiation(before, *w), kAuckland);
}

TEST(ComputerBuySite, HubIsTheFirstHeldSiteFromTheDraw)
{
    struct Case {
        int lo, hi;  // range of the hub draw modulo 128
        int site;
    };
    // Airline 2 holds Miami (0) and London (45).
    for (Case c : {Case{1, 45, kParis}, Case{46, 127, kPalmBeach}, Case{0, 0, kPalmBeach}}) {
        auto w = computer_world({kAirline});
        w->month = 7;
        w->site[kLondon].rights[kA] = 1;
        w->rng.seed(find_seed([&](Random& r) {
            const int d = r.mod(128);
            return d >= c.lo && d <= c.hi;
        }));
        const World before = *w;
        computer_buysite(*w);
        EXPECT_EQ(new_negotiation(before, *w), c.site) << c.lo;
    }
}

TEST(ComputerBuySite, NoHeldSiteNoPurchaseButTheDrawIsMade)
{
    auto w = computer_world({kAirline});
    w->month = 7;
    w->site[kMiami].rights[kA] = 0;
    const World before = *w;
    computer_buysite(*w);
    EXPECT_EQ(new_negotiation(before, *w), -1);
    EXPECT_EQ(w->bank[kA], 100000);
    EXPECT_EQ(w->rng.state, state_after(before.rng, 1));
}

TEST(ComputerBuySite, CashAndDebtLimits)
{
    struct Case {
        int32_t bank, debt;
        bool buys;
        int draws;
    };
    // November: the Large Washington, priced here at 30,000 (30,000 + 25,000 needed).
    const Case cases[] = {
        {49999, 0, false, 0},  {50000, 0, false, 1}, {54999, 0, false, 1},
        {55000, 0, true, 1},   {55000, 1000000, true, 1}, {55000, 1000001, false, 0},
    };
    for (const Case& c : cases) {
        auto w = computer_world({kAirline});
        w->month = 11;
        w->contract_lar = 30000;
        w->bank[kA] = c.bank;
        w->debt[kA] = c.debt;
        const World before = *w;
        computer_buysite(*w);
        EXPECT_EQ(new_negotiation(before, *w), c.buys ? kWashington : -1) << c.bank << " " << c.debt;
        EXPECT_EQ(w->bank[kA], c.buys ? c.bank - 30000 : c.bank);
        EXPECT_EQ(w->month_counter[kA], c.buys ? 2 : 1);
        EXPECT_EQ(w->rng.state, state_after(before.rng, c.draws));
    }
}

TEST(ComputerBuySite, DifficultyLengthensTheNegotiation)
{
    struct Case {
        int diff;
        int raise;  // wanted value of the second draw
        int modulus;
    };
    for (Case c : {Case{1, 3, 4}, Case{1, 1, 4}, Case{2, 7, 8}, Case{2, 5, 8}}) {
        auto w = computer_world({kAirline});
        w->month = 7;
        w->player_diff[kA] = static_cast<int16_t>(c.diff);
        const uint32_t seed = find_seed([&](Random& r) {
            r.draw();
            return r.mod(c.modulus) == c.raise;
        });
        w->rng.seed(seed);
        computer_buysite(*w);
        EXPECT_EQ(w->site[kPalmBeach].rights[kA], 2 + c.raise);
        EXPECT_EQ(w->month_counter[kA], 2);
        EXPECT_EQ(w->rng.state, state_after(Random{seed}, 2));
    }
}

TEST(ComputerBuySite, KthPurchaseTakesKMonthEndsUpToThirteen)
{
    auto w = computer_world({kAirline});
    w->month = 7;
    w->bank[kA] = 10000000;
    constexpr int kPurchases = 16;
    int bought[kPurchases];
    for (int k = 1; k <= kPurchases; ++k) {
        const World before = *w;
        computer_buysite(*w);
        bought[k - 1] = new_negotiation(before, *w);
        ASSERT_GE(bought[k - 1], 0) << k;
        EXPECT_EQ(w->site[bought[k - 1]].rights[kA], k < 13 ? k + 1 : 14) << k;
        EXPECT_EQ(w->month_counter[kA], k < 13 ? k + 1 : 14) << k;
    }
    // Count the month ends until each negotiation is granted.
    int granted_after[kPurchases] = {};
    for (int month_ends = 1; month_ends <= 14; ++month_ends) {
        month_end(*w);
        for (int k = 0; k < kPurchases; ++k)
            if (granted_after[k] == 0 && w->site[bought[k]].rights[kA] == 1) granted_after[k] = month_ends;
    }
    for (int k = 1; k <= kPurchases; ++k) EXPECT_EQ(granted_after[k - 1], k < 13 ? k : 13) << k;
}

TEST(ComputerBuySite, HumanAirlinesAreLeftAlone)
{
    auto w = computer_world({kAirline});
    w->player_type[0] = 1;
    w->month = 7;
    const World before = *w;
    computer_buysite(*w);
    for (int s = 0; s < kSites; ++s) EXPECT_EQ(w->site[s].rights[0], before.site[s].rights[0]);
}

}  // namespace
}  // namespace vx
