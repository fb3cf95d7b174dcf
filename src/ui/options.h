#pragma once
// The title screen and the option dialogs of the game menu.
#include <cstdint>
#include <vector>

#include "gfx/assets.h"

namespace vx {

struct Shell;

// The title screen (sound and mouse choices), the music start-up and the
// reading of "version.vlx". Returns when the player starts.
void setup_system(Shell& s);
// The file start-up reads besides the pictures, sheets and tunes: "version.vlx".
void add_setup_files(std::vector<AssetUse>& uses);
// The same start-up without the title screen, for a program started straight
// into a saved game: sound and mouse stay as the title would offer them first.
void setup_system_without_title(Shell& s);

// "SELECT GAME SPEED": each speed puts the clock half-way through the month.
void alter_game_speed(Shell& s);
// "SWITCH NUMBER OF OPPONENTS": each airline Human -> Computer -> Off -> Human.
void set_player_types(Shell& s);
// "SET DIFFICULTY" with the three start-of-game commands.
void set_difficulty(Shell& s);
// "Have Sound On": music on only with a sound card.
void toggle_sound(Shell& s);

// Where the option boxes put their lines (pointer positions of their click rows are derived from these).
namespace option_layout {
constexpr int16_t kSpeedTextX = 130, kSpeedTextY = 74;
constexpr int16_t kTypesRowY0 = 70, kTypesRowStep = 18, kTypesTextX = 170, kTypesLogoX = 96;
constexpr int16_t kDiffRowY0 = 52, kDiffRowStep = 18, kDiffTextX = 170, kDiffLogoX = 96;
constexpr int16_t kDiffMenuX = 100, kDiffMenuY = 124;
}  // namespace option_layout

}  // namespace vx
