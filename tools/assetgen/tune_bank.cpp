// Tune 3, the bank's loan and stock dialogs: a measured, dignified tune in B-flat major, the bell
// carrying a dotted melody over brass chords on the half bar and a walking bass, as befits a
// banking hall. About 24 seconds. Voices as the game sets them: bell 0, brass 1 and 2, bass 3
// (whose timbre sounds an octave below the written key).
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kUnit = kTuneDivision / 4;
}  // namespace

Score tune_bank()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 652174;  // 92 beats a minute

    const std::vector<ChordSpan> chords = {{"Bb", 16}, {"Eb", 16}, {"F", 16}, {"Bb", 16}, {"Gm", 16},
                                           {"Eb", 16}, {"F", 16},  {"F7", 16}, {"Bb", 16}};
    add_line(s, 0, 0, kUnit,
             "d5/6 c5/2 bb4/4 f5/4  g5/6 f5/2 eb5/4 bb4/4  a4/4 c5/4 f5/4 eb5/4  d5/12 r/4 "
             "d5/6 eb5/2 d5/4 bb4/4  c5/6 bb4/2 g4/4 eb5/4  f5/4 eb5/4 d5/4 c5/4  a4/4 c5/4 eb5/8  bb4/14",
             100, 24);
    add_comping(s, {1, 2}, 0, 4 * kUnit, {{"Bb", 4}, {"Eb", 4}, {"F", 4}, {"Bb", 4}, {"Gm", 4}, {"Eb", 4},
                                          {"F", 4}, {"F7", 4}, {"Bb", 4}},
                "x.x.", 2, 53, 67, 74);
    add_bass(s, 3, 0, kUnit, chords, "1/4 5/4 8/4 5/4", 51, 96);
    return s;
}

}  // namespace vx::assetgen
