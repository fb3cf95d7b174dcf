/*
 * Draws straight lines as runs of one-row sprites, using integer error terms only. draw_line picks
 * the frame, orders the ends from top to bottom and hands over to the stepper for the longer axis,
 * which calls drawlinedot for both ends and each step between.
 */
#include "gfx/lines.h"

#include <utility>

#include "gfx/gfx.h"

namespace vx {

void drawlinedot(Gfx& g, int16_t x0, int16_t y0)
{
    Ed& ed = g.ed;
    ed.spr_var = g.line_frame;
    ed.spr_var_x = x0;
    ed.spr_var_y = y0;
    ed.spr_var_sheet = g.assets.line_ega.bytes();
    prt_1sprite(ed);
}

// With deltax 5 and deltay 2 the error starts at -1 and runs 3, -3, 1, -5, -1; y steps whenever it
// is not negative, giving rows 0, 0, 1, 1, 2, 2.
void octant0(Gfx& g, int16_t x0, int16_t y0, uint16_t deltax, uint16_t deltay, int16_t xdirection)
{
    int x = x0;
    int y = y0;
    const int32_t step_straight = 2 * int32_t{deltay};
    const int32_t step_diagonal = 2 * int32_t{deltay} - 2 * int32_t{deltax};
    int32_t error = 2 * int32_t{deltay} - int32_t{deltax};
    drawlinedot(g, x0, y0);
    for (int i = deltax; i > 0; --i) {
        if (error >= 0) {
            ++y;
            error += step_diagonal;
        } else {
            error += step_straight;
        }
        x += xdirection;
        drawlinedot(g, static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
}

void octant1(Gfx& g, int16_t x0, int16_t y0, uint16_t deltax, uint16_t deltay, int16_t xdirection)
{
    int x = x0;
    int y = y0;
    const int32_t step_straight = 2 * int32_t{deltax};
    const int32_t step_diagonal = 2 * int32_t{deltax} - 2 * int32_t{deltay};
    int32_t error = 2 * int32_t{deltax} - int32_t{deltay};
    drawlinedot(g, x0, y0);
    for (int i = deltay; i > 0; --i) {
        if (error >= 0) {
            x += xdirection;
            error += step_diagonal;
        } else {
            error += step_straight;
        }
        ++y;
        drawlinedot(g, static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
}

void draw_line(Gfx& g, int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t color)
{
    // Colour 1 is frame 0; colour 0 gives frame -1, which prt_sprite refuses to draw.
    g.line_frame = static_cast<int16_t>(color - 1);
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    int deltax = x1 - x0;
    const int deltay = y1 - y0;
    int16_t xdirection = 1;
    if (deltax <= 0) {
        xdirection = -1;
        deltax = -deltax;
    }
    // Equal deltas go to octant1, as does a line of length zero, which draws a single dot.
    if (deltax > deltay)
        octant0(g, x0, y0, static_cast<uint16_t>(deltax), static_cast<uint16_t>(deltay), xdirection);
    else
        octant1(g, x0, y0, static_cast<uint16_t>(deltax), static_cast<uint16_t>(deltay), xdirection);
}

}  // namespace vx
