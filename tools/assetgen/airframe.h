#pragma once
// Airliners as small solid models, measured in metres from each type's real
// shape (fuselage, wing planform, engines and where they hang, tail), and a
// renderer that draws one in a view from the front left and slightly above,
// lit from the upper left: every surface shaded by its angle to the light,
// outlined where it stands in front of something else, propellers turning as
// blurred discs with their blades, cabin windows, cockpit and livery.
#include <functional>
#include <vector>

#include "canvas.h"

namespace vx::assetgen {

enum class Power { piston, turboprop, jet };
// Where the engines hang: on the wing (nacelles or pods), at the rear
// fuselage, and a third engine in the tail (an intake on the spine feeding an
// S-duct, or a pod through the fin).
enum class Centre { none, s_duct, fin_pod };
enum class TailKind { conventional, t_tail, none };

struct Airframe {
    const char* name;
    double length, radius;          // fuselage, metres
    double nose, tail;              // lengths of the nose and the tail cone
    double pointed;                 // 0 a blunt, rounded nose ... 1 a jet's long taper
    double gear;                    // height of the belly over the ground
    double wing_x, root_chord, tip_chord, half_span, sweep, dihedral;  // metres, degrees
    bool high_wing;
    Power power;
    int wing_engines;               // per wing
    double eng_eta[2];              // their places along the half span
    double eng_len, eng_radius;     // nacelle or pod
    double prop_radius;             // propeller
    int blades;
    bool rear_pods;
    Centre centre;
    TailKind tail_kind;
    double fin_height, fin_root, fin_tip, fin_sweep;  // the fin over the fuselage's top
    double tp_half, tp_root, tp_tip, tp_sweep, tp_dihedral;  // the tailplane
    bool hump;                      // the upper deck
    bool delta;                     // ogee delta wing, drooping nose, no tailplane
    bool ramp;                      // upswept rear fuselage over a loading ramp
    bool taildragger;
    bool sponsons;                  // main-gear fairings on the lower fuselage
    bool fillet;                    // a dorsal fin running forward along the spine
    bool big_windows;               // the oval windows of the turboprops
};

constexpr int kAirframes = 22;
// The types in the game's order (DC-3 ... BAe 146).
const Airframe& airframe(int type);

// What the picture's palette offers for each surface.
struct Look {
    std::vector<int> body;     // the fuselage's paint, dark to light
    std::vector<int> metal;    // wings and tailplane, dark to light
    std::vector<int> engine;   // nacelles and pods, dark to light
    std::vector<int> livery;   // the airline's colour, dark to light (fin, cheat line)
    int stripe2 = -1;          // a second, thinner stripe under the cheat line, -1 none
    int band = 0;              // the band across the fin
    int outline = 0;           // against what lies behind
    int seam = 0;              // where one part meets another in front of it
    int window = 0;
    int glass = 0, glint = 0;  // cockpit glazing
    int tyre = 0, strut = 0, intake = 0;
    int blade = 0;             // a propeller blade caught in motion
    std::function<int(int)> haze;    // a colour seen through a spinning propeller
    std::function<int(int)> shadow;  // the ground under the aircraft; empty: no shadow
    int shadow_top = 0;              // the shadow only falls on rows from here down
};

struct View {
    double yaw = 22;        // degrees the camera stands ahead of abeam
    double elevation = 17;  // degrees above the horizon
    double scale = 4;       // pixels per metre
    double nose_x = 20;     // where the drawing's left end lies on the picture
    double stand_y = 120;   // where the main wheels touch the ground
    bool facing_right = false;  // mirrored: nose to the right
};

// Draws the aircraft onto `pic` (its shadow first, then the aircraft, then
// the propeller discs over what lies behind them). Returns the number of
// pixels the aircraft covers.
int draw_airframe(Canvas& pic, const Airframe& a, const View& view, const Look& look);

// The picture-space box the aircraft covers in this view (its shadow left out):
// x0, y0, x1, y1.
std::vector<double> airframe_bounds(const Airframe& a, const View& view);

}  // namespace vx::assetgen
