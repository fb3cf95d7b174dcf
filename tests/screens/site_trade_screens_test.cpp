// The site trade played with scripted input.
#include <gtest/gtest.h>

#include "kit/map_dialog.h"
#include "screens/trade.h"
#include "ui/frame_check.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

struct TradeScreens : ::testing::Test {
    Harness h;
    World& w = h.w;
    int large = -1, small = -1;
    void SetUp() override
    {
        h.prepare();
        for (site_struc& s : w.site) s.rights = {};
        w.site[0].rights = {1, 1, 1, 1};
        for (int s = 1; s < kSites; ++s) {
            if (w.site[s].rating == kRatingLarge && large < 0) large = s;
            if (w.site[s].rating == kRatingSmall && small < 0) small = s;
        }
        w.player_type = {kHuman, kComputer, kComputer, kComputer};
    }
};

TEST_F(TradeScreens, AHumanBidCappedByItsBankWinsTheSite)
{
    w.site[large].rights[0] = 1;
    w.player_type[1] = kHuman;
    w.bank = {1000, 50000, 99999, 99999};  // the computer airlines are too poor to bid
    // Row 2 is the large site; the bid box of airline 2 takes 6, 0, 0, 0, 0; row 2 of the bids accepts.
    ASSERT_TRUE(h.run("shot list\nkey 2\nkey 6\nkey 0\nkey 0\nkey 0\nkey 0\nshot bid\nenter\nshot bids\nkey 2\n",
                      [&] { site_trade(h.s, 1); }));
    EXPECT_EQ(w.site[large].rights[0], 0);
    EXPECT_EQ(w.site[large].rights[1], 1);
    EXPECT_EQ(w.bank[0], 7000);
    EXPECT_EQ(w.bank[1], 44000);
    EXPECT_EQ(w.cur.inc_planesales[0], 6000);
    EXPECT_EQ(w.cur.exp_sites[1], 6000);
}

TEST_F(TradeScreens, TheSecondBidBoxStartsEmpty)
{
    w.site[large].rights[0] = 1;
    w.player_type = {kHuman, kHuman, kHuman, kSwitchedOff};
    w.bank = {0, 1000000, 1000000, 1000000};
    // Airline 2 types 12 and closes by Ok; airline 3 types 5 and closes by Enter; airline 4
    // (switched off) types nothing. Row 3 then buys for 5.
    ASSERT_TRUE(h.run("click 150 105\nkey 1\nkey 2\nclick 240 130\nkey 5\nenter\nkey o\nkey 4\nkey 3\n",
                      [&] { site_trade(h.s, 1); }));
    EXPECT_EQ(w.site[large].rights[2], 1);
    EXPECT_EQ(w.bank[2], 1000000 - 5);
    EXPECT_EQ(w.bank[0], 5);
}

TEST_F(TradeScreens, ASmallSiteWithoutBiddersCanOnlyBeCancelled)
{
    w.site[small].rights[0] = 1;
    w.bank = {1000, 10000000, 10000000, 10000000};
    const auto bank = w.bank;
    const uint32_t state = w.rng.state;
    // Rows without a bid do nothing; Cancel closes.
    ASSERT_TRUE(h.run("key 2\nkey 1\nkey 2\nkey 3\nkey 4\nkey c\n", [&] { site_trade(h.s, 1); }));
    EXPECT_EQ(w.bank, bank);
    EXPECT_EQ(w.site[small].rights[0], 1);
    EXPECT_EQ(w.rng.state, state);  // no computer draws for a Small site
}

TEST_F(TradeScreens, AComputerBidIsAcceptedByAClickOnItsRow)
{
    w.site[large].rights[0] = 1;
    w.bank = {0, 200000, 99999, 99999};
    ASSERT_TRUE(h.run("click 200 104\nclick 150 130\n", [&] { site_trade(h.s, 1); }));
    EXPECT_EQ(w.site[large].rights[1], 1);
    EXPECT_GE(w.bank[0], 60000);
    EXPECT_LE(w.bank[0], 69999);
    EXPECT_EQ(w.bank[0] + w.bank[1], 200000);
}

TEST_F(TradeScreens, TheHomeBaseAndOtherAirlinesSitesAreNotSold)
{
    w.site[large].rights[1] = 1;
    const auto rights = w.site[large].rights;
    // Row 1 is the home base: nothing; row 2 is airline 2's site: the dialog closes without a trade.
    ASSERT_TRUE(h.run("key 1\nkey 7\nkey x\nkey 2\n", [&] { site_trade(h.s, 1); }));
    EXPECT_EQ(w.site[large].rights, rights);
    // A click outside every zone closes.
    ASSERT_TRUE(h.run("click 20 20\n", [&] { site_trade(h.s, 1); }));
    // Another airline's desk does not open at all.
    w.player_type[0] = kComputer;
    ASSERT_TRUE(h.run("", [&] { site_trade(h.s, 1); }));
}

int site_named(const World& w, const std::string& name)
{
    for (int i = 0; i < kSites; ++i)
        if (std::string(site_name(w, i).text).rfind(name, 0) == 0) return i;
    return -1;
}

TEST_F(TradeScreens, TheLongestSiteNameKeepsClearOfTheRightsColumns)
{
    const int far = site_named(w, "San Francisco");
    ASSERT_GT(far, 0);
    w.site[far].rights[0] = 1;
    EXPECT_FALSE(h.run("", [&] { site_trade(h.s, 1); }));  // the list, then the window closes
    const Frame& f = h.platform.last_frame();
    // the home base is row 1 (y 93), the only other site with rights row 2 (y 100)
    const Zone name = small_text_ink(f, h.s.assets, "San Francisco", 134, 100, false);
    const Zone vx = small_text_ink(f, h.s.assets, "VX", 224, 100, false);
    EXPECT_TRUE(apart(name, vx, 2));
    const Zone gt = small_text_ink(f, h.s.assets, "GT", 290, 93, false);  // the home base's last holder
    EXPECT_TRUE(inside(gt, face_zone(f, 305, 120)));
}

TEST_F(TradeScreens, MoreAfterTheLastPageShowsTheFirstAgain)
{
    // The home base and six more sites: one full page, after which no site is left.
    int added = 0;
    for (int i = 1; i < kSites && added < 6; ++i, ++added) w.site[i].rights[0] = 1;
    EXPECT_FALSE(h.run("key m\n", [&] { site_trade(h.s, 1); }));
    const Frame& f = h.platform.last_frame();
    EXPECT_TRUE(text_in(f, h.s.assets, site_name(w, 0).text, 134, 93, false)) << "the first page again";
    EXPECT_TRUE(text_in(f, h.s.assets, site_name(w, 6).text, 134, 93 + 7 * 6, false));
}

TEST(TradePages, SevenToAPageThenBackToTheStart)
{
    auto world = std::make_unique<World>();
    World& w = *world;
    const int held[] = {0, 2, 4, 6, 8, 10, 12, 14, 16};
    for (int s : held) w.site[s].rights[s % 4] = 1;
    w.site[3].rights[0] = 2;  // negotiating only: not listed
    std::array<int16_t, 7> rows{};
    int16_t start = 0;
    ASSERT_EQ(trade_page(w, start, rows), 7);
    EXPECT_EQ(rows[6], 12);
    EXPECT_EQ(start, 13);
    ASSERT_EQ(trade_page(w, start, rows), 2);
    EXPECT_EQ(rows[0], 14);
    EXPECT_EQ(rows[2], 9999);
    EXPECT_EQ(start, 128);
    EXPECT_EQ(trade_page(w, start, rows), 0);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(trade_page(w, start, rows), 7);
}

}  // namespace
}  // namespace vx::test
