#pragma once
// The tunes as the screens use them. "Music n starts" plays tune n and "music ends" stops it,
// each only when the sound card was chosen on the title screen (`sound_type` 1) and music is
// on (`music_on` 1, the game menu's Sound switch).
#include <vector>

#include "gfx/assets.h"
#include "music/music.h"

namespace vx {

struct Shell;

void music_starts(Shell& s, int tune);
void music_ends(Shell& s);

// Start-up with the card chosen: the six tune files loaded with the game's file loader (its
// missing-file screen included) and the card brought up.
void load_music(Shell& s);
// The tune files, each to be a whole Standard MIDI File.
void add_tune_files(std::vector<AssetUse>& uses);

}  // namespace vx
