#pragma once
// Where the screens start and stop the game's tunes (1-6): the introduction,
// the landing-rights notices. A tune plays only with a sound card chosen on the
// title screen and the music switched on.
//
// The music player is not part of the game yet: until it is, these two calls
// are the single place the screens' tunes go through, and they play nothing.
namespace vx {

struct Shell;

void play_tune(Shell& s, int tune);
void end_tune(Shell& s);

}  // namespace vx
