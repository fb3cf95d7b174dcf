#pragma once
// The autosave: at every year end of a game that goes on, the running game is
// also written, as an ordinary saved game, to "AUTOSAVE.VLX" in the save
// directory. It never touches the three slots, and the rules never know of it.
namespace vx {

struct Shell;

inline constexpr const char* kAutosaveName = "AUTOSAVE.VLX";

// Writes the world to the autosave file (the input wait calls it through
// Shell::year_closed). A game that has just ended is not written: there is
// nothing to go on with. A failure is reported on standard error; the game
// goes on and the previous autosave stays whole.
void write_autosave(Shell& s);

}  // namespace vx
