/*
 * Runs the dialog that shows and changes one airline's maintenance level. Each pass of
 * set_maintenance_level draws the page, waits, turns the click or key into one character and gives
 * it to maintenance_key along with the world; a false result ends the dialog. Every figure is read
 * from the world again on each pass, so a change shows without further work.
 */
#include "screens/maintenance.h"

#include "core/fleet.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr const char* kMenu = " MAINTENANCE LEVEL   Inc. Dec. High Medium Low Ok";
constexpr const char* kHotkeys = "                     I    D    H    M      L   O";
constexpr const char* kPanel =
    "            SET MAINTENANCE LEVEL/ /               Approx. Cost per Plane/High (66+):/Medium (33-65):/Low (-32):/"
    "Rating:/Current Level:/Breakdowns this Year:";

struct BarWord {
    char key;
    int16_t x0, x1;
};
// The spans join without gaps, and the first also covers the title, so a click at x 100 counts as
// "i". Ok has no entry: a click there falls through to the space.
constexpr BarWord kBar[] = {{'i', 0, 152}, {'d', 153, 184}, {'h', 185, 217}, {'m', 218, 258}, {'l', 259, 285}};

// A click closes the dialog unless it lands on one of the bar's words.
char maintenance_key_of(Shell& s)
{
    if (s.ed.mouse_on == 1 && s.mouse_clicked == 1) {
        for (const BarWord& b : kBar)
            if (mousehit(s, b.x0, 10, b.x1, 18)) return b.key;
        return ' ';
    }
    return static_cast<char>(s.ed.last_key);
}

void draw_maintenance(Shell& s, int player)
{
    const World& w = s.w;
    const int a = airline_index(player);
    // Copies the picture load_repair decoded, so that load has to come before the first call.
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kMenu, 5, 7, 0);
    text_printer(s, kHotkeys, 5, 7, 1);
    draw_box(s, 8, 128, 290, 3, kMessageTiles);
    text_printer(s, kPanel, 30, 130, 0);
    num_printerl(s, w.maintain_high, 120, 151);
    num_printerl(s, w.maintain_med, 120, 158);
    num_printerl(s, w.maintain_low, 120, 165);
    text_printer(s, maintenance_rating(w.maintain[a]), 84, 172, 0);
    num_printer(s, w.maintain[a], 120, 179);
    num_printerl(s, w.rel_failure[a], 156, 186);
}

}  // namespace

constexpr HelpLine kMaintenanceHelpLines[] = {
    {"i d", "The level one up or down (1-100)", "id"},
    {"h m l", "High 90, Medium 55, Low 20", "hml"},
    {"cost", "Higher levels cost more per servicing and mean fewer breakdowns"},
    {"any key", "Done", kAnyOtherKey},
};
constexpr HelpTable kMaintenanceHelp{"Maintenance", kMaintenanceHelpLines};

void set_maintenance_level(Shell& s, int player)
{
    HelpScope help(s, kMaintenanceHelp);
    if (player < 1 || player > kAirlines) return;
    set_black_palette(s.ed);
    load_repair(*s.gfx);
    draw_maintenance(s, player);
    toggle(s.ed);
    set_repair_palette(s.ed);
    // The first drawing went into view with the toggle; each pass fills the logical page afresh
    // before the wait shows it.
    for (;;) {
        draw_maintenance(s, player);
        toggle_getkey(s, 0);
        if (!maintenance_key(s.w, player, maintenance_key_of(s))) break;
    }
}

}  // namespace vx
