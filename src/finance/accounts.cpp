/*
 * Works out an airline's profit-and-loss statement and, at a year end, closes its books.
 * profit_loss is the centre: it values the fleet and totals the current ledgers, and when
 * w.yearend is 1 it also books tax and dividends, sets the wage ceiling and stores the graph
 * points before the statement is shown. rollover_ledgers must come after that closing, because it
 * empties the ledgers the statement adds up. Rent and yearly inflation work on the same balances
 * and contract prices. yearend_messages relies on rankings already stored in the stat_owner
 * arrays.
 */
#include "finance/accounts.h"

#include <initializer_list>

#include "world/frontend.h"
#include "world/tables.h"
#include "finance/loans.h"
#include "finance/shares.h"

namespace vx {

// Computer airlines lose their rights from airline 4 downwards; people keep theirs.
void multi_site_prevent(World& w)
{
    // A repeated run changes nothing unless rights were gained in between, which matters because
    // profit_loss calls this for each airline it closes.
    for (site_struc& s : w.site) {
        if (s.xpos == w.miami_x && s.ypos == w.miami_y) continue;
        int holders = 0;
        for (int a = 0; a < kAirlines; ++a)
            if (s.rights[a] >= 1) ++holders;
        // With a human airline 1 and computer airlines 2, 3 and 4 on a site, holders starts at 4;
        // airlines 4 and 3 lose their rights and the loop stops at 2. If three people hold the
        // site, all three stay.
        for (int a = kAirlines - 1; a >= 0 && holders > 2; --a) {
            if (s.rights[a] >= 1 && w.player_type[a] != kHuman) {
                s.rights[a] = 0;
                --holders;
            }
        }
    }
}


namespace {

// An aircraft loses this fraction of its recorded worth for every year of age.
constexpr int kDepreciationYears = 25;

// Borrowed money is not taxed; the rest of the balance is taxed at this rate.
constexpr int kTaxPercent = 35;
// A tenth of the after-tax balance is shared out among the shareholders.
constexpr int kDividendDivisor = 10;

constexpr int32_t kWageStepTax = 500000;
constexpr int32_t kWageLimitBase = 10;
constexpr int32_t kWageLimitMax = 25;
constexpr int32_t kMediumDebt = 500000;
constexpr int32_t kHeavyDebt = 1000000;
constexpr int32_t kComfortWealth = 1000000;
constexpr int kComfortChoices = 40;  // a random set of the six cheaper services

// A company is worth at least this many years of last year's balance.
constexpr int kWorthYears = 8;

constexpr int kFirstGraphYear = 1947;  // the closing that stores index 0 (the year 1946)

// Rent is a 25th of the contract price of each site held.
constexpr int kRentDivisor = 25;
constexpr int32_t kLevyThreshold = 1500000000;
constexpr int32_t kLevy = 500000000;

struct Totals {
    int32_t fares = 0, income = 0, outgoings = 0, profit = 0;
};

// Serves both w.cur and w.last, so the two columns of the statement follow the same rules.
// Borrowed money counts as income here; callers that want the result without it must subtract
// inc_loan themselves.
Totals totals_of(const Ledgers& l, int a)
{
    Totals t;
    t.fares = wrap32(static_cast<i64>(l.inc_first[a]) + l.inc_econ[a] + l.inc_cargo[a]);
    t.income = wrap32(static_cast<i64>(t.fares) + l.inc_planesales[a] + l.inc_investors[a] + l.inc_loan[a]);
    t.outgoings = wrap32(static_cast<i64>(l.exp_planebuys[a]) + l.exp_fuel[a] + l.exp_sites[a] +
                         l.exp_maintenance[a] + l.exp_loan[a] + l.exp_investors[a]);
    t.profit = wrap32(static_cast<i64>(t.income) - t.outgoings);
    return t;
}

void value_fleet(const World& w, int airline, ProfitLossFigures& f)
{
    for (const plane_struc& p : w.plane) {
        if (p.owner != airline) continue;
        // The extra 1 makes an aircraft built this year count as one year old. With a worth of
        // 1000000 and an age of 6 the value is 1000000 - 6 * 40000 = 760000; past 25 years it
        // would turn negative and is set to 0 below.
        const i64 age = static_cast<i64>(w.year) + 1 - p.year_made;
        int32_t sales_value = wrap32(p.worth - age * (p.worth / kDepreciationYears));
        if (sales_value < 0) sales_value = 0;
        f.assets = wrap32(static_cast<i64>(f.assets) + sales_value);
        f.planes_owned = wrap16(f.planes_owned + 1);
    }
}

// The year's breakdowns per aircraft become the reliability handicap of the next year.
void close_reliability(World& w, int a, int16_t planes_owned)
{
    w.reliabilty[a] = planes_owned > 0 ? w.rel_failure[a] / planes_owned : 0;
    w.rel_failure[a] = 0;
}

void pay_tax(World& w, int a, ProfitLossFigures& f)
{
    // With a profit of 1200000, of which 200000 was borrowed, the tax is 35 percent of 1000000,
    // which is 350000. The bill is capped at the bank balance before it goes into the ledger, the
    // figures and the bank.
    f.tax_bill = wrap32((static_cast<i64>(f.profit) - w.cur.inc_loan[a]) * kTaxPercent / 100);
    if (w.bank[a] < f.tax_bill) f.tax_bill = w.bank[a];
    add_money(w.cur.exp_investors[a], f.tax_bill);
    f.outgoings = wrap32(static_cast<i64>(f.outgoings) + f.tax_bill);
    f.profit = wrap32(static_cast<i64>(f.profit) - f.tax_bill);
    sub_money(w.bank[a], f.tax_bill);
}

// Every holder but the company itself gets its part of the pool; the public's
// part leaves the game. A payment the bank cannot cover is dropped.
void pay_dividends(World& w, int a, ProfitLossFigures& f)
{
    // The pool comes from the profit left after pay_tax, so that must run first. A profit of
    // 850000 gives a pool of 85000; with 100 shares in all, a holder of 20 receives 17000. f.divi
    // keeps the pool even when the next test stops the payment.
    f.divi = f.profit / kDividendDivisor;
    if (w.bank[a] <= f.divi) return;
    const int32_t share_number = share_count(w, a);
    if (share_number <= 0) return;  // only a damaged game has no shares at all
    for (int holder = 0; holder < kAirlines; ++holder) {
        if (holder == a) continue;
        const int32_t share_divi = w.shares_owned[holder][a];
        if (share_divi <= 0) continue;
        const int32_t income_divi = wrap32(static_cast<i64>(f.divi) * share_divi / share_number);
        if (w.bank[a] < income_divi) continue;
        add_money(w.cur.exp_investors[a], income_divi);
        add_money(w.cur.inc_investors[holder], income_divi);
        sub_money(w.bank[a], income_divi);
        add_money(w.bank[holder], income_divi);
    }
    if (w.public_shares[a] > 0) {
        const int32_t income_divi = wrap32(static_cast<i64>(f.divi) * w.public_shares[a] / share_number);
        if (w.bank[a] >= income_divi) {
            add_money(w.cur.exp_investors[a], income_divi);
            sub_money(w.bank[a], income_divi);
        }
    }
}

// The pay the staff regard as fair rises with the tax paid and falls with debt.
// Computer airlines set their pay to it and choose their comfort anew.
void set_wage_ceiling(World& w, int a, int32_t tax_bill)
{
    int32_t limit = kWageLimitBase;
    // A tax bill of 2000000 gives 10 + 4 = 14. The debt tests that follow replace this figure:
    // over 500000 of debt it becomes 4 + 8 = 12, over 1000000 it becomes 4 + 4 = 8. Their order
    // matters, since a heavy debt passes both.
    if (tax_bill > 0) limit = kWageLimitBase + tax_bill / kWageStepTax;
    if (w.debt[a] > kMediumDebt) limit = tax_bill / kWageStepTax + 8;
    if (w.debt[a] > kHeavyDebt) limit = tax_bill / kWageStepTax + 4;
    if (limit > kWageLimitMax) limit = kWageLimitMax;
    w.wages_limit[a] = limit;
    if (w.player_type[a] != kComputer) return;
    w.wages_level[a] = w.wages_limit[a];
    w.comfort[a] = 0;
    if (w.bank[a] > kComfortWealth) w.comfort[a] = static_cast<uint8_t>(w.rng.mod(kComfortChoices));
}

void store_graph_points(World& w, int a, const ProfitLossFigures& f)
{
    if (w.year <= 1946) return;
    const int i = w.year - kFirstGraphYear;
    if (i < 0 || i >= kGraphYears) return;
    w.graph_year[a][i] = f.income_fares;
    w.graph_yearw[a][i] = f.worth < 0 ? 0 : f.worth;
}

int32_t contract_price(const World& w, int rating)
{
    switch (rating) {
    case 1: return w.contract_lar;
    case 2: return w.contract_med;
    default: return w.contract_sma;
    }
}

int32_t base_site_rent(const World& w, int a)
{
    int32_t siterent = 0;
    for (const site_struc& s : w.site)
        if (s.rights[a] == 1) siterent = wrap32(static_cast<i64>(siterent) + contract_price(w, s.rating) / kRentDivisor);
    return siterent;
}

// A rich airline pays far more for the same sites.
int32_t wealth_rent(int32_t siterent, int32_t bank)
{
    // The steps build on each other, so the factors multiply: a rent of 1000 becomes 8000 with
    // 2500000 in the bank and 64000 above 5000000. With 7000000 the last step adds a tenth of
    // 2000000, giving 264000. Changing one factor changes the rent of all richer airlines too.
    if (bank > 1000000) siterent = wrap32(static_cast<i64>(siterent) * 2);
    if (bank > 2000000) siterent = wrap32(static_cast<i64>(siterent) * 4);
    if (bank > 3000000) siterent = wrap32(static_cast<i64>(siterent) * 2);
    if (bank > 4000000) siterent = wrap32(static_cast<i64>(siterent) * 2);
    if (bank > 5000000) siterent = wrap32(static_cast<i64>(siterent) * 2);
    if (bank > 6000000) siterent = wrap32(siterent + (static_cast<i64>(bank) - 5000000) / 10);
    return siterent;
}

// Dividing first drops anything below a full hundred: at a rate of 5, a value of 1250 rises by 12
// * 5 = 60, and a value below 100 does not rise.
void inflate(int32_t& value, int rate) { add_money(value, static_cast<i64>(value / 100) * rate); }

struct BankMessage {
    const char* first;
    const char* second;
    bool own_logo;  // the current airline's logo, else the one stored in count
};

// The position in this table is the event number, so an entry inserted in the middle would shift
// the kVerdict constants below as well as kMsgNegotiatorBusy and kMsgFleetTooBig.
constexpr BankMessage kBankMessages[] = {
    {"Negotiator busy this month.", nullptr, true},
    {"Fleet size too big.", nullptr, true},
    {"Fleet size too big.", nullptr, false},
    {"Bank unhappy with your performance.", "You have the lowest turnover.", false},
    {"Bank unhappy with your performance.", "You have the smallest fleet.", false},
    {"Bank unhappy with your performance.", "You hardly fly anywhere.", false},
    {"    Congratulations.", "You have the best fleet.", false},
    {"         Well Done.", "You have the greatest network.", false},
    {"         Well Done.", "You have the greatest income.", false},
};
constexpr int kBankMessageCount = static_cast<int>(sizeof kBankMessages / sizeof kBankMessages[0]);

constexpr int kVerdictBestFleet = 6;
constexpr int kVerdictBestNetwork = 7;
constexpr int kVerdictBestIncome = 8;
constexpr int kVerdictLowestTurnover = 3;
constexpr int kVerdictSmallestFleet = 4;
constexpr int kVerdictFewestRoutes = 5;

}  // namespace

ProfitLossFigures profit_loss(World& w, int airline)
{
    const int a = airline_index(airline);
    const bool closing = w.yearend == 1;
    ProfitLossFigures f;

    value_fleet(w, airline, f);
    if (closing) {
        close_reliability(w, a, f.planes_owned);
        multi_site_prevent(w);
    }

    const Totals now = totals_of(w.cur, a);
    f.income_fares = now.fares;
    f.income = now.income;
    f.outgoings = now.outgoings;
    f.profit = now.profit;

    if (closing) {
        // Without a balance above the money borrowed, tax_bill and divi stay 0 and the wage
        // ceiling is worked out from a bill of 0.
        if (f.profit > w.cur.inc_loan[a]) {
            pay_tax(w, a, f);
            pay_dividends(w, a, f);
        }
        set_wage_ceiling(w, a, f.tax_bill);
    }

    w.profits_made[a] = wrap32(static_cast<i64>(f.profit) - w.cur.inc_loan[a] - w.cur.inc_investors[a]);
    const Totals before = totals_of(w.last, a);
    f.lincome_fares = before.fares;
    f.lincome = before.income;
    f.loutgoings = before.outgoings;
    f.lprofit = before.profit;
    w.player_lprofit[a] = f.lprofit;

    // At a closing the bank has already paid tax and dividends. With 1000000 in the bank, 400000
    // of debt and a fleet of 900000 the worth is 1500000, but a balance of 250000 last year lifts
    // it to 2000000.
    f.worth = wrap32(static_cast<i64>(w.bank[a]) - w.debt[a] + f.assets);
    const i64 earning_power = static_cast<i64>(f.lprofit) * kWorthYears;
    if (earning_power > f.worth) f.worth = wrap32(earning_power);

    if (closing) store_graph_points(w, a, f);

    frontend_of(w).show_profit_loss(w, airline, f);
    if (closing && f.tax_bill > 0) check_investor(w, airline);
    return f;
}

void rollover_ledgers(World& w, int airline)
{
    const int a = airline_index(airline);
    Ledgers& c = w.cur;
    Ledgers& l = w.last;
    // The list must name each ledger line that totals_of adds up. A line left out would run on
    // into the next year and never reach last year's column.
    for (auto line : {&Ledgers::inc_first, &Ledgers::inc_econ, &Ledgers::inc_cargo, &Ledgers::inc_planesales,
                      &Ledgers::inc_loan, &Ledgers::inc_investors, &Ledgers::exp_fuel, &Ledgers::exp_sites,
                      &Ledgers::exp_maintenance, &Ledgers::exp_planebuys, &Ledgers::exp_loan,
                      &Ledgers::exp_investors}) {
        (l.*line)[a] = (c.*line)[a];
        (c.*line)[a] = 0;
    }
}

void yearend_messages(World& w, int index)
{
    const int airline = index + 1;
    int event = 0;
    // Later tests win: an airline with the best fleet but the fewest routes gets event 5, the
    // criticism. The rankings must already be filled in by accolade.
    if (w.stat_owner_fleet[0] == airline) event = kVerdictBestFleet;
    if (w.stat_owner_route[0] == airline) event = kVerdictBestNetwork;
    if (w.stat_owner_turn[0] == airline) event = kVerdictBestIncome;
    if (w.stat_owner_turn[kAirlines - 1] == airline) event = kVerdictLowestTurnover;
    if (w.stat_owner_fleet[kAirlines - 1] == airline) event = kVerdictSmallestFleet;
    if (w.stat_owner_route[kAirlines - 1] == airline) event = kVerdictFewestRoutes;
    // message_bank takes the logo for these verdicts from w.count, so it must be set before the
    // call.
    w.count = static_cast<int16_t>(airline);
    if (event > 0) message_bank(w, event);
}

void message_bank(World& w, int event)
{
    // Unknown events fall back to the fleet message with the stored logo.
    const BankMessage& m = event >= 0 && event < kBankMessageCount ? kBankMessages[event] : kBankMessages[2];
    frontend_of(w).show_message_bank(w, m.first, m.second, m.own_logo ? w.player : w.count);
    w.redo_screen = 1;
}

void inflate_plane_prices(World& w)
{
    const int rate = inflation_rate(w.year);
    for (planetable_struc& t : w.planetable)
        if (t.startyear <= w.year) inflate(t.price, rate);
}

void charge_site_rent(World& w)
{
    for (int airline = 1; airline <= kAirlines; ++airline) {
        const int a = airline_index(airline);
        const int32_t siterent = wealth_rent(base_site_rent(w, a), w.bank[a]);
        add_money(w.cur.exp_sites[a], siterent);
        sub_money(w.bank[a], siterent);
        if (w.bank[a] < 0) money_trouble(w, airline);
        // The levy is taken once per call: a balance of 1600000000 falls to 1100000000, further
        // from the 32-bit limit of 2147483647.
        if (w.bank[a] > kLevyThreshold) {
            sub_money(w.bank[a], kLevy);
            add_money(w.cur.exp_sites[a], kLevy);
        }
    }
}

void inflate_running_costs(World& w)
{
    const int rate = inflation_rate(w.year);
    for (int32_t* cost : {&w.maintain_high, &w.maintain_med, &w.maintain_low, &w.contract_sma, &w.contract_med,
                          &w.contract_lar})
        inflate(*cost, rate);
}

}  // namespace vx
