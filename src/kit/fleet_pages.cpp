/*
 * Collects one airline's aircraft a page at a time, prints the frame and first columns of such a
 * page, and turns the input that ended a wait into more, picked or close. The slots gathered by
 * fleet_page are what fleet_page_input looks a clicked row up in, so the page passed to it must be
 * the one on the screen.
 */
#include "kit/fleet_pages.h"

#include "kit/shell.h"
#include "kit/toolkit.h"
#include "world/tables.h"

namespace vx {

namespace {

// Printed from the title's own position in the black font: the leading spaces alone carry M and O
// to their places, so the title text has to line up with them.
constexpr const char* kPageHotkeys = "                                         M    O";
constexpr int16_t kMoreX0 = 251, kMoreX1 = 280, kBarY0 = 10, kBarY1 = 18;
constexpr int16_t kRowsY0 = 34, kRowsY1 = 174;
constexpr int kRowOrigin = 33;
// The column header: two rows clear of the title bar above and of the first row's capitals below.
constexpr int16_t kHeaderY = 21;

}  // namespace

FleetPage fleet_page(const World& w, int airline, int start)
{
    FleetPage page;
    int last = -1;
    for (int slot = start < 0 ? 0 : start; slot < kPlaneSlots && page.rows < kFleetRows; ++slot) {
        if (w.plane[slot].owner != airline) continue;
        page.slot[static_cast<size_t>(page.rows++)] = static_cast<int16_t>(slot);
        last = slot;
    }
    // An aircraft in the last slot makes this kPlaneSlots; the call after that finds no rows and
    // returns 0, starting over.
    page.next = page.rows == 0 ? 0 : last + 1;
    return page;
}

void draw_fleet_page_frame(Shell& s, const char* title, const char* header, int header_x, const char* footer,
                           int footer_x)
{
    draw_computer_paper(s);
    draw_paper_bands(s, kFleetRowTop, kFleetRowStep, kFleetRows);
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, title, 5, 7, 0);
    text_printer(s, kPageHotkeys, 5, 7, 1);
    text_printer(s, header, static_cast<int16_t>(header_x), kHeaderY, 1);
    text_printer(s, footer, static_cast<int16_t>(footer_x), 191, 1);
}

void print_plane_type(Shell& s, const plane_struc& p, int16_t x, int16_t y, int16_t font)
{
    if (p.type < 0 || p.type >= kPlaneTypes) return;
    const auto& n = s.w.planetable[p.type].name;
    // A name may fill its whole array with no terminator; the extra zeroed byte ends it.
    char name[sizeof n + 1] = {};
    for (size_t i = 0; i < n.size() && n[i] != 0; ++i) name[i] = n[i];
    text_printer(s, name, x, y, font);
}

void print_fleet_row_start(Shell& s, int airline, int slot, int row)
{
    const int16_t y = static_cast<int16_t>(fleet_row_y(row));
    text_printer(s, kAirlineCodes[airline_index(airline)], 24, y, 1);
    num_printer2(s, static_cast<int16_t>(slot), 42, y);
    print_plane_type(s, s.w.plane[slot], 66, y, 1);
}

PageAction fleet_page_input(Shell& s, const FleetPage& page)
{
    if (s.ed.mouse_on == 1 && s.mouse_clicked == 1) {
        if (mousehit(s, kMoreX0, kBarY0, kMoreX1, kBarY1)) return PageAction::more;
        if (mousehit(s, 0, kRowsY0, 320, kRowsY1)) {
            // y 34 gives 1 / 7 = 0 and y 172 gives 139 / 7 = 19, the last row; y 173 gives 20,
            // which no page holds, so it becomes more.
            const int row = (s.ed.mouse_y - kRowOrigin) / kFleetRowStep;
            if (row < page.rows) {
                s.w.plane_in_view = page.slot[static_cast<size_t>(row)];
                return PageAction::picked;
            }
            return PageAction::more;
        }
        return PageAction::close;
    }
    return s.ed.last_key == 'm' ? PageAction::more : PageAction::close;
}

}  // namespace vx
