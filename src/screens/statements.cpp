/*
 * Shows one airline's profit and loss on a sheet of computer paper and waits for a key or click.
 * Single items are read from the world's current and last-year ledgers, while the totals, balance
 * and worth come ready-made in the caller's ProfitLossFigures. Both sources feed one table of
 * rows, which a single loop prints downwards from the top.
 */
#include "screens/statements.h"

#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr int16_t kLabelX = 14, kYearToDateX = 122, kLastYearX = 218;
constexpr int16_t kWorthLabelX = 192, kWorthX = 242;
constexpr int16_t kFirstRowY = 23, kRowStep = 7;
constexpr int kPrintedRows = 24;  // the 23 rows of the table and WORTH under them
// The logo at the foot, left of WORTH and clear below BALANCE's row.
constexpr int16_t kLogoX = 24, kLogoY = 192;

// The two runs of dashes line up under the column headings in the table's first row, so the
// spacing of both strings must change together.
constexpr const char* kDashes = "                  --------------  --------------";

}  // namespace

constexpr HelpLine kStatementHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kStatementHelp{"Profit and loss", kStatementHelpLines};

void show_statement(Shell& s, int airline, const ProfitLossFigures& f)
{
    HelpScope help(s, kStatementHelp);
    World& w = s.w;
    if (airline < 1 || airline > kAirlines) return;
    // Taken only after the range check, since every ledger array below is indexed with it.
    const int a = airline_index(airline);
    const Ledgers& c = w.cur;
    const Ledgers& l = w.last;

    draw_computer_paper(s);
    draw_paper_bands(s, kFirstRowY, kRowStep, kPrintedRows);
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, " PROFIT AND LOSS REPORT", 5, 7, 0);
    text_printer(s, "As of:", 246, 7, 0);
    prt_month(s, w.month, 282, 7);
    num_printer(s, w.year, 300, 7);

    // The 24 rows, 7 pixels apart, with the two columns where a row has figures.
    const struct {
        // An empty label prints nothing, but its row still takes up its height.
        const char* label;
        // Points into the ledgers or the caller's figures, so nothing is copied; null marks a row
        // without a number in that column.
        const int32_t* this_year;
        const int32_t* last_year;
    } rows[] = {
        {" INCOME           Year To Date    Last Year", nullptr, nullptr},
        {" Fares - First:", &c.inc_first[a], &l.inc_first[a]},
        {"         Economy:", &c.inc_econ[a], &l.inc_econ[a]},
        {"         Cargo:", &c.inc_cargo[a], &l.inc_cargo[a]},
        {kDashes, nullptr, nullptr},
        {" Total Fares:", &f.income_fares, &f.lincome_fares},
        {" Plane Sales:", &c.inc_planesales[a], &l.inc_planesales[a]},
        {" Bank Loan:", &c.inc_loan[a], &l.inc_loan[a]},
        {" Investors:", &c.inc_investors[a], &l.inc_investors[a]},
        {kDashes, nullptr, nullptr},
        {" TOTAL INCOME:", &f.income, &f.lincome},
        {"", nullptr, nullptr},
        {" OUTGOINGS", nullptr, nullptr},
        {" Fuel-Staff-Ads:", &c.exp_fuel[a], &l.exp_fuel[a]},
        {" Landing Rights:", &c.exp_sites[a], &l.exp_sites[a]},
        {" New Planes:", &c.exp_planebuys[a], &l.exp_planebuys[a]},
        {" Maintenance:", &c.exp_maintenance[a], &l.exp_maintenance[a]},
        {" Bank Interest:", &c.exp_loan[a], &l.exp_loan[a]},
        {" Tax-Investors:", &c.exp_investors[a], &l.exp_investors[a]},
        {kDashes, nullptr, nullptr},
        {" TOTAL OUTGOINGS:", &f.outgoings, &f.loutgoings},
        {kDashes, nullptr, nullptr},
        {" BALANCE", &f.profit, &f.lprofit},
    };
    int16_t y = kFirstRowY;
    for (const auto& r : rows) {
        if (r.label[0] != '\0') text_printer(s, r.label, kLabelX, y, 1);
        if (r.this_year != nullptr) num_printerl2(s, *r.this_year, kYearToDateX, y);
        if (r.last_year != nullptr) num_printerl2(s, *r.last_year, kLastYearX, y);
        y = static_cast<int16_t>(y + kRowStep);
    }
    // The loop leaves y one step below the last row: 23 rows of 7 pixels from 23 put BALANCE at
    // 177 and WORTH at 184. A row added to the table moves WORTH down, and kPrintedRows must grow
    // with it.
    text_printer(s, " WORTH:", kWorthLabelX, y, 1);
    num_printerl2(s, f.worth, kWorthX, y);

    prt_logo(s, static_cast<int16_t>(airline), kLogoX, kLogoY);
    s.timeout = 0;
    toggle_getkey(s, 0);
}

}  // namespace vx
