#include "kit/tunes.h"

#include "kit/shell.h"

namespace vx {

namespace {

bool music_wanted(const Shell& s) { return s.ed.sound_type == 1 && s.music_on == 1; }

}  // namespace

void play_tune(Shell& s, int tune)
{
    if (!music_wanted(s) || tune < 1 || tune > 6) return;
    // Nothing to start until the music player is part of the game.
}

void end_tune(Shell& s)
{
    if (!music_wanted(s)) return;
    // Nothing to stop until the music player is part of the game.
}

}  // namespace vx
