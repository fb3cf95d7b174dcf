// Tune 6, the small new site in the jungle: a lilting tune in six-eight in D minor, bells like a
// marimba over a ringing ostinato, its two-bar opening returning, notes pushed across the beat
// like a dance, plucked off-beats and two distant horns, the lower one the bass. About 16
// seconds. Voices as the game sets them: bells 0 and 1, plucks 2 and 3, horns 4 and 5; all sound
// at the written pitch.
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kEighth = kTuneDivision / 2;
constexpr int kBar = 6 * kEighth;
const char* const kHook = "d5/1 f5/1 a5/2 g5/1 f5/1  e5/2 g5/1 c5/3 ";
}  // namespace

Score tune_jungle()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 526316;  // a dotted crotchet of 76 a minute

    const std::vector<ChordSpan> chords = {{"Dm", 6}, {"C", 6}, {"Dm", 6}, {"Am", 6},
                                           {"Dm", 6}, {"C", 6}, {"Bb", 6}, {"A7", 6}};
    const int t_end = 8 * kBar;
    add_line(s, 0, 0, kEighth,
             std::string("v90 ") + kHook + "v94 f5/1 e5/1 d5/2 a4/2  c5/2 e5/1 a4/3 " + "v100 " + kHook +
                 "v108 d5/1 f5/1 bb5/2 a5/1 f5/1  e5/2 c#5/1 g5/2 e5/1",
             100, 24);
    add_line(s, 0, t_end, kEighth, "v116 d5/6", 116, 0);
    const std::string dm = "d4/1 a4/1 d5/1 a4/1 c5/1 a4/1 ";
    const std::string c = "c4/1 g4/1 c5/1 g4/1 e5/1 g4/1 ";
    const std::string am = "a3/1 e4/1 a4/1 e4/1 c5/1 e4/1 ";
    const std::string bb = "bb3/1 f4/1 bb4/1 f4/1 d5/1 f4/1 ";
    const std::string a7 = "a3/1 e4/1 g4/1 e4/1 c#5/1 e4/1 ";
    add_line(s, 1, 0, kEighth, dm + c + dm + am + dm + c + bb + a7, 68, 24);
    add_line(s, 1, t_end, kEighth, "d4/6", 72, 0);
    add_chords(s, {2, 3}, 0, kEighth, chords, ".xx.xx", 60, 74, 62, 24);
    add_chords(s, {2, 3}, t_end, kEighth, {{"Dm", 6}}, "x-----", 60, 74, 66, 0);
    add_chords(s, {4}, 0, kEighth, chords, "x-----", 53, 64, 100, 30);
    add_chords(s, {4}, t_end, kEighth, {{"Dm", 6}}, "x-----", 53, 64, 100, 0);
    add_bass(s, 5, 0, kEighth, chords, "1/4 5/2", 43, 100, 30);
    add_bass(s, 5, t_end, kEighth, {{"Dm", 6}}, "1/6", 43, 100, 0);
    scale_velocities(s, 0.88);  // the level of the six tunes alike
    return s;
}

}  // namespace vx::assetgen
