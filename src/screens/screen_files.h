#pragma once
// The files the screens read beyond the picture loaders of gfx/: each screen lists its own from
// the tables and names it loads them by, so that the check of every file reads each as the
// screen would.
#include <vector>

#include "gfx/assets.h"

namespace vx {

void add_intro_files(std::vector<AssetUse>& uses);       // the introduction's pictures and scenes
void add_newspaper_files(std::vector<AssetUse>& uses);   // the year's front pages and the last papers
void add_notice_files(std::vector<AssetUse>& uses);      // the announcements' scenes
void add_takeover_files(std::vector<AssetUse>& uses);    // the takeover's newspaper
void add_bank_files(std::vector<AssetUse>& uses);        // the empty account's scene
void add_cargo_files(std::vector<AssetUse>& uses);       // the cargo office's scene
void add_comfort_files(std::vector<AssetUse>& uses);     // the services' pictures

// All of the above.
void add_screen_files(std::vector<AssetUse>& uses);

}  // namespace vx
