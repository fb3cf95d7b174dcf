#pragma once
// The game's six tunes, composed for it, as scores; tunes.cpp writes them as MIDI files.
#include <vector>

#include "assets.h"
#include "smf.h"

namespace vx::assetgen {

constexpr int kTuneDivision = 384;  // ticks per quarter note: fine enough that a chord spread over ticks sounds as one

Score tune_title();     // 1: title, introduction and year end
Score tune_trade();     // 2: fuel price, large new site, cargo jobs
Score tune_bank();      // 3: bank loan and stocks
Score tune_runway();    // 4: medium new site
Score tune_hangar();    // 5: maintenance
Score tune_jungle();    // 6: small new site

// "vlx1.mdi" ... "vlx6.mid".
std::vector<AssetFile> tune_files();

}  // namespace vx::assetgen
