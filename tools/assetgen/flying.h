#pragma once
// Aircraft as solids, for the illustrated pages and the newspaper photographs:
// a twin-engined propeller airliner, jet airliners (the jumbo among them),
// the first powered flyer and the rocket plane, each with its wings,
// engines and tail where the real aircraft has them. Model units: the
// fuselage is about ten long, the nose towards +x, the wings along z.
#include "solids.h"

namespace vx::assetgen {

struct PlaneLook {
    Ramp body;       // the fuselage, dark to light
    Ramp wing;       // wings and tailplane
    Ramp metal;      // engines
    Ramp tail;       // the fin: the airline's colour
    int window = 0;  // cabin and cockpit windows
    int stripe = -1;  // the cheat line along the windows, -1 none
    Ramp blade;       // propellers, standing or turning
    double scale = 16;  // pixels a model unit, so that windows come out a pixel wide
};

// The propeller airliner of the thirties: low wing, two radial engines, round tail.
void propliner(Solids& s, const PlaneLook& look, bool spinning);
// A jet airliner with swept wings and `engines` pods on pylons (2 or 4); the
// jumbo's upper deck when `hump`; the first jet's engines buried in the wing
// roots when `buried`; standing on its wheels when `gear`.
void jetliner(Solids& s, const PlaneLook& look, int engines, bool hump, bool buried = false, bool gear = false);
// The first powered flyer: two long wings joined by struts, the elevator ahead,
// twin rudders behind, two pusher propellers `prop_z` either side of the middle.
void first_flyer(Solids& s, const PlaneLook& look, bool spinning, double prop_z);
// The rocket plane that first flew faster than sound: a bullet body, thin straight wings.
void rocket_plane(Solids& s, const PlaneLook& look, bool firing);

// A view from slightly in front of the aircraft and above it.
View apron_view(double scale, double cx, double cy, double yaw = -0.45, double pitch = 0.28, double roll = 0);

}  // namespace vx::assetgen
