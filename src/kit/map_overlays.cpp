/*
 * Draws the site markers and route lines that lie over the world map. A marker's frame is worked
 * out from the rights the airlines hold at the site, then drawn at the site's position. A route is
 * drawn stop by stop, with its starting point kept in the world's xstart and ystart for the leg
 * that closes the loop.
 */
#include "kit/map_overlays.h"

#include <cstdlib>

#include "gfx/lines.h"
#include "kit/shell.h"
#include "kit/toolkit.h"

namespace vx {

namespace {

// Routes are drawn in yellow, the colour that stands out most on the sea and the land, each leg
// with a black shadow under it (beside it when the leg is steep), so that it shows on the ice too.
constexpr int16_t kRouteColour = 5;
constexpr int16_t kRouteShadow = 14;

// The shadow goes down first so that the coloured line stays whole. A leg from (10, 10) to (40,
// 20) is flat, so its shadow runs one pixel lower, from (10, 11) to (40, 21).
void route_leg(Shell& s, int16_t x0, int16_t y0, int16_t x1, int16_t y1)
{
    const bool steep = std::abs(y1 - y0) >= std::abs(x1 - x0);
    const int16_t dx = steep ? 1 : 0, dy = steep ? 0 : 1;
    draw_line(*s.gfx, static_cast<int16_t>(x0 + dx), static_cast<int16_t>(y0 + dy), static_cast<int16_t>(x1 + dx),
              static_cast<int16_t>(y1 + dy), kRouteShadow);
    draw_line(*s.gfx, x0, y0, x1, y1, kRouteColour);
}

}  // namespace

// Later tests override earlier ones, so the player's own standing hides the count of interested
// airlines. With own rights of 2 at site 28 and a rival at 1, the frame goes from unavailable to
// under offer to special.
int16_t site_marker(const World& w, int player, int siteno)
{
    const site_struc& site = w.site[siteno];
    int16_t frame = kMarkerAvailable;
    int interested = 0;
    for (int8_t r : site.rights)
        if (r >= 1) ++interested;
    if (interested >= 2) frame = kMarkerUnavailable;
    // A player number outside the airlines counts as having no rights, which also keeps the index
    // in range.
    const int8_t own = player >= 1 && player <= kAirlines ? site.rights[airline_index(player)] : 0;
    if (own == 1) frame = kMarkerAcquired;
    if (own > 1) frame = kMarkerUnderOffer;
    if (frame == kMarkerAcquired && (siteno == 63 || siteno == 64)) frame = kMarkerSpecial;
    if (frame == kMarkerUnderOffer && siteno >= 27 && siteno <= 30) frame = kMarkerSpecial;
    return frame;
}

void prt_sites(Shell& s, int16_t player, int16_t all_)
{
    for (int i = 0; i < kSites; ++i) {
        const int16_t frame = site_marker(s.w, player, i);
        if (all_ == 0 && frame != kMarkerAcquired) continue;
        s.ed.spr_var = frame;
        s.ed.spr_var_x = s.w.site[i].xpos;
        s.ed.spr_var_y = s.w.site[i].ypos;
        prt_sprite2(s, s.assets.dots_ega.bytes());
    }
}

void draw_route(Shell& s, int16_t x0, int16_t y0, int16_t x1, int16_t y1)
{
    if (x0 == 0 && y0 == 0) return;
    if (x1 == 0 && y1 == 0) {
        route_leg(s, x0, y0, s.w.xstart, s.w.ystart);
        return;
    }
    route_leg(s, x0, y0, x1, y1);
}

// Sets the start point before any leg, because draw_route reads it for the closing one. With three
// stops filled, the pairs draw 0-1, 1-2 and then 2 back to 0; the pairs after that start from an
// empty stop and draw nothing.
void draw_whole_route(Shell& s, int r)
{
    if (r < 0 || r >= kRouteSlots) return;
    const route_struc& route = s.w.route[r];
    s.w.xstart = route.stop[0].xpos;
    s.w.ystart = route.stop[0].ypos;
    for (int k = 0; k + 1 < kRouteStops; ++k)
        draw_route(s, route.stop[k].xpos, route.stop[k].ypos, route.stop[k + 1].xpos, route.stop[k + 1].ypos);
}

}  // namespace vx
