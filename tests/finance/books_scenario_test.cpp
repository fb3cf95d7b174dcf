// Two year ends of a small world set up by hand, run through the clock's month
// ends: servicing, a granted negotiation, interest, an emergency loan of a
// switched-off airline, rent, inflation, tax, dividends, an early repayment
// and a sale of new shares. Every figure below is worked out from the rules.
#include <gtest/gtest.h>

#include "books_fixture.h"
#include "core/clock.h"
#include "finance/loans.h"
#include "finance/shares.h"

namespace vx {
namespace {

using books::BooksFrontend;
using books::fresh_world;

struct BooksScenario : ::testing::Test {
    std::unique_ptr<World> w = fresh_world();
    BooksFrontend ui;

    void SetUp() override
    {
        w->frontend = &ui;
        w->year = 1947;
        w->month = 11;
        w->fuel_price = 40;
        w->player_type = {1, 2, 0, 0};
        w->player = 1;
        w->wages_level[0] = 0;  // no pay charged on the fares booked below
        for (int a = 0; a < 4; ++a) w->plane[a].last_service = 0;
        w->plane[0].last_service = 10;  // serviced at the December month end

        // Airline 1 holds a large and a small site and is negotiating a medium one.
        w->site[10].rating = 1;
        w->site[11].rating = 3;
        w->site[12].rating = 2;
        w->site[10].rights = {1, 1, 0, 0};
        w->site[11].rights[0] = 1;
        w->site[12].rights[0] = 3;

        // The year 1947 so far.
        w->bank[0] = 200000;
        w->debt[0] = 100000;
        w->term[0] = 5;
        w->capital_repayment[0] = 20000;
        w->cur.inc_first[0] = 40000;
        w->cur.inc_econ[0] = 100000;
        w->cur.inc_cargo[0] = 10000;
        w->cur.inc_loan[0] = 100000;
        w->cur.exp_fuel[0] = 30000;
        w->last.inc_econ[0] = 50000;
        w->last.exp_fuel[0] = 20000;

        w->cur.inc_econ[1] = 20000;
        w->cur.exp_fuel[1] = 50000;
        w->shares_owned[1][0] = 10;  // airline 2 holds 10 shares of airline 1

        w->bank[2] = 0;  // switched off, with debt
        w->debt[2] = 30000;
        w->term[2] = 10;
        w->capital_repayment[2] = 3000;
    }

    // An arrival of airline 1 as the flights book it: 30,000 of economy fares for 5,000 of cost.
    void book_flight()
    {
        w->cur.inc_econ[0] += 30000;
        w->inc_econm[0] += 30000;
        w->cur.exp_fuel[0] += 5000;
        w->bank[0] += 25000;
    }
};

TEST_F(BooksScenario, TwoYearEndsCloseTheBooksAsWritten)
{
    month_end(*w);  // into December
    EXPECT_EQ(w->site[12].rights[0], 2);
    month_end(*w);  // into January 1948: the year end of 1947
    ASSERT_EQ(w->year, 1948);
    ASSERT_EQ(w->month, 1);
    EXPECT_EQ(ui.new_sites, std::vector<int>{12});

    // Airline 1: servicing 10,400, interest 14,000 + 20,000, rent 800 + 100 + 300.
    // Balance 250,000 - 75,600 = 174,400; tax 35 % of 74,400 = 26,040.
    // Pool 14,836; airline 2 gets 10/110 of it = 1,348.
    ASSERT_EQ(ui.reports.size(), 4u);
    const ProfitLossFigures& a1 = ui.reports[0];
    EXPECT_EQ(a1.income, 250000);
    EXPECT_EQ(a1.tax_bill, 26040);
    EXPECT_EQ(a1.outgoings, 101640);
    EXPECT_EQ(a1.profit, 148360);
    EXPECT_EQ(a1.divi, 14836);
    EXPECT_EQ(a1.assets, 6400);
    EXPECT_EQ(a1.worth, 240000);  // eight times the 1946 balance of 30,000
    EXPECT_EQ(w->bank[0], 127012);
    EXPECT_EQ(w->debt[0], 80000);
    EXPECT_EQ(w->last.exp_maintenance[0], 10400);
    EXPECT_EQ(w->last.exp_loan[0], 34000);
    EXPECT_EQ(w->last.exp_sites[0], 1200);
    EXPECT_EQ(w->last.exp_investors[0], 26040 + 1348);
    EXPECT_EQ(w->cur.exp_investors[0], 0);
    EXPECT_EQ(w->profits_made[0], 48360);
    EXPECT_EQ(w->player_lprofit[0], 30000);
    EXPECT_EQ(w->graph_year[0][1], 150000);
    EXPECT_EQ(w->graph_yearw[0][1], 240000);
    EXPECT_EQ(w->wages_limit[0], 10);

    // Airline 2: rent 800, the dividend received, no tax on a loss.
    const ProfitLossFigures& a2 = ui.reports[1];
    EXPECT_EQ(a2.profit, 21348 - 50800);
    EXPECT_EQ(a2.tax_bill, 0);
    EXPECT_EQ(w->bank[1], 100548);
    EXPECT_EQ(w->last.inc_investors[1], 1348);
    EXPECT_EQ(w->profits_made[1], -30800);
    EXPECT_EQ(w->graph_yearw[1][1], 106948);
    EXPECT_EQ(w->wages_level[1], 10);
    EXPECT_EQ(w->comfort[1], 0);

    // Airline 3 (off): interest 4,200 + 3,000 from an empty account; six emergency
    // steps; repayment a tenth of 90,000. Worth -21,800 is drawn as 0.
    ASSERT_EQ(ui.empty_accounts.size(), 1u);
    EXPECT_EQ(ui.empty_accounts[0].airline, 3);
    EXPECT_EQ(w->troubles[2], 1);
    EXPECT_EQ(w->bank[2], 52800);
    EXPECT_EQ(w->debt[2], 81000);
    EXPECT_EQ(w->capital_repayment[2], 9000);
    EXPECT_EQ(w->last.inc_loan[2], 60000);
    EXPECT_EQ(w->last.exp_loan[2], 7200);
    EXPECT_EQ(ui.reports[2].worth, 0);
    EXPECT_EQ(w->profits_made[2], -7200);

    EXPECT_EQ(ui.reports[3].worth, 106400);
    EXPECT_EQ(w->bank[3], 100000);

    // Running costs grew by 1947's 14 %.
    EXPECT_EQ(w->maintain_high, 11400);
    EXPECT_EQ(w->contract_lar, 22800);
    EXPECT_EQ(w->contract_med, 8550);
    EXPECT_EQ(w->contract_sma, 2850);

    // January 1948: airline 1 repays its 80,000 and sells 20 new shares of its own.
    LoanDialog loan = open_loan_dialog(*w, 1);
    EXPECT_EQ(loan.max_loan, 0);  // 10,000 + 3 x 6,000 - 80,000 < 30,000 of last balance, rounded down
    loan_dialog_key(*w, loan, 's');
    EXPECT_EQ(w->debt[0], 0);
    EXPECT_EQ(w->bank[0], 47012);

    StockDialog stocks;
    set_share_prices(*w, stocks.mode);
    EXPECT_EQ(w->share_val[0], 240000 / 110);
    ui.quantities = {20};
    ui.answer_yes = true;
    stock_dialog_key(*w, stocks, 'a', 0x1E);
    EXPECT_FALSE(stock_dialog_key(*w, stocks, 'e', 0x12));
    EXPECT_EQ(w->bank[0], 47012 + 20 * 2181);  // airline 2 cannot keep 100,000 after paying
    EXPECT_EQ(w->public_shares[0], 20);
    EXPECT_TRUE(ui.takeovers.empty());

    for (int m = 0; m < 12; ++m) {
        book_flight();
        month_end(*w);
    }
    ASSERT_EQ(w->year, 1949);
    for (int m = 0; m < 12; ++m) EXPECT_EQ(w->graph_month[0][m], 30000);

    // Airline 1: fares 360,000 against 60,000 of cost, the repayment and rent
    // 912 + 114 + 342: balance 218,632, tax 76,521, pool 14,211 shared over
    // 130 shares: 1,093 to airline 2, 2,186 to the public.
    ASSERT_EQ(ui.reports.size(), 8u);
    const ProfitLossFigures& b1 = ui.reports[4];
    EXPECT_EQ(b1.outgoings, 141368 + 76521);
    EXPECT_EQ(b1.tax_bill, 76521);
    EXPECT_EQ(b1.divi, 14211);
    EXPECT_EQ(b1.lprofit, 250000 - 102988);
    EXPECT_EQ(b1.worth, 8 * 147012);
    EXPECT_EQ(w->bank[0], 309464);
    EXPECT_EQ(w->last.exp_sites[0], 1368);
    EXPECT_EQ(w->last.exp_loan[0], 80000);
    EXPECT_EQ(w->last.exp_investors[0], 79800);
    EXPECT_EQ(w->player_lprofit[0], 147012);
    EXPECT_EQ(w->profits_made[0], 142111);
    EXPECT_EQ(w->graph_year[0][2], 360000);
    EXPECT_EQ(w->graph_yearw[0][2], 1176096);

    // Airline 2: servicing 11,400 + 400 in the autumn, rent 912, dividend 1,093.
    EXPECT_EQ(w->bank[1], 88929);
    EXPECT_EQ(w->last.inc_investors[1], 1093);
    EXPECT_EQ(w->last.exp_maintenance[1], 11800);
    EXPECT_EQ(w->player_lprofit[1], -29452);
    EXPECT_EQ(w->graph_yearw[1][2], 94929);

    // Airline 3: servicing 11,800, interest 12,150 + 9,000, no new trouble.
    EXPECT_EQ(w->bank[2], 19850);
    EXPECT_EQ(w->debt[2], 72000);
    EXPECT_EQ(ui.empty_accounts.size(), 1u);
    EXPECT_EQ(w->graph_yearw[2][2], 8 * 52800);

    EXPECT_EQ(w->bank[3], 88200);
    EXPECT_EQ(ui.reports[7].worth, 88200 + 6000);
}

}  // namespace
}  // namespace vx
