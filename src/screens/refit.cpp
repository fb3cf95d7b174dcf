/*
 * Runs the refit screen, where the cabin shares of the aircraft in view are changed one key or
 * click at a time. Each pass of refit_plane redraws everything from the plane's record, waits,
 * turns the input into one letter and hands it to refit_key, so the record itself is the only
 * state of the dialog. Changes are made in place and there is no cancel. The main screen's entry
 * wraps this with a copy of the old shares, from which the charge is worked out afterwards.
 */
#include "screens/refit.h"

#include <cstdio>

#include "core/fleet.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "screens/plane_data.h"
#include "kit/help.h"
#include "kit/main_view.h"

namespace vx {

namespace {

constexpr const char* kMenu = " REFIT Inc-Dec 1st More-Less 2nd Add-Sub Cargo Ok";
// Printed over kMenu at the same position in another colour, so each letter must sit in the same
// column as in kMenu.
constexpr const char* kHotkeys = "       I   D       M    L        A   S         O";
constexpr const char* kLegend = "= 1st Class/= Economy/= Cargo";
constexpr const char* kSplit = "First:   % Econ:   % Cargo:   %";

constexpr int16_t kFirstSeat = 58, kEconSeat = 56, kCargoSeat = 54;
constexpr int16_t kCabinX = 84, kBayWidth = 16, kUpperY = 97, kLowerY = 113;

struct BarWord {
    char key;
    int16_t x0, x1;
};
// The ranges follow the columns of kMenu, which starts at x 5 with 6 pixels a character: the D of
// Dec is character 11, and 5 + 11 * 6 = 71. Rewording the menu means moving these as well.
constexpr BarWord kBar[] = {{'i', 45, 70},   {'d', 71, 118},  {'m', 119, 148}, {'l', 149, 202},
                            {'a', 203, 226}, {'s', 227, 286}, {'o', 287, 320}};
// The three buttons: a column each, the upper half adds, the lower half takes away.
struct Button {
    char up, down;
    int16_t x0, x1;
};
constexpr Button kButtons[] = {{'i', 'd', 265, 280}, {'m', 'l', 281, 296}, {'a', 's', 297, 313}};

char refit_key_of(Shell& s)
{
    if (s.ed.mouse_on == 1 && s.mouse_clicked == 1) {
        for (const BarWord& b : kBar)
            if (mousehit(s, b.x0, 10, b.x1, 18)) return b.key;
        for (const Button& b : kButtons) {
            if (mousehit(s, b.x0, 94, b.x1, 109)) return b.up;
            if (mousehit(s, b.x0, 110, b.x1, 125)) return b.down;
        }
        // A click that hits nothing counts as no key; last_key is not consulted, so it cannot be
        // taken for this input.
        return 0;
    }
    return static_cast<char>(s.ed.last_key);
}

void draw_refit(Shell& s, int player, const plane_struc& p)
{
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kMenu, 5, 7, 0);
    text_printer(s, kHotkeys, 5, 7, 1);
    for (int16_t k = 0; k < 3; ++k) panel32_frame(s, static_cast<int16_t>(77 + k), static_cast<int16_t>(265 + 16 * k), 102);
    prt_planedata(s, p.type, player);
    text_printer(s, kLegend, 40, 168, 0);
    panel_sprite(s, 62, 26, 172);
    panel_sprite(s, 61, 26, 179);
    panel_sprite(s, 60, 26, 186);
    // the cabin from the front: first class, then economy, then cargo, a bay per 10 points
    int16_t x = kCabinX;
    // Whole bays for each class. With a step of 10, a 40/40/20 split gives 4, 4 and 2 bays: first
    // class at x 84 to 132, economy at 148 to 196, cargo at 212 and 228. x runs on from class to
    // class, and the loop's bound stops the row at ten bays.
    const int counts[3] = {p.first_class / kRefitStep, p.econ_class / kRefitStep, p.cargo_class / kRefitStep};
    const int16_t seats[3] = {kFirstSeat, kEconSeat, kCargoSeat};
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < counts[c] && x < kCabinX + 10 * kBayWidth; ++k, x = static_cast<int16_t>(x + kBayWidth))
            prt_seat(s, x, seats[c]);
    text_printer(s, kSplit, 68, 25, 0);
    // These fill the gaps in kSplit: the first gap is character 6, so 68 + 6 * 6 = 104, and the
    // other two follow from characters 16 and 27.
    num_printer(s, p.first_class, 104, 25);
    num_printer(s, p.econ_class, 164, 25);
    num_printer(s, p.cargo_class, 230, 25);
}

}  // namespace

void prt_seat(Shell& s, int16_t x, int16_t upper)
{
    panel_sprite(s, upper, x, kUpperY);
    panel_sprite(s, static_cast<int16_t>(upper + 1), x, kLowerY);
}

// Called through the cost line of the help table, so the amount comes from the world as it is at
// that moment.
void refit_price(const Shell& s, char* out, std::size_t size)
{
    char amount[24];
    format_comma(refit_charge(s.w), amount, sizeof amount);
    std::snprintf(out, size, "$%s this year.", amount);
}

constexpr HelpLine kRefitHelpLines[] = {
    {"i d", "First class one bay (10%) more or less", "id"},
    {"m l", "Economy more or less", "ml"},
    {"a s", "Cargo more or less", "as"},
    {"click", "Upper or lower half of a class's button"},
    {"o Space", "Done", "o \x1b"},
    {"cost",
     "From the Planes menu (not after a purchase), for each class changed, and the aircraft stays on the "
     "ground to the month's end:",
     "", false, refit_price},
};
constexpr HelpTable kRefitHelp{"Refit", kRefitHelpLines};

void refit_plane(Shell& s, int player)
{
    HelpScope help(s, kRefitHelp);
    World& w = s.w;
    const int slot = w.plane_in_view;
    if (slot < 0 || slot >= kPlaneSlots || w.plane[slot].owner != player) return;
    plane_struc& p = w.plane[slot];
    // The screen stays black while the pictures load and the first view is drawn; the game palette
    // returns only after the toggle.
    set_black_palette(s.ed);
    load_refit(*s.gfx);
    draw_refit(s, player, p);
    toggle(s.ed);
    set_game_palette(s.ed);
    for (;;) {
        draw_refit(s, player, p);
        toggle_getkey(s, 0);
        const char key = refit_key_of(s);
        if (key == 'o' || key == ' ') break;
        refit_key(p, key);
    }
}

void refit_from_main_screen(Shell& s, int player)
{
    World& w = s.w;
    const int slot = w.plane_in_view;
    if (slot < 0 || slot >= kPlaneSlots || w.plane[slot].owner != player) return;
    // A copy, not a reference: refit_plane edits this same slot, and the old shares would be lost.
    const plane_struc before = w.plane[slot];
    refit_plane(s, player);
    // Also reached when nothing was altered; the old shares then equal the present ones.
    charge_refit(w, player, slot, before.first_class, before.econ_class, before.cargo_class);
}

}  // namespace vx
