// Opening a negotiation for landing rights: the player's negotiator and the
// computer airlines share the rule.
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "core/computer.h"
#include "core/sites.h"

namespace vx::test {
namespace {

constexpr int kSecondSite = 1;  // New Orleans: a Medium site 10 pixels from the home base

struct LandingRights : ::testing::Test {
    std::unique_ptr<World> world = computer_world({});
    World& w = *world;
    void SetUp() override { w.player_type = {kHuman, kSwitchedOff, kSwitchedOff, kSwitchedOff}; }
};

TEST_F(LandingRights, TheBuiltInSitesUsedHere)
{
    ASSERT_EQ(w.site[0].xpos, w.miami_x);
    ASSERT_EQ(w.site[kSecondSite].rating, kRatingMedium);
    EXPECT_EQ(nearest_network_site(w, 1, kSecondSite).site, 0);
    EXPECT_EQ(nearest_network_site(w, 1, kSecondSite).pixels, 10);
}

TEST_F(LandingRights, ANegotiationOpenedWithExactlyTheBank)
{
    w.bank[0] = w.contract_med;
    ASSERT_TRUE(may_start_acquisition(w, 1, kSecondSite));
    ASSERT_TRUE(start_site_acquisition(w, 1, kSecondSite));
    EXPECT_EQ(w.bank[0], 0);
    EXPECT_EQ(w.cur.exp_sites[0], 7500);
    EXPECT_EQ(w.month_counter[0], 2);
    EXPECT_EQ(w.site[kSecondSite].rights[0], 2);  // granted at the next month end
    EXPECT_EQ(w.site_purchase[0], 1);
}

TEST_F(LandingRights, ABankBelowTheCostOpensNothing)
{
    w.bank[0] = w.contract_med - 1;
    const uint32_t rng = w.rng.state;
    EXPECT_FALSE(start_site_acquisition(w, 1, kSecondSite));
    EXPECT_EQ(w.bank[0], 7499);
    EXPECT_EQ(w.site[kSecondSite].rights[0], 0);
    EXPECT_EQ(w.month_counter[0], 1);
    EXPECT_EQ(w.site_purchase[0], 0);
    EXPECT_EQ(w.rng.state, rng);
}

TEST_F(LandingRights, TheThirteenthAndFourteenthNegotiations)
{
    w.bank[0] = 10000000;
    // Twelve negotiations opened so far: the counter stands at 13.
    w.month_counter[0] = 13;
    ASSERT_TRUE(start_site_acquisition(w, 1, kSecondSite));
    EXPECT_EQ(w.month_counter[0], 14);
    EXPECT_EQ(w.site[kSecondSite].rights[0], 14);  // 13 month ends to go
    w.site_purchase[0] = 0;
    ASSERT_TRUE(start_site_acquisition(w, 1, 2));
    EXPECT_EQ(w.month_counter[0], 14);
    EXPECT_EQ(w.site[2].rights[0], 14);  // still 13 months
}

TEST_F(LandingRights, TheHardestDifficultyAddsADrawModuloEight)
{
    w.bank[0] = 10000000;
    w.month_counter[0] = 14;
    w.player_diff[0] = 2;
    Random r = w.rng;
    const int extra = r.mod(8);
    ASSERT_TRUE(start_site_acquisition(w, 1, kSecondSite));
    EXPECT_EQ(w.site[kSecondSite].rights[0], 14 + extra);
    EXPECT_EQ(w.rng.state, r.state);

    w.player_diff[0] = 1;
    r = w.rng;
    const int hard = r.mod(4);
    ASSERT_TRUE(start_site_acquisition(w, 1, 2));
    EXPECT_EQ(w.site[2].rights[0], 14 + hard);
}

TEST_F(LandingRights, RefusedWhereTheRightsOrTheNetworkSayNo)
{
    w.bank[0] = 1000000;
    // Held or negotiated by two other airlines: unavailable.
    w.site[kSecondSite].rights[1] = 1;
    w.site[kSecondSite].rights[2] = 5;
    EXPECT_FALSE(may_start_acquisition(w, 1, kSecondSite));
    // Held by one other airline: still open.
    w.site[kSecondSite].rights[2] = 0;
    EXPECT_TRUE(may_start_acquisition(w, 1, kSecondSite));
    // The airline's own negotiation or rights: nothing more to open, and no distance shown.
    w.site[kSecondSite].rights[0] = 3;
    EXPECT_FALSE(may_start_acquisition(w, 1, kSecondSite));
    EXPECT_EQ(negotiation_link(w, 1, kSecondSite).pixels, 0);
    // No site of the network to link to.
    w.site[kSecondSite].rights[0] = 0;
    w.site[0].rights[0] = 0;
    EXPECT_FALSE(may_start_acquisition(w, 1, kSecondSite));
    EXPECT_FALSE(start_site_acquisition(w, 1, kSecondSite));
    EXPECT_EQ(w.bank[0], 1000000);
}

TEST_F(LandingRights, TheNearestNetworkSiteCountsNegotiationsAndTakesTheShortWayRound)
{
    for (site_struc& s : w.site) s.rights = {};
    w.site[10] = site_struc{{}, 5, 50, kRatingLarge, {}, 0};
    w.site[11] = site_struc{{}, 300, 50, kRatingLarge, {3, 0, 0, 0}, 0};  // negotiating, 25 pixels round the edge
    w.site[12] = site_struc{{}, 40, 50, kRatingLarge, {1, 0, 0, 0}, 0};   // held, 35 pixels straight
    NetworkLink link = nearest_network_site(w, 1, 10);
    EXPECT_EQ(link.site, 11);
    EXPECT_EQ(link.pixels, 25);
    EXPECT_EQ(link.direction, 0);
    w.site[13] = site_struc{{}, 30, 50, kRatingLarge, {1, 0, 0, 0}, 0};   // 25 pixels straight: a tie, 11 came first
    EXPECT_EQ(nearest_network_site(w, 1, 10).site, 11);
    w.site[11].rights[0] = 0;
    link = nearest_network_site(w, 1, 10);
    EXPECT_EQ(link.site, 13);
    EXPECT_EQ(link.direction, 1);
}

TEST_F(LandingRights, TheComputerAirlinesNegotiateByTheSameRule)
{
    // A computer airline's purchase and the rule itself, from the same world, end alike.
    auto a = computer_world({2});
    a->month = 8;
    a->bank[1] = 200000;
    a->player_diff[1] = 2;
    auto b = std::make_unique<World>(*a);
    computer_buysite(*a);
    int opened = -1;
    for (int s = 0; s < kSites; ++s)
        if (a->site[s].rights[1] >= 2) opened = s;
    ASSERT_GE(opened, 0);
    // The hub draw comes first, then the rule's own draw.
    b->rng.mod(kSites);
    open_negotiation(*b, 2, opened, contract_price(*b, b->site[opened].rating));
    EXPECT_EQ(a->site[opened].rights, b->site[opened].rights);
    EXPECT_EQ(a->bank, b->bank);
    EXPECT_EQ(a->cur.exp_sites, b->cur.exp_sites);
    EXPECT_EQ(a->month_counter, b->month_counter);
    EXPECT_EQ(a->rng.state, b->rng.state);
    EXPECT_EQ(a->site_purchase[1], 0);  // the negotiator's monthly limit is the player's own
}

}  // namespace
}  // namespace vx::test
