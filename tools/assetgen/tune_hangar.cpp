// Tune 5, aircraft maintenance: a mechanical tune of the hangar in A minor, a bass riff turning
// like an engine, a clinking lead whose two-bar opening comes round again, off-beat stabs of
// thirds and sevenths and a workshop of drums (the tom-tom a hammer, the cymbal an anvil struck at
// every fourth bar, a fill of hammers closing each fourth). About 20 seconds. Carries its own
// timbres.
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {

constexpr int kUnit = kTuneDivision / 4;
constexpr int kBar = 16 * kUnit;

// clang-format off
const SmfTimbre kClink  = {0, 3, 3, 15, 3, 0, 4, 5, 24, 0, 0, 0, 1,  0, 1, 0, 15, 3, 0, 3, 5, 0, 0, 0, 0, 1,  1, 0};
const SmfTimbre kRiff   = {0, 1, 5, 15, 4, 0, 5, 7, 20, 0, 0, 0, 1,  0, 1, 0, 15, 5, 0, 4, 7, 0, 0, 0, 0, 1,  0, 0};
const SmfTimbre kStab   = {1, 2, 4, 14, 2, 1, 2, 8, 26, 0, 0, 0, 1,  0, 1, 0, 14, 2, 1, 2, 8, 0, 0, 0, 0, 1,  0, 0};
const SmfTimbre kKick   = {0, 0, 6, 15, 8, 0, 6, 6, 12, 0, 0, 0, 1,  0, 1, 0, 15, 15, 0, 6, 6, 0, 0, 0, 0, 1, 0, 0};
const SmfTimbre kClank  = {0, 1, 0, 15, 15, 0, 8, 8, 1, 0, 0, 0, 1,  0, 1, 0, 15, 15, 0, 8, 8, 1, 0, 0, 0, 1, 0, 0};
const SmfTimbre kHammer = {0, 2, 0, 15, 15, 0, 7, 7, 2, 0, 0, 0, 1,  0, 2, 0, 15, 15, 0, 7, 7, 2, 0, 0, 0, 1, 0, 0};
const SmfTimbre kAnvil  = {0, 3, 0, 15, 15, 0, 5, 5, 4, 0, 0, 0, 1,  0, 3, 0, 15, 15, 0, 5, 5, 4, 0, 0, 0, 1, 0, 0};
const SmfTimbre kTick   = {0, 1, 0, 15, 15, 0, 10, 10, 6, 0, 0, 0, 1, 0, 1, 0, 15, 15, 0, 10, 10, 6, 0, 0, 0, 1, 0, 0};
// clang-format on

}  // namespace

Score tune_hangar()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 555556;  // 108 beats a minute
    s.mode = 1;
    s.timbres = {{0, kClink}, {1, kRiff}, {2, kStab}, {3, kStab}, {6, kKick},
                 {7, kClank}, {8, kHammer}, {9, kAnvil}, {10, kTick}};

    const int t_end = 8 * kBar;
    const std::string hook = "r/2 e5/2 a5/3 g5/1 e5/2 c5/2 e5/4  a5/4 g5/2 e5/2 c5/4 a4/4 ";
    add_line(s, 0, 0, kUnit,
             "v88 " + hook + "v96 f5/3 e5/3 c5/2 a4/4 c5/4  v92 b4/4 g#4/2 b4/2 e5/4 d5/4 " +
                 "v100 " + hook + "v108 a5/3 g5/3 f5/2 c5/4 f5/4  v104 e5/4 d5/2 b4/2 g#4/4 b4/4",
             96, 20);
    add_line(s, 0, t_end, kUnit, "v116 a4/16", 116, 0);
    const std::string am = "a2/2 a2/2 c3/2 a2/2 d3/2 a2/2 e3/2 g3/2 ";
    const std::string f = "f2/2 f2/2 a2/2 f2/2 c3/2 f2/2 e3/2 c3/2 ";
    const std::string e = "e2/2 e2/2 g#2/2 e2/2 b2/2 e2/2 d3/2 b2/2 ";
    add_line(s, 1, 0, kUnit, am + am + f + e + am + am + f + e, 86, 30);
    add_line(s, 1, t_end, kUnit, "a2/16", 90, 0);
    const std::vector<ChordSpan> chords = {{"Am", 32}, {"F", 16}, {"E7", 16}, {"Am", 32}, {"F", 16}, {"E7", 16}};
    add_chords(s, {2, 3}, 0, kUnit, chords, "..x-..x-..x-..X-", 57, 72, 66, 20);
    add_chords(s, {2, 3}, t_end, kUnit, {{"Am", 16}}, "x---------------", 57, 72, 80, 0);
    // The workshop: a fill of hammers closing every fourth bar.
    for (int bar = 0; bar < 8; ++bar) {
        const int at = bar * kBar;
        const bool fill = bar % 4 == 3;
        add_drum(s, 10, 60, at, kUnit, "x.o.x.o.x.o.x.o.", 1, 24, 127, 100);
        add_drum(s, 7, 60, at, kUnit, fill ? "....x...x.x.xxxx" : "....x.......x..x", 1, 40);
        add_drum(s, 6, 36, at, kUnit, "x..x..x.x.......", 1, 60);
        add_drum(s, 8, 55, at, kUnit, fill ? "........x.x.x.x." : "..........x.....", 1, 40, 100);
        if (bar % 4 == 0) add_drum(s, 9, 55, at, kUnit, "x", 1, 80);
    }
    add_drum(s, 9, 55, t_end, kUnit, "x", 1, 80);
    add_drum(s, 6, 36, t_end, kUnit, "x", 1, 60);
    scale_velocities(s, 0.79);  // the level of the six tunes alike
    return s;
}

}  // namespace vx::assetgen
