#pragma once
// The world map picture: the Earth image resampled through a warp fitted to
// the sites, so that every city's map position shows the land around it.
#include <string>
#include <vector>

#include "canvas.h"

namespace vx::assetgen {

struct EarthImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

// Throws std::runtime_error when the file cannot be read.
EarthImage load_earth(const std::string& path);

// From map position to geographic position: longitude (not wrapped, growing
// eastward across the map's 320 columns by 360 degrees) and latitude.
class MapWarp {
public:
    explicit MapWarp(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& lons,
                     const std::vector<double>& lats);
    void eval(double x, double y, double& lon, double& lat) const;

private:
    struct Level {
        double sigma;
        std::vector<double> cx, cy, wlon, wlat;
    };
    double lon0_ = 0;             // longitude at map x = 0 of the linear part
    double lat_a_ = 0, lat_b_ = 0;  // lat = lat_a + lat_b * y
    std::vector<Level> levels_;
};

// The warp fitted to the site table (open-sea islands left out).
MapWarp site_warp();

Canvas render_world_map(const EarthImage& earth);

}  // namespace vx::assetgen
