#pragma once
// Newspaper photographs: small half-tone pictures in the grey-blues of the
// paper palette, one for each kind of story the front pages report.
#include "canvas.h"

namespace vx::assetgen {

enum class Photo {
    Blast,     // a mushroom cloud over the desert
    Rocket,    // a rocket climbing from its gantry
    Sky,       // a planet, the moon and a satellite in the night sky
    Crowd,     // a crowd with banners before a hall
    Sun,       // a blazing sun over parched fields
    Sea,       // a ship on a rough sea
    Stadium,   // a running track before the stands
    City,      // city buildings and a clock tower
    Aircraft,  // an airliner climbing over the clouds
    Rig,       // an oil platform at sea
    Globe,     // the Earth seen from space
    Stage,     // a lit stage, a singer and the crowd
};

// Paints the photograph into the rectangle, framed; `seed` varies its details.
void paint_photo(Canvas& c, int x, int y, int w, int h, Photo kind, int seed);

}  // namespace vx::assetgen
