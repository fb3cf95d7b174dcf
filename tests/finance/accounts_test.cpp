/*
 * Checks the airline accounts: profit and loss, the yearly closing, the ledger roll-over, site
 * rent, inflation and the year-end messages. profit_loss has two modes chosen by yearend in the
 * world: with 0 it only works out the profit figures, with 1 it also takes tax, pays dividends and
 * renews the wage ceiling, reliability and graph points. Calls take airline numbers from 1, except
 * yearend_messages, which takes an index from 0 like the arrays. Ledger lines in cur hold this
 * year and those in last the year before. Money taken from a bank is also booked to an expense
 * line, so the tests often check the pair.
 */
#include <gtest/gtest.h>

#include "books_fixture.h"
#include "world/tables.h"
#include "finance/accounts.h"
#include "finance/loans.h"

namespace vx {
namespace {

using books::BooksFrontend;
using books::fresh_world;

// A closing of airline `airline` as the clock runs it.
ProfitLossFigures close_year(World& w, int airline)
{
    // profit_loss reads this flag, so it has to be set before the call, and it goes back to 0 so
    // that a later plain call in the same test only reports.
    w.yearend = 1;
    ProfitLossFigures f = profit_loss(w, airline);
    w.yearend = 0;
    return f;
}

// ---- tax and dividends ----------------------------------------------------

TEST(ProfitLossClosing, NoTaxWhenTheBalanceEqualsTheLoanIncome)
{
    auto w = fresh_world();
    // Profit is 50,000 + 100,000 - 50,000 = 100,000, which is just the loan income. Borrowed money
    // is not taxed, so nothing is left to tax or to share out, and profits_made, which leaves
    // loans out, is 0.
    w->cur.inc_first[0] = 50000;
    w->cur.inc_loan[0] = 100000;
    w->cur.exp_fuel[0] = 50000;
    w->shares_owned[1][0] = 50;  // a holder that would be paid if dividends ran
    w->bank[0] = 300000;
    const ProfitLossFigures f = close_year(*w, 1);
    EXPECT_EQ(f.profit, 100000);
    EXPECT_EQ(f.tax_bill, 0);
    EXPECT_EQ(f.divi, 0);
    EXPECT_EQ(w->bank[0], 300000);
    EXPECT_EQ(w->cur.exp_investors[0], 0);
    EXPECT_EQ(w->cur.inc_investors[1], 0);
    EXPECT_EQ(w->wages_limit[0], 10);
    EXPECT_EQ(w->profits_made[0], 0);
}

TEST(ProfitLossClosing, TaxIsCutToTheBankAndTheUncoveredPoolIsNotPaid)
{
    auto w = fresh_world();
    // 35 % of 20,000 is 7,000, but the bank holds 5,000, so that is the tax taken. The pool is a
    // tenth of the profit after tax, 15,000 / 10 = 1,500; divi still reports it, but with the bank
    // at 0 no holder gets a share.
    w->cur.inc_first[0] = 20000;
    w->bank[0] = 5000;
    w->shares_owned[1][0] = 50;
    w->public_shares[0] = 50;
    const ProfitLossFigures f = close_year(*w, 1);
    EXPECT_EQ(f.tax_bill, 5000);  // 7,000 due
    EXPECT_EQ(f.profit, 15000);
    EXPECT_EQ(f.outgoings, 5000);
    EXPECT_EQ(f.divi, 1500);
    EXPECT_EQ(w->bank[0], 0);
    EXPECT_EQ(w->cur.exp_investors[0], 5000);
    EXPECT_EQ(w->bank[1], 100000);
    EXPECT_EQ(w->cur.inc_investors[1], 0);
    EXPECT_EQ(w->profits_made[0], 15000);
}

TEST(ProfitLossClosing, DividendsGoToOtherHoldersAndThePublic)
{
    auto w = fresh_world();
    BooksFrontend ui;
    w->frontend = &ui;
    w->cur.inc_first[0] = 200000;
    w->bank[0] = 1000000;
    w->shares_owned[2][0] = 30;
    w->public_shares[0] = 70;  // 200 shares in all, 100 of them its own
    const ProfitLossFigures f = close_year(*w, 1);
    // Tax 70,000; pool 13,000; airline 3 gets 30/200 of it, the public 70/200.
    EXPECT_EQ(f.tax_bill, 70000);
    EXPECT_EQ(f.divi, 13000);
    EXPECT_EQ(f.profit, 130000);
    EXPECT_EQ(f.outgoings, 70000);  // the balance counts the tax, not the dividends
    EXPECT_EQ(w->cur.exp_investors[0], 70000 + 1950 + 4550);
    // The airline's own 100 of the 200 shares stand for 6,500 of the pool, which stays in the
    // bank. The 4,550 for the public leaves the bank without any airline being credited.
    EXPECT_EQ(w->bank[0], 1000000 - 70000 - 1950 - 4550);
    EXPECT_EQ(w->bank[2], 100000 + 1950);
    EXPECT_EQ(w->cur.inc_investors[2], 1950);
    EXPECT_EQ(w->profits_made[0], 130000);
    // Half of the shares are held outside: the investors are greeted.
    ASSERT_EQ(ui.wise_investors.size(), 1u);
    EXPECT_EQ(ui.wise_investors[0].first, 1);
    // The public has no airline number, so the list names airline 3 alone.
    EXPECT_EQ(ui.wise_investors[0].second, std::vector<int>{3});
}

TEST(ProfitLossClosing, OwnSharesOnlyPayNobody)
{
    auto w = fresh_world();
    BooksFrontend ui;
    w->frontend = &ui;
    w->cur.inc_first[0] = 100000;
    w->bank[0] = 500000;
    const ProfitLossFigures f = close_year(*w, 1);
    EXPECT_EQ(f.tax_bill, 35000);
    // The pool is reported although nobody is paid: a tenth of 100,000 - 35,000. The bank loses
    // only the tax.
    EXPECT_EQ(f.divi, 6500);
    EXPECT_EQ(w->bank[0], 465000);
    EXPECT_EQ(w->cur.exp_investors[0], 35000);
    for (int a = 1; a < 4; ++a) EXPECT_EQ(w->cur.inc_investors[a], 0);
    EXPECT_TRUE(ui.wise_investors.empty());
}

// ---- assets, worth and the report without closing -------------------------

TEST(ProfitLoss, AircraftLoseAQuarterOfTheirWorthEveryYearOfAge)
{
    // Each counted year takes a twenty-fifth of the worth in whole numbers, and the year of
    // purchase counts, so the years are year - year_made + 1. For 1939 that is 12 x 400 = 4,800
    // off 10,000, leaving 5,200. For 1924 it would be 27 x 400 = 10,800, so the value stops at 0.
    auto w = fresh_world();
    w->year = 1950;
    // A starting aircraft would add to the assets of airline 2, so the slots are emptied first.
    for (auto& p : w->plane) p = plane_struc{};
    struct Case {
        int year_made;
        int32_t worth;
        int32_t sales_value;
    } cases[] = {
        {1950, 10000, 9600},  // bought this year: one year counted
        {1924, 10000, 0},     // 26 years old
        {1926, 10000, 0},     // exactly used up
        {1939, 10000, 5200},  // 12 years counted
        {1950, 10024, 9624},  // the 25th is taken whole: 400
    };
    for (const Case& c : cases) {
        w->plane[0].owner = 2;
        w->plane[0].worth = c.worth;
        w->plane[0].year_made = static_cast<int16_t>(c.year_made);
        const ProfitLossFigures f = profit_loss(*w, 2);
        EXPECT_EQ(f.assets, c.sales_value) << c.year_made;
        EXPECT_EQ(f.planes_owned, 1);
    }
    w->plane[1] = w->plane[0];
    w->plane[2] = w->plane[0];
    w->plane[2].owner = 3;  // another airline's aircraft
    const ProfitLossFigures f = profit_loss(*w, 2);
    EXPECT_EQ(f.assets, 2 * 9624);
    EXPECT_EQ(f.planes_owned, 2);
}

TEST(ProfitLoss, WithoutClosingOnlyTheProfitFiguresChange)
{
    auto w = fresh_world();
    w->cur.inc_first[3] = 90000;
    w->cur.inc_econ[3] = 5000;
    w->cur.inc_cargo[3] = 5000;
    w->cur.inc_planesales[3] = 1000;
    w->cur.inc_loan[3] = 20000;
    w->cur.inc_investors[3] = 4000;
    w->cur.exp_fuel[3] = 30000;
    w->cur.exp_sites[3] = 1000;
    w->cur.exp_planebuys[3] = 2000;
    w->cur.exp_maintenance[3] = 3000;
    w->cur.exp_loan[3] = 4000;
    w->cur.exp_investors[3] = 5000;
    w->last.inc_econ[3] = 70000;
    w->last.inc_loan[3] = 10000;
    w->last.exp_fuel[3] = 20000;
    w->rel_failure[3] = 9;
    w->bank[3] = 250000;
    w->debt[3] = 40000;
    // Kept to show that no tax or dividend is booked, since both go to exp_investors.
    const Ledgers before = w->cur;
    const ProfitLossFigures f = profit_loss(*w, 4);
    EXPECT_EQ(f.income_fares, 100000);
    EXPECT_EQ(f.income, 125000);
    EXPECT_EQ(f.outgoings, 45000);
    EXPECT_EQ(f.profit, 80000);
    EXPECT_EQ(f.tax_bill, 0);
    // Loan income and dividends received are left out here, so profits_made is 56,000 while the
    // reported profit stays at 80,000.
    EXPECT_EQ(w->profits_made[3], 80000 - 20000 - 4000);
    EXPECT_EQ(f.lincome_fares, 70000);
    EXPECT_EQ(f.lincome, 80000);
    EXPECT_EQ(f.loutgoings, 20000);
    EXPECT_EQ(f.lprofit, 60000);
    EXPECT_EQ(w->player_lprofit[3], 60000);
    // 250,000 - 40,000 + the 1940 DC-3 (10,000 less 7 x 400) is below 8 x 60,000.
    EXPECT_EQ(f.assets, 7200);
    // The larger of the two amounts is the worth. Last year's loan income of 10,000 counts in the
    // 60,000.
    EXPECT_EQ(f.worth, 480000);
    EXPECT_EQ(w->bank[3], 250000);
    EXPECT_EQ(w->cur.exp_investors, before.exp_investors);
    // The count of breakdowns has to survive a plain report, because the closing divides it by the
    // fleet.
    EXPECT_EQ(w->rel_failure[3], 9);
    EXPECT_EQ(w->wages_limit[3], 12);
    EXPECT_EQ(w->graph_yearw[3][0], 0);
}

TEST(ProfitLoss, WorthIsTheNetBalanceWhenItBeatsEightYearsOfProfit)
{
    auto w = fresh_world();
    // Bank less debt plus the aircraft gives 807,200, more than the 400,000 from last year's
    // profit.
    w->bank[0] = 900000;
    w->debt[0] = 100000;
    w->last.inc_econ[0] = 50000;  // 8 x 50,000 = 400,000
    const ProfitLossFigures f = profit_loss(*w, 1);
    EXPECT_EQ(f.worth, 900000 - 100000 + 7200);
}

// ---- reliability, wage ceiling, computer settings -------------------------

TEST(ProfitLossClosing, BreakdownsPerAircraftBecomeReliability)
{
    auto w = fresh_world();
    w->plane[4] = w->plane[0];  // airline 1 now has two aircraft
    w->rel_failure[0] = 7;
    // The division is in whole numbers: 7 breakdowns over 2 aircraft give 3. The count then starts
    // again from 0 for the next year.
    close_year(*w, 1);
    EXPECT_EQ(w->reliabilty[0], 3);
    EXPECT_EQ(w->rel_failure[0], 0);

    w->plane[0].owner = 0;
    w->plane[4].owner = 0;
    w->rel_failure[0] = 5;
    w->reliabilty[0] = 3;
    // With no aircraft there is nothing to divide by, so the result becomes 0 and the old 3 is not
    // kept.
    close_year(*w, 1);  // no aircraft left
    EXPECT_EQ(w->reliabilty[0], 0);
    EXPECT_EQ(w->rel_failure[0], 0);
}

TEST(ProfitLossClosing, ClosingKeepsAtMostTwoAirlinesPerSite)
{
    auto w = fresh_world();
    w->player_type = {1, 2, 2, 2};
    w->site[30].rights = {1, 1, 1, 1};
    // Closing airline 3 alone settles the site: airlines 1 and 2 keep their rights, and airline 4
    // loses them along with airline 3.
    close_year(*w, 3);
    EXPECT_EQ(w->site[30].rights, (std::array<int8_t, 4>{1, 1, 0, 0}));
}

TEST(ProfitLossClosing, WageCeilingFollowsTaxAndDebt)
{
    // The ceiling starts at 10, gains 1 for each 500,000 of tax and falls with debt. In these
    // cases a debt of 600,000 costs 2, and one of 1,000,001 or 2,000,000 costs 6. So a tax of
    // 3,000,000 gives 10 + 6 - 2 = 14 with the smaller debt and 10 + 6 - 6 = 10 with 1,000,001. A
    // tax of 350 adds nothing.
    struct Case {
        int32_t profit;  // no loan income, so tax is 35 % of it
        int32_t debt;
        int32_t tax;
        int32_t wages_limit;
    } cases[] = {
        {8571429, 600000, 3000000, 14},
        {57142858, 0, 20000000, 25},  // 10 + 40, cut to 25
        {8571429, 1000001, 3000000, 10},
        {8571429, 0, 3000000, 16},
        {0, 600000, 0, 8},
        {0, 2000000, 0, 4},
        {1000, 0, 350, 10},
    };
    for (const Case& c : cases) {
        auto w = fresh_world();
        w->cur.inc_first[1] = c.profit;
        w->debt[1] = c.debt;
        // Enough to cover the largest tax, 20,000,000; with less the tax would be cut to the bank
        // and the expected figures would not hold.
        w->bank[1] = 100000000;
        const ProfitLossFigures f = close_year(*w, 2);
        EXPECT_EQ(f.tax_bill, c.tax) << c.profit;
        EXPECT_EQ(w->wages_limit[1], c.wages_limit) << c.profit << " " << c.debt;
        EXPECT_EQ(w->wages_level[1], 12) << "a human or switched-off airline keeps its pay";
    }
}

TEST(ProfitLossClosing, ComputerAirlinesTakeTheCeilingAndChooseComfort)
{
    auto w = fresh_world();
    w->player_type = {2, 2, 0, 0};
    w->comfort = {77, 77, 77, 77};
    w->rng.seed(4242);
    // A copy of the generator replays the draw: the first closing uses one, and the second must
    // use none.
    Random expected = w->rng;
    w->bank[0] = 1000001;
    // No income means no tax, so the bank still holds 1,000,001 at the wealth test and comfort is
    // drawn from 0 to 39. With neither tax nor debt, pay takes the plain ceiling of 10.
    close_year(*w, 1);
    EXPECT_EQ(w->wages_level[0], 10);
    EXPECT_EQ(w->comfort[0], expected.mod(40));
    EXPECT_EQ(w->rng.state, expected.state);

    // The wealth test looks at the bank after tax: 1,050,000 less 70,000.
    w->bank[1] = 1050000;
    w->cur.inc_first[1] = 200000;
    close_year(*w, 2);
    EXPECT_EQ(w->bank[1], 980000);
    EXPECT_EQ(w->comfort[1], 0);
    EXPECT_EQ(w->rng.state, expected.state);
    EXPECT_EQ(w->comfort[2], 77);
}

// ---- yearly graph points --------------------------------------------------

TEST(ProfitLossClosing, FirstClosingStoresTheYear1946AtIndexZero)
{
    auto w = fresh_world();
    // The year has already moved on when a closing runs, so the index is year - 1947: 1947 stores
    // the figures of 1946 at 0, and 1960 below gives 13.
    w->year = 1947;
    w->cur.inc_first[0] = 30000;
    w->cur.inc_econ[0] = 5000;
    w->cur.inc_cargo[0] = 1000;
    w->bank[0] = 0;
    w->debt[0] = 500000;
    w->last.exp_fuel[0] = 100000;  // last year's balance -100,000
    const ProfitLossFigures f = close_year(*w, 1);
    // An aircraft of 1940 has 8 counted years in 1947: 10,000 - 8 x 400 = 6,800. The total of
    // -493,200 still beats eight times -100,000, and the empty bank means no tax is taken.
    EXPECT_EQ(f.worth, 0 - 500000 + 6800);
    EXPECT_EQ(w->graph_year[0][0], 36000);
    EXPECT_EQ(w->graph_yearw[0][0], 0);  // a negative worth is drawn as 0

    w->bank[1] = 300000;
    close_year(*w, 2);
    EXPECT_EQ(w->graph_yearw[1][0], 300000 + 6800);

    w->year = 1960;
    w->cur.inc_first[2] = 1234;
    close_year(*w, 3);
    EXPECT_EQ(w->graph_year[2][13], 1234);
}

TEST(ProfitLossClosing, NoGraphPointInTheFirstYear)
{
    auto w = fresh_world();
    w->cur.inc_first[0] = 30000;
    // In 1946 the index would be 1946 - 1947 = -1, before the start of the array, so nothing may
    // be stored.
    close_year(*w, 1);
    for (int i = 0; i < kGraphYears; ++i) EXPECT_EQ(w->graph_year[0][i], 0);
}

// ---- roll-over ------------------------------------------------------------

TEST(Rollover, ThisYearBecomesLastYearForOneAirline)
{
    auto w = fresh_world();
    // A running number gives each of the 96 cells its own value, so an amount taken from a wrong
    // line, airline or year cannot match by chance.
    int32_t v = 1;
    for (auto* l : {&w->cur, &w->last}) {
        for (auto line : {&Ledgers::inc_first, &Ledgers::inc_econ, &Ledgers::inc_cargo, &Ledgers::inc_planesales,
                          &Ledgers::inc_loan, &Ledgers::inc_investors, &Ledgers::exp_fuel, &Ledgers::exp_sites,
                          &Ledgers::exp_maintenance, &Ledgers::exp_planebuys, &Ledgers::exp_loan,
                          &Ledgers::exp_investors})
            for (int a = 0; a < 4; ++a) (l->*line)[a] = v++;
    }
    w->inc_econm[1] = 55;
    // The copies are taken before the call, since the roll-over overwrites last and clears cur for
    // airline 2.
    const Ledgers cur = w->cur;
    const Ledgers last = w->last;
    rollover_ledgers(*w, 2);
    EXPECT_EQ(w->last.inc_first[1], cur.inc_first[1]);
    EXPECT_EQ(w->last.inc_investors[1], cur.inc_investors[1]);
    EXPECT_EQ(w->last.exp_fuel[1], cur.exp_fuel[1]);
    EXPECT_EQ(w->last.exp_investors[1], cur.exp_investors[1]);
    EXPECT_EQ(w->last.exp_planebuys[1], cur.exp_planebuys[1]);
    EXPECT_EQ(w->cur.inc_first[1], 0);
    EXPECT_EQ(w->cur.exp_investors[1], 0);
    EXPECT_EQ(w->cur.inc_loan[1], 0);
    // Other airlines and the month's totals are untouched.
    EXPECT_EQ(w->cur.inc_first[0], cur.inc_first[0]);
    EXPECT_EQ(w->last.exp_loan[3], last.exp_loan[3]);
    EXPECT_EQ(w->inc_econm[1], 55);
}

// ---- site rent and the wealth levy ----------------------------------------

TEST(SiteRent, ATwentyFifthOfEachContractHeldGrowingWithWealth)
{
    // A large site costs 20,000 / 25 = 800, times a factor set by the bank before the rent: 2 at
    // 1,000,001, then 8, 16, 32 and 64 in the cases after it. At 6,000,000 the factor is still 64.
    // At 7,000,000 a tenth of the money above 5,000,000 comes on top: 2,000,000 / 10 = 200,000.
    struct Case {
        int32_t bank;
        int32_t rent;
    } cases[] = {
        {1000000, 800},      {1000001, 1600},     {2500000, 6400},    {3500000, 12800},
        {4500000, 25600},    {5500000, 800 * 64}, {6000000, 51200},   {7000000, 51200 + 200000},
    };
    for (const Case& c : cases) {
        auto w = fresh_world();
        w->site[20].rating = 1;
        w->site[20].rights[2] = 1;
        w->bank[2] = c.bank;
        charge_site_rent(*w);
        EXPECT_EQ(w->bank[2], c.bank - c.rent) << c.bank;
        EXPECT_EQ(w->cur.exp_sites[2], c.rent) << c.bank;
    }
}

TEST(SiteRent, EachSizeHasItsContractAndNegotiationsAreFree)
{
    auto w = fresh_world();
    w->site[20].rating = 1;
    w->site[21].rating = 2;
    w->site[22].rating = 3;
    w->site[23].rating = 0;  // not a size the game knows: counts as small
    w->site[24].rating = 1;
    for (int s = 20; s <= 23; ++s) w->site[s].rights[0] = 1;
    w->site[24].rights[0] = 2;  // still negotiating
    w->site[20].rights[1] = 1;
    charge_site_rent(*w);
    // The bank of 100,000 is low enough for a factor of 1, so the four rents simply add up.
    EXPECT_EQ(w->cur.exp_sites[0], 800 + 300 + 100 + 100);
    EXPECT_EQ(w->bank[0], 100000 - 1300);
    // Two holders of one site each pay its full rent; it is not split between them.
    EXPECT_EQ(w->cur.exp_sites[1], 800);
    EXPECT_EQ(w->cur.exp_sites[2], 0);
}

TEST(SiteRent, RentThatEmptiesTheAccountCallsTheBank)
{
    auto w = fresh_world();
    w->player_type = {1, 0, 0, 0};
    w->site[20].rating = 1;
    w->site[20].rights[0] = 1;
    w->bank[0] = 500;
    charge_site_rent(*w);
    // -300, topped up in 10,000 steps to at least 50,000.
    EXPECT_EQ(w->bank[0], 59700);
    // Five loans would reach only 49,700, so a sixth is taken and the debt is 6 x 10,000.
    EXPECT_EQ(w->debt[0], 60000);
    EXPECT_EQ(w->cur.exp_sites[0], 800);
}

TEST(SiteRent, TheVeryRichAreSkimmed)
{
    auto w = fresh_world();
    w->bank[3] = 2000000000;
    charge_site_rent(*w);
    const int32_t rent = (2000000000 - 5000000) / 10;  // no sites, but the wealth addition
    // The levy is tested after the rent: 2,000,000,000 - 199,500,000 leaves 1,800,500,000, still
    // enough to lose another 500,000,000. Both amounts are booked as site expenses.
    EXPECT_EQ(w->bank[3], 2000000000 - rent - 500000000);
    EXPECT_EQ(w->cur.exp_sites[3], rent + 500000000);

    w->bank[2] = 1500000000;
    charge_site_rent(*w);
    EXPECT_EQ(w->bank[2], 1500000000 - (1500000000 - 5000000) / 10);  // the rent brings it below the levy
}

// ---- inflation ------------------------------------------------------------

TEST(Inflation, WholeHundredsGrowByTheYearsRate)
{
    auto w = fresh_world();
    // An amount grows by amount / 100 x 18 in whole numbers: 150 gains 18, 7,550 gains 75 x 18 =
    // 1,350, and 99 gains nothing.
    w->year = 1949;  // 18 %
    w->maintain_high = 10000;
    w->maintain_med = 150;
    w->maintain_low = 99;
    w->contract_sma = 2500;
    w->contract_med = 7550;
    w->contract_lar = 20000;
    inflate_running_costs(*w);
    EXPECT_EQ(w->maintain_high, 11800);
    EXPECT_EQ(w->maintain_med, 168);
    EXPECT_EQ(w->maintain_low, 99);
    EXPECT_EQ(w->contract_sma, 2950);
    EXPECT_EQ(w->contract_med, 7550 + 75 * 18);
    EXPECT_EQ(w->contract_lar, 23600);

    w->planetable[0].price = 12345;
    w->planetable[3].startyear = 1950;
    w->planetable[3].price = 200000;
    // A start year equal to the current year counts as released, so this price already grows.
    w->planetable[2].startyear = 1949;
    w->planetable[2].price = 200000;
    inflate_plane_prices(*w);
    EXPECT_EQ(w->planetable[0].price, 12345 + 123 * 18);
    EXPECT_EQ(w->planetable[2].price, 236000);
    EXPECT_EQ(w->planetable[3].price, 200000);  // not released yet
    EXPECT_EQ(w->maintain_high, 11800);          // running costs are a step of their own
}

// ---- year-end verdict and message_bank ------------------------------------

TEST(YearendMessages, TheLastMatchingRankingGivesTheVerdict)
{
    // Each array lists airline numbers from first place to last. A later match replaces an earlier
    // one: best fleet gives way to greatest network, and that to greatest income. Where an airline
    // is first in one list and last in another, the last place wins. Airline 1 in the first case
    // has the best fleet but the smallest network, so it is told that it hardly flies.
    struct Case {
        std::array<int16_t, 4> turn, fleet, route;
        int airline;
        const char* second;  // null: no message
    } cases[] = {
        {{2, 3, 1, 4}, {1, 2, 3, 4}, {2, 3, 4, 1}, 1, "You hardly fly anywhere."},
        {{2, 3, 1, 4}, {1, 2, 3, 4}, {2, 3, 4, 1}, 2, "You have the greatest income."},
        {{2, 3, 4, 1}, {1, 2, 3, 4}, {1, 2, 3, 4}, 1, "You have the lowest turnover."},
        {{1, 3, 2, 4}, {4, 2, 3, 1}, {1, 2, 3, 4}, 1, "You have the smallest fleet."},
        {{2, 3, 4, 1}, {1, 2, 3, 4}, {2, 1, 3, 4}, 1, "You have the lowest turnover."},
        {{2, 1, 3, 4}, {1, 2, 3, 4}, {3, 2, 1, 4}, 1, "You have the best fleet."},
        {{2, 1, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, 1, "You have the greatest network."},
        {{2, 1, 3, 4}, {1, 2, 3, 4}, {1, 2, 3, 4}, 3, nullptr},
    };
    for (const Case& c : cases) {
        auto w = fresh_world();
        BooksFrontend ui;
        w->frontend = &ui;
        // The player is none of the airlines tested, so the logo check shows whose number is used.
        w->player = 4;
        w->stat_owner_turn = c.turn;
        w->stat_owner_fleet = c.fleet;
        w->stat_owner_route = c.route;
        yearend_messages(*w, c.airline - 1);
        // count takes the airline's number from 1 even when no message follows.
        EXPECT_EQ(w->count, c.airline);
        if (!c.second) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u) << c.second;
        EXPECT_EQ(ui.messages[0].second, c.second);
        EXPECT_EQ(ui.messages[0].logo, c.airline);
        EXPECT_EQ(w->redo_screen, 1);
    }
}

TEST(MessageBank, TextsAndLogos)
{
    auto w = fresh_world();
    BooksFrontend ui;
    w->frontend = &ui;
    // Player and count differ so that the logo shows its source: the two named messages carry the
    // player's number, while code 2 carries count, the number yearend_messages sets.
    w->player = 2;
    w->count = 3;
    message_bank(*w, kMsgNegotiatorBusy);
    message_bank(*w, kMsgFleetTooBig);
    message_bank(*w, 2);
    message_bank(*w, 3);
    message_bank(*w, 6);
    message_bank(*w, 7);
    message_bank(*w, 42);
    ASSERT_EQ(ui.messages.size(), 7u);
    EXPECT_EQ(ui.messages[0].first, "Negotiator busy this month.");
    EXPECT_EQ(ui.messages[0].second, "");
    EXPECT_EQ(ui.messages[0].logo, 2);
    EXPECT_EQ(ui.messages[1].first, "Fleet size too big.");
    EXPECT_EQ(ui.messages[1].logo, 2);
    EXPECT_EQ(ui.messages[2].first, "Fleet size too big.");
    EXPECT_EQ(ui.messages[2].logo, 3);
    EXPECT_EQ(ui.messages[3].first, "Bank unhappy with your performance.");
    EXPECT_EQ(ui.messages[3].second, "You have the lowest turnover.");
    EXPECT_EQ(ui.messages[4].first, "    Congratulations.");
    EXPECT_EQ(ui.messages[5].first, "         Well Done.");
    EXPECT_EQ(ui.messages[5].second, "You have the greatest network.");
    // An unknown code falls back to this first line; the text of the call before it is not carried
    // over.
    EXPECT_EQ(ui.messages[6].first, "Fleet size too big.");
    EXPECT_EQ(w->redo_screen, 1);
}

}  // namespace
}  // namespace vx
