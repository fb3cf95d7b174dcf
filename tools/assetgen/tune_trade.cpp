// Tune 2, the fuel price, the large new site and the cargo jobs: a busy, cheerful tune of the
// market in F major. A plucked melody that skips ahead of the beat, its four-bar opening coming
// back twice; off-beat chords, an organ holding the harmony, a bell on the bars of the middle
// part and a bass under it all. About 31 seconds. The voices have the timbres the game gives
// them (plucks on 0, 1, 2 and 5, organ on 3, bell on 4), all sounding at the written pitch.
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kUnit = kTuneDivision / 4;
constexpr int kBar = 16 * kUnit;

// The first three bars of the theme: the hook.
const char* const kHook = "c5/2 f5/1 a5/3 g5/2 f5/2 a5/2 c6/4  d6/3 c6/3 a5/2 f5/2 a5/2 d5/4 ";
}  // namespace

Score tune_trade()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 454545;  // 132 beats a minute

    // A 0-3, A' 4-7, B 8-11, A 12-15, the held F 16.
    const std::vector<ChordSpan> a = {{"F", 16}, {"Dm7", 16}, {"Bb", 8}, {"C7", 8}, {"F", 16}};
    const std::vector<ChordSpan> a2 = {{"F", 16}, {"Dm7", 16}, {"Gm7", 8}, {"C7", 8}, {"F", 16}};
    const std::vector<ChordSpan> b = {{"Bb", 16}, {"Am", 16}, {"Gm7", 16}, {"C7", 16}};
    std::vector<ChordSpan> all = a;
    for (const auto* part : {&a2, &b, &a}) all.insert(all.end(), part->begin(), part->end());
    const int t_end = 16 * kBar;

    add_line(s, 0, 0, kUnit,
             std::string("v96 ") + kHook + "v100 d5/2 f5/2 bb5/3 a5/1 g5/2 e5/1 g5/3 bb5/2  v92 a5/4 f5/2 c5/2 f5/6 r/2 " +
                 "v100 " + kHook + "v104 bb4/2 d5/2 g5/3 f5/1 e5/2 c5/1 e5/3 g5/2  v98 f5/4 a5/2 c6/2 a5/4 f5/4 " +
                 "v84 d6/6 c6/2 bb5/4 f5/4  v86 c6/6 bb5/2 a5/4 e5/4  v90 bb5/3 a5/3 g5/2 d5/4 f5/4 "
                 "v94 e5/2 g5/2 bb5/4 c6/4 bb5/2 g5/2 " +
                 "v112 " + kHook + "v114 d5/2 f5/2 bb5/3 a5/1 g5/2 e5/1 g5/3 bb5/2  v110 a5/2 g5/2 f5/2 g5/2 a5/2 g5/2 e5/2 g5/2",
             100, 20);
    add_line(s, 0, t_end, kUnit, "v118 f5/16", 118, 0);

    // Off-beat plucks, the organ's held chord, the bass.
    add_chords(s, {1, 2}, 0, kUnit, all, "..x-..x-..x-..x-", 57, 74, 62, 20);
    add_chords(s, {1, 2}, t_end, kUnit, {{"F", 16}}, "x---------------", 57, 74, 70, 0);
    add_chords(s, {3}, 0, kUnit, all, "x---------------", 60, 71, 54, 24);
    add_chords(s, {3}, t_end, kUnit, {{"F", 16}}, "x---------------", 60, 71, 60, 0);
    add_bass(s, 5, 0, kUnit, all, "1/3 1/3 5/2 8/2 5/2 1/4", 38, 80);
    add_bass(s, 5, t_end, kUnit, {{"F", 16}}, "1/16", 38, 84, 0);
    // The bell on the first beat of every bar of the middle part and the return: the third of
    // the bar's chord.
    for (int bar = 8; bar < 16; ++bar) {
        int units = bar * 16;
        std::size_t i = 0;
        while (units >= all[i].length) units -= all[i++].length;
        s.notes.push_back({4, bar * kBar, 4 * kUnit, 72 + chord_tones(all[i].name)[1], 76});
    }
    return s;
}

}  // namespace vx::assetgen
