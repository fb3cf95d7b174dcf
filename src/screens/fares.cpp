/*
 * Edits the three fares at each stop of one route, with a guide or a price check of another route
 * in the lower half. set_ticket_price repeats one cycle: draw everything, wait for input, turn a
 * click into a key or a new highlight, then act on it. The route on show is w.start_route, while
 * the highlight, the number being typed and the price check live in a TicketDesk that lasts for
 * one opening. The guide comes from fare_guide_of, which prices the highlighted leg and the whole
 * circuit on copies of the world, so redrawing never advances the game.
 */
#include "screens/fares.h"

#include <memory>

#include "core/circuit.h"
#include "core/computer.h"
#include "core/fares.h"
#include "core/flight.h"
#include "core/journey.h"
#include "kit/help.h"
#include "world/money.h"
#include "core/routes.h"
#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/map_dialog.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "platform/keys.h"
#include <cstdio>
#include "screens/routes.h"

namespace vx {

namespace {

constexpr const char* kTicketLabels = " TICKETS  Inc-Dec % Up $ Lower $ + - Route Ok";
// Laid over kTicketLabels, so the padding must match it letter for letter. Moving a word also
// means changing its pixel range in kTicketBar.
constexpr const char* kTicketHotkeys = "          I   D     U    L       + -       O";
constexpr const char* kFareHeads = "First  Econ.  Cargo";
constexpr const char* kAllRoutes = "Affect ALL routes - Add Sub";
constexpr const char* kAllRoutesKeys = "                    A   S";
constexpr const char* kStepLines = "Price Change %:/Price Check Route. Replicate Highlighted Price.";
// Printed at y 114, one row below the start of kStepLines, so its letters line up with the text
// after the slash: P in column 0 and R in column 19.
constexpr const char* kStepKeys = "P                  R";

constexpr int kColumns = 3;
// The columns start at x 168, 210 and 252. click_key tests these same numbers as literals, so both
// places must change together.
constexpr int16_t kFareX = 168, kColumnWidth = 42;
constexpr int16_t kFareY = 37, kRowHeight = 7;

struct BarKey {
    int16_t x0, x1;
    char key;
};
// Both ends of a range count, and the ranges cover 0 to 320 without a gap. The first starts at 0,
// so a click on the dialog's name acts as 'i' too.
constexpr BarKey kTicketBar[] = {{0, 84, 'i'},    {85, 120, 'd'},  {121, 151, 'u'}, {152, 199, 'l'},
                                 {200, 210, '+'}, {211, 258, '-'}, {259, 320, 'o'}};

constexpr HelpLine kTicketHelpLines[] = {
    {"0-9", "Type the fare (at most 20000)", "0123456789"},
    {"Enter", "Next: First, Econ., Cargo, next stop", "\r"},
    {"cursor keys", "Move the highlight (Num Lock off)", "", true},
    {"f e c", "First, economy or cargo column", "fec"},
    {"click fare", "Highlights it"},
    {"u l", "This route's fares up or down a step", "ul"},
    {"a s", "All your routes' fares up or down", "as"},
    {"i d", "Price Change %: the step up or down", "id"},
    {"r", "The highlighted fare over the route", "r"},
    {"p", "Compare: a route on the same stops", "p"},
    {"+ -", "Your next or previous route", "+-"},
    {"o Space", "Done (others' fares: any key)", "o \x1b"},
    {"lower half",
     "The highlighted leg: its miles, the computer airlines' fares on it, and what the leg and one circuit "
     "earn at your fares"},
};
constexpr HelpTable kTicketHelp{"Ticket prices", kTicketHelpLines};

// The dialog's own values, fresh at every opening.
struct TicketDesk {
    int change_y = 0;  // row: the stop slot
    int change_x = 0;  // column: 0 first class, 1 economy, 2 cargo
    // The number being typed into the highlighted fare. It goes back to 0 when the highlight is
    // moved, so that the next digit starts a new fare.
    uint16_t price_entered = 0;
    bool price_check = false;
    // The route last compared, handed back to next_same_stops_route as the place to go on from; -1
    // before the first search.
    int price_check_route = -1;
};

bool is_human(const World& w)
{
    // The range test comes first because airline_index(w.player) is used as an index.
    return w.player >= 1 && w.player <= kAirlines && w.player_type[airline_index(w.player)] == kHuman;
}

int16_t highlighted_fare(const World& w, const TicketDesk& d)
{
    return fare_column(w.route[w.start_route], d.change_x)[d.change_y];
}

void draw_fare_guide(Shell& s, const TicketDesk& d);

void draw_ticket_desk(Shell& s, const TicketDesk& d)
{
    World& w = s.w;
    cls(s.ed);
    draw_command_bar(s, kTicketLabels, kTicketHotkeys);
    report_route(s, 12);
    num_printer(s, w.start_route, 68, 30);
    text_printer(s, kFareHeads, kFareX, 30, 0);
    const route_struc& r = w.route[w.start_route];
    for (int k = 0; k < kRouteStops; ++k) {
        // An unset stop leaves its row blank, and the rows below do not close up: slot 3 is at y
        // 37 + 7 * 3 = 58 whatever comes before it. click_key relies on this to turn a y into a
        // slot.
        if (!stop_set(r, k)) continue;
        for (int c = 0; c < kColumns; ++c)
            num_printer(s, fare_column(r, c)[k], static_cast<int16_t>(kFareX + kColumnWidth * c),
                        static_cast<int16_t>(kFareY + kRowHeight * k));
    }
    // The second print of this one fare marks the highlight. It is done even for an unset stop,
    // because Enter and the cursor keys can land there, though a click cannot.
    num_printer2(s, fare_column(r, d.change_x)[d.change_y], static_cast<int16_t>(kFareX + kColumnWidth * d.change_x),
                 static_cast<int16_t>(kFareY + kRowHeight * d.change_y));
    text_printer(s, kAllRoutes, 147, 100, 1);
    text_printer(s, kAllRoutesKeys, 147, 100, 0);
    text_printer(s, kStepLines, 12, 107, 1);
    num_printer(s, w.w_step, 102, 107);
    text_printer(s, kStepKeys, 12, 114, 0);
    if (d.price_check)
        report_route_check(s, static_cast<int16_t>(d.price_check_route));
    else
        draw_fare_guide(s, d);
}

// The aircraft the guidance prices the route with: the one in view when it is the
// airline's, else the airline's first aircraft flying the route; -1 for none.
int guide_plane(const World& w, int16_t player, int route)
{
    const int view = w.plane_in_view;
    // The type is checked as well because fare_guide_of indexes planetable with it. The aircraft
    // in view is taken even if it flies another route.
    if (view >= 0 && view < kPlaneSlots && w.plane[view].owner == player && w.plane[view].type >= 0 &&
        w.plane[view].type < kPlaneTypes)
        return view;
    for (int slot = 0; slot < kPlaneSlots; ++slot)
        if (w.plane[slot].owner == player && w.plane[slot].route == route + 1) return slot;
    return -1;
}

}  // namespace

// Fills the guide in stages and returns early with what is known so far. Without a leg, `leg`
// stays false; with a leg but no aircraft, only the distance is set and `plane` stays -1; `priced`
// becomes true only at the end. A caller must therefore test these before using the figures.
FareGuide fare_guide_of(const World& w, int route, int row)
{
    FareGuide g;
    if (route < 0 || route >= kRouteSlots || row < 0 || row >= kRouteStops) return g;
    const route_struc& r = w.route[route];
    const int legs = circuit_legs(r);
    // A row has a leg only if the route has a first stop, the row lies within the circuit and its
    // own stop is set.
    if (!stop_set(r, 0) || row >= legs || !stop_set(r, row)) return g;
    // A route slot without a valid owner is priced for the current airline.
    const int16_t player = r.owner >= 1 && r.owner <= kAirlines ? r.owner : w.player;
    const RouteStop from = r.stop[row];
    const RouteStop to = r.stop[circuit_leg_target(legs, row)];
    g.leg = true;
    g.distance = measure_site_distance(w, from.xpos, from.ypos, to.xpos, to.ypos).miles;
    const int slot = guide_plane(w, player, route);
    if (slot < 0) return g;
    const plane_struc& p = w.plane[slot];
    g.plane = slot;
    g.computer = computer_leg_fares(w, g.distance, w.planetable[p.type].passengers,
                                    w.comfort[airline_index(player)]);
    // Everything from here on is worked out on a copy: its own generator, no cache, no screens,
    // the aircraft put on this route as a scheduled service. The game itself is only read.
    const auto copy = std::make_unique<World>(w);
    copy->cache = nullptr;
    copy->frontend = nullptr;
    plane_struc& q = copy->plane[slot];
    // Needed because the aircraft in view may be assigned to another route; the stored number is
    // again slot plus one.
    q.route = static_cast<int16_t>(route + 1);
    if (q.place == kPlaceInService) q.place = kPlaceIdle;
    copy->route[route].service = 0;
    const CircuitTotals circuit = project_circuit(*copy, slot);
    g.circuit_income = circuit.income;
    g.circuit_cost = circuit.cost;
    // The leg alone, priced the way the circuit prices it.
    const auto leg = std::make_unique<World>(w);
    leg->cache = nullptr;
    leg->frontend = nullptr;
    plane_struc& lp = leg->plane[slot];
    lp.route = static_cast<int16_t>(route + 1);
    // The aircraft is put at the stop where the leg starts, and old_dest_code is set to the same
    // row, before set_journey_value prices the flight to the leg's end.
    lp.xpos = from.xpos;
    lp.ypos = from.ypos;
    leg->route[route].service = 0;
    leg->count = static_cast<int16_t>(slot);
    leg->old_dest_code = static_cast<uint8_t>(row);
    set_journey_value(*leg, slot, to.xpos, to.ypos, 0);
    g.leg_full = leg->w_fullness;
    // Income is scaled by the percentage filled, so 5000 at 60% gives 3000, while the cost below
    // is taken whole. The product is widened first because 40,000,000 * 60 would already overflow
    // 32 bits.
    g.leg_income = wrap32(static_cast<i64>(leg->w_income) * leg->w_fullness / 100);
    g.leg_cost = leg->w_cost;
    g.priced = true;
    return g;
}

namespace {

constexpr int16_t kGuideX = 12, kGuideY = 130, kGuideStep = 7;

void guide_line(Shell& s, int row, const char* text)
{
    text_printer(s, text, kGuideX, static_cast<int16_t>(kGuideY + kGuideStep * row), 0);
}

// The lower half, while no price check is shown: the guide for the highlighted leg.
void draw_fare_guide(Shell& s, const TicketDesk& d)
{
    // Worked out again at each redraw, so a fare just typed or stepped shows its effect at once.
    // When an aircraft is found, this costs two copies of the world each time.
    const FareGuide g = fare_guide_of(s.w, s.w.start_route, d.change_y);
    draw_box(s, 8, 127, 290, 3, kMessageTiles);
    char line[96];
    if (!g.leg) {
        guide_line(s, 0, "No leg leaves this row.");
        return;
    }
    std::snprintf(line, sizeof line, "Leg from stop %d: %d miles", d.change_y + 1, static_cast<int>(g.distance));
    guide_line(s, 0, line);
    if (g.plane < 0) {
        guide_line(s, 1, "No aircraft of yours to price it with.");
        return;
    }
    // The table's name may fill its field without a closing zero, so it is copied into a zeroed
    // buffer for %s. The buffer must stay at least one character longer than that field.
    char type[11] = {};
    const auto& name = s.w.planetable[s.w.plane[g.plane].type].name;
    for (std::size_t i = 0; i < name.size() && name[i] != 0; ++i) type[i] = name[i];
    std::snprintf(line, sizeof line, "Computer fares: First %d  Econ. %d  Cargo %d", g.computer.first,
                  g.computer.econ, g.computer.cargo);
    guide_line(s, 1, line);
    std::snprintf(line, sizeof line, "At your fares, plane %d (%s):", g.plane, type);
    guide_line(s, 2, line);
    std::snprintf(line, sizeof line, "  this leg %d%% full, income %d, cost %d", static_cast<int>(g.leg_full),
                  static_cast<int>(g.leg_income), static_cast<int>(g.leg_cost));
    guide_line(s, 3, line);
    std::snprintf(line, sizeof line, "  one circuit: income %d, cost %d", static_cast<int>(g.circuit_income),
                  static_cast<int>(g.circuit_cost));
    guide_line(s, 4, line);
}

// A click: the bar, the fare rows, then the words below them, which win.
char click_key(Shell& s, TicketDesk& d)
{
    const route_struc& r = s.w.route[s.w.start_route];
    const int x = s.ed.mouse_x;
    const int y = s.ed.mouse_y;
    char key = 0;
    if (mousehit(s, 0, 10, 320, 18)) {
        key = ' ';
        for (const BarKey& b : kTicketBar)
            if (x >= b.x0 && x <= b.x1) key = b.key;
    }
    if (mousehit(s, 0, 41, 320, 100)) {
        // Rows answer 4 pixels below their print position: y 41 to 47 is row 0 and y 55 is row 2.
        // A click left of x 168 changes the row but keeps the column.
        const int row = (y - 41) / kRowHeight;
        if (x >= 252) d.change_x = 2;
        else if (x >= 210) d.change_x = 1;
        else if (x >= 168) d.change_x = 0;
        // The area reaches down to y 100, so a row past the last stop slot can come out and must
        // be refused before stop_set sees it.
        if (row < kRouteStops && stop_set(r, row)) d.change_y = row;
        d.price_entered = 0;
    }
    if (mousehit(s, 257, 103, 283, 109)) key = 'a';
    if (mousehit(s, 284, 103, 320, 109)) key = 's';
    if (mousehit(s, 12, 118, 117, 122)) key = 'p';
    if (mousehit(s, 118, 118, 320, 122)) key = 'r';
    return key;
}

// Enter and the cursor keys move the highlight; true when the key was one of them.
bool move_highlight(const Ed& ed, TicketDesk& d)
{
    const uint8_t code = ed.last_keycode;
    if (code == scan::enter) {
        // Goes across the columns, then to the first column of the next row: Cargo in row 1 leads
        // to First in row 2. The last row wraps to row 0, and unset stops are not skipped. The
        // cursor keys below stop at the edges instead.
        if (++d.change_x == kColumns) {
            d.change_x = 0;
            d.change_y = (d.change_y + 1) % kRouteStops;
        }
    } else if (code == scan::right || code == scan::left || code == scan::down || code == scan::up) {
        // With Num Lock on the keypad types digits, so its arrows do not move.
        if (ed.num_lock_on) return true;
        if (code == scan::right && d.change_x < kColumns - 1) ++d.change_x;
        if (code == scan::left && d.change_x > 0) --d.change_x;
        if (code == scan::down && d.change_y < kRouteStops - 1) ++d.change_y;
        if (code == scan::up && d.change_y > 0) --d.change_y;
    } else {
        return false;
    }
    d.price_entered = 0;
    return true;
}

}  // namespace

// Picks the route from the aircraft in view, so a caller that wants a certain aircraft's route
// must set w.plane_in_view first. The step keys change w.start_route while the dialog is open, and
// it keeps the last route shown after closing.
void set_ticket_price(Shell& s)
{
    World& w = s.w;
    const int16_t player = w.player;
    if (player < 1 || player > kAirlines) return;
    TicketDesk d;
    HelpScope help(s, kTicketHelp);
    const int route = fare_route_of(w, player, w.plane_in_view);
    if (route < 0) {
        w.start_route = 0;
        return;
    }
    w.start_route = static_cast<int16_t>(route);
    if (!stop_set(w.route[w.start_route], 0)) return;
    const bool human = is_human(w);

    for (;;) {
        draw_ticket_desk(s, d);
        toggle_getkey(s, 0);
        const bool was_click = clicked(s);
        const char key = was_click ? click_key(s, d) : static_cast<char>(s.ed.last_key);
        // Comes before the test for a human player, so the highlight, and with it the guide, can
        // be moved over another airline's fares too. Clicks are kept out because last_keycode says
        // nothing about them.
        if (!was_click && move_highlight(s.ed, d)) continue;
        // Another airline's fares are only shown: any other input closes.
        if (!human) break;
        if (key >= '0' && key <= '9') {
            type_route_fare(w, w.start_route, d.change_x, d.change_y, d.price_entered, key - '0');
            continue;
        }
        switch (key) {
        case 'f': d.change_x = 0; d.price_entered = 0; break;
        case 'e': d.change_x = 1; d.price_entered = 0; break;
        case 'c': d.change_x = 2; d.price_entered = 0; break;
        case 'u': raise_route_fares(w, w.start_route); break;
        case 'l': lower_route_fares(w, w.start_route); break;
        case 'a': raise_airline_fares(w, player); break;
        case 's': lower_airline_fares(w, player); break;
        case 'i': step_fare_step(w, +1); break;
        case 'd': step_fare_step(w, -1); break;
        case 'r': replicate_fare(w, w.start_route, highlighted_fare(w, d)); break;
        case '+': step_route(w, player, +1); break;
        case '-': step_route(w, player, -1); break;
        case 'p':
            // Each press goes on from the route found last. When the search returns a negative
            // number, the price check is switched off, the guide comes back and the next press
            // starts over.
            d.price_check_route = next_same_stops_route(w, w.start_route, d.price_check_route);
            d.price_check = d.price_check_route >= 0;
            break;
        case 'o':
        // Has to return, since a break here would leave only the switch. Both ways out of the loop
        // clear last_key, so the closing key is not left behind for later code.
        case ' ': s.ed.last_key = 0; return;
        default: break;
        }
    }
    s.ed.last_key = 0;
}

}  // namespace vx
