/*
 * Holds the game's instrument rows and the lists that assign them to voices for the tunes that
 * need it. A lookup by tune number returns a view of one list, whose entries point into the shared
 * row table, so nothing is copied. Changing a row therefore changes each voice that uses it, in
 * whichever tune.
 */
#include "music/tune_timbres.h"

namespace vx::music {

// clang-format off
const std::array<Timbre, 10> kGameTimbres = {{
    {2, 1, 3, 15, 5, 0, 2, 1, 29, 0, 1, 0, 1,   0, 3, 246, 15, 15, 0, 2, 1, 0, 0, 0, 1, 1,   0, 0},  // T1
    {1, 1, 3, 15, 5, 0, 1, 0, 15, 0, 0, 0, 1,   0, 1, 4, 13, 7, 0, 2, 12, 4, 0, 0, 0, 1,     0, 0},  // T2
    {1, 1, 3, 15, 5, 0, 1, 0, 15, 0, 0, 0, 1,   0, 1, 0, 13, 7, 0, 2, 12, 4, 0, 0, 0, 1,     0, 0},  // T3
    {1, 3, 5, 15, 1, 0, 0, 15, 27, 0, 0, 0, 1,  2, 1, 0, 15, 1, 0, 0, 15, 0, 0, 0, 0, 1,     0, 0},  // T4
    {2, 3, 7, 9, 1, 0, 10, 2, 23, 0, 0, 1, 1,   2, 1, 59, 9, 1, 0, 11, 1, 0, 1, 0, 1, 1,     2, 0},  // T5
    {2, 3, 7, 10, 1, 0, 10, 2, 23, 1, 0, 1, 1,  2, 1, 246, 10, 2, 0, 12, 1, 0, 1, 0, 1, 1,   2, 0},  // T6
    {0, 0, 6, 5, 2, 1, 5, 15, 22, 0, 1, 1, 1,   2, 0, 110, 8, 1, 1, 7, 14, 0, 1, 1, 0, 1,    2, 3},  // T7
    {3, 5, 1, 13, 1, 1, 5, 9, 8, 0, 0, 1, 1,    2, 1, 7, 6, 1, 1, 1, 11, 0, 0, 1, 1, 1,      0, 0},  // T8
    {3, 0, 6, 13, 1, 1, 5, 9, 8, 0, 0, 1, 1,    2, 1, 7, 6, 1, 1, 1, 11, 0, 0, 1, 1, 1,      0, 0},  // T9
    {2, 1, 3, 6, 2, 1, 4, 9, 8, 1, 1, 0, 1,     2, 2, 0, 5, 2, 1, 3, 12, 3, 0, 0, 0, 1,      0, 0},  // T10
}};
// clang-format on

namespace {

// Rows count from 1, so T(10) is index 9, the last one. No range check is made.
const Timbre& T(int row) { return kGameTimbres[static_cast<std::size_t>(row - 1)]; }

const VoiceTimbre kTune2[] = {{0, &T(2)}, {1, &T(2)}, {2, &T(2)}, {3, &T(4)}, {4, &T(1)}, {5, &T(2)}};
// Voices not listed are not touched by the caller's loop: here it sets 0 to 3 and leaves 4 and up
// as they were.
const VoiceTimbre kTune3[] = {{0, &T(1)}, {1, &T(5)}, {2, &T(5)}, {3, &T(7)}};
const VoiceTimbre kTune4[] = {{0, &T(8)}, {1, &T(8)}, {2, &T(10)}, {3, &T(9)}};
const VoiceTimbre kTune6[] = {{0, &T(1)}, {1, &T(1)}, {2, &T(3)}, {3, &T(3)}, {4, &T(6)}, {5, &T(5)}};

}  // namespace

std::span<const VoiceTimbre> tune_timbres(int tune)
{
    switch (tune) {
    case 2: return kTune2;
    case 3: return kTune3;
    case 4: return kTune4;
    case 6: return kTune6;
    // Any other number gives an empty span, so the caller's loop does nothing.
    default: return {};
    }
}

}  // namespace vx::music
