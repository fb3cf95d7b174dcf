/*
 * Checks how airlines borrow, repay and are rescued when their account runs dry. Collateral from
 * aircraft and sites sets the limit a loan dialog offers, and the dialog's keys then move debt,
 * bank, term and yearly repayment together. The yearly charge takes interest and capital, and
 * falls into the empty-account procedure when the bank cannot bear it. That procedure lends money,
 * counts emergencies that exceed the security, and shuts the airline down at the fourth one in a
 * month. Airlines are numbered from 1 in calls but from 0 in the arrays.
 */
#include <gtest/gtest.h>

#include "books_fixture.h"
#include "core/clock.h"
#include "finance/loans.h"

namespace vx {
namespace {

using books::BooksFrontend;
using books::fresh_world;

// Airline 1 with one aircraft of the given recorded worth and nothing else.
std::unique_ptr<World> airline_with_fleet(int32_t worth)
{
    auto w = fresh_world();
    // Airline 1 is human and the others are computer airlines. The remaining values are those a
    // new game gives, such as 100,000 in the bank.
    w->player_type = {1, 2, 2, 2};
    w->plane[0].worth = worth;
    return w;
}

// ---- collateral -------------------------------------------------------------

TEST(Collateral, RecordedFleetWorthAndHeldSites)
{
    auto w = fresh_world();
    w->year = 1950;
    w->plane[0].worth = 250000;
    // Copying the whole aircraft also copies its owner, so airline 1 now has two and the fleet is
    // worth 250,000 + 1,000.
    w->plane[7] = w->plane[0];
    w->plane[7].worth = 1000;
    w->plane[7].year_made = 1900;  // age does not matter here
    w->site[3].rights[0] = 1;
    w->site[4].rights[0] = 1;
    w->site[5].rights[0] = 4;  // negotiating
    w->site[6].rights[1] = 1;
    EXPECT_EQ(fleet_value(*w, 1), 251000);
    // Two held sites count at 10,000 each in 1950. The site with right 4 adds nothing, which keeps
    // a negotiation from serving as collateral.
    EXPECT_EQ(site_value(*w, 1), 2 * 5 * 2000);
    EXPECT_EQ(site_value(*w, 2), 10000);
    EXPECT_EQ(site_value(*w, 3), 0);
}

// ---- the loan dialog ------------------------------------------------------

TEST(LoanDialog, BorrowsUpToTheCollateralThenRefuses)
{
    auto w = airline_with_fleet(300000);
    w->term[0] = 0;
    LoanDialog d = open_loan_dialog(*w, 1);
    EXPECT_EQ(d.max_loan, 300000);
    // Each press borrows 100,000, so three presses reach the limit of 300,000. The fourth changes
    // nothing, yet still returns true because a refusal does not close the dialog.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(loan_dialog_key(*w, d, 'a'));
    EXPECT_EQ(w->debt[0], 300000);
    EXPECT_EQ(w->bank[0], 400000);
    EXPECT_EQ(w->cur.inc_loan[0], 300000);
    EXPECT_EQ(d.new_loan, 300000);
    // A term of 0 is replaced by 5 years when money is borrowed, giving a repayment of 300,000 / 5
    // = 60,000.
    EXPECT_EQ(w->term[0], 5);
    EXPECT_EQ(w->capital_repayment[0], 60000);

    // The limit is worked out on opening. Reopening takes the new debt off the collateral, 300,000
    // - 300,000, so nothing more can be borrowed.
    d = open_loan_dialog(*w, 1);
    EXPECT_EQ(d.max_loan, 0);
    loan_dialog_key(*w, d, 'a');
    EXPECT_EQ(w->debt[0], 300000);
    EXPECT_EQ(w->bank[0], 400000);
}

// The limit is the larger of collateral less debt and last year's balance, rounded down to a full
// 100,000 and not below 0. In the last case 100,000 - 400,000 is negative, so the balance of
// 250,000 decides and gives 200,000.
TEST(LoanDialog, MaximumCases)
{
    struct Case {
        int32_t fleet, debt, lprofit, sites;
        int32_t max_loan;
    } cases[] = {
        {250000, 0, 640000, 0, 600000},   // last year's balance, rounded down
        {95000, 0, 0, 1, 100000},         // 95,000 + one site of 1950 (10,000)
        {95000, 0, 0, 0, 0},
        {500000, 150000, 0, 0, 300000},   // existing debt is taken off
        {100000, 400000, 0, 0, 0},        // negative
        {100000, 400000, 250000, 0, 200000},
    };
    for (const Case& c : cases) {
        auto w = airline_with_fleet(c.fleet);
        w->year = 1950;
        w->debt[0] = c.debt;
        w->player_lprofit[0] = c.lprofit;
        if (c.sites) w->site[9].rights[0] = 1;
        EXPECT_EQ(open_loan_dialog(*w, 1).max_loan, c.max_loan) << c.fleet << " " << c.debt;
    }
}

TEST(LoanDialog, TermRunsFromOneToTenAndSetsTheRepayment)
{
    auto w = airline_with_fleet(1000000);
    w->term[0] = 0;
    LoanDialog d = open_loan_dialog(*w, 1);
    loan_dialog_key(*w, d, 'i');  // no debt: nothing
    EXPECT_EQ(w->term[0], 0);
    loan_dialog_key(*w, d, 'a');
    EXPECT_EQ(w->term[0], 5);
    EXPECT_EQ(w->capital_repayment[0], 20000);
    // Six presses from 5 would reach 11, but the term stops at 10. The repayment follows each
    // change: 100,000 / 10 = 10,000.
    for (int i = 0; i < 6; ++i) loan_dialog_key(*w, d, 'i');
    EXPECT_EQ(w->term[0], 10);
    EXPECT_EQ(w->capital_repayment[0], 10000);
    loan_dialog_key(*w, d, 'a');
    loan_dialog_key(*w, d, 'a');
    EXPECT_EQ(w->term[0], 10);  // the term of an existing loan stays
    EXPECT_EQ(w->capital_repayment[0], 30000);
    // Twelve presses would take the term below 1, where the division would fail. It stops at 1,
    // and the full 300,000 falls due in one year.
    for (int i = 0; i < 12; ++i) loan_dialog_key(*w, d, 'd');
    EXPECT_EQ(w->term[0], 1);
    EXPECT_EQ(w->capital_repayment[0], 300000);

    auto w2 = airline_with_fleet(1000000);
    // Only a missing term is replaced by 5. A term already present is used as it stands, and the
    // division drops the fraction: 100,000 / 7 = 14,285.
    w2->term[0] = 7;  // kept from an earlier game
    LoanDialog d2 = open_loan_dialog(*w2, 1);
    loan_dialog_key(*w2, d2, 'a');
    EXPECT_EQ(w2->term[0], 7);
    EXPECT_EQ(w2->capital_repayment[0], 100000 / 7);
}

TEST(LoanDialog, EarlyRepayment)
{
    auto w = airline_with_fleet(1000000);
    w->debt[0] = 30000;
    w->bank[0] = 40000;
    w->term[0] = 10;
    w->capital_repayment[0] = 3000;
    LoanDialog d = open_loan_dialog(*w, 1);
    // A repayment step is 100,000 or the whole debt if that is smaller, so 30,000 leaves the bank
    // here and 10,000 remains.
    loan_dialog_key(*w, d, 's');
    EXPECT_EQ(w->debt[0], 0);
    EXPECT_EQ(w->bank[0], 10000);
    EXPECT_EQ(w->cur.exp_loan[0], 30000);
    EXPECT_EQ(w->capital_repayment[0], 3000);  // kept, but no longer charged
    EXPECT_EQ(d.new_loan, 0);
    // With no debt left, a further press moves no money and only clears the stale repayment.
    loan_dialog_key(*w, d, 's');
    EXPECT_EQ(w->capital_repayment[0], 0);
    EXPECT_EQ(w->bank[0], 10000);

    // Borrow twice, repay one step: the visit's amount follows.
    w->bank[0] = 100000;
    loan_dialog_key(*w, d, 'a');
    loan_dialog_key(*w, d, 'a');
    loan_dialog_key(*w, d, 'd');  // term 9
    // The debt goes from 200,000 to 100,000 and the repayment is divided again by the new term:
    // 100,000 / 9 = 11,111. The bank held 300,000 after both loans and pays 100,000 back.
    loan_dialog_key(*w, d, 's');
    EXPECT_EQ(w->debt[0], 100000);
    EXPECT_EQ(w->capital_repayment[0], 100000 / 9);
    EXPECT_EQ(d.new_loan, 100000);
    EXPECT_EQ(w->bank[0], 200000);

    // A repayment the bank cannot cover is refused.
    w->bank[0] = 99999;
    // The bank is one short of the 100,000 step. The step is refused whole, with no partial
    // repayment.
    loan_dialog_key(*w, d, 's');
    EXPECT_EQ(w->debt[0], 100000);
    EXPECT_EQ(w->bank[0], 99999);
}

// The amount borrowed in this visit starts at 0 on opening, even with old debt. Repaying 100,000
// of that debt must not turn it into -100,000. The yearly repayment still follows the debt:
// 150,000 / 5 = 30,000.
TEST(LoanDialog, RepaymentOfOldDebtKeepsTheVisitAmountAtZero)
{
    auto w = airline_with_fleet(1000000);
    w->debt[0] = 250000;
    w->term[0] = 5;
    w->bank[0] = 500000;
    LoanDialog d = open_loan_dialog(*w, 1);
    loan_dialog_key(*w, d, 's');
    EXPECT_EQ(w->debt[0], 150000);
    EXPECT_EQ(w->capital_repayment[0], 30000);
    EXPECT_EQ(d.new_loan, 0);
}

TEST(LoanDialog, LeavingKeys)
{
    auto w = airline_with_fleet(1000000);
    LoanDialog d = open_loan_dialog(*w, 1);
    EXPECT_FALSE(loan_dialog_key(*w, d, 'o'));
    EXPECT_FALSE(loan_dialog_key(*w, d, ' '));
    // Unknown keys keep the dialog open. The capital letter is one of them, so it borrows nothing.
    EXPECT_TRUE(loan_dialog_key(*w, d, 'x'));
    EXPECT_TRUE(loan_dialog_key(*w, d, 'A'));  // keys are lower case as typed
    EXPECT_EQ(w->debt[0], 0);
}

TEST(LoanDialog, AnnualRepaymentShown)
{
    auto w = airline_with_fleet(1000000);
    w->year = 1949;  // 18 %
    // Without debt the figure shown is 0. With debt it is one year's interest plus the capital
    // part: 18 % of 100,000 is 18,000, and 10,000 more makes 28,000.
    EXPECT_EQ(annual_repayment(*w, 1), 0);
    w->debt[0] = 100000;
    w->capital_repayment[0] = 10000;
    EXPECT_EQ(loan_rate(*w), 18);
    EXPECT_EQ(annual_repayment(*w, 1), 28000);
}

// ---- the yearly interest --------------------------------------------------

TEST(YearlyLoanPayments, InterestPlusCapitalThenTheDebtFalls)
{
    auto w = fresh_world();
    w->debt[0] = 100000;
    w->capital_repayment[0] = 20000;
    w->term[0] = 5;
    w->debt[3] = 20000;  // the last instalment; a switched-off airline pays too
    w->capital_repayment[3] = 20000;
    w->capital_repayment[1] = 5000;  // no debt: not charged
    yearly_loan_payments(*w);        // 1946: 12 %
    // Interest is taken on the debt before this year's capital is paid off: 12 % of 100,000, not
    // of 80,000. The repayment amount itself stays the same while debt remains.
    EXPECT_EQ(w->bank[0], 100000 - 12000 - 20000);
    EXPECT_EQ(w->cur.exp_loan[0], 32000);
    EXPECT_EQ(w->debt[0], 80000);
    EXPECT_EQ(w->capital_repayment[0], 20000);
    EXPECT_EQ(w->bank[3], 100000 - 2400 - 20000);
    EXPECT_EQ(w->debt[3], 0);
    // Once the debt reaches 0 the repayment is cleared too, so a paid-off loan leaves no
    // instalment behind.
    EXPECT_EQ(w->capital_repayment[3], 0);
    EXPECT_EQ(w->bank[1], 100000);
    EXPECT_EQ(w->cur.exp_loan[1], 0);
}

TEST(YearlyLoanPayments, AChargeThatEmptiesTheAccountBorrowsFirst)
{
    auto w = fresh_world();
    BooksFrontend ui;
    w->frontend = &ui;
    w->player_type = {1, 0, 0, 0};
    w->bank[0] = 10000;
    w->debt[0] = 100000;
    w->capital_repayment[0] = 20000;
    w->term[0] = 5;
    yearly_loan_payments(*w);
    // -22,000 topped up by 80,000; the new repayment is a tenth of 180,000.
    EXPECT_EQ(w->bank[0], 58000);
    EXPECT_EQ(w->cur.inc_loan[0], 80000);
    EXPECT_EQ(w->term[0], 10);
    EXPECT_EQ(w->capital_repayment[0], 18000);
    // The emergency loan comes before the capital is taken off the debt, so the instalment
    // subtracted is the new 18,000 and not the old 20,000. Taking it off first would leave a
    // different debt.
    EXPECT_EQ(w->debt[0], 180000 - 18000);
    ASSERT_EQ(ui.empty_accounts.size(), 1u);
    EXPECT_EQ(w->troubles[0], 1);
}

// ---- the empty-account procedure ------------------------------------------

TEST(MoneyTrouble, HumanAirlineIsToppedUpToFiftyThousand)
{
    auto w = airline_with_fleet(200000);
    BooksFrontend ui;
    w->frontend = &ui;
    w->term[0] = 3;
    w->bank[0] = -5000;
    // Money arrives in steps of 10,000 until the bank is no longer short of 50,000. From -5,000
    // five steps give 45,000 and the sixth gives 55,000. The term of 3 is replaced by 10, so the
    // repayment is 60,000 / 10.
    money_trouble(*w, 1);
    EXPECT_EQ(w->bank[0], 55000);
    EXPECT_EQ(w->debt[0], 60000);
    EXPECT_EQ(w->cur.inc_loan[0], 60000);
    EXPECT_EQ(w->term[0], 10);
    EXPECT_EQ(w->capital_repayment[0], 6000);
    EXPECT_EQ(w->public_shares[0], 0);
    // 60,000 + 60,000 within the 200,000 of security: agreed, no warning.
    ASSERT_EQ(ui.empty_accounts.size(), 1u);
    EXPECT_EQ(ui.empty_accounts[0].lines, std::vector<std::string>{"The Bank has agreed to a loan."});
    EXPECT_FALSE(ui.empty_accounts[0].calls_in);
    EXPECT_EQ(ui.empty_account_endings, 1);
    EXPECT_EQ(w->troubles[0], 0);
}

TEST(MoneyTrouble, ComputerAirlineBorrowsAndIssuesAShareQuietly)
{
    auto w = fresh_world();
    BooksFrontend ui;
    w->frontend = &ui;
    w->player_type = {1, 2, 2, 2};
    w->year = 1960;
    w->plane[1].worth = 520000;  // exactly twice the emergency loan
    w->bank[1] = -5000;
    // A computer airline is not lent money in small steps. In 1960 it gets one loan of 260,000 and
    // 150,000 for one share sold to the public.
    money_trouble(*w, 2);
    EXPECT_EQ(w->debt[1], 260000);
    EXPECT_EQ(w->cur.inc_loan[1], 260000);
    EXPECT_EQ(w->bank[1], -5000 + 260000 + 150000);
    EXPECT_EQ(w->public_shares[1], 1);
    EXPECT_TRUE(ui.empty_accounts.empty());
    EXPECT_EQ(w->troubles[1], 0);

    // Without the security the same emergency is shown and counted.
    w->plane[1].worth = 519999;
    // The first loan is wiped so that the single dollar missing from the aircraft's worth is what
    // tips the check: 260,000 + 260,000 exceeds 519,999. The money and the share still come,
    // making 405,000 in the bank.
    w->debt[1] = 0;
    w->bank[1] = -5000;
    money_trouble(*w, 2);
    EXPECT_EQ(w->bank[1], 405000);
    EXPECT_EQ(w->public_shares[1], 2);
    ASSERT_EQ(ui.empty_accounts.size(), 1u);
    EXPECT_EQ(ui.empty_accounts[0].airline, 2);
    EXPECT_EQ(w->troubles[1], 1);
}

TEST(MoneyTrouble, PositiveNetBalanceCountsAsSecurity)
{
    auto w = fresh_world();
    w->player_type = {1, 1, 0, 0};
    // The aircraft is made worthless so that the bank balance has to carry the check. One step is
    // enough, because 49,000 is only 1,000 short.
    w->plane[0].worth = 0;
    w->bank[0] = 49000;  // no debt: 49,000 of security
    money_trouble(*w, 1);
    // Borrows 10,000; 10,000 + 10,000 <= 49,000.
    EXPECT_EQ(w->bank[0], 59000);
    EXPECT_EQ(w->troubles[0], 0);
}

TEST(MoneyTrouble, FourthEmergencyBeyondTheCollateralInAMonthShutsTheAirlineDown)
{
    auto w = fresh_world();
    BooksFrontend ui;
    w->frontend = &ui;
    w->player_type = {1, 2, 0, 0};
    w->route[5].owner = 1;
    // An aircraft names its route by a number starting at 1, with 0 for none, so 6 is the entry at
    // index 5. The copy below gives airline 1 a second aircraft on that route.
    w->plane[0].route = 6;
    w->plane[8] = w->plane[0];
    w->site[0].rights = {1, 1, 0, 0};
    w->site[40].rights = {3, 0, 0, 0};
    w->shares_owned[0][1] = 7;
    for (int i = 1; i <= 4; ++i) {
        // The account is emptied again each time, while the debt and the count carry over. Each
        // call adds 60,000, the last included, which explains the 240,000 at the end.
        w->bank[0] = -1;
        money_trouble(*w, 1);
        EXPECT_EQ(w->troubles[0], i);
        if (i < 4) {
            EXPECT_EQ(w->player_type[0], 1);
            EXPECT_EQ(w->bank[0], 59999);  // -1 is 1 short of 50,000 after five steps
        }
    }
    ASSERT_EQ(ui.empty_accounts.size(), 4u);
    EXPECT_EQ(ui.empty_accounts[0].lines,
              (std::vector<std::string>{"The Bank has agreed to a loan. However they",
                                        "suggest you review finances immediately."}));
    EXPECT_EQ(ui.empty_accounts[1].lines,
              (std::vector<std::string>{"The Bank has agreed to a loan. However they",
                                        "are very concerned about your ability to run", "this company."}));
    EXPECT_EQ(ui.empty_accounts[2].lines,
              (std::vector<std::string>{"The Bank has agreed to a loan. However they",
                                        "refuse to give you anymore credit. Next time",
                                        "you will be shut down....."}));
    EXPECT_EQ(ui.empty_accounts[3].lines, std::vector<std::string>{"The Bank calls in all loans."});
    EXPECT_TRUE(ui.empty_accounts[3].calls_in);
    EXPECT_EQ(ui.empty_account_endings, 4);

    EXPECT_EQ(w->player_type[0], 0);
    EXPECT_EQ(w->bank[0], 0);
    EXPECT_EQ(w->debt[0], 240000);  // the debt stays with the airline
    // A shutdown takes aircraft off their routes and gives up rights, including one under
    // negotiation, but leaves ownership of aircraft, routes and shares alone. The other airline's
    // right at the first site must survive.
    EXPECT_EQ(w->plane[0].owner, 1);
    EXPECT_EQ(w->plane[0].route, 0);
    EXPECT_EQ(w->plane[8].route, 0);
    EXPECT_EQ(w->site[0].rights, (std::array<int8_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(w->site[40].rights[0], 0);
    EXPECT_EQ(w->shares_owned[0][1], 7);
    EXPECT_EQ(w->route[5].owner, 1);
    EXPECT_EQ(w->game_finished, 1);  // it was the only human airline
    EXPECT_EQ(w->game_finished_reason, 1);
}

TEST(MoneyTrouble, ShutDownWithAnotherHumanLeftGoesOn)
{
    auto w = fresh_world();
    w->player_type = {1, 1, 0, 0};
    // Starting the count at 3 makes the next emergency the fatal fourth. The game ends only when
    // no human airline is left, and airline 2 is still human.
    w->troubles[0] = 3;
    w->bank[0] = -1;
    money_trouble(*w, 1);
    EXPECT_EQ(w->player_type[0], 0);
    EXPECT_EQ(w->game_finished, 0);
}

TEST(MoneyTrouble, TheMonthEndForgivesEarlierWarnings)
{
    auto w = fresh_world();
    w->player_type = {1, 0, 0, 0};
    w->fuel_price = 40;
    for (int i = 0; i < 3; ++i) {
        w->bank[0] = -1;
        money_trouble(*w, 1);
    }
    EXPECT_EQ(w->troubles[0], 3);
    // The month end sets the count back to 0. Without that, the next emergency would be the fourth
    // and would shut the airline down.
    month_end(*w);
    w->bank[0] = -1;
    money_trouble(*w, 1);
    EXPECT_EQ(w->troubles[0], 1);
    EXPECT_EQ(w->player_type[0], 1);
}

TEST(MoneyTrouble, SwitchedOffComputerAirlineIsTreatedLikeAHuman)
{
    auto w = fresh_world();
    w->player_type = {1, 0, 0, 0};  // airline 2 was a computer airline, shut down earlier
    // Even a very valuable fleet does not bring the computer airline's treatment. The current type
    // decides, so the loan comes in steps of 10,000 and no share is issued.
    w->plane[1].worth = 10000000;
    w->bank[1] = -5000;
    money_trouble(*w, 2);
    EXPECT_EQ(w->bank[1], 55000);
    EXPECT_EQ(w->public_shares[1], 0);
}

TEST(MoneyTrouble, DamagedTermDoesNotDivideByZero)
{
    auto w = airline_with_fleet(1000000);
    w->debt[0] = 50000;
    w->term[0] = 0;
    LoanDialog d = open_loan_dialog(*w, 1);
    loan_dialog_key(*w, d, 's');  // 50,000 repaid: nothing left to divide
    EXPECT_EQ(w->debt[0], 0);
    w->debt[0] = 150000;
    w->term[0] = -3;
    w->bank[0] = 500000;
    // With a term below 1 the remaining debt becomes the repayment itself, as if the term were one
    // year. Dividing by -3 would give a negative instalment.
    loan_dialog_key(*w, d, 's');
    EXPECT_EQ(w->debt[0], 50000);
    EXPECT_EQ(w->capital_repayment[0], 50000);  // repaid within a year
}

}  // namespace
}  // namespace vx
