// Tune 5, aircraft maintenance: a mechanical tune of the hangar in A minor, a bass riff turning
// like an engine, a clinking lead, off-beat stabs and a workshop of drums (the tom-tom a hammer,
// the cymbal an anvil struck at every fourth bar). About 20 seconds. Carries its own timbres.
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

    add_line(s, 0, 0, kUnit,
             "r/8 e5/2 d5/2 c5/2 b4/2  a4/8 c5/4 e5/4  f5/6 e5/2 d5/4 c5/4  b4/8 g#4/8 "
             "r/4 a5/4 g5/2 f5/2 e5/4  d5/4 c5/4 b4/4 a4/4  f5/2 e5/2 d5/2 c5/2 d5/4 f5/4  e5/8 g#4/8  a4/14",
             96, 20);
    const std::string am = "a2/2 a2/2 c3/2 a2/2 d3/2 a2/2 e3/2 g3/2 ";
    const std::string f = "f2/2 f2/2 a2/2 f2/2 c3/2 f2/2 e3/2 c3/2 ";
    const std::string e = "e2/2 e2/2 g#2/2 e2/2 b2/2 e2/2 d3/2 b2/2 ";
    add_line(s, 1, 0, kUnit, am + am + f + e + am + am + f + e + "a2/14", 100, 30);
    add_comping(s, {2, 3}, 0, 2 * kUnit, {{"Am", 16}, {"F", 8}, {"E", 8}, {"Am", 16}, {"F", 8}, {"E", 8}},
                ".x", 1, 57, 69, 66);
    add_drum(s, 10, 60, 0, kUnit, "x.o.x.o.x.o.x.o.", 8, 24, 80, 50);
    add_drum(s, 7, 60, 0, kUnit, "....x.......x..x", 8, 40);
    add_drum(s, 6, 36, 0, kUnit, "x..x..x.x.......", 8, 60);
    add_drum(s, 8, 55, 0, kUnit, "..........x.....", 8, 40, 100);
    for (int bar : {0, 4, 8}) add_drum(s, 9, 55, bar * kBar, kUnit, "x", 1, 80);
    add_drum(s, 6, 36, 8 * kBar, kUnit, "x", 1, 60);
    return s;
}

}  // namespace vx::assetgen
