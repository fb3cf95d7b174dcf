// Tune 6, the small new site in the jungle: a lilting tune in six-eight on the notes of D minor's
// pentatonic scale, bells like a marimba over a ringing ostinato, plucked off-beats and two
// distant horns. About 16 seconds. Voices as the game sets them: bells 0 and 1, plucks 2 and 3,
// horns 4 and 5.
#include "tune_kit.h"
#include "tunes.h"

namespace vx::assetgen {

namespace {
constexpr int kEighth = kTuneDivision / 2;
}  // namespace

Score tune_jungle()
{
    Score s;
    s.division = kTuneDivision;
    s.tempo_us = 526316;  // a dotted crotchet of 76 a minute

    add_line(s, 0, 0, kEighth,
             "d5/1 f5/1 g5/1 a5/2 g5/1  f5/1 d5/1 c5/1 d5/3  a4/1 c5/1 d5/1 f5/2 d5/1  c5/3 a4/3 "
             "d5/1 f5/1 g5/1 a5/1 c6/1 a5/1  g5/2 f5/1 d5/3  f5/1 g5/1 a5/1 g5/1 f5/1 d5/1  c5/2 d5/1 a4/3  d5/6",
             100, 24);
    const std::string dm = "d4/1 a4/1 d5/1 a4/1 c5/1 a4/1 ";
    const std::string c = "c4/1 g4/1 c5/1 g4/1 d5/1 g4/1 ";
    const std::string am = "a3/1 e4/1 a4/1 e4/1 g4/1 e4/1 ";
    add_line(s, 1, 0, kEighth, dm + c + dm + am + dm + c + dm + am + "d4/6", 68, 24);
    add_comping(s, {2, 3}, 0, kEighth, {{"Dm", 6}, {"C", 6}, {"Dm", 6}, {"Am", 6}, {"Dm", 6}, {"C", 6},
                                        {"Dm", 6}, {"Am", 6}},
                ".xx.xx", 1, 57, 69, 62);
    add_line(s, 4, 0, kEighth, "a3/12 g3/12 a3/12 e3/12 a3/6", 58, 30);
    add_line(s, 5, 0, kEighth, "d3/12 c3/12 d3/12 a2/12 d3/6", 58, 30);
    return s;
}

}  // namespace vx::assetgen
