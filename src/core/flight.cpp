#include "core/flight.h"

#include <cstdlib>

namespace vx {

namespace {

constexpr int kMapWidth = 320;
constexpr int kMilesPerPixel = 57;

}  // namespace

void fly_to(World&) {}

int get_site_distance(World& w, int xpos, int ypos, int xpos2, int ypos2)
{
    w.distance_direction = 1;
    w.near_ = 0;
    w.distancel = 0;
    if (xpos == 0 && ypos == 0) return 0;
    if (xpos2 == 0 && ypos2 == 0) {
        // An empty second stop closes a scheduled loop: measure back to its first stop.
        if (w.start_route < 0 || w.start_route >= kRouteSlots) return 0;
        const route_struc& r = w.route[w.start_route];
        if (r.service != 0) return 0;
        xpos2 = r.xpos[0];
        ypos2 = r.ypos[0];
    }
    w.near_ = 1;
    int dx = std::abs(xpos - xpos2);
    const int dy = std::abs(ypos - ypos2);
    if (dx > kMapWidth / 2) {
        dx = kMapWidth - dx;
        w.distance_direction = 0;
    }
    const int d = dx > dy ? dx : dy;
    if (d > 0) w.distancel = d * kMilesPerPixel;
    return 1;
}

void nearf(World& w, int xpos, int ypos, int xtarg, int ytarg, int size)
{
    w.near_ = 0;
    if (std::abs(xtarg - xpos) <= size && std::abs(ytarg - ypos) <= size) w.near_ = 1;
}

}  // namespace vx
