#include "ui/main_screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/clock.h"
#include "core/frontend.h"
#include "core/tables.h"
#include "finance/accounts.h"
#include "finance/awards.h"
#include "gfx/palettes.h"
#include "ui/input_wait.h"
#include "ui/map_overlays.h"
#include "ui/menus.h"
#include "ui/options.h"
#include "ui/save_screens.h"
#include "ui/shell.h"
#include "ui/toolkit.h"

namespace vx {

namespace {

constexpr const char* kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The menu texts are printed in black on the light menu tiles.
constexpr int16_t kMenuTextFont = 1;

constexpr int16_t kMonthClockFirstFrame = 63;
constexpr int16_t kMonthClockLastFrame = 70;

constexpr int32_t kCheatMoney = 10000000;

bool valid_airline(int airline) { return airline >= 1 && airline <= kAirlines; }
bool valid_slot(int slot) { return slot >= 0 && slot < kPlaneSlots; }

bool player_is_human(const World& w) { return valid_airline(w.player) && w.player_type[airline_index(w.player)] == 1; }

// A site's name as a terminated string (the record's field need not hold a terminator).
void copy_site_name(const World& w, int siteno, char (&out)[15])
{
    std::memcpy(out, w.site[siteno].name.data(), 14);
    out[14] = '\0';
}

// ---------------------------------------------------------------- clicks

void translate_click(Shell& s)
{
    World& w = s.w;
    const int x = s.ed.mouse_x;
    const int y = s.ed.mouse_y;
    if (s.screenmode == kModeMap) {
        if (const char key = map_bar_click_key(x, y); key != 0) {
            s.ed.last_key = static_cast<uint8_t>(key);
        } else if (on_airline_logo(x, y)) {
            view_airline(w, w.player >= kAirlines || w.player < 1 ? 1 : w.player + 1);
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
    switch (key) {
    case 'v': s.screenmode = kModeGame; return;
    case 'r': s.screenmode = kModeRoutes; return;
    case 'p': s.screenmode = kModePlanes; return;
    case 'c': s.screenmode = kModeCargo; return;
    case 'f': s.screenmode = kModeFinances; return;
    case 'b': s.screenmode = kModeBank; return;
    case '1': case '2': case '3': case '4': view_airline(w, key - '0'); return;
    case kCheatKey1: w.cheat_mode = 1; return;
    case kCheatKey2: w.cheat_mode = w.cheat_mode == 1 ? 2 : 0; return;
    default: break;
    }
    if (w.cheat_mode != 2) return;
    switch (key) {
    case 't':
        // December is left to the clock: a thirteenth month would never reach a year end.
        if (w.month < 12) ++w.month;
        break;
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
    case '1': case '2': case '3': load_game_dialog(s, key - '1'); break;
    case '4': case '5': case '6': save_game_dialog(s, key - '4'); break;
    case 'e':
        if (yes_no(s, "Exit to DOS/ /   Yes or No....")) s.exit_to_dos = 1;
        break;
    default: break;
    }
}

// The dialogs of these menus are not built yet, apart from the ones called here.
void routes_menu_keys(Shell& s, char key)
{
    World& w = s.w;
    if (key == 'n' && valid_airline(w.player) && w.site_purchase[airline_index(w.player)] != 0)
        message_bank(w, kMsgNegotiatorBusy);
}

void planes_menu_keys(Shell& s, char key)
{
    switch (key) {
    case 'n': step_plane_in_view(s.w, +1); break;
    case 'p': step_plane_in_view(s.w, -1); break;
    default: break;
    }
}

void finances_menu_keys(Shell& s, char key)
{
    World& w = s.w;
    switch (key) {
    case 'b':
        if (valid_airline(w.player)) profit_loss(w, w.player);
        break;
    case 'r': research(w); break;
    default: break;
    }
}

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
    case kModeFinances: finances_menu_keys(s, key); break;
    default: break;  // Cargo and Bank: their dialogs are not built yet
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
    while (s.exit_to_dos == 0 && s.restart_vx == 0) {
        draw_mainscreen(s);
        if (!check_menu) toggle_getkey(s, s.screenmode == kModeMap ? 1 : 0);
        check_menu = false;
        if (w.game_finished == 1 && end_of_game(w)) return;
        if (s.ed.mouse_on == 1 && s.mouse_clicked == 1) translate_click(s);
        const char key = static_cast<char>(s.ed.last_key);
        if (s.screenmode == kModeMap)
            map_keys(s, key);
        else
            menu_keys(s, key, check_menu);
    }
}

// ---------------------------------------------------------------- drawing

void set_main_gfx(Shell& s)
{
    set_black_palette(s.ed);
    load_worldmap(*s.gfx);
    draw_mainscreen(s);
    toggle(s.ed);
    set_game_palette(s.ed);
}

void draw_mainscreen(Shell& s)
{
    World& w = s.w;
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kMenuBarLabels, 5, 7, 0);
    text_printer(s, kMenuBarHotkeys, 5, 7, 1);
    prt_sites(s, w.player, 0);
    if (valid_slot(w.plane_in_view)) {
        const int r = w.plane[w.plane_in_view].route;
        if (r > 0) draw_whole_route(s, r - 1);
    }
    if (const MenuLayout* menu = menu_layout(s.screenmode)) {
        draw_box(s, menu->box_x, menu->box_y, menu->box_xsize, menu->box_rows, kMenuTiles);
        text_printer(s, menu->items, menu->text_x, menu->text_y, kMenuTextFont);
    }
    draw_info(s);
    prt_logo(s, w.player, 12, 180);
}

void draw_info(Shell& s)
{
    World& w = s.w;
    draw_longbox(s, 8, 196, kCommandBarTiles);
    if (valid_slot(w.plane_in_view)) {
        const plane_struc& p = w.plane[w.plane_in_view];
        if (valid_airline(p.owner)) text_printer(s, kAirlineCodes[airline_index(p.owner)], 12, 196, 1);
        num_printer(s, w.plane_in_view, 30, 196);
        if (p.place == kPlaceIdle) {
            text_printer(s, "Idle", 60, 196, 1);
        } else if (p.place == kPlaceInService) {
            text_printer(s, "In Service", 60, 196, 1);
        } else if (p.place - 2 < kSites) {
            char name[15];
            copy_site_name(w, p.place - 2, name);
            text_printer(s, name, 60, 196, 1);
        }
    }
    text_printer(s, "$", 148, 196, 1);
    if (valid_airline(w.player)) {
        format_comma(w.bank[airline_index(w.player)], s.comma.data(), static_cast<int>(s.comma.size()));
        text_printer(s, s.comma.data(), 154, 196, 0);
    }
    prt_month(s, w.month, 282, 196);
    text_printer(s, "Date:", 252, 196, 0);
    num_printer(s, w.year, 300, 196);
    // The fastest speed has no month clock: its month passes too quickly to follow.
    if (w.max_game_tick != kTicksTurbo)
        panel_sprite(s, month_clock_frame(w.game_tick, w.max_game_tick), 309, 181);
}

void prt_month(Shell& s, int16_t month, int16_t xpos, int16_t ypos)
{
    const char* name = month >= 2 && month <= 12 ? kMonthNames[month - 1] : kMonthNames[0];
    text_printer(s, name, xpos, ypos, 1);
}

int16_t month_clock_frame(uint32_t game_tick, uint32_t max_game_tick)
{
    // A tick past the month's end (a game saved at a slower speed) shows the last eighth.
    const uint32_t tick = max_game_tick > 0 && game_tick >= max_game_tick ? max_game_tick - 1 : game_tick;
    const uint32_t eighth = max_game_tick / 8;
    if (eighth == 0) return kMonthClockFirstFrame;
    const uint32_t frame = kMonthClockFirstFrame + tick / eighth;
    return static_cast<int16_t>(frame > kMonthClockLastFrame ? kMonthClockLastFrame : frame);
}

void format_comma(int32_t value, char* out, int size)
{
    char digits[12];
    // Digits of the magnitude, in 64 bits so the most negative value has one.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    const int n = std::snprintf(digits, sizeof digits, "%lld", magnitude);
    int at = 0;
    auto put = [&](char c) {
        if (at + 1 < size) out[at++] = c;
    };
    if (value < 0) put('-');
    for (int i = 0; i < n; ++i) {
        put(digits[i]);
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) put(',');
    }
    if (size > 0) out[at] = '\0';
}

// ---------------------------------------------------------------- the aircraft and airline in view

void step_plane_in_view(World& w, int direction)
{
    if (!valid_airline(w.player)) return;
    bool owns_any = false;
    for (const plane_struc& p : w.plane) owns_any = owns_any || p.owner == w.player;
    if (!owns_any) return;
    int slot = valid_slot(w.plane_in_view) ? w.plane_in_view : 0;
    do {
        slot = (slot + (direction > 0 ? 1 : kPlaneSlots - 1)) % kPlaneSlots;
    } while (w.plane[slot].owner != w.player);
    w.plane_in_view = static_cast<int16_t>(slot);
    w.planeinview[airline_index(w.player)] = w.plane_in_view;
}

void view_airline(World& w, int airline)
{
    if (!valid_airline(airline)) return;
    w.player = static_cast<int16_t>(airline);
    w.plane_in_view = w.planeinview[airline_index(airline)];
}

}  // namespace vx
