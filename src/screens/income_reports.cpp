/*
 * Pages through an airline's aircraft and prints, for each, the projected takings and cost beside
 * its speed or class figures. Both public calls end in income_pages, which takes a page of slots
 * from fleet_page, has one of two row printers fill each line, and lets fleet_page_input judge the
 * key or click. Only a "more" answer leads to another page, and the start position is all that
 * carries over. The row printers take their money figures from project_circuit, asked only once
 * has_projected_circuit has agreed.
 */
#include "screens/income_reports.h"

#include "core/circuit.h"
#include "kit/fleet_pages.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "world/money.h"
#include "kit/help.h"

namespace vx {

namespace {

// "More" follows 41 characters in all three titles. fleet_page_input is not told which title is
// up, so a reworded title must keep that padding.
constexpr const char* kServiceTitle = " PROJECTED INCOME BY SCHEDULED SERVICE   More Ok";
// The headers start at x 12 with 6 pixels a character, and the row printers' x values follow from
// that: "Speed" at character 18 lies at 120, "Income" at 33 lies at 210. Move a heading and its
// number together.
constexpr const char* kServiceHeader = "  Flight Type     Speed Ft-Ec-Cg Income Cost %Full";
constexpr const char* kClassTitle = " PROJECTED INCOME BY SERVICE TYPE        More Ok";
constexpr const char* kClassHeader = "  Flight Type     First   Economy Cargo   Cost";
constexpr const char* kCargoTitle = " PROJECTED INCOME BY CARGO SERVICE       More Ok";
constexpr const char* kCargoHeader = "  Flight Type     Speed Capacity Income Cost Volume";
constexpr const char* kFooter = "* indicates poor performance.";
constexpr const char* kInService = "In Service";
constexpr const char* kNoCapacity = "No Capacity";
constexpr int16_t kNoteX = 210, kMarkLeft = 18, kMarkRight = 311;
constexpr int16_t kFullX = 282;  // under "%Full", which ends inside the paper

// The product is formed in i64 so that a large amount does not overflow before the division, which
// drops the fraction: 33 percent of 999 gives 329.
int32_t percent_of(int32_t value, int percent) { return wrap32(static_cast<i64>(value) * percent / 100); }

// A row that does not pay is marked at both ends.
void mark_if_poor(Shell& s, int32_t income, int32_t cost, int16_t y)
{
    // Breaking even counts as poor: income 500 against cost 500 is marked, 501 against 500 is not.
    if (cost < income) return;
    text_printer(s, "*", kMarkLeft, y, 1);
    text_printer(s, "*", kMarkRight, y, 1);
}

void plane_income_row(Shell& s, int slot, int16_t y, int version)
{
    World& w = s.w;
    const plane_struc& p = w.plane[slot];
    if (version == 0) {
        num_printer2(s, p.speed, 120, y);
        num_printer2(s, p.first_class, 156, y);
        num_printer2(s, p.econ_class, 174, y);
        num_printer2(s, p.cargo_class, 192, y);
    }
    // In layout 0 the speed and class shares are already printed by now, so an aircraft in service
    // still shows them; in layout 1 its row holds only this note.
    if (p.place == kPlaceInService) {
        text_printer(s, kInService, kNoteX, y, 1);
        return;
    }
    if (!has_projected_circuit(w, slot)) return;
    const CircuitTotals t = project_circuit(w, slot);
    if (version == 0) {
        num_printerl2(s, t.income, 210, y);
        num_printerl2(s, t.cost, 252, y);
        // The sum over the legs becomes an average, so 210 over 3 legs prints 70; the test keeps a
        // circuit without legs from dividing by zero.
        num_printerl2(s, t.legs > 0 ? t.fullness / t.legs : 0, kFullX, y);
    } else {
        // One income total is split by the class percentages, each share cut on its own, so the
        // three may add up to less: 1001 at 33, 33 and 34 percent prints 330, 330 and 340.
        num_printerl2(s, percent_of(t.income, p.first_class), 120, y);
        num_printerl2(s, percent_of(t.income, p.econ_class), 168, y);
        num_printerl2(s, percent_of(t.income, p.cargo_class), 216, y);
        num_printerl2(s, t.cost, 264, y);
    }
    mark_if_poor(s, t.income, t.cost, y);
}

void cargo_income_row(Shell& s, int slot, int16_t y)
{
    World& w = s.w;
    const plane_struc& p = w.plane[slot];
    num_printer2(s, p.speed, 120, y);
    num_printer2(s, p.cargo_class, 156, y);
    // A type outside the table counts as no passengers, which prints a capacity of 0 instead of
    // reading past planetable.
    const int passengers = p.type >= 0 && p.type < kPlaneTypes ? w.planetable[p.type].passengers : 0;
    num_printerl2(s, wrap32(static_cast<i64>(p.cargo_class) * passengers / 100), 180, y);
    if (p.place == kPlaceInService) {
        text_printer(s, kInService, kNoteX, y, 1);
        return;
    }
    // Without this return the cost share would be 0, and a cargo income of 0 would then get the
    // poor mark.
    if (p.cargo_class == 0) {
        text_printer(s, kNoCapacity, kNoteX, y, 1);
        return;
    }
    if (!has_projected_circuit(w, slot)) return;
    const CircuitTotals t = project_circuit(w, slot);
    // the cargo hold's share of the running cost
    const int32_t cost = percent_of(t.cost, p.cargo_class);
    num_printerl2(s, t.cargo_income, 210, y);
    num_printerl2(s, cost, 252, y);
    num_printerl2(s, t.cargo_size, 282, y);
    // Cargo is judged against its own share of the cost: at 25 percent of a cost of 2000, an
    // income of 600 beats 500 and stays unmarked.
    mark_if_poor(s, t.cargo_income, cost, y);
}

// The pages of the report: version 0 or 1 of the passenger income, 2 the cargo income.
constexpr HelpLine kIncomeHelpLines[] = {
    {"m", "More: the next 20 aircraft", "m"},
    {"click More", "The same"},
    {"click row", "Puts that aircraft in view and closes"},
    {"*", "A row whose cost is not below its income"},
    {"any key", "Closes the report", kAnyOtherKey},
};
constexpr HelpTable kIncomeHelp{"Projected income", kIncomeHelpLines};

void income_pages(Shell& s, int player, int version)
{
    HelpScope help(s, kIncomeHelp);
    if (player < 1 || player > kAirlines) return;
    const char* title = version == 0 ? kServiceTitle : version == 1 ? kClassTitle : kCargoTitle;
    const char* header = version == 0 ? kServiceHeader : version == 1 ? kClassHeader : kCargoHeader;
    int start = 0;
    for (;;) {
        const FleetPage page = fleet_page(s.w, player, start);
        draw_fleet_page_frame(s, title, header, 12, kFooter, 30);
        for (int r = 0; r < page.rows; ++r) {
            const int slot = page.slot[static_cast<size_t>(r)];
            print_fleet_row_start(s, player, slot, r);
            const int16_t y = static_cast<int16_t>(fleet_row_y(r));
            if (version == 2)
                cargo_income_row(s, slot, y);
            else
                plane_income_row(s, slot, y, version);
        }
        toggle_getkey(s, 0);
        // This must follow the wait above, whose key or click it judges against the rows of the
        // page just drawn.
        if (fleet_page_input(s, page) != PageAction::more) return;
        start = page.next;
    }
}

}  // namespace

// Every version but 1 becomes 0, so a caller cannot reach the cargo layout by passing 2.
void show_plane_income(Shell& s, int player, int version) { income_pages(s, player, version == 1 ? 1 : 0); }

void show_cargo_income(Shell& s, int player) { income_pages(s, player, 2); }

}  // namespace vx
