#include "screens/fares.h"

#include "core/fares.h"
#include "core/routes.h"
#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/map_dialog.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "platform/keys.h"
#include "screens/routes.h"

namespace vx {

namespace {

constexpr const char* kTicketLabels = " TICKETS  Inc-Dec % Up $ Lower $ + - Route Ok";
constexpr const char* kTicketHotkeys = "          I   D     U    L       + -       O";
constexpr const char* kFareHeads = "First  Econ.  Cargo";
constexpr const char* kAllRoutes = "Affect ALL routes - Add Sub";
constexpr const char* kAllRoutesKeys = "                    A   S";
constexpr const char* kStepLines = "Price Change %:/Price Check Route. Replicate Highlighted Price.";
constexpr const char* kStepKeys = "P                  R";

constexpr int kColumns = 3;
constexpr int16_t kFareX = 168, kColumnWidth = 42;
constexpr int16_t kFareY = 37, kRowHeight = 7;

struct BarKey {
    int16_t x0, x1;
    char key;
};
constexpr BarKey kTicketBar[] = {{0, 84, 'i'},    {85, 120, 'd'},  {121, 151, 'u'}, {152, 199, 'l'},
                                 {200, 210, '+'}, {211, 258, '-'}, {259, 320, 'o'}};

// The dialog's own values, fresh at every opening.
struct TicketDesk {
    int change_y = 0;  // row: the stop slot
    int change_x = 0;  // column: 0 first class, 1 economy, 2 cargo
    uint16_t price_entered = 0;
    bool price_check = false;
    int price_check_route = -1;
};

bool is_human(const World& w)
{
    return w.player >= 1 && w.player <= kAirlines && w.player_type[airline_index(w.player)] == kHuman;
}

int16_t highlighted_fare(const World& w, const TicketDesk& d)
{
    return fare_column(w.route[w.start_route], d.change_x)[d.change_y];
}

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
        if (!stop_set(r, k)) continue;
        for (int c = 0; c < kColumns; ++c)
            num_printer(s, fare_column(r, c)[k], static_cast<int16_t>(kFareX + kColumnWidth * c),
                        static_cast<int16_t>(kFareY + kRowHeight * k));
    }
    num_printer2(s, fare_column(r, d.change_x)[d.change_y], static_cast<int16_t>(kFareX + kColumnWidth * d.change_x),
                 static_cast<int16_t>(kFareY + kRowHeight * d.change_y));
    text_printer(s, kAllRoutes, 147, 100, 1);
    text_printer(s, kAllRoutesKeys, 147, 100, 0);
    text_printer(s, kStepLines, 12, 107, 1);
    num_printer(s, w.w_step, 102, 107);
    text_printer(s, kStepKeys, 12, 114, 0);
    if (d.price_check) report_route_check(s, static_cast<int16_t>(d.price_check_route));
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
        const int row = (y - 41) / kRowHeight;
        if (x >= 252) d.change_x = 2;
        else if (x >= 210) d.change_x = 1;
        else if (x >= 168) d.change_x = 0;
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

void set_ticket_price(Shell& s)
{
    World& w = s.w;
    const int16_t player = w.player;
    if (player < 1 || player > kAirlines) return;
    TicketDesk d;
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
            d.price_check_route = next_same_stops_route(w, w.start_route, d.price_check_route);
            d.price_check = d.price_check_route >= 0;
            break;
        case 'o':
        case ' ': s.ed.last_key = 0; return;
        default: break;
        }
    }
    s.ed.last_key = 0;
}

}  // namespace vx
