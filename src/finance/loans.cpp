/*
 * Handles what airlines borrow and owe. The loan dialog is opened with a limit, then fed one key
 * at a time, and changes debt, bank and ledgers at once. yearly_loan_payments takes interest and
 * capital, and whatever pushes an account below zero can call money_trouble, which lends until the
 * account is filled again. That loan is measured against the value of fleet and sites; too many
 * uncovered loans end in shut_down, which may also finish the game.
 */
#include "finance/loans.h"

#include "world/frontend.h"
#include "world/rules_cache.h"
#include "world/tables.h"

namespace vx {

namespace {

constexpr int32_t kLoanStep = 100000;       // the loan dialog lends and repays in these steps
constexpr int16_t kDialogTerm = 5;          // the first loan's term
constexpr int16_t kMaxTerm = 10;
constexpr int16_t kEmergencyTerm = 10;
constexpr int32_t kEmergencyStep = 10000;   // the bank tops an empty account up in these steps
constexpr int32_t kComputerTarget = 250000;
constexpr int32_t kHumanTarget = 50000;
constexpr int32_t kSiteSecurityPerYear = 2000;
constexpr int32_t kShareIssuePerYear = 10000;  // what one new share of a computer airline brings in
constexpr int kShutDownTroubles = 4;

const char* const kAgreed = "The Bank has agreed to a loan.";
const char* const kAgreedBut = "The Bank has agreed to a loan. However they";
const char* const kCallsIn = "The Bank calls in all loans.";

struct Verdict {
    const char* lines[3];
    int count;
};

// The warnings of the first, second and third emergency beyond the collateral in one month.
const Verdict kWarnings[] = {
    {{kAgreedBut, "suggest you review finances immediately.", nullptr}, 2},
    {{kAgreedBut, "are very concerned about your ability to run", "this company."}, 3},
    {{kAgreedBut, "refuse to give you anymore credit. Next time", "you will be shut down....."}, 3},
};

// A term below one year only comes from a damaged saved game; it repays in one year.
int32_t repayment_of(int32_t debt, int16_t term) { return term > 0 ? debt / term : debt; }

// A debt of 500000 over a term of 5 gives 100000 a year; a longer term lowers this part but not
// the debt.
void set_repayment(World& w, int a) { w.capital_repayment[a] = repayment_of(w.debt[a], w.term[a]); }

// The bank takes everything: the airline stops flying and loses every site.
void shut_down(World& w, int airline)
{
    const int a = airline_index(airline);
    w.player_type[a] = kSwitchedOff;
    w.bank[a] = 0;
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        // The aircraft keep their owner and only lose their route, so they still count in the
        // fleet totals.
        if (w.plane[slot].owner != airline) continue;
        w.plane[slot].route = 0;
        note_aircraft_changed(w, slot);
    }
    for (site_struc& s : w.site) s.rights[a] = 0;
    // While one human airline is left the game goes on; otherwise end_of_game picks up reason 1.
    for (int16_t type : w.player_type)
        if (type == kHuman) return;
    w.game_finished = 1;
    w.game_finished_reason = 1;
}

}  // namespace

int32_t fleet_value(const World& w, int airline)
{
    i64 sum = 0;
    for (const plane_struc& p : w.plane)
        if (p.owner == airline) sum += p.worth;
    return wrap32(sum);
}

int32_t site_value(const World& w, int airline)
{
    const int a = airline_index(airline);
    // In 1955 each site counts for 10 * 2000 = 20000 of security.
    const i64 per_site = (static_cast<i64>(w.year) - 1945) * kSiteSecurityPerYear;
    i64 sum = 0;
    for (const site_struc& s : w.site)
        if (s.rights[a] == 1) sum += per_site;
    return wrap32(sum);
}

int loan_rate(const World& w) { return inflation_rate(w.year); }

LoanDialog open_loan_dialog(const World& w, int airline)
{
    const int a = airline_index(airline);
    LoanDialog d;
    d.airline = airline;
    int32_t max = wrap32(static_cast<i64>(fleet_value(w, airline)) + site_value(w, airline));
    if (w.debt[a] > 0) max = wrap32(static_cast<i64>(max) - w.debt[a]);
    // Last year's balance, stored by profit_loss, can lift the limit above the collateral. The
    // limit is then rounded down to a full step: 370000 becomes 300000.
    if (w.player_lprofit[a] > max) max = w.player_lprofit[a];
    if (max < 0) max = 0;
    d.max_loan = max - max % kLoanStep;
    return d;
}

int32_t annual_repayment(const World& w, int airline)
{
    const int a = airline_index(airline);
    // The debt is tested and not the repayment, because capital_repayment can keep its old figure
    // once the dialog has cleared the debt. A debt of 500000 at a rate of 6 and a term of 5 costs
    // 30000 + 100000 = 130000.
    if (w.debt[a] <= 0) return 0;
    return wrap32(static_cast<i64>(w.debt[a]) * loan_rate(w) / 100 + w.capital_repayment[a]);
}

bool loan_dialog_key(World& w, LoanDialog& d, char key)
{
    const int a = airline_index(d.airline);
    switch (key) {
    case 'a':
        if (static_cast<i64>(w.debt[a]) + kLoanStep > d.max_loan) break;
        add_money(w.debt[a], kLoanStep);
        add_money(w.bank[a], kLoanStep);
        add_money(w.cur.inc_loan[a], kLoanStep);
        add_money(d.new_loan, kLoanStep);
        if (w.term[a] <= 0) w.term[a] = kDialogTerm;
        set_repayment(w, a);
        break;
    case 's': {
        if (w.debt[a] <= 0) {
            w.capital_repayment[a] = 0;
            break;
        }
        // The last step may be smaller: a debt of 40000 is cleared with 40000. The bank must cover
        // the whole amount, or nothing is repaid.
        const int32_t amount = w.debt[a] < kLoanStep ? w.debt[a] : kLoanStep;
        if (w.bank[a] < amount) break;
        sub_money(w.debt[a], amount);
        sub_money(w.bank[a], amount);
        add_money(w.cur.exp_loan[a], amount);
        // new_loan counts only what this dialog lent, so repaying older debt stops it at 0.
        d.new_loan = d.new_loan > amount ? d.new_loan - amount : 0;
        if (w.debt[a] > 0) set_repayment(w, a);
        break;
    }
    case 'i':
        if (w.debt[a] > 0 && w.term[a] < kMaxTerm) {
            ++w.term[a];
            set_repayment(w, a);
        }
        break;
    case 'd':
        if (w.debt[a] > 0 && w.term[a] > 1) {
            --w.term[a];
            set_repayment(w, a);
        }
        break;
    case 'o':
    case ' ':
        return false;
    default:
        break;
    }
    return true;
}

void yearly_loan_payments(World& w)
{
    const int rate = loan_rate(w);
    for (int airline = 1; airline <= kAirlines; ++airline) {
        const int a = airline_index(airline);
        if (w.debt[a] <= 0) continue;
        // Interest is charged on the debt as it stands before this year's repayment.
        const i64 charge = static_cast<i64>(w.debt[a]) * rate / 100 + w.capital_repayment[a];
        add_money(w.cur.exp_loan[a], charge);
        sub_money(w.bank[a], charge);
        if (w.bank[a] < 0) money_trouble(w, airline);
        sub_money(w.debt[a], w.capital_repayment[a]);
        if (w.debt[a] <= 0) w.capital_repayment[a] = 0;
    }
}

void money_trouble(World& w, int airline)
{
    const int a = airline_index(airline);
    const bool computer = w.player_type[a] == kComputer;

    int32_t max = wrap32(static_cast<i64>(fleet_value(w, airline)) + site_value(w, airline));
    const i64 net = static_cast<i64>(w.bank[a]) - w.debt[a];
    if (net > 0) max = wrap32(max + net);
    int32_t new_loan = 0;

    const int32_t prob_loan = computer ? kComputerTarget : kHumanTarget;
    // A human airline at -12000 takes seven steps and ends at 58000. The term becomes 10 years,
    // which replaces one chosen in the dialog.
    while (w.bank[a] < prob_loan) {
        add_money(w.debt[a], kEmergencyStep);
        add_money(w.bank[a], kEmergencyStep);
        add_money(w.cur.inc_loan[a], kEmergencyStep);
        add_money(new_loan, kEmergencyStep);
        w.term[a] = kEmergencyTerm;
        set_repayment(w, a);
    }

    // The emergency loan is counted twice here: the debt already holds it.
    const bool covered = static_cast<i64>(w.debt[a]) + new_loan <= max;
    // The new share and its money come after covered was decided, so they cannot change the
    // verdict. In 1955 the issue brings in 100000. A covered computer airline returns without a
    // screen.
    if (computer) {
        add_money(w.public_shares[a], 1);
        add_money(w.bank[a], (static_cast<i64>(w.year) - 1945) * kShareIssuePerYear);
        if (covered) return;
    }

    Frontend& ui = frontend_of(w);
    if (covered) {
        ui.show_empty_account(w, airline, &kAgreed, 1, false);
        ui.end_empty_account(w, airline);
        return;
    }
    // Only uncovered emergencies are counted: counts 1 to 3 pick the warnings 0 to 2, and the
    // fourth closes the airline.
    add_money(w.troubles[a], 1);
    if (w.troubles[a] < kShutDownTroubles) {
        const Verdict& v = kWarnings[w.troubles[a] < 1 ? 0 : w.troubles[a] - 1];
        ui.show_empty_account(w, airline, v.lines, v.count, false);
        ui.end_empty_account(w, airline);
        return;
    }
    ui.show_empty_account(w, airline, &kCallsIn, 1, true);
    shut_down(w, airline);
    ui.end_empty_account(w, airline);
}

}  // namespace vx
