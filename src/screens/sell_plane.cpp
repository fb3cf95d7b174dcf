/*
 * Offers the aircraft in view for sale in a box over the main screen and sells it on a yes. The
 * checks come first and return before the box is drawn. The value is worked out once for display,
 * while the sale itself is left to sell_plane_in_view, which gets only the world and the player.
 */
#include "screens/sell_plane.h"

#include "core/fleet.h"
#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "world/tables.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr const char* kTitle = "SELL PLANE                Yes   No";
constexpr const char* kHotkeys = "                          Y     N";
constexpr const char* kHeader = "No.   Type          Bought  Value";
constexpr int16_t kRowY = 93;

}  // namespace

constexpr HelpLine kSellHelpLines[] = {
    {"y", "Sells it for the price shown", "y"},
    {"click Yes", "The same"},
    {"price", "Its price less 4% for every calendar year you have had it"},
    {"any key", "Keeps it", kAnyOtherKey},
};
constexpr HelpTable kSellHelp{"Sell the aircraft in view", kSellHelpLines};

void sell_plane(Shell& s, int player)
{
    HelpScope help(s, kSellHelp);
    World& w = s.w;
    if (player < 1 || player > kAirlines) return;
    if (owned_planes(w, player) < 2) return;  // the last aircraft is not for sale
    if (!plane_in_view_for_sale(w, player)) return;
    const plane_struc& p = w.plane[w.plane_in_view];
    const int32_t value = sales_value(w, p);

    copy_phy_to_log(s.ed);
    draw_box(s, 60, 80, 260, 0, kMessageTiles);
    text_printer(s, kTitle, 64, 79, 0);
    text_printer(s, kHotkeys, 64, 79, 1);
    text_printer(s, kHeader, 64, 86, 0);
    text_printer(s, kAirlineCodes[airline_index(player)], 64, kRowY, 0);
    num_printer(s, w.plane_in_view, 82, kRowY);
    // One byte longer than the table's name and zeroed, so a name that fills its whole field still
    // ends in a null; a type outside the table leaves it empty.
    char name[sizeof w.planetable[0].name + 1] = {};
    if (p.type >= 0 && p.type < kPlaneTypes)
        for (size_t i = 0; i < sizeof name - 1 && w.planetable[p.type].name[i] != 0; ++i) name[i] = w.planetable[p.type].name[i];
    text_printer(s, name, 100, kRowY, 0);
    num_printer(s, p.year_made, 184, kRowY);
    num_printerl(s, value, 232, kRowY);
    toggle_getkey(s, 0);

    // A click is judged by its place alone: outside the Yes box it means no, whatever last_key
    // holds.
    const bool yes = s.ed.mouse_on == 1 && s.mouse_clicked == 1 ? mousehit(s, 220, 83, 242, 89) != 0 : s.ed.last_key == 'y';
    if (yes) sell_plane_in_view(w, player);
}

}  // namespace vx
