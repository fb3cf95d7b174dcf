// Tune 4, the medium new site with the runway: a light, rising tune in G major, like an aircraft
// gathering speed and lifting off: a reed melody climbing by broken chords, its two-bar opening
// taken again higher up the runway, a second reed and a soft pad holding thirds and sevenths, and
// a bass. About 18 seconds. Voices as the game sets them: reeds 0 and 1 and pad 2 at the
// written pitch, bass 3 an octave below it (its modulator runs at half the note's frequency).
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kUnit = kTuneDivision / 4;
constexpr int kBar = 16 * kUnit;
const char* const kHook = "d4/2 g4/2 b4/2 d5/2 b4/3 d5/3 g5/2  e5/4 c5/2 g4/2 f#4/2 a4/2 c5/4 ";
}  // namespace

Score tune_runway()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 500000;  // 120 beats a minute

    const std::vector<ChordSpan> chords = {{"G", 16},  {"C", 8},   {"D7", 8}, {"Em", 16}, {"Am7", 8}, {"D7", 8},
                                           {"G", 16},  {"C", 8},   {"D7", 8}, {"Em", 8},  {"Am7", 8}, {"D7", 16}};
    const int t_end = 8 * kBar;
    add_line(s, 0, 0, kUnit,
             std::string("v90 ") + kHook + "v96 g5/3 f#5/3 e5/2 b4/4 e5/4  v94 c5/4 e5/2 g5/2 f#5/4 d5/4 " +
                 "v100 " + kHook + "v108 g5/4 b5/2 g5/2 a5/4 e5/4  v112 f#5/4 a5/2 c6/2 a5/4 f#5/4",
             100, 20);
    add_line(s, 0, t_end, kUnit, "v118 g5/16", 118, 0);
    add_chords(s, {2, 1}, 0, kUnit, chords, "x-------", 57, 72, 72, 20);
    add_chords(s, {2, 1}, t_end, kUnit, {{"G", 16}}, "x---------------", 57, 72, 76, 0);
    add_bass(s, 3, 0, kUnit, chords, "1/2 1/2 8/2 1/2 5/2 1/2 8/2 5/2", 38, 80);
    add_bass(s, 3, t_end, kUnit, {{"G", 16}}, "1/16", 38, 84, 0);
    scale_velocities(s, 1.12);  // the level of the six tunes alike
    return s;
}

}  // namespace vx::assetgen
