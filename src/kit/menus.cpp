/*
 * Holds the layout of the six drop-down menus as constant tables and turns clicks into the key
 * letters that stand for the same commands. The screen mode picks a layout, which serves both the
 * drawing of the menu and the lookup of a click in it. Nothing here keeps state. The click zones
 * are plain pixel ranges, so a change to a menu's text or position needs its rows and area changed
 * to match.
 */
#include "kit/menus.h"

#include <iterator>

namespace vx {

namespace {

// Both corners belong to the rectangle, so neighbouring zones must differ by one pixel.
bool inside(int x, int y, int x0, int y0, int x1, int y1) { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }

// Rows not listed are separators: a click there closes the menu.
constexpr MenuRow kGameRows[] = {
    {'r', 23, 29}, {'s', 30, 36}, {'g', 37, 43},   {'p', 44, 50},   {'d', 51, 57},   {'n', 58, 64}, {'1', 72, 78},
    {'2', 79, 85}, {'3', 86, 92}, {'4', 100, 106}, {'5', 107, 113}, {'6', 114, 120}, {'e', 128, 135},
};
constexpr MenuRow kRoutesRows[] = {
    {'n', 23, 29}, {'p', 30, 36}, {'a', 37, 43}, {'t', 44, 50}, {'v', 51, 56}, {'s', 58, 65},
};
// The gaps at 51-57 and 80-85 are the two dashed lines of the menu text.
constexpr MenuRow kPlanesRows[] = {
    {'b', 23, 29}, {'s', 30, 36}, {'a', 37, 43}, {'t', 44, 50}, {'m', 58, 64},
    {'r', 65, 71}, {'c', 72, 79}, {'l', 86, 92}, {'n', 93, 99}, {'p', 100, 107},
};
constexpr MenuRow kCargoRows[] = {{'j', 23, 29}, {'d', 37, 43}};
// "Service Income" and "Bottom Line" each own the separator row below them.
constexpr MenuRow kFinancesRows[] = {
    {'p', 23, 29}, {'c', 30, 36}, {'s', 37, 50},   {'b', 51, 64},   {'m', 65, 71},   {'y', 72, 78},
    {'v', 79, 85}, {'f', 86, 93}, {'w', 100, 106}, {'a', 107, 113}, {'r', 114, 120},
};
constexpr MenuRow kBankRows[] = {{'l', 23, 29}, {'s', 37, 43}};

// Takes the row count from the array itself, so it cannot disagree with the table.
template <size_t N>
constexpr MenuLayout layout(int16_t bx, int16_t by, int16_t bxs, int16_t brows, int16_t tx, int16_t ty,
                            const char* items, int16_t ax0, int16_t ay0, int16_t ax1, int16_t ay1,
                            const MenuRow (&rows)[N])
{
    return MenuLayout{bx, by, bxs, brows, tx, ty, items, ax0, ay0, ax1, ay1, rows, static_cast<int>(N)};
}

// Text lines are 7 pixels apart and the first zone starts at y 23. "Load GAMEA.VLX" has seven
// lines above it, dashes included, so its zone starts at 23 + 7 * 7 = 72. A line added in the
// middle moves every zone below it.
constexpr MenuLayout kGameMenu = layout(
    10, 20, 70, 6, 13, 20,
    "Restart/Sound/Game Speed/Player Types/Difficulty/Notices/---------------/1Load GAMEA.VLX/2Load GAMEB.VLX/"
    "3Load GAMEC.VLX/---------------/4Save GAMEA.VLX/5Save GAMEB.VLX/6Save GAMEC.VLX/---------------/"
    "Exit Game",
    10, 23, 123, 135, kGameRows);
constexpr MenuLayout kRoutesMenu =
    layout(100, 20, 196, 2, 103, 20,  // one tile wider than 180 and one row taller, so that
           // "Negotiate New Site" and "Site Trade" stay inside
           "Negotiate New Site/Progress Report/Alter Route/Ticket Price/View Routes/Site Trade", 100, 23, 210,
           65, kRoutesRows);
constexpr MenuLayout kPlanesMenu = layout(
    142, 20, 182, 4, 145, 20,
    "Buy/Sell/Alter Route/Ticket Price/------------/Maintain/Refit/Comfort/------------/List/Next Plane/Previous",
    142, 23, 220, 107, kPlanesRows);
constexpr MenuLayout kCargoMenu =
    layout(184, 20, 240, 0, 187, 20, "Jobs Available/---------------/Demand Report", 184, 23, 278, 43, kCargoRows);
constexpr MenuLayout kFinancesMenu = layout(
    220, 20, 280, 5, 223, 20,
    "Plane Income/Cargo Income/Service Income/---------------/Bottom Line/---------------/Monthly Income/"
    "Yearly Income/Valuation/Fleet Size/---------------/Wages/Advertising/Research",
    220, 23, 314, 120, kFinancesRows);
constexpr MenuLayout kBankMenu = layout(274, 20, 290, 0, 277, 20, "Loan/-------/Stocks", 274, 23, 320, 43, kBankRows);

// The menu-bar titles by the x range of their click zones.
struct TitleZone {
    int16_t x_min, x_max;
    char key;
};
// The zones meet without gaps from 0 to 320, so a click between two titles still opens one of
// them.
constexpr TitleZone kTitles[] = {{0, 96, 'v'},    {97, 137, 'r'},  {138, 180, 'p'},
                                 {181, 216, 'c'}, {217, 269, 'f'}, {270, 320, 'b'}};

}  // namespace

// A null result means the mode has no menu; draw_mainscreen then leaves the menu out.
const MenuLayout* menu_layout(int screenmode)
{
    switch (screenmode) {
    case kModeGame: return &kGameMenu;
    case kModeRoutes: return &kRoutesMenu;
    case kModePlanes: return &kPlanesMenu;
    case kModeCargo: return &kCargoMenu;
    case kModeFinances: return &kFinancesMenu;
    case kModeBank: return &kBankMenu;
    default: return nullptr;
    }
}

// Gives '=' for the menu bar, the row's key for a menu row and a space for everything else. In the
// game menu at x 50, y 75 gives '1', while y 95 falls between the rows ending at 92 and starting
// at 100 and gives a space.
char menu_click_key(const MenuLayout& menu, int x, int y)
{
    if (inside(x, y, 0, 10, 320, 18)) return '=';
    if (inside(x, y, menu.area_x0, menu.area_y0, menu.area_x1, menu.area_y1)) {
        for (int i = 0; i < menu.row_count; ++i)
            if (menu.rows[i].y_min <= y && y <= menu.rows[i].y_max) return menu.rows[i].key;
    }
    return ' ';
}

// 0 means the click missed the bar, while a space means it hit the bar beyond the last title. At y
// 12, x 150 gives 'p' and x 400 gives a space.
char map_bar_click_key(int x, int y)
{
    // The bar reaches past the right edge, where the pointer may stand.
    if (!inside(x, y, 10, 10, 454, 18)) return 0;
    for (const TitleZone& t : kTitles)
        if (t.x_min <= x && x <= t.x_max) return t.key;
    return ' ';
}

// The zone starts at (12, 180), the point where draw_mainscreen prints the logo, so the two must
// move together.
bool on_airline_logo(int x, int y) { return inside(x, y, 12, 180, 74, 195); }

}  // namespace vx
