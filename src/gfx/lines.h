#pragma once
// Straight lines drawn dot by dot (Bresenham) with a one-row frame of "line.ega": the routes on the
// map, the distance line of the site dialogs, the rules of the awards page and the charts. A line has
// max(|dx|, |dy|) + 1 dots, both end points included, always drawn downwards; each dot is clipped at
// the screen edges like any sprite.
#include <cstdint>

namespace vx {

struct Gfx;

// `color` 1-14 selects dot frame `color` - 1.
void draw_line(Gfx& g, int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t color);
// The x-major half: one step right or left each dot.
void octant0(Gfx& g, int16_t x0, int16_t y0, uint16_t deltax, uint16_t deltay, int16_t xdirection);
// The y-major half (vertical lines and single points too): one step down each dot.
void octant1(Gfx& g, int16_t x0, int16_t y0, uint16_t deltax, uint16_t deltay, int16_t xdirection);
// The current dot frame centred at (x0, y0) on the logical page.
void drawlinedot(Gfx& g, int16_t x0, int16_t y0);

}  // namespace vx
