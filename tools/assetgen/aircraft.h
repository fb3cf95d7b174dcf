#pragma once
// The purchase dialog's aircraft pictures, one per aircraft type, and the refit
// screen's cabin cut-away.
#include "canvas.h"
#include "picture.h"

namespace vx::assetgen {

constexpr int kAircraftPictures = 22;

extern const Palette plane_palette;

// The file name the game loads for type `type` (0 ... 21).
const char* aircraft_file(int type);

// Type `type` standing on the apron under the sky, 320 x 200 in plane_palette;
// the lower right (x >= 180, y >= 143), where the data sheet is printed, is one
// flat dark tone.
Canvas aircraft_picture(int type);

// The aircraft alone, drawn where aircraft_picture draws it, on a clear
// canvas: every pixel it covers is set, the rest are clear.
Canvas aircraft_silhouette(int type);

// The refit screen in game_palette: a cut-away fuselage whose cabin floor holds
// the ten seat bays (centres x 84 ... 228, y 97 and 113), the button panel at
// x 257 ... 304, y 86 ... 117, and calm areas for the texts.
Canvas refit_picture();

}  // namespace vx::assetgen
