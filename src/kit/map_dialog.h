#pragma once
// What the dialogs over the world map share: the plain map, a command bar
// with its hot-key line, the site cursor, site names and the marker legend.
#include <cstdint>

namespace vx {

struct Shell;
struct World;

// The decoded world map into the logical page.
void draw_plain_map(Shell& s);

// A full-width command bar at `ypos` with the white labels and, over them,
// the hot-key letters in black, printed at (5, ypos - 1) as the menu bar is.
void draw_command_bar(Shell& s, const char* labels, const char* hotkeys);

// The cursor (frame 37 of the panel sheet) 5 pixels right of and below (x, y).
void draw_map_cursor(Shell& s, int16_t x, int16_t y);

// A site's name as a terminated string (the record's field need not hold a terminator).
struct SiteName {
    char text[15];
};
SiteName site_name(const World& w, int siteno);

// A legend of site markers: frame `frames[i]` at x 6, y `first_y` + 7 i, on a dark strip so that
// the white markers show on the polar ice too, and the screen string `text` in black at
// (20, text_y), readable on the sea and the ice.
void draw_marker_legend(Shell& s, const char* text, int16_t text_y, const int16_t* frames, int count,
                        int16_t first_y);

// The dark strip at the screen's left edge behind legend markers centred on rows first_y ... last_y.
constexpr int16_t kLegendBacking = 6;  // the darkest shared grey
constexpr int16_t kLegendBackingRight = 11;
constexpr int kLegendBackingAbove = 3, kLegendBackingBelow = 3;
void draw_legend_backing(Shell& s, int16_t first_y, int16_t last_y);

// The site a click on the map points at: the sites in table order, each tried
// with `nearf` at each tolerance from 1 up to `tolerance`, against the point
// 8 pixels up and left of the pointer (the pointer's tip). `last_wins`: every
// hit replaces the result; otherwise the first hit ends the search. -1: none.
int site_at_pointer(World& w, int mouse_x, int mouse_y, int tolerance, bool last_wins);

// Whether the last wait ended with a click (with the mouse in use).
bool clicked(const Shell& s);

}  // namespace vx
