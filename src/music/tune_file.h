#pragma once
// What the player needs of a tune file: a Standard MIDI File, whole. The player itself plays any
// bytes without harm (a damaged file ends early or plays wrong notes); this says why a file would,
// so that the game can name it instead of playing on in silence.
#include <cstdint>
#include <span>
#include <string>

namespace vx::music {

// Why `bytes` are not a whole Standard MIDI File that the player can play as written: no "MThd"
// header of at least 6 bytes, a format other than 0-2, no tracks or more than the player's 16, a
// division of 0, a track chunk that is not "MTrk", that runs past the end of the file or does not
// end with the end-of-track event. Empty when they are.
std::string tune_file_problem(std::span<const uint8_t> bytes);

}  // namespace vx::music
