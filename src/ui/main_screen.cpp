/*
 * Runs the world map and its six drop-down menus as one loop: draw, wait for a key or a click,
 * turn a click into the key it stands for, then hand that key to the map or to the open menu.
 * s.screenmode decides which of them gets the key and which help table is shown. The keys act on
 * the shared World, largely for w.player, the airline in view, which need not be a human one. The
 * loop ends when a confirmed restart or exit has set its flag, or when the game is over and is not
 * continued.
 */
#include "ui/main_screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/fleet.h"
#include "core/sites.h"
#include "world/frontend.h"
#include "world/tables.h"
#include "finance/accounts.h"
#include "finance/awards.h"
#include "gfx/palettes.h"
#include "kit/help.h"
#include "kit/input_wait.h"
#include "kit/map_overlays.h"
#include "kit/menus.h"
#include "ui/options.h"
#include "screens/bank.h"
#include "screens/buy_plane.h"
#include "screens/cargo_reports.h"
#include "screens/fares.h"
#include "screens/fleet_list.h"
#include "screens/graphs.h"
#include "screens/income_reports.h"
#include "screens/maintenance.h"
#include "screens/notice_log.h"
#include "screens/marketing.h"
#include "screens/refit.h"
#include "screens/routes.h"
#include "screens/save_load.h"
#include "screens/sell_plane.h"
#include "screens/sites.h"
#include "screens/stocks.h"
#include "screens/trade.h"
#include "kit/shell.h"
#include "kit/sound.h"
#include "kit/toolkit.h"
#include "platform/keys.h"

namespace vx {

namespace {

// Added to the viewed airline's bank by one press of 9 while the developer keys are unlocked.
constexpr int32_t kCheatMoney = 10000000;

// Airlines count from 1, so 0 is refused; airline_index turns a number that has passed into an
// array index.
bool valid_airline(int airline) { return airline >= 1 && airline <= kAirlines; }
// Slots, unlike airlines, count from 0, so kPlaneSlots itself is already out of range.
bool valid_slot(int slot) { return slot >= 0 && slot < kPlaneSlots; }

// The range test has to come first: && stops there, so player_type is not indexed for a number
// that is no airline.
bool player_is_human(const World& w) { return valid_airline(w.player) && w.player_type[airline_index(w.player)] == kHuman; }

// ---------------------------------------------------------------- help

void money_text(char* out, std::size_t size, const char* before, int32_t amount)
{
    // Enough for any int32_t with its commas: -2,147,483,648 takes 14 characters and the
    // terminator.
    char comma[24];
    format_comma(amount, comma, sizeof comma);
    std::snprintf(out, size, "%s$%s", before, comma);
}

// Named in a help line as a function, so the prices are worked out from the world at the time of
// the call and are not fixed in the table's text.
void negotiation_cost(const Shell& s, char* out, std::size_t size)
{
    char large[24], medium[24], small[24];
    format_comma(contract_price(s.w, kRatingLarge), large, sizeof large);
    format_comma(contract_price(s.w, kRatingMedium), medium, sizeof medium);
    format_comma(contract_price(s.w, kRatingSmall), small, sizeof small);
    std::snprintf(out, size, "Large $%s, Medium $%s, Small $%s.", large, medium, small);
}

// Takes the amount straight from contract_lar, not through contract_price as negotiation_cost
// does.
void research_cost(const Shell& s, char* out, std::size_t size) { money_text(out, size, "Costs ", s.w.contract_lar); }

void refit_cost(const Shell& s, char* out, std::size_t size)
{
    money_text(out, size, "Costs per class changed: ", refit_charge(s.w));
}

// The first text of a row is what the reader sees; the third, where there is one, lists the
// characters the row stands for, so "1 2 3 4" carries "1234". The \x10 of the Pause row is the
// character of Ctrl+P.
constexpr HelpLine kMapHelpLines[] = {
    {"v", "The game menu (Velantrix title)", "v"},
    {"r", "Routes menu", "r"},
    {"p", "Planes menu", "p"},
    {"c", "Cargo menu", "c"},
    {"f", "Finances menu", "f"},
    {"b", "Bank menu", "b"},
    {"click bar", "Opens the menu under the title"},
    {"1 2 3 4", "Shows VX, TGI, INT or GT", "1234"},
    {"click logo", "The logo at the lower left: next airline"},
    {"Pause", "Holds the clock (also Ctrl+P); again to go on", "\x10"},
    {"F1 ?", "This help"},
};
constexpr HelpTable kMapHelp{"The world map", kMapHelpLines};

// A key listed here does something only if game_menu_keys has a case for it, so the two are
// changed together; the same goes for the other menus. The closing row carries Space and \x1b, the
// Escape character.
constexpr HelpLine kGameMenuHelpLines[] = {
    {"r", "Restart: a new game, after a yes", "r"},
    {"s", "Sound: music Ad Lib or None", "s"},
    {"g", "Game Speed: Slow, Normal, Fast, Turbo", "g"},
    {"p", "Player Types: Human, Computer or Off", "p"},
    {"d", "Difficulty of each airline", "d"},
    {"n", "Notices: the last 50 notices and messages", "n"},
    {"1 2 3", "Load slot A, B or C (shows what it holds)", "123"},
    {"4 5 6", "Save into slot A, B or C", "456"},
    {"e", "Exit the game, after a yes", "e"},
    {"click", "An item's line chooses it"},
    {"Space", "Closes the menu (a click elsewhere too)", " \x1b"},
    {"Pause", "Holds the clock (also Ctrl+P); again to go on", "\x10"},
};
constexpr HelpTable kGameMenuHelp{"The game menu", kGameMenuHelpLines};

constexpr HelpLine kRoutesMenuHelpLines[] = {
    {"n", "Negotiate New Site: landing rights.", "n", false, negotiation_cost},
    {"p", "Progress Report of your negotiations", "p"},
    {"a", "Alter Route: the route desk", "a"},
    {"t", "Ticket Price of the route in view", "t"},
    {"v", "View Routes: all your routes on the map", "v"},
    {"s", "Site Trade: sell landing rights", "s"},
    {"click", "An item's line chooses it"},
    {"Space", "Closes the menu (a click elsewhere too)", " \x1b"},
    {"Pause", "Holds the clock (also Ctrl+P); again to go on", "\x10"},
};
constexpr HelpTable kRoutesMenuHelp{"Routes", kRoutesMenuHelpLines};

constexpr HelpLine kPlanesMenuHelpLines[] = {
    {"b", "Buy an aircraft (own airline)", "b"},
    {"s", "Sell the aircraft in view", "s"},
    {"a", "Alter Route: the route desk", "a"},
    {"t", "Ticket Price of its route", "t"},
    {"m", "Maintain: the maintenance level", "m"},
    {"r", "Refit the cabin; grounds it to month end.", "r", false, refit_cost},
    {"c", "Comfort: the in-flight services", "c"},
    {"l", "List your aircraft", "l"},
    {"n p", "Next or Previous aircraft in view", "np"},
    {"click", "An item's line chooses it"},
    {"Space", "Closes the menu (a click elsewhere too)", " \x1b"},
    {"Pause", "Holds the clock (also Ctrl+P); again to go on", "\x10"},
};
constexpr HelpTable kPlanesMenuHelp{"Planes", kPlanesMenuHelpLines};

constexpr HelpLine kCargoMenuHelpLines[] = {
    {"j", "Jobs Available at your sites", "j"},
    {"d", "Demand Report: the map of cargo demand", "d"},
    {"click", "An item's line chooses it"},
    {"Space", "Closes the menu (a click elsewhere too)", " \x1b"},
    {"Pause", "Holds the clock (also Ctrl+P); again to go on", "\x10"},
};
constexpr HelpTable kCargoMenuHelp{"Cargo", kCargoMenuHelpLines};

constexpr HelpLine kFinancesMenuHelpLines[] = {
    {"p", "Plane Income: a circuit of each aircraft", "p"},
    {"c", "Cargo Income of each aircraft", "c"},
    {"s", "Service Income by class", "s"},
    {"b", "Bottom Line: the profit-and-loss report", "b"},
    {"m y", "Monthly or Yearly Income charts", "my"},
    {"v f", "Valuation or Fleet Size charts", "vf"},
    {"w", "Wages: the staff's pay", "w"},
    {"a", "Advertising budget and slogan", "a"},
    {"r", "Research: a report on your airline.", "r", false, research_cost},
    {"click", "An item's line chooses it"},
    {"Space", "Closes the menu (a click elsewhere too)", " \x1b"},
    {"Pause", "Holds the clock (also Ctrl+P); again to go on", "\x10"},
};
constexpr HelpTable kFinancesMenuHelp{"Finances", kFinancesMenuHelpLines};

constexpr HelpLine kBankMenuHelpLines[] = {
    {"l", "Loan: borrow or repay 100,000", "l"},
    {"s", "Stocks: the share market", "s"},
    {"click", "An item's line chooses it"},
    {"Space", "Closes the menu (a click elsewhere too)", " \x1b"},
    {"Pause", "Holds the clock (also Ctrl+P); again to go on", "\x10"},
};
constexpr HelpTable kBankMenuHelp{"Bank", kBankMenuHelpLines};

// ---------------------------------------------------------------- clicks

void translate_click(Shell& s)
{
    World& w = s.w;
    const int x = s.ed.mouse_x;
    const int y = s.ed.mouse_y;
    // Clicks and keys share the handlers below: this leaves in last_key the key that the click
    // stands for. On the map, a click that hits neither the bar nor the logo leaves last_key as it
    // was.
    if (s.screenmode == kModeMap) {
        if (const char key = map_bar_click_key(x, y); key != 0) {
            s.ed.last_key = static_cast<uint8_t>(key);
        } else if (on_airline_logo(x, y)) {
            // Goes round the airlines: 2 leads to 3, while kAirlines, or a number that is no
            // airline, leads to 1.
            view_airline(w, w.player >= kAirlines || w.player < 1 ? 1 : w.player + 1);
            // The click has done its work, so map_keys, which runs next, must find no key to act
            // on.
            s.ed.last_key = 0;
        }
        return;
    }
    if (const MenuLayout* menu = menu_layout(s.screenmode))
        s.ed.last_key = static_cast<uint8_t>(menu_click_key(*menu, x, y));
}

// ---------------------------------------------------------------- keys

void map_keys(Shell& s, char key)
{
    World& w = s.w;
    // A menu letter only changes screenmode; the menu appears when mainscreen draws again, and its
    // keys are read from then on.
    switch (key) {
    case 'v': s.screenmode = kModeGame; return;
    case 'r': s.screenmode = kModeRoutes; return;
    case 'p': s.screenmode = kModePlanes; return;
    case 'c': s.screenmode = kModeCargo; return;
    case 'f': s.screenmode = kModeFinances; return;
    case 'b': s.screenmode = kModeBank; return;
    case '1': case '2': case '3': case '4': view_airline(w, key - '0'); return;
    // The sequence is x, then z: x sets stage 1 and z lifts 1 to 2. At any other stage z sets 0,
    // and x at stage 2 falls back to 1, so either locks the developer keys again. Other keys
    // pressed in between leave the stage as it is.
    case kCheatKey1: w.cheat_mode = 1; return;
    case kCheatKey2: w.cheat_mode = w.cheat_mode == 1 ? 2 : 0; return;
    default: break;
    }
    // From here on the keys count only at stage 2. Those handled above have returned already, so a
    // letter used there cannot be given a second meaning below.
    if (w.cheat_mode != 2) return;
    switch (key) {
    case 't':
        // December is left to the clock: a thirteenth month would never reach a year end.
        if (w.month < 12) ++w.month;
        break;
    // Ten ticks before the month's limit, so the month is nearly over when the clock runs again.
    case '8': w.game_tick = w.max_game_tick - 10; break;
    case '9':
        if (valid_airline(w.player)) add_money(w.bank[airline_index(w.player)], kCheatMoney);
        break;
    case 'y':
        // 1985 is the last year the tables of prices and headlines know.
        if (w.year < 1985) ++w.year;
        break;
    case 'u':
        frontend_of(w).show_newspaper(w);
        set_main_gfx(s);
        break;
    case 'i':
        accolade(w);
        set_main_gfx(s);
        break;
    default: break;
    }
}

// Restart and exit only set a flag, and only after a yes; mainscreen sees it at the top of its
// next pass. No case here changes screenmode.
void game_menu_keys(Shell& s, char key)
{
    switch (key) {
    case 'r':
        if (yes_no(s, "Restart Velantrix/ /   Yes or No....")) s.restart_vx = 1;
        break;
    case 's': toggle_sound(s); break;
    case 'g': alter_game_speed(s); break;
    case 'p': set_player_types(s); break;
    case 'd': set_difficulty(s); break;
    case 'n': show_notice_log(s); break;
    // Save slots count from 0: '1' gives 0 and '3' gives 2. For saving, '4' gives 0 as well, so 1
    // loads what 4 saved.
    case '1': case '2': case '3': load_game_dialog(s, key - '1'); break;
    case '4': case '5': case '6': save_game_dialog(s, key - '4'); break;
    case 'e':
        if (yes_no(s, "Exit Game/ /   Yes or No....")) s.exit_to_dos = 1;
        break;
    default: break;
    }
}

void routes_menu_keys(Shell& s, char key)
{
    World& w = s.w;
    // This one test covers the whole menu, which is why the cases index by w.player and pass it on
    // without asking again. It wants a valid airline, not a human one.
    if (!valid_airline(w.player)) return;
    switch (key) {
    case 'n':
        // One new negotiation a month.
        if (w.site_purchase[airline_index(w.player)] == 0)
            acquire_new_site(s, w.player);
        else
            message_bank(w, kMsgNegotiatorBusy);
        break;
    case 'p': prt_progress(s, w.player); break;
    case 'a': set_route(s, w.player); break;
    case 't': set_ticket_price(s); break;
    case 'v': view_routes(s, w.player); break;
    case 's': site_trade(s, w.player); break;
    default: break;
    }
}

// Comfort, the last entry without its dialog, does nothing yet.
void planes_menu_keys(Shell& s, char key)
{
    World& w = s.w;
    // Buying, selling, maintenance, refitting and comfort ask for a human airline. The route desk
    // and the list need only a valid airline number, and n and p leave that test to
    // step_plane_in_view.
    const bool human = player_is_human(w);
    switch (key) {
    case 'a':
        if (valid_airline(w.player)) set_route(s, w.player);
        break;
    case 't': set_ticket_price(s); break;
    case 'b':
        if (human) buy_plane(s, w.player);
        break;
    case 's':
        if (human) sell_plane(s, w.player);
        break;
    case 'm':
        if (human) {
            // music_starts and music_ends form a pair around the dialog; a return added between
            // them would skip the second.
            music_starts(s, 5);
            set_maintenance_level(s, w.player);
            set_main_gfx(s);
            music_ends(s);
        }
        break;
    case 'r':
        if (human) {
            refit_from_main_screen(s, w.player);
            set_main_gfx(s);
        }
        break;
    case 'l':
        if (valid_airline(w.player)) list_planes(s, w.player);
        break;
    case 'c':
        if (human) {
            comfort_level(s, w.player);
            set_main_gfx(s);
        }
        break;
    case 'n': step_plane_in_view(s.w, +1); break;
    case 'p': step_plane_in_view(s.w, -1); break;
    default: break;
    }
}

// The job report is given w.player and so needs a valid airline; the demand map is given no
// airline and opens without the test.
void cargo_menu_keys(Shell& s, char key)
{
    World& w = s.w;
    switch (key) {
    case 'j':
        if (valid_airline(w.player)) {
            music_starts(s, 2);
            report_cargo(s, w.player);
            set_main_gfx(s);
            music_ends(s);
        }
        break;
    case 'd': report_cargo_demand(s); break;
    default: break;
    }
}

// Plane Income and Service Income are one function: its last argument is 0 for p and 1 for s. The
// charts, wages and advertising are handed only the shell, so no airline is checked for them here.
void finances_menu_keys(Shell& s, char key)
{
    World& w = s.w;
    switch (key) {
    case 'p':
        if (valid_airline(w.player)) show_plane_income(s, w.player, 0);
        break;
    case 'c':
        if (valid_airline(w.player)) show_cargo_income(s, w.player);
        break;
    case 's':
        if (valid_airline(w.player)) show_plane_income(s, w.player, 1);
        break;
    case 'b':
        if (valid_airline(w.player)) profit_loss(w, w.player);
        break;
    case 'm': draw_graphmonth(s); set_main_gfx(s); break;
    case 'y': draw_graphyear(s); set_main_gfx(s); break;
    case 'v': draw_graphyearworth(s); set_main_gfx(s); break;
    case 'f': draw_barfleet(s); set_main_gfx(s); break;
    case 'w': wages(s); break;
    case 'a': advertising(s); break;
    case 'r': research(w); break;
    default: break;
    }
}

// The bank's dialogs play the bank's tune while they are open.
constexpr int kBankTune = 3;

// Takes any callable, so a lambda can hold the dialog's own arguments. It is called before this
// function returns, which lets the lambdas below capture by reference.
template <typename Dialog>
void with_bank_tune(Shell& s, Dialog dialog)
{
    music_starts(s, kBankTune);
    dialog();
    music_ends(s);
    set_main_gfx(s);
}

// Needs no test for a human airline: menu_keys has already turned the key into a Space for any
// other, and a Space does not get this far.
void bank_menu_keys(Shell& s, char key)
{
    switch (key) {
    case 'l': with_bank_tune(s, [&] { obtain_loan(s); }); break;
    case 's': with_bank_tune(s, [&] { obtain_stocks(s); }); break;
    default: break;
    }
}

// Space and '=' come first because they close whichever menu is open. Other keys go to the
// function of the open menu, which ignores those it does not know.
void menu_keys(Shell& s, char key, bool& check_menu)
{
    World& w = s.w;
    // A computer or switched-off airline cannot use the bank: any key closes it.
    if (s.screenmode == kModeBank && !player_is_human(w)) key = ' ';
    if (key == ' ') {
        s.screenmode = kModeMap;
        s.ed.last_key = 0;
        return;
    }
    // Closes the menu but keeps the click alive: with check_menu set, mainscreen skips its next
    // wait and tries the click again, now against the map. A click on another menu title can so
    // close one menu and open the next. If it hits nothing there, last_key is still '=', which the
    // map ignores.
    if (key == '=') {
        s.screenmode = kModeMap;
        s.mouse_clicked = 1;
        check_menu = true;
        return;
    }
    switch (s.screenmode) {
    case kModeGame: game_menu_keys(s, key); break;
    case kModeRoutes: routes_menu_keys(s, key); break;
    case kModePlanes: planes_menu_keys(s, key); break;
    case kModeCargo: cargo_menu_keys(s, key); break;
    case kModeFinances: finances_menu_keys(s, key); break;
    case kModeBank: bank_menu_keys(s, key); break;
    default: break;
    }
}

}  // namespace

// ---------------------------------------------------------------- the loop

void mainscreen(Shell& s)
{
    World& w = s.w;
    s.screenmode = kModeGame;  // every game starts with the game menu open
    bool check_menu = false;
    set_main_gfx(s);
    // The flags are tested only here and not cleared, so both must be 0 on entry or no pass is
    // made at all.
    while (s.exit_to_dos == 0 && s.restart_vx == 0) {
        draw_mainscreen(s);
        {
            // The block limits the help to the wait: the scope has ended before a dialog opened
            // below sets up its own. The table is chosen anew on each pass, since the last key may
            // have changed screenmode.
            HelpScope help(s, main_screen_help(s.screenmode));
            // Paused, the map waits as a menu does: the clock holds.
            if (!check_menu) toggle_getkey(s, s.screenmode == kModeMap && !s.paused ? 1 : 0);
        }
        // Good for one pass only; left true, the loop would go round without waiting for input.
        check_menu = false;
        // The clock may have run during the wait, so the end of the game is looked for directly
        // after it. A false from end_of_game lets the game go on.
        if (w.game_finished == 1 && end_of_game(w)) return;
        // Comes before the keys are handed out, so pausing works on the map and in the menus
        // alike. With a click pending, whatever last_key holds is not taken for a pause.
        if (is_pause_key(s.ed.last_key, s.ed.last_keycode) && s.mouse_clicked == 0) {
            s.paused = !s.paused;
            continue;
        }
        if (s.ed.mouse_on == 1 && s.mouse_clicked == 1) translate_click(s);
        // Read only now, because translate_click may have replaced last_key.
        const char key = static_cast<char>(s.ed.last_key);
        if (s.screenmode == kModeMap)
            map_keys(s, key);
        else
            menu_keys(s, key, check_menu);
    }
}

// An unknown mode gets the map's help, so there is a table to return for any number. The tables
// are constants, so the reference stays valid.
const HelpTable& main_screen_help(int screenmode)
{
    switch (screenmode) {
    case kModeGame: return kGameMenuHelp;
    case kModeRoutes: return kRoutesMenuHelp;
    case kModePlanes: return kPlanesMenuHelp;
    case kModeCargo: return kCargoMenuHelp;
    case kModeFinances: return kFinancesMenuHelp;
    case kModeBank: return kBankMenuHelp;
    default: return kMapHelp;
    }
}

// The scan code counts only when the key gave no character; a typed character with the same code
// is no pause.
bool is_pause_key(uint8_t character, uint8_t scancode)
{
    return character == kCtrlP || (character == 0 && scancode == scan::pause);
}

// ---------------------------------------------------------------- the aircraft and airline in view

void step_plane_in_view(World& w, int direction)
{
    if (!valid_airline(w.player)) return;
    bool owns_any = false;
    // Without an aircraft of this airline the search below would never end, so ownership is
    // settled first.
    for (const plane_struc& p : w.plane) owns_any = owns_any || p.owner == w.player;
    if (!owns_any) return;
    // An invalid slot is replaced by 0 as the starting point only; the search tries its neighbour
    // first.
    int slot = valid_slot(w.plane_in_view) ? w.plane_in_view : 0;
    do {
        // Adding kPlaneSlots - 1 is one step back without a negative number before the %: slot 1
        // gives 0, and slot 0 gives kPlaneSlots - 1. If the aircraft in view is the airline's only
        // one, the search goes full circle and ends on it again.
        slot = (slot + (direction > 0 ? 1 : kPlaneSlots - 1)) % kPlaneSlots;
    } while (w.plane[slot].owner != w.player);
    w.plane_in_view = static_cast<int16_t>(slot);
    // Kept per airline as well, so that view_airline can bring this aircraft back later.
    w.planeinview[airline_index(w.player)] = w.plane_in_view;
}

// A number that is no airline changes nothing. The two fields are set together, so the aircraft in
// view belongs with the airline in view; its slot is the one step_plane_in_view stored last.
void view_airline(World& w, int airline)
{
    if (!valid_airline(airline)) return;
    w.player = static_cast<int16_t>(airline);
    w.plane_in_view = w.planeinview[airline_index(airline)];
}

}  // namespace vx
