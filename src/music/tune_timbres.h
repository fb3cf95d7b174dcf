#pragma once
// The timbres the game gives the voices before tunes 2, 3, 4 and 6 (tunes 1 and 5 carry their own).
#include <array>
#include <cstdint>
#include <span>

#include "music/fm_driver.h"

namespace vx::music {

struct VoiceTimbre {
    int voice;
    const Timbre* timbre;
};

// The game's timbre rows T1-T10 (index 0 is T1).
extern const std::array<Timbre, 10> kGameTimbres;

// The voice assignments of tune 1-6 (empty for the tunes that carry their own).
std::span<const VoiceTimbre> tune_timbres(int tune);

}  // namespace vx::music
