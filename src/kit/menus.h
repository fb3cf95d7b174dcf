#pragma once
// The six drop-down menus of the main screen: where each box is drawn, what it
// lists, and which rows a click turns into which key.
#include <cstdint>

namespace vx {

// What the main screen shows: the map alone, or the map with one menu open.
enum ScreenMode : int16_t {
    kModeMap = 0,
    kModeGame = 1,
    kModeRoutes = 3,
    kModePlanes = 4,
    kModeCargo = 5,
    kModeFinances = 6,
    kModeBank = 7,
};

// One choosable row band of a menu: a click with the pointer in rows y_min ... y_max gives `key`.
struct MenuRow {
    char key;
    int16_t y_min, y_max;
};

struct MenuLayout {
    int16_t box_x, box_y, box_xsize, box_rows;  // draw_box arguments (menu tiles)
    int16_t text_x, text_y;
    const char* items;                          // the item list as one screen string
    int16_t area_x0, area_y0, area_x1, area_y1; // where clicks land on the menu
    const MenuRow* rows;
    int row_count;
};

// The menu of a screen mode, or nullptr for the map.
const MenuLayout* menu_layout(int screenmode);

// The menu bar: white titles and, over them, the first letter of each title in black.
constexpr const char* kMenuBarLabels = " Velantrix v1.0 Routes Planes Cargo Finances Bank";
constexpr const char* kMenuBarHotkeys = " V              R      P      C     F        B";

// The key a click at (x, y) stands for while a menu is open: "=" on the menu bar
// (close, then handle the click again on the map), an item's key on its row, and
// a space (close) anywhere else, separator rows included.
char menu_click_key(const MenuLayout& menu, int x, int y);

// The key a click at (x, y) on the bare map stands for: 0 when it is not on the
// menu bar, a space on the bar past the last title, otherwise the title's key.
char map_bar_click_key(int x, int y);

// Whether (x, y) is on the viewed airline's logo in the information bar.
bool on_airline_logo(int x, int y);

}  // namespace vx
