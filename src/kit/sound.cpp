/*
 * Gates the tunes on the sound card choice and the music switch, and has the tune files loaded
 * through the game's own loader, each checked by the same tune_file_problem test.
 */
#include "kit/sound.h"

#include "gfx/assets.h"
#include "kit/shell.h"
#include "music/tune_file.h"

namespace vx {

namespace {

bool music_wanted(const Shell& s) { return s.ed.sound_type == 1 && s.music_on == 1; }

}  // namespace

void music_starts(Shell& s, int tune)
{
    if (!music_wanted(s)) return;
    Music& m = *s.music;
    switch (tune) {
    case 1: play_tune1(m); break;
    case 2: play_tune2(m); break;
    case 3: play_tune3(m); break;
    case 4: play_tune4(m); break;
    case 5: play_tune5(m); break;
    case 6: play_tune6(m); break;
    default: break;
    }
}

// A tune has to be ended before music_on is cleared: once either setting is off, this does
// nothing.
void music_ends(Shell& s)
{
    if (music_wanted(s)) end_tune(*s.music);
}

void load_music(Shell& s)
{
    load_music(*s.music, [&s](std::string_view file_name, std::span<uint8_t> dest) {
        return loadfile(*s.gfx, file_name, dest, music::tune_file_problem);
    });
}

void add_tune_files(std::vector<AssetUse>& uses)
{
    for (const char* file : tune_files()) uses.push_back({file, kTuneFileBytes, music::tune_file_problem});
}

}  // namespace vx
