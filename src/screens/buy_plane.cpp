/*
 * Runs the purchase dialog as a loop that draws the type under the cursor, waits for a key or
 * click and acts on it. The cursor is w.start_plane, kept in the world, so the dialog reopens on
 * the type it last showed. Moving the cursor goes through step_released_type and then show_type,
 * because the picture has to be loaded before draw_purchase can copy it. A completed purchase
 * leads through the refit, route and fare dialogs and then ends the loop.
 */
#include "screens/buy_plane.h"

#include "core/fleet.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "screens/fares.h"
#include "screens/routes.h"
#include "screens/sites.h"
#include "screens/plane_data.h"
#include "screens/refit.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr const char* kMenu = " BUY PLANE   Buy   Next Prev. Plane Distance  Cancel";
// Printed over kMenu at the same position, so each letter must stay in the column of its word's
// initial.
constexpr const char* kHotkeys = "             B     N    P           D         C";

struct BarWord {
    char key;
    int16_t x0, x1;
};
// Clicks left of x 82, on the dialog's name, match no range and give no key.
constexpr BarWord kBar[] = {{'b', 82, 117}, {'n', 118, 147}, {'p', 148, 219}, {'d', 220, 279}, {'c', 280, 320}};

bool released(const World& w, int t) { return w.planetable[t].startyear <= w.year; }

char purchase_key(Shell& s)
{
    if (s.ed.mouse_on == 1 && s.mouse_clicked == 1) {
        for (const BarWord& b : kBar)
            if (mousehit(s, b.x0, 10, b.x1, 18)) return b.key;
        // A click that misses the words returns 0 instead of falling through to last_key, which
        // could still hold an earlier key.
        return 0;
    }
    return static_cast<char>(s.ed.last_key);
}

void draw_purchase(Shell& s, int player)
{
    // Copies whatever picture grass_raw holds, so anything that loads another one there must be
    // followed by show_type.
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kMenu, 5, 7, 0);
    text_printer(s, kHotkeys, 5, 7, 1);
    prt_planedata(s, s.w.start_plane, player);
}

// Fades out, loads the picture of the type under the cursor and fades it in.
void show_type(Shell& s, int player)
{
    set_black_palette(s.ed);
    load_plane(*s.gfx, s.w.start_plane);
    draw_purchase(s, player);
    toggle(s.ed);
    set_plane_palette(s.ed);
}

}  // namespace

int step_released_type(const Shell& s, int from, int direction)
{
    int t = from;
    for (int k = 0; k < kPlaneTypes; ++k) {
        // Adding kPlaneTypes keeps the remainder from going negative: from 0 with -1, (0 - 1 + 22)
        // % 22 gives 21.
        t = (t + direction + kPlaneTypes) % kPlaneTypes;
        if (released(s.w, t)) return t;
    }
    // Reached when no type at all is released, since the last of the kPlaneTypes steps tests
    // `from` itself.
    return from;
}

constexpr HelpLine kBuyHelpLines[] = {
    {"n p", "Next or previous type released so far", "np"},
    {"b", "Buys the type shown for its price, if your funds cover it", "b"},
    {"d", "Distances between sites on the map", "d"},
    {"c Space", "Leaves without buying", "c \x1b"},
    {"click", "A word of the title bar acts as its key"},
    {"after b", "Refit (free), route and fares follow"},
};
constexpr HelpTable kBuyHelp{"Buy an aircraft", kBuyHelpLines};

void buy_plane(Shell& s, int player)
{
    HelpScope help(s, kBuyHelp);
    World& w = s.w;
    if (player < 1 || player > kAirlines) return;
    // Must come before released(), which indexes planetable with the cursor.
    if (w.start_plane < 0 || w.start_plane >= kPlaneTypes) w.start_plane = 0;
    // After a restart the cursor may stand on a type not yet released: it moves on as Next would.
    if (!released(w, w.start_plane)) w.start_plane = static_cast<int16_t>(step_released_type(s, w.start_plane, +1));
    show_type(s, player);
    for (;;) {
        draw_purchase(s, player);
        const int32_t bank = w.bank[airline_index(player)];
        toggle_getkey(s, 0);
        const char key = purchase_key(s);
        if (key == ' ' || key == 'c') break;
        if (key == 'n' || key == 'p') {
            w.start_plane = static_cast<int16_t>(step_released_type(s, w.start_plane, key == 'n' ? +1 : -1));
            show_type(s, player);
        } else if (key == 'b') {
            const Purchase bought = buy_plane_type(w, player, w.start_plane, bank);
            if (bought == Purchase::bought) {
                refit_plane(s, player);
                // The route comes before the fares because set_ticket_price returns at once when
                // it finds no route. It also takes the airline from w.player, not from `player`.
                set_route(s, static_cast<int16_t>(player));
                set_ticket_price(s);
                break;
            }
            if (bought == Purchase::fleet_full) show_type(s, player);  // the message drew over the picture
        }
        if (key == 'd') {
            show_distance(s);
            show_type(s, player);  // the tool drew the map over the picture
        }
    }
    set_main_gfx(s);
}

}  // namespace vx
