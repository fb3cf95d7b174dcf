/*
 * Paints the main screen into the logical page in layers: the map picture, the menu bar, site
 * markers, the route of the aircraft in view, the open menu, the information bar and the logo. The
 * shell's screen mode and pause state and the world's player and aircraft in view decide what
 * appears. The information bar lays its own background first, so it can be redrawn alone.
 */
#include "kit/main_view.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/palettes.h"
#include "kit/map_overlays.h"
#include "kit/menus.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "world/tables.h"

namespace vx {

namespace {

constexpr const char* kMonthNames[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The menu texts are printed in black on the light menu tiles.
constexpr int16_t kMenuTextFont = 1;

constexpr const char* kPausedText = "PAUSED";

constexpr int16_t kMonthClockFirstFrame = 63;
constexpr int16_t kMonthClockLastFrame = 70;

bool valid_airline(int airline) { return airline >= 1 && airline <= kAirlines; }
bool valid_slot(int slot) { return slot >= 0 && slot < kPlaneSlots; }

// A site's name as a terminated string (the record's field need not hold a terminator).
void copy_site_name(const World& w, int siteno, char (&out)[15])
{
    std::memcpy(out, w.site[siteno].name.data(), 14);
    out[14] = '\0';
}

}  // namespace

// The palette is black during the load and the page change, so neither is seen. The load must come
// before the drawing, which copies the picture out of grass_raw.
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
        // The aircraft's route number counts from 1 and 0 means no route, so route 3 is slot 2.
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
        // While the clock is held, "PAUSED" stands where the aircraft's whereabouts would.
        if (s.paused) {
            text_printer(s, kPausedText, 60, 196, 0);
        } else if (p.place == kPlaceIdle) {
            text_printer(s, "Idle", 60, 196, 1);
        } else if (p.place == kPlaceInService) {
            text_printer(s, "In Service", 60, 196, 1);
        } else if (p.place - 2 < kSites) {
            // Sites are stored as their number plus 2: place 5 is site 3.
            char name[15];
            copy_site_name(w, p.place - 2, name);
            text_printer(s, name, 60, 196, 1);
        }
    }
    // With no aircraft in view the block above is skipped, so the pause is shown from here.
    if (s.paused && !valid_slot(w.plane_in_view)) text_printer(s, kPausedText, 60, 196, 0);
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

// Gives each eighth of the month one frame: with 800 ticks to the month an eighth is 100, so tick
// 250 gives 63 + 2 = frame 65.
int16_t month_clock_frame(uint32_t game_tick, uint32_t max_game_tick)
{
    // A tick past the month's end (a game saved at a slower speed) shows the last eighth.
    const uint32_t tick = max_game_tick > 0 && game_tick >= max_game_tick ? max_game_tick - 1 : game_tick;
    const uint32_t eighth = max_game_tick / 8;
    // A month of fewer than 8 ticks has an eighth of 0, which must not reach the division below.
    if (eighth == 0) return kMonthClockFirstFrame;
    const uint32_t frame = kMonthClockFirstFrame + tick / eighth;
    // The eighth is rounded down, so the count can pass the last frame: 100 ticks make an eighth
    // of 12, and tick 99 gives 63 + 8 = 71, held at 70.
    return static_cast<int16_t>(frame > kMonthClockLastFrame ? kMonthClockLastFrame : frame);
}

void format_comma(int32_t value, char* out, int size)
{
    char digits[12];
    // Digits of the magnitude, in 64 bits so the most negative value has one.
    const long long magnitude = std::llabs(static_cast<long long>(value));
    const int n = std::snprintf(digits, sizeof digits, "%lld", magnitude);
    int at = 0;
    // Keeps the last place free for the terminator; characters that do not fit are dropped.
    auto put = [&](char c) {
        if (at + 1 < size) out[at++] = c;
    };
    if (value < 0) put('-');
    for (int i = 0; i < n; ++i) {
        put(digits[i]);
        // Digits still to come: 1234567 has 6 left after the 1 and 3 left after the 4, giving
        // 1,234,567. The last digit has 0 left and gets no comma.
        const int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) put(',');
    }
    if (size > 0) out[at] = '\0';
}

}  // namespace vx
