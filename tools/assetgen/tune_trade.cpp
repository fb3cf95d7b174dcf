// Tune 2, the fuel price, the large new site and the cargo jobs: a busy, cheerful tune of the
// market in F major. A plucked melody in running quavers over off-beat chords, a walking bass,
// an organ holding the harmony and, the second time round, a bell on every bar. About 29 seconds.
// The voices have the timbres the game gives them (plucks on 0, 1, 2 and 5, organ on 3, bell on 4).
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kUnit = kTuneDivision / 4;
constexpr int kBar = 16 * kUnit;
}  // namespace

Score tune_trade()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 454545;  // 132 beats a minute

    const std::vector<ChordSpan> round = {{"F", 16}, {"Dm", 16}, {"Bb", 16}, {"C", 16},
                                          {"F", 16}, {"Am", 16}, {"Bb", 8}, {"C", 8}, {"F", 16}};
    std::vector<ChordSpan> both = round;
    both.insert(both.end(), round.begin(), round.end());

    add_line(s, 0, 0, kUnit,
             "c5/2 a4/2 c5/2 f5/2 e5/2 f5/2 g5/2 a5/2  f5/4 d5/2 f5/2 a5/4 f5/4  d5/2 bb4/2 d5/2 f5/2 g5/4 f5/4 "
             "e5/2 g5/2 e5/2 c5/2 g4/4 c5/4  a4/2 c5/2 f5/2 a5/2 g5/2 f5/2 e5/2 f5/2  e5/4 c5/2 e5/2 a5/4 g5/4 "
             "f5/2 d5/2 bb4/4 e5/2 c5/2 g5/4  f5/8 c5/4 a4/4 "
             "a5/2 g5/2 f5/2 c5/2 d5/2 c5/2 a4/2 c5/2  d5/4 f5/4 a5/6 g5/2  f5/2 d5/2 bb4/2 d5/2 f5/4 bb5/4 "
             "a5/2 g5/2 e5/2 g5/2 c6/8  a5/4 f5/2 a5/2 c6/4 a5/4  g5/2 e5/2 c5/2 e5/2 a5/8 "
             "bb5/2 a5/2 f5/4 g5/2 e5/2 c5/4  f5/12",
             100, 20);
    add_comping(s, {1, 2}, 0, 2 * kUnit, {{"F", 8}, {"Dm", 8}, {"Bb", 8}, {"C", 8}, {"F", 8}, {"Am", 8},
                                          {"Bb", 4}, {"C", 4}, {"F", 8}, {"F", 8}, {"Dm", 8}, {"Bb", 8}, {"C", 8},
                                          {"F", 8}, {"Am", 8}, {"Bb", 4}, {"C", 4}, {"F", 6}},
                ".x", 1, 57, 70, 70);
    add_bass(s, 5, 0, kUnit, both, "1/4 5/4 8/4 5/4", 41, 92);
    add_pads(s, {3}, 0, kUnit, both, 60, 69, 58, 24);
    // The bell on the first beat of every bar of the second round.
    int at = 8 * kBar;
    for (const ChordSpan& c : round) {
        s.notes.push_back({4, at, 4 * kUnit, 72 + chord_tones(c.name)[0], 80});
        at += c.length * kUnit;
    }
    return s;
}

}  // namespace vx::assetgen
