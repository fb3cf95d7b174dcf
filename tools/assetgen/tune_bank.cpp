// Tune 3, the bank's loan and stock dialogs: a measured, dignified tune in B-flat major, the bell
// carrying a dotted melody whose two-bar opening returns, over brass chords of thirds and
// sevenths on the half bar and a walking bass, as befits a banking hall. About 24 seconds.
// Voices as the game sets them: bell 0, brass 1 and 2, bass 3; all sound at the written pitch.
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kUnit = kTuneDivision / 4;
constexpr int kBar = 16 * kUnit;
const char* const kHook = "d5/6 c5/2 bb4/4 f5/4  g5/6 f5/2 eb5/4 a4/4 ";
}  // namespace

Score tune_bank()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 652174;  // 92 beats a minute

    const std::vector<ChordSpan> chords = {{"Bb", 16}, {"Eb", 8}, {"F7", 8}, {"Gm7", 16}, {"Cm7", 8}, {"F7", 8},
                                           {"Bb", 16}, {"Eb", 8}, {"F7", 8}, {"Gm7", 8}, {"Cm7", 8}, {"F7", 16}};
    const int t_end = 8 * kBar;
    add_line(s, 0, 0, kUnit,
             std::string("v90 ") + kHook + "v96 bb5/3 a5/3 g5/2 d5/4 f5/4  v92 eb5/4 c5/2 g4/2 a4/4 c5/4 " +
                 "v104 " + kHook + "v110 bb5/4 g5/2 d5/2 eb5/4 g5/4  v100 f5/4 eb5/2 c5/2 a4/4 c5/4",
             100, 24);
    add_line(s, 0, t_end, kUnit, "v116 bb4/16", 116, 0);
    add_chords(s, {1, 2}, 0, kUnit, chords, "x-----x-", 57, 72, 96);
    add_chords(s, {1, 2}, t_end, kUnit, {{"Bb", 16}}, "x---------------", 57, 72, 100, 0);
    add_bass(s, 3, 0, kUnit, chords, "1/4 3/4 8/4 5/4", 38, 92);
    add_bass(s, 3, t_end, kUnit, {{"Bb", 16}}, "1/16", 38, 96, 0);
    return s;
}

}  // namespace vx::assetgen
