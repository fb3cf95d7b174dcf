// Selling landing rights: the computer airlines' bids, a typed bid and the trade.
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "core/site_trade.h"

namespace vx::test {
namespace {

struct SiteTrade : ::testing::Test {
    std::unique_ptr<World> world = computer_world({2, 3, 4});
    World& w = *world;
    int large = -1, small = -1;
    void SetUp() override
    {
        w.player_type[0] = kHuman;
        for (int s = 1; s < kSites; ++s) {
            if (w.site[s].rating == kRatingLarge && large < 0) large = s;
            if (w.site[s].rating == kRatingSmall && small < 0) small = s;
        }
        ASSERT_GE(large, 0);
        ASSERT_GE(small, 0);
    }
};

TEST_F(SiteTrade, ASmallSiteGetsNoComputerBidsAndNoDraw)
{
    w.bank[1] = 10000000;
    const uint32_t state = w.rng.state;
    EXPECT_EQ(computer_bid(w, 2, small), 0);
    EXPECT_EQ(w.rng.state, state);
}

TEST_F(SiteTrade, AComputerBidStandsOnlyWhileTheBidderKeeps50000)
{
    ASSERT_EQ(w.contract_lar, 20000);
    // Below 100,000 in the bank: no bid and no draw.
    w.bank[1] = 99999;
    uint32_t state = w.rng.state;
    EXPECT_EQ(computer_bid(w, 2, large), 0);
    EXPECT_EQ(w.rng.state, state);
    for (int i = 0; i < 50; ++i) {
        // 100,000 in the bank: the bid of 60,000 or more would leave too little.
        w.bank[1] = 100000;
        state = w.rng.state;
        EXPECT_EQ(computer_bid(w, 2, large), 0);
        EXPECT_NE(w.rng.state, state);  // the draw was made
        // Twice 60,000: always bids, between 60,000 and 69,999.
        w.bank[1] = 120000;
        const int32_t bid = computer_bid(w, 2, large);
        EXPECT_GE(bid, 60000);
        EXPECT_LE(bid, 69999);
        // In between it depends on the draw: kept exactly when 50,000 is left.
        w.bank[1] = 115000;
        Random r = w.rng;
        const int32_t drawn = 60000 + r.mod(10000);
        EXPECT_EQ(computer_bid(w, 2, large), 115000 - drawn >= 50000 ? drawn : 0);
    }
}

TEST_F(SiteTrade, ATypedBidIsCappedByTheBank)
{
    int32_t typed = 0, bid = 0;
    for (int d : {6, 0, 0, 0}) ASSERT_TRUE(type_bid_digit(typed, bid, d, 50000));
    EXPECT_EQ(bid, 6000);
    EXPECT_TRUE(type_bid_digit(typed, bid, 0, 50000));  // 60,000 is typed but beyond the bank
    EXPECT_EQ(typed, 60000);
    EXPECT_EQ(bid, 6000);
    EXPECT_TRUE(type_bid_digit(typed, bid, 0, 50000));  // later digits never bring it back
    EXPECT_EQ(bid, 6000);

    // No more digits once the typed number would pass 500,000.
    typed = 500000;
    bid = 0;
    EXPECT_FALSE(type_bid_digit(typed, bid, 1, 100000000));
    typed = 499999;
    EXPECT_TRUE(type_bid_digit(typed, bid, 1, 100000000));
    EXPECT_EQ(bid, 4999991);
    EXPECT_FALSE(type_bid_digit(typed, bid, 0, 100000000));
}

TEST_F(SiteTrade, TheTradeMovesTheRightsAndBooksTheMoney)
{
    w.site[large].rights = {1, 0, 4, 1};  // airline 3 negotiating, airline 4 the other holder
    w.bank = {1000, 200000, 300000, 50};
    ASSERT_TRUE(may_bid(w, 1, 2, large));
    ASSERT_TRUE(may_bid(w, 1, 3, large));
    EXPECT_FALSE(may_bid(w, 1, 4, large));
    EXPECT_FALSE(may_bid(w, 1, 1, large));
    ASSERT_TRUE(trade_site(w, 1, 3, large, 65000));
    EXPECT_EQ(w.site[large].rights, (std::array<int8_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ(w.bank[0], 66000);
    EXPECT_EQ(w.bank[2], 235000);
    EXPECT_EQ(w.cur.inc_planesales[0], 65000);
    EXPECT_EQ(w.cur.exp_sites[2], 65000);

    // The seller no longer holds rights there: no second sale.
    EXPECT_FALSE(trade_site(w, 1, 2, large, 65000));
    EXPECT_FALSE(trade_site(w, 3, 3, large, 65000));
    EXPECT_FALSE(trade_site(w, 3, 2, large, 0));
    EXPECT_EQ(w.bank[1], 200000);
}

}  // namespace
}  // namespace vx::test
