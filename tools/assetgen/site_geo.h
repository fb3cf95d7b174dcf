#pragma once
// Where the 128 cities of the site table really are, in degrees (north and east
// positive), in table order. The world map is warped so that each site's map
// position shows the ground around its city.
#include <array>

namespace vx::assetgen {

struct GeoPoint {
    double lat;
    double lon;
    bool open_sea_island;  // too small to appear at map scale: drawn as an island at the site
};

extern const std::array<GeoPoint, 128> kSiteGeo;

}  // namespace vx::assetgen
