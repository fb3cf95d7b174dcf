#pragma once
// The game menu's save and load entries: the confirmation box, the disk work
// and the message that follows.
namespace vx {

struct Shell;

// Asks "Do you wish to SAVE a game?" for save file `slot` (0-2: "GAMEA.VLX" ...
// "GAMEC.VLX") and on "y" writes it: "Save Successful", or "Disk Operation
// Failed" (an open is tried three times before the save is given up).
void save_game_dialog(Shell& s, int slot);

// Asks "Do you wish to LOAD a game?" and on "y" reads the file: "Load
// Successful", or "Disk Operation Failed" with the running game untouched.
void load_game_dialog(Shell& s, int slot);

}  // namespace vx
