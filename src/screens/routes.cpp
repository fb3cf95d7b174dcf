#include "screens/routes.h"

#include "core/flight.h"
#include "core/new_game.h"
#include "core/routes.h"
#include "gfx/assets.h"
#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/map_dialog.h"
#include "kit/map_overlays.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "world/tables.h"
#include "kit/help.h"

namespace vx {

namespace {

// ---- the route dialog ----
constexpr const char* kRouteLabels = " ROUTE Report Next Prev Make Change Del. Assign Exit";
constexpr const char* kRouteHotkeys = "       R      N    P    M    C      D    A      E";
constexpr const char* kConfirmDeletion = "Confirm Deletion/ /   Yes or No....";

// ---- the route editor ----
constexpr const char* kPlanLabels = " ROUTE PLAN  1..8  Service View Route Delete Ok";
constexpr const char* kPlanHotkeys = "             1  8  S       V          D      O";

// ---- the site chooser ----
constexpr const char* kChooserLabels = " SELECT SITE  Next Previous Remove Ok Cancel";
constexpr const char* kChooserHotkeys = "              N    P        R      O  C";

// ---- the route report ----
constexpr const char* kReportTemplate = "  ROUTE         DISTANCE/1./2./3./4./5./6./7./8./ /Service:";
constexpr const char* kCheckTemplate = "  ROUTE         DISTANCE  First  Econ.  Cargo/1./2./3./4./5./6./7./8.";
constexpr const char* kUsersLine = "No:      Users:";
constexpr const char* kViewAllTitle = " VIEW ALL ROUTES";

// The menu bar's click band.
constexpr int16_t kBarTop = 10, kBarBottom = 18;

// Where the route number and its users are printed: over the open sea south of Africa.
constexpr int16_t kUsersX = 170, kUsersY = 166;
constexpr int16_t kUsersSlotX = kUsersX + 4 * 6, kUsersCountX = kUsersX + 16 * 6;

// The chooser's strip of the cursor site.
constexpr int16_t kChooserStripY = 180;

// One x range of a command bar and the key it stands for.
struct BarKey {
    int16_t x0, x1;
    char key;
};

constexpr BarKey kRouteBar[] = {{0, 84, 'r'},    {85, 114, 'n'},  {115, 144, 'p'}, {145, 174, 'm'},
                                {175, 219, 'c'}, {220, 243, 'd'}, {244, 291, 'a'}, {292, 320, 'e'}};
constexpr BarKey kPlanBar[] = {{119, 165, 's'}, {166, 231, 'v'}, {232, 273, 'd'}, {274, 320, 'o'}};
constexpr BarKey kChooserBar[] = {
    {88, 117, 'n'}, {118, 171, 'p'}, {172, 213, 'r'}, {214, 231, 'o'}, {232, 320, 'c'}};

template <size_t N>
char bar_key(const BarKey (&bar)[N], int x)
{
    for (const BarKey& b : bar)
        if (x >= b.x0 && x <= b.x1) return b.key;
    return 0;
}

bool on_bar(const Shell& s) { return mousehit(s, 0, kBarTop, 320, kBarBottom) == 1; }

bool is_human(const World& w, int airline)
{
    return airline >= 1 && airline <= kAirlines && w.player_type[airline_index(airline)] == kHuman;
}

bool valid_route_slot(int slot) { return slot >= 0 && slot < kRouteSlots; }

// The key of the last wait: a click is turned into its bar key, or into no key.
char dialog_key(const Shell& s, char clicked_key) { return clicked(s) ? clicked_key : static_cast<char>(s.ed.last_key); }

// The plain map with the airline's route in view, the bar and the cursor on the aircraft in view.
void draw_route_dialog(Shell& s, int16_t player)
{
    World& w = s.w;
    draw_plain_map(s);
    show_route(s, player);
    if (w.plane_in_view >= 0 && w.plane_in_view < kPlaneSlots)
        draw_map_cursor(s, w.plane[w.plane_in_view].xpos, w.plane[w.plane_in_view].ypos);
    draw_command_bar(s, kRouteLabels, kRouteHotkeys);
}

// The site's name at a map position, printed when a site lies there.
void print_site_at(Shell& s, const RouteStop& stop, int16_t x, int16_t y)
{
    if (get_site_name(s.w, stop.xpos, stop.ypos) == 1) text_printer(s, site_name(s.w, s.w.count).text, x, y, 0);
}

// The distance of the leg that leaves stop k, where get_site_distance gives one.
void print_leg_distance(Shell& s, const route_struc& r, int k, int16_t x, int16_t y)
{
    const RouteStop& from = r.stop[k];
    // The last row measures back to the first stop; the closing-leg rule
    // decides whether a route has such a leg.
    const RouteStop to = k + 1 < kRouteStops ? r.stop[k + 1] : RouteStop{};
    if (get_site_distance(s.w, from.xpos, from.ypos, to.xpos, to.ypos) == 1) num_printerl(s, s.w.distancel, x, y);
}

void wait_any(Shell& s) { toggle_getkey(s, 0); }

// Whether Assign may give the route in view away: a free slot or the airline's own route.
bool takes_route(const World& w, int16_t player)
{
    return valid_route_slot(w.start_route) && (w.route[w.start_route].owner == 0 || w.route[w.start_route].owner == player);
}

// Puts the aircraft in view's route (when it has one) into start_route.
void follow_plane_in_view(World& w)
{
    if (w.plane_in_view < 0 || w.plane_in_view >= kPlaneSlots) return;
    const int r = w.plane[w.plane_in_view].route;
    if (r > 0 && r <= kRouteSlots) w.start_route = static_cast<int16_t>(r - 1);
}

}  // namespace

namespace {

// Where the route plan's report goes: beside the route, not over it.
struct PlanBox {
    int16_t box_x, box_xsize, text_x;
};

PlanBox plan_box(const route_struc& r)
{
    int sum = 0, stops = 0;
    for (int k = 0; k < kRouteStops; ++k)
        if (stop_set(r, k)) {
            sum += r.stop[k].xpos;
            ++stops;
        }
    const bool route_in_west = stops == 0 || sum / stops < kScreenWidth / 2;
    return route_in_west ? PlanBox{136, 290, 144} : PlanBox{8, 150, 16};
}

}  // namespace

constexpr HelpLine kRouteDeskHelpLines[] = {
    {"r", "Report: the route's stops and legs", "r"},
    {"n p", "Next or previous route", "np"},
    {"m", "Make a new route and plan it", "m"},
    {"c", "Change the route shown", "c"},
    {"d", "Delete it, after a yes", "d"},
    {"a Space", "Assign it to the aircraft in view", "a \x1b"},
    {"e", "Exit without assigning", "e"},
    {"click", "A word of the title bar acts as its key"},
};
constexpr HelpTable kRouteDeskHelp{"The route desk", kRouteDeskHelpLines};
constexpr HelpLine kRoutePlanHelpLines[] = {
    {"1-8", "That stop: opens the site chooser", "12345678"},
    {"click row", "The same for a stop's row"},
    {"s", "Scheduled (a loop) or Charter (once)", "s"},
    {"v", "View the route on the map", "v"},
    {"d", "Delete the route", "d"},
    {"o Space", "Done", "o \x1b"},
};
constexpr HelpTable kRoutePlanHelp{"Route plan", kRoutePlanHelpLines};
constexpr HelpLine kSiteChooserHelpLines[] = {
    {"n p", "Next or previous site where you hold rights", "np"},
    {"click site", "Moves to a site where you hold rights"},
    {"o", "Takes the site shown", "o"},
    {"Space", "Takes it, or cancels where you hold none", " \x1b"},
    {"r", "Removes the stop", "r"},
    {"c", "Cancel", "c"},
};
constexpr HelpTable kSiteChooserHelp{"Select site", kSiteChooserHelpLines};
constexpr HelpLine kViewRoutesHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kViewRoutesHelp{"Routes on the map", kViewRoutesHelpLines};

// ---------------------------------------------------------------- the route dialog

void set_route(Shell& s, int16_t player)
{
    HelpScope help(s, kRouteDeskHelp);
    World& w = s.w;
    follow_plane_in_view(w);
    load_worldmap(*s.gfx);
    const bool human = is_human(w, player);
    for (;;) {
        draw_route_dialog(s, player);
        toggle_getkey(s, 0);
        char key = dialog_key(s, on_bar(s) ? bar_key(kRouteBar, s.ed.mouse_x) : 0);
        switch (key) {
        case 'r':
            draw_plain_map(s);
            report_route(s, 60);
            wait_any(s);
            break;
        case 'n': step_route(w, player, +1); break;
        case 'p': step_route(w, player, -1); break;
        case 'm':
            if (human && make_route(w, player)) amend_route(s, player);
            break;
        case 'c':
            if (human && owns_route(w, player, w.start_route)) amend_route(s, player);
            break;
        case 'd':
            // Only the airline's own route: an airline without routes is left by
            // Next and Previous on another airline's slot, which is not its to delete.
            if (!human || !owns_route(w, player, w.start_route)) break;
            if (yes_no(s, kConfirmDeletion)) {
                delete_route(w);
                step_route(w, player, +1);
            }
            break;
        case 'a':
            if (!human) break;
            // Another airline's route is not given away: the desk stays open, as for Change.
            if (!takes_route(w, player)) break;
            assign_route(w, player, w.plane_in_view);
            key = ' ';
            break;
        case ' ':
            // The space bar assigns too; for another airline's desk it only closes.
            if (human && takes_route(w, player)) assign_route(w, player, w.plane_in_view);
            break;
        case 'e': key = ' '; break;
        default: break;
        }
        if (key == ' ') break;
    }
    s.ed.last_key = 0;
}

// ---------------------------------------------------------------- the route editor

void amend_route(Shell& s, int16_t player)
{
    HelpScope help(s, kRoutePlanHelp);
    World& w = s.w;
    if (w.start_route <= 0 || w.start_route >= kRouteSlots) return;
    const bool human = is_human(w, player);
    for (;;) {
        // The route as it stands on the map, and the report in a narrower box on the half of the
        // map away from the route, so that the player sees the route being edited.
        draw_plain_map(s);
        show_route_lines(s, player);
        const PlanBox box = plan_box(w.route[w.start_route]);
        report_route_box(s, box.box_x, box.box_xsize, box.text_x);
        draw_command_bar(s, kPlanLabels, kPlanHotkeys);
        toggle_getkey(s, 0);
        char clicked_key = 0;
        if (clicked(s)) {
            if (on_bar(s)) {
                clicked_key = bar_key(kPlanBar, s.ed.mouse_x);
            } else if (mousehit(s, 0, 41, 320, 107)) {
                // The report's rows: stops 1-8, then a blank row, then the service line.
                const int row = (s.ed.mouse_y - 41) / 7;
                if (row < kRouteStops) clicked_key = static_cast<char>('1' + row);
                else if (row > kRouteStops) clicked_key = 's';
            }
        }
        const char key = dialog_key(s, clicked_key);
        if (key == 'o' || key == ' ') break;
        if (!human) continue;
        route_struc& r = w.route[w.start_route];
        if (key >= '1' && key <= '8') {
            const int k = key - '1';
            if (!stop_editable(r, k)) continue;
            RouteSiteChoice choice;
            choice.site_x = r.stop[k].xpos;
            choice.site_y = r.stop[k].ypos;
            const RouteStop& neighbour = k == 0 ? r.stop[1] : r.stop[k - 1];
            choice.temp_x = neighbour.xpos;
            choice.temp_y = neighbour.ypos;
            if (select_new_route_site(s, player, choice) == 1) set_route_stop(w, k, choice.route_x, choice.route_y);
        } else if (key == 's') {
            toggle_route_service(w);
        } else if (key == 'v') {
            draw_plain_map(s);
            show_route(s, player);
            wait_any(s);
        } else if (key == 'd') {
            delete_route(w);
            break;
        }
    }
    s.ed.last_key = 0;
}

// ---------------------------------------------------------------- the site chooser

int16_t select_new_route_site(Shell& s, int16_t player, RouteSiteChoice& choice)
{
    HelpScope help(s, kSiteChooserHelp);
    World& w = s.w;
    if (player < 1 || player > kAirlines) return 0;
    const int a = airline_index(player);
    auto held = [&](int site) { return w.site[site].rights[a] == 1; };

    int cursor = 0;
    {
        const bool editing = choice.site_x != 0 && choice.site_y != 0;
        const int16_t x = editing ? choice.site_x : w.miami_x;
        const int16_t y = editing ? choice.site_y : w.miami_y;
        if (get_site_name(w, x, y) == 1) cursor = w.count;
    }
    for (;;) {
        const site_struc& site = w.site[cursor];
        draw_plain_map(s);
        show_route_lines(s, player);
        draw_map_cursor(s, site.xpos, site.ypos);
        draw_longbox(s, 8, kChooserStripY, kCommandBarTiles);
        text_printer(s, site_name(w, cursor).text, 16, kChooserStripY, 1);
        text_printer(s, rating_name(site.rating), 100, kChooserStripY, 0);
        if (get_site_distance(w, choice.temp_x, choice.temp_y, site.xpos, site.ypos) == 1 && w.distancel > 0) {
            text_printer(s, w.distance_direction == 1 ? "+" : "-", 148, kChooserStripY, 1);
            num_printerl2(s, w.distancel, 156, kChooserStripY);
        }
        draw_command_bar(s, kChooserLabels, kChooserHotkeys);
        toggle_getkey(s, 0);

        char key = static_cast<char>(s.ed.last_key);
        if (clicked(s)) {
            key = 0;
            if (on_bar(s)) {
                key = bar_key(kChooserBar, s.ed.mouse_x);
            } else {
                // A click only moves the cursor, and only to a site with rights.
                const int hit = site_at_pointer(w, s.ed.mouse_x, s.ed.mouse_y, 2, false);
                if (hit >= 0 && held(hit)) cursor = hit;
            }
        }
        switch (key) {
        case 'n':
        case 'p': {
            const int step = key == 'n' ? 1 : kSites - 1;
            int next = cursor;
            for (int i = 0; i < kSites; ++i) {
                next = (next + step) % kSites;
                if (held(next)) {
                    cursor = next;
                    break;
                }
            }
            break;
        }
        case 'o':
        case ' ':
            if (held(cursor)) {
                choice.route_x = w.site[cursor].xpos;
                choice.route_y = w.site[cursor].ypos;
                return 1;
            }
            if (key == ' ') return 0;
            break;
        case 'r':
            choice.route_x = 0;
            choice.route_y = 0;
            return 1;
        case 'c': return 0;
        default: break;
        }
    }
}

// ---------------------------------------------------------------- drawing routes

void show_route_lines(Shell& s, int16_t player)
{
    World& w = s.w;
    prt_sites(s, player, 0);
    draw_info(s);
    if (!valid_route_slot(w.start_route)) return;
    if (w.route[w.start_route].owner == player) draw_whole_route(s, w.start_route);
}

void show_route(Shell& s, int16_t player)
{
    World& w = s.w;
    show_route_lines(s, player);
    if (!valid_route_slot(w.start_route)) return;
    if (w.start_route > 0) {
        text_printer(s, kUsersLine, kUsersX, kUsersY, 0);
        num_printer(s, w.start_route, kUsersSlotX, kUsersY);
        num_printer(s, static_cast<int16_t>(route_users_of(w, player, w.start_route)), kUsersCountX, kUsersY);
    }
}

void draw_view_routes(Shell& s, int16_t player)
{
    World& w = s.w;
    draw_plain_map(s);
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kViewAllTitle, 5, 7, 0);
    prt_sites(s, player, 0);
    draw_info(s);
    for (int r = 0; r < kRouteSlots; ++r)
        if (w.route[r].owner == player) draw_whole_route(s, r);
    prt_logo(s, player, 262, 180);
}

void view_routes(Shell& s, int16_t player)
{
    HelpScope help(s, kViewRoutesHelp);
    load_worldmap(*s.gfx);
    draw_view_routes(s, player);
    wait_any(s);
    s.ed.last_key = 0;
}

// ---------------------------------------------------------------- the reports

void report_route(Shell& s, int16_t xstart) { report_route_box(s, 8, 290, xstart); }

void report_route_box(Shell& s, int16_t box_x, int16_t box_xsize, int16_t xstart)
{
    World& w = s.w;
    draw_box(s, box_x, 20, box_xsize, 5, kMessageTiles);
    text_printer(s, kReportTemplate, xstart, 30, 0);
    if (!valid_route_slot(w.start_route)) return;
    const route_struc& r = w.route[w.start_route];
    text_printer(s, r.service == 0 ? "Scheduled" : "Charter", static_cast<int16_t>(xstart + 54), 100, 0);
    for (int k = 0; k < kRouteStops; ++k) {
        const int16_t y = static_cast<int16_t>(37 + 7 * k);
        print_site_at(s, r.stop[k], static_cast<int16_t>(xstart + 12), y);
        print_leg_distance(s, r, k, static_cast<int16_t>(xstart + 96), y);
    }
}

void report_route_check(Shell& s, int16_t slot)
{
    World& w = s.w;
    if (!valid_route_slot(slot)) return;
    const route_struc& r = w.route[slot];
    draw_box(s, 8, 127, 290, 3, kMessageTiles);
    text_printer(s, kCheckTemplate, 12, 130, 0);
    num_printer(s, slot, 60, 130);
    for (int k = 0; k < kRouteStops; ++k) {
        const int16_t y = static_cast<int16_t>(137 + 7 * k);
        print_site_at(s, r.stop[k], 24, y);
        print_leg_distance(s, r, k, 108, y);
        if (!stop_set(r, k)) continue;
        num_printer(s, r.price1[k], 168, y);
        num_printer(s, r.price2[k], 210, y);
        num_printer(s, r.pricec[k], 252, y);
    }
    if (r.owner >= 1 && r.owner <= kAirlines) prt_logo(s, r.owner, 262, 110);
}

}  // namespace vx
