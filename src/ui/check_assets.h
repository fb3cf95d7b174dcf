#pragma once
// The check of every file the game reads (velantrix --check-assets): each picture, sheet, font,
// tune and data file is read once, from the search path, as its loader reads it and with the
// loader's own check, and every one that is missing, unreadable or damaged is named on standard
// error with the reason. No window, no sound, no prompt.
#include <string>
#include <vector>

#include "gfx/assets.h"

namespace vx {

// Every file the game reads, once each, in the order the parts of the game list them.
std::vector<AssetUse> game_files();

struct AssetCheck {
    int files = 0;                   // files checked
    int missing = 0;                 // missing or unreadable
    int damaged = 0;                 // there, but unfit for their loader
    std::vector<std::string> reports;  // one line per problem, as the game prints it
};

// Reads each of game_files() from `search_dirs`.
AssetCheck check_assets(const std::vector<std::string>& search_dirs);

}  // namespace vx
