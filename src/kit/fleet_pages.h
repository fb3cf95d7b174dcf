#pragma once
// The pages of an airline's aircraft that the fleet list and the income
// reports share: 20 rows a page on computer paper, in slot order, More for the
// next page, a click on a row to pick that aircraft.
#include <array>
#include <cstdint>

namespace vx {

struct Shell;
struct World;
struct plane_struc;

constexpr int kFleetRows = 20;
constexpr int kFleetRowTop = 30;  // centre of the first row's text
constexpr int kFleetRowStep = 7;

struct FleetPage {
    std::array<int16_t, kFleetRows> slot{};  // the aircraft of each row
    int rows = 0;
    int next = 0;  // where the next page starts
};

// The airline's aircraft from slot `start` on, 20 at most. The next page starts
// after the last aircraft shown; a page that shows none sends it back to slot 0.
FleetPage fleet_page(const World& w, int airline, int start);

// y of the text of row r.
constexpr int fleet_row_y(int r) { return kFleetRowTop + kFleetRowStep * r; }

// The computer paper, the title bar with its hot keys, and the header and footer lines.
void draw_fleet_page_frame(Shell& s, const char* title, const char* header, int header_x, const char* footer,
                           int footer_x);

// The name of the aircraft's type in font `font` (0 white, 1 black).
void print_plane_type(Shell& s, const plane_struc& p, int16_t x, int16_t y, int16_t font);

// The first columns of every row: airline tag at x 24, slot number at 42, type name at 66.
void print_fleet_row_start(Shell& s, int airline, int slot, int row);

enum class PageAction { more, picked, close };

// What the input of the wait just ended means: 'm' or a click on More shows
// the next page; a click on a row that holds an aircraft picks it (it becomes
// plane_in_view); a click on an empty row or just below the twentieth acts as
// More; any other key or click closes.
PageAction fleet_page_input(Shell& s, const FleetPage& page);

}  // namespace vx
