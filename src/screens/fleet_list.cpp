/*
 * Shows an airline's aircraft page by page, with speed, seats, range, age and last service in each
 * row. fleet_page collects the slots for one page and says where the next one starts, and
 * fleet_page_input turns the key or click into an action. Only the action `more` continues the
 * loop; any other closes the list.
 */
#include "screens/fleet_list.h"

#include "kit/fleet_pages.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr const char* kTitle = " LIST OF PLANES AND THEIR CONDITION      More Ok";
constexpr const char* kHeader = "Flight Type         Speed Pass. Range Age Service";
constexpr const char* kFooter = "Click mouse on plane to select.";

}  // namespace

constexpr HelpLine kFleetListHelpLines[] = {
    {"m", "More: the next 20 aircraft", "m"},
    {"click More", "The same"},
    {"click row", "Puts that aircraft in view and closes"},
    {"any key", "Closes the list", kAnyOtherKey},
};
constexpr HelpTable kFleetListHelp{"List of planes", kFleetListHelpLines};

void list_planes(Shell& s, int player)
{
    HelpScope help(s, kFleetListHelp);
    World& w = s.w;
    if (player < 1 || player > kAirlines) return;
    int start = 0;
    for (;;) {
        const FleetPage page = fleet_page(w, player, start);
        draw_fleet_page_frame(s, kTitle, kHeader, 24, kFooter, 24);
        for (int r = 0; r < page.rows; ++r) {
            const int slot = page.slot[static_cast<size_t>(r)];
            const plane_struc& p = w.plane[slot];
            const int16_t y = static_cast<int16_t>(fleet_row_y(r));
            print_fleet_row_start(s, player, slot, r);
            num_printer2(s, p.speed, 144, y);
            // The type is checked before it indexes planetable. An aircraft with a type outside
            // the table still gets its row, with seats and range left blank.
            if (p.type >= 0 && p.type < kPlaneTypes) {
                num_printer2(s, w.planetable[p.type].passengers, 180, y);
                num_printer2(s, w.planetable[p.type].range, 216, y);
            }
            // Age in whole calendar years: built in 1955 and seen in 1960 gives 5.
            num_printer2(s, static_cast<int16_t>(w.year - p.year_made), 252, y);
            num_printer2(s, p.last_service, 276, y);
        }
        toggle_getkey(s, 0);
        // Must get the same page that was just drawn, since a clicked row only has meaning against
        // its slots.
        const PageAction act = fleet_page_input(s, page);
        if (act != PageAction::more) return;
        start = page.next;
    }
}

}  // namespace vx
