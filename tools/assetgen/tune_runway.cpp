// Tune 4, the medium new site with the runway: a light, rising tune in G major, like an aircraft
// gathering speed and lifting off: a reed melody climbing by broken chords, a second reed holding
// the harmony, a soft pad and a bass. About 16 seconds. Voices as the game sets them: reeds 0 and
// 1, pad 2 (sounding an octave above the written key), bass 3 (an octave below).
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kUnit = kTuneDivision / 4;
}  // namespace

Score tune_runway()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 500000;  // 120 beats a minute

    const std::vector<ChordSpan> chords = {{"G", 16}, {"C", 16}, {"D", 16}, {"Em", 16},
                                           {"C", 16}, {"D", 16}, {"D7", 16}, {"G", 16}};
    add_line(s, 0, 0, kUnit,
             "d4/2 g4/2 b4/2 d5/2 b4/4 g4/4  e5/4 d5/2 c5/2 g4/8  f#4/2 a4/2 d5/2 f#5/2 e5/4 d5/4  g5/6 f#5/2 e5/8 "
             "e5/2 d5/2 c5/2 e5/2 g5/8  a5/6 g5/2 f#5/4 e5/4  a5/4 c6/4 b5/4 a5/4  g5/14",
             100, 20);
    add_pads(s, {1}, 0, kUnit, chords, 59, 71, 64, 20);
    add_pads(s, {2}, 0, kUnit, chords, 50, 62, 70, 20);
    add_bass(s, 3, 0, kUnit, chords, "1/6 5/2 8/4 5/4", 50, 92);
    return s;
}

}  // namespace vx::assetgen
