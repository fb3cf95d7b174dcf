/*
 * Tests the share rules of a four-airline game against a front end that records what it is shown:
 * prices, deals, takeovers, and the keys of the stock dialog and its number box. Each SharesTest
 * case edits the World directly, queues the typed quantities and the yes/no answer in `ui` where a
 * deal needs them, then checks the books and what `ui` recorded. Cases that trade first fill
 * `share_val` with set_share_prices, in the mode of the deal. Airlines count from 1 in `player`,
 * messages and check_investor, but from 0 as array indexes, rows and columns.
 */
#include <gtest/gtest.h>

#include <climits>

#include "books_fixture.h"
#include "finance/shares.h"

namespace vx {
namespace {

using books::BooksFrontend;
using books::fresh_world;

// PC keyboard scan codes. The cursor keys come with character 0, so the dialog can tell them apart
// only by these.
constexpr uint8_t kScanEnter = 28, kScanUp = 72, kScanLeft = 75, kScanRight = 77, kScanDown = 80;

struct SharesTest : ::testing::Test {
    std::unique_ptr<World> w = fresh_world();
    BooksFrontend ui;
    void SetUp() override
    {
        w->frontend = &ui;
        // Type 1 is a human airline and 2 a computer one; 0, used further down, marks an airline
        // that buys nothing.
        w->player_type = {1, 2, 2, 2};
        w->player = 1;
    }
};

// ---- counts, values and prices --------------------------------------------

TEST_F(SharesTest, NewGamePricesAreAThousandAndElevenHundred)
{
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(share_count(*w, c), 100);
        EXPECT_EQ(company_value(*w, c), 100000);
        EXPECT_EQ(share_price(*w, c, kShareSell), 1000);
        EXPECT_EQ(share_price(*w, c, kShareBuy), 1100);
    }
    set_share_prices(*w, kShareBuy);
    EXPECT_EQ(w->share_val, (PerAirline<int32_t>{1100, 1100, 1100, 1100}));
}

// The value is the largest of bank minus debt, eight times `player_lprofit`, and a floor of
// 100,000. First 8 x 300,000 = 2,400,000 beats 2,000,000 - 500,000 = 1,500,000; with the profit at
// 100,000 the net cash wins; with the bank at 50,000 it is 8 x 100,000 = 800,000.
TEST_F(SharesTest, CompanyValueIsTheBestOfThreeMeasures)
{
    w->bank[1] = 2000000;
    w->debt[1] = 500000;
    w->player_lprofit[1] = 300000;
    EXPECT_EQ(company_value(*w, 1), 2400000);
    EXPECT_EQ(share_price(*w, 1, kShareSell), 24000);
    EXPECT_EQ(share_price(*w, 1, kShareBuy), 26400);

    w->player_lprofit[1] = 100000;
    EXPECT_EQ(company_value(*w, 1), 1500000);
    w->bank[1] = 50000;
    EXPECT_EQ(company_value(*w, 1), 800000);
    w->player_lprofit[1] = -50000;
    EXPECT_EQ(company_value(*w, 1), 100000);  // the floor

    // Every holding and the public count towards the shares.
    w->shares_owned[0][1] = 30;
    w->shares_owned[3][1] = 5;
    w->public_shares[1] = 15;
    EXPECT_EQ(share_count(*w, 1), 150);
    // Prices are cut to whole units: 100,000 / 150 = 666. The buyer's extra tenth goes on before
    // the division, 110,000 / 150 = 733; adding it to 666 afterwards would give 732.
    EXPECT_EQ(share_price(*w, 1, kShareSell), 666);
    EXPECT_EQ(share_price(*w, 1, kShareBuy), 733);
}

// ---- buying from the market -----------------------------------------------

TEST_F(SharesTest, BuyingFromTheMarket)
{
    w->public_shares[1] = 50;
    set_share_prices(*w, kShareBuy);  // 110,000 / 150 = 733
    ui.quantities = {20};
    ui.answer_yes = true;
    share_purchase(*w, kShareBuy, 3, 1);  // the row is ignored when buying
    EXPECT_EQ(ui.quantity_maxima, std::vector<int32_t>{50});
    ASSERT_EQ(ui.deals.size(), 1u);
    EXPECT_EQ(ui.deals[0].cost, 14660);
    EXPECT_EQ(ui.deals[0].bank, 100000);
    EXPECT_EQ(ui.deals[0].warning, "");
    EXPECT_EQ(w->public_shares[1], 30);
    EXPECT_EQ(w->shares_owned[0][1], 20);
    EXPECT_EQ(w->bank[0], 100000 - 14660);
    EXPECT_EQ(w->bank[1], 100000);  // the money goes to the market, not the company
    EXPECT_EQ(w->shares_owned[3][1], 0);
}

// Three gates in order, each leaving the books alone: shares on the market before the number box
// opens, a quantity before the deal is shown, and a yes before anything moves.
TEST_F(SharesTest, BuyingNeedsSharesOnTheMarketAQuantityAndAYes)
{
    set_share_prices(*w, kShareBuy);
    share_purchase(*w, kShareBuy, 0, 2);  // no public shares: no box at all
    EXPECT_TRUE(ui.quantity_maxima.empty());

    w->public_shares[2] = 10;
    share_purchase(*w, kShareBuy, 0, 2);  // nothing typed
    EXPECT_TRUE(ui.deals.empty());

    ui.quantities = {5};
    ui.answer_yes = false;
    share_purchase(*w, kShareBuy, 0, 2);
    EXPECT_EQ(ui.deals.size(), 1u);
    EXPECT_EQ(w->public_shares[2], 10);
    EXPECT_EQ(w->bank[0], 100000);
}

// The answer is yes throughout, so only the cost check can stop the deal. The bank may fall to
// exactly 0: 2 x 1,000 against 1,000 is refused, 1 x 1,000 goes through.
TEST_F(SharesTest, APurchaseTheBuyerCannotAffordIsRefused)
{
    w->public_shares[3] = 10;
    w->bank[0] = 1000;
    set_share_prices(*w, kShareBuy);  // 110,000 / 110 = 1,000
    ui.quantities = {2};
    ui.answer_yes = true;
    share_purchase(*w, kShareBuy, 0, 3);
    ASSERT_EQ(ui.deals.size(), 1u);
    EXPECT_EQ(ui.deals[0].cost, 2000);
    EXPECT_EQ(ui.deals[0].warning, "YOU CANNOT AFFORD THEM");
    EXPECT_EQ(w->public_shares[3], 10);
    EXPECT_EQ(w->bank[0], 1000);

    ui.quantities = {1};  // exactly the bank
    share_purchase(*w, kShareBuy, 0, 3);
    EXPECT_EQ(w->bank[0], 0);
    EXPECT_EQ(w->shares_owned[0][3], 1);
}

// ---- selling ----------------------------------------------------------------

TEST_F(SharesTest, OnlyTheCurrentAirlinesOwnRowCanBeSold)
{
    w->shares_owned[1][2] = 40;
    set_share_prices(*w, kShareSell);
    ui.quantities = {10};
    ui.answer_yes = true;
    // The row is the holder and the column the company. Row 1 is not the current airline, and row
    // 0 is but has nothing to sell, so neither call gets as far as the number box.
    share_purchase(*w, kShareSell, 1, 2);  // airline 2's holding
    share_purchase(*w, kShareSell, 0, 2);  // airline 1 holds none of company 3
    EXPECT_TRUE(ui.quantity_maxima.empty());
    EXPECT_EQ(w->shares_owned[1][2], 40);
}

// Selling one's own stock issues new shares instead of giving up held ones: the seller keeps 100,
// the market gets 50 and the total grows to 150. Repeating it dilutes the owner to 100 of 250,
// which is a takeover.
TEST_F(SharesTest, SellingOwnStockIssuesNewSharesUntilTakeover)
{
    w->player_type = {1, 0, 0, 0};  // nobody to buy: the market takes them
    ui.answer_yes = true;
    StockDialog d;
    ui.quantities = {50};
    set_share_prices(*w, d.mode);
    EXPECT_TRUE(stock_dialog_key(*w, d, 'a', 0x1E));
    EXPECT_EQ(ui.quantity_maxima, std::vector<int32_t>{100});
    EXPECT_EQ(w->bank[0], 150000);
    EXPECT_EQ(w->shares_owned[0][0], 100);
    EXPECT_EQ(w->public_shares[0], 50);
    EXPECT_EQ(share_count(*w, 0), 150);
    ASSERT_EQ(ui.sales.size(), 1u);
    EXPECT_EQ(ui.sales[0], (std::pair<std::string, int>{"SHARES SOLD ON/STOCKMARKET!", 0}));
    // A false return closes the dialog; 'e' and space both do so, and takeovers have been tested
    // by then.
    EXPECT_FALSE(stock_dialog_key(*w, d, 'e', 0x12));
    EXPECT_TRUE(ui.takeovers.empty());  // 2 x 100 > 150
    EXPECT_EQ(w->game_finished, 0);

    ui.quantities = {100};
    // The sale changed both the bank and the share count, so the price is worked out again before
    // the next one.
    set_share_prices(*w, d.mode);  // 150,000 / 150 = 1,000
    stock_dialog_key(*w, d, 'a', 0x1E);
    EXPECT_EQ(w->bank[0], 250000);
    EXPECT_EQ(share_count(*w, 0), 250);
    EXPECT_FALSE(stock_dialog_key(*w, d, ' ', 0x39));
    ASSERT_EQ(ui.takeovers.size(), 1u);
    EXPECT_EQ(ui.takeovers[0], (std::pair<int, std::string>{1, "   VELANTRIX TAKEN OVER"}));
    EXPECT_EQ(w->takeover_message[0], 1);
    EXPECT_EQ(w->game_finished, 1);
    EXPECT_EQ(w->game_finished_reason, 3);
}

// A computer airline buys only if 100,000 would be left. The sale brings 60 x 1,000 = 60,000, but
// airline 2 can spare 50,000 and airline 4 nothing. The seller is paid all the same, with the
// market recorded as buyer 0.
TEST_F(SharesTest, AComputerBuyerMustKeepAHundredThousand)
{
    // Airline 1 sells 60 shares of company 3 at 1,000 each (160,000 / 160).
    w->shares_owned[0][2] = 60;
    w->bank[2] = 160000;
    w->player_type = {1, 2, 0, 2};
    w->bank[1] = 150000;
    w->bank[3] = 100000;
    set_share_prices(*w, kShareSell);
    ASSERT_EQ(w->share_val[2], 1000);
    ui.quantities = {60};
    ui.answer_yes = true;
    share_purchase(*w, kShareSell, 0, 2);
    EXPECT_EQ(ui.sales.back().second, 0);  // nobody could pay: the market
    EXPECT_EQ(w->public_shares[2], 60);
    EXPECT_EQ(w->bank[1], 150000);
    EXPECT_EQ(w->shares_owned[0][2], 0);
    EXPECT_EQ(w->bank[0], 160000);
}

// Airline 2 can spare only 50,000 and airline 3 is ruled out by its type although its 160,000
// would do. Airline 4 fits exactly, so ending on 100,000 is allowed.
TEST_F(SharesTest, TheFirstComputerAirlineThatCanPayBuys)
{
    w->shares_owned[0][2] = 60;
    w->bank[2] = 160000;
    w->player_type = {1, 2, 1, 2};  // airline 3 is human: never a buyer
    w->bank[1] = 150000;
    w->bank[3] = 160000;  // 160,000 - 100,000 = exactly the proceeds
    set_share_prices(*w, kShareSell);
    ui.quantities = {60};
    ui.answer_yes = true;
    share_purchase(*w, kShareSell, 0, 2);
    ASSERT_EQ(ui.sales.size(), 1u);
    EXPECT_EQ(ui.sales[0], (std::pair<std::string, int>{"SHARES BOUGHT BY", 4}));
    EXPECT_EQ(w->shares_owned[3][2], 60);
    EXPECT_EQ(w->bank[3], 100000);
    EXPECT_EQ(w->bank[0], 160000);
    EXPECT_EQ(w->shares_owned[0][2], 0);
    EXPECT_EQ(w->public_shares[2], 0);
}

TEST_F(SharesTest, ACancelledSaleChangesNothing)
{
    set_share_prices(*w, kShareSell);
    ui.quantities = {10};
    ui.answer_yes = false;
    share_purchase(*w, kShareSell, 0, 0);
    EXPECT_EQ(ui.deals.size(), 1u);
    EXPECT_EQ(ui.deals[0].cost, 10000);
    EXPECT_TRUE(ui.sales.empty());
    EXPECT_EQ(w->bank[0], 100000);
    EXPECT_EQ(share_count(*w, 0), 100);
}

// ---- takeovers and wise investors -----------------------------------------

TEST_F(SharesTest, TakeoverAtExactlyHalfOncePerCompany)
{
    // A company falls once twice its own airline's holding is no more than the share total. It
    // does not matter who has the rest: airline 1 holds the other 100 of company 3, while the 101
    // of company 4 are public.
    w->public_shares[1] = 99;  // 100 of 199: not yet
    w->shares_owned[0][2] = 100;  // 100 of 200: taken over
    w->public_shares[3] = 101;
    takeover_test(*w);
    ASSERT_EQ(ui.takeovers.size(), 2u);
    EXPECT_EQ(ui.takeovers[0], (std::pair<int, std::string>{3, "      INT TAKEN OVER"}));
    EXPECT_EQ(ui.takeovers[1], (std::pair<int, std::string>{4, " GREAT TIMES TAKEN OVER"}));
    EXPECT_EQ(w->takeover_message, (PerAirline<int8_t>{0, 0, 1, 1}));
    EXPECT_EQ(w->game_finished, 0);  // computer airlines play on

    w->public_shares[1] = 100;
    takeover_test(*w);
    ASSERT_EQ(ui.takeovers.size(), 3u);
    EXPECT_EQ(ui.takeovers[2], (std::pair<int, std::string>{2, " TRANSGLOBAL TAKEN OVER"}));
    // `takeover_message` marks the companies already announced, so another test of the same books
    // is silent.
    takeover_test(*w);
    EXPECT_EQ(ui.takeovers.size(), 3u);
}

// Public shares count towards the outside half, 60 + 1 + 39 = 100 of 200, but only airlines are
// named as investors. One share is enough to be named; airline 3 holds none and is left out.
TEST_F(SharesTest, WiseInvestorsWhenHalfTheSharesAreHeldOutside)
{
    w->shares_owned[1][0] = 60;
    w->shares_owned[3][0] = 1;
    w->public_shares[0] = 38;  // 199 shares: 99 < 100
    EXPECT_FALSE(check_investor(*w, 1));
    EXPECT_TRUE(ui.wise_investors.empty());
    w->public_shares[0] = 39;  // 200 shares
    EXPECT_TRUE(check_investor(*w, 1));
    ASSERT_EQ(ui.wise_investors.size(), 1u);
    EXPECT_EQ(ui.wise_investors[0].first, 1);
    EXPECT_EQ(ui.wise_investors[0].second, (std::vector<int>{2, 4}));
}

// ---- the dialog's keys and clicks -----------------------------------------

TEST_F(SharesTest, CursorKeysMoveWithinTheTable)
{
    StockDialog d;
    EXPECT_EQ(d.mode, kShareSell);
    stock_dialog_key(*w, d, 0, kScanUp);
    stock_dialog_key(*w, d, 0, kScanLeft);
    EXPECT_EQ(d.row, 0);
    EXPECT_EQ(d.column, 0);
    // Enter walks the cells row by row: columns 1, 2 and 3, then row 1 column 0, then column 1.
    for (int i = 0; i < 5; ++i) stock_dialog_key(*w, d, 13, kScanEnter);
    EXPECT_EQ(d.row, 1);
    EXPECT_EQ(d.column, 1);
    for (int i = 0; i < 5; ++i) {
        stock_dialog_key(*w, d, 0, kScanDown);
        stock_dialog_key(*w, d, 0, kScanRight);
    }
    EXPECT_EQ(d.row, 3);
    EXPECT_EQ(d.column, 3);
    stock_dialog_key(*w, d, 13, kScanEnter);  // past the last cell: back to the first
    EXPECT_EQ(d.row, 0);
    EXPECT_EQ(d.column, 0);
    stock_dialog_key(*w, d, 'b', 0x30);
    EXPECT_EQ(d.mode, kShareBuy);
    stock_dialog_key(*w, d, 's', 0x1F);
    EXPECT_EQ(d.mode, kShareSell);
    // A key without a meaning leaves the dialog open.
    EXPECT_TRUE(stock_dialog_key(*w, d, 'x', 0x2D));
}

// ---- the number box -------------------------------------------------------

TEST(QuantityEntry, DigitsBuildTheNumberUpToTheMaximum)
{
    // The limit is applied after each digit: 99 becomes 999 and is cut to 250, then 2,500 is cut
    // again. True means the entry is finished, the reverse of stock_dialog_key.
    QuantityEntry e{250};
    EXPECT_FALSE(quantity_key(e, '9', 0x0A));
    EXPECT_EQ(e.value, 9);
    quantity_key(e, '9', 0x0A);
    EXPECT_EQ(e.value, 99);
    quantity_key(e, '9', 0x0A);
    EXPECT_EQ(e.value, 250);
    quantity_key(e, '0', 0x0B);
    EXPECT_EQ(e.value, 250);
    quantity_key(e, 'x', 0x2D);
    quantity_key(e, 8, 0x0E);  // Backspace deletes nothing
    EXPECT_EQ(e.value, 250);
    EXPECT_TRUE(quantity_key(e, 13, 0x1C));

    QuantityEntry f{1000};
    quantity_key(f, '0', 0x0B);
    quantity_key(f, '4', 0x05);
    quantity_key(f, '2', 0x03);
    EXPECT_EQ(f.value, 42);
    EXPECT_TRUE(quantity_key(f, ' ', 0x39));
}

// Nine nines fit in 32 bits, but the tenth makes 9,999,999,999, so the value must stick at the
// maximum. Checking the sign after each digit catches a wrap that a later digit could hide.
TEST(QuantityEntry, ALongRunOfDigitsNeverWraps)
{
    QuantityEntry e{INT32_MAX};
    for (int i = 0; i < 15; ++i) {
        quantity_key(e, '9', 0x0A);
        ASSERT_GT(e.value, 0);
    }
    EXPECT_EQ(e.value, INT32_MAX);
}

}  // namespace
}  // namespace vx
