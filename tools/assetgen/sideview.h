#pragma once
// Aircraft seen from the side, for the scenes and the illustrated pages: a
// shaded fuselage with its cabin windows, the near wing, engines (propellers
// or jet pods) and the tail, outlined, on a clear layer so that it can be
// drawn over any background or cut into moving tiles.
#include "canvas.h"
#include "paint.h"

namespace vx::assetgen {

struct SideStyle {
    int length = 120;        // nose to tail, pixels
    bool jet = true;         // jet pods under the wing, or propellers on it
    int engines = 2;         // engines seen on the near side (1 or 2)
    bool high_wing = false;  // a wing over the cabin (small bush aircraft)
    Ramp body;               // fuselage, dark to light
    int outline = 0;
    int window = 0;
    int tail = 0;            // fin colour (the airline's mark)
    int stripe = -1;         // cheat line along the windows, -1 none
    int engine = 0;          // nacelles and the propeller blur
    bool blur = false;       // propellers spinning (a blurred disc) or standing (two blades)
    int prop_phase = 0;      // blade angle when standing, 0-3
    double depth = 1.0 / 9;  // fuselage depth as a part of the length
    double fin = 1.9;        // fin height in fuselage depths
};

// The aircraft on its own layer, nose to the right; `width` and `height` of
// the layer follow from the length. `facing_left` mirrors it.
Canvas side_aircraft(const SideStyle& style, bool facing_left);

// Mirrors a layer left to right.
Canvas mirrored(const Canvas& c);

}  // namespace vx::assetgen
