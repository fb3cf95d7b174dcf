#pragma once
// The desktop icon: the Velantrix (VX) emblem, the delta wing in its ring,
// drawn afresh at each size in the game palette's colours, outside the ring
// transparent.
#include <string>
#include <vector>

#include "canvas.h"

namespace vx::assetgen {

// The sizes the desktop asks for.
inline const std::vector<int> kIconSizes = {32, 64, 128, 256};

Canvas app_icon(int size);

// Writes app_icon(size) as an RGBA PNG; false if the file cannot be written.
bool write_icon_png(const std::string& path, int size);

}  // namespace vx::assetgen
