#pragma once
// Helpers for writing the game's tunes: chords by name, accompaniment voices that follow a
// chord sequence by simple rules (a bass on roots and fifths, held chord tones led by the
// nearest step), and drum patterns on a grid.
#include <string>
#include <vector>

#include "smf.h"

namespace vx::assetgen {

// A chord for `length` units: "D", "Bm", "F#m", "A7", "Gm7" ...
struct ChordSpan {
    std::string name;
    int length;
};

// Pitch classes (0 = C) of a chord, root first.
std::vector<int> chord_tones(const std::string& name);

// Bass: for each chord, the notes of `pattern` (tokens "degree/units": degree 1 root, 5 fifth,
// 8 octave, 3 third, 7 the chord's seventh or the root's lower neighbour, "r" rest), repeated
// to fill the chord. The root is taken nearest to `centre`.
void add_bass(Score& s, int voice, int start, int unit, const std::vector<ChordSpan>& chords,
              const std::string& pattern, int centre, int velocity, int gap = 10);

// Held chord tones for a group of voices (low to high): each chord lasts its span (less `gap`),
// every voice moves to the nearest tone of the new chord that no lower voice took, within
// [low, high].
void add_pads(Score& s, const std::vector<int>& voices, int start, int unit, const std::vector<ChordSpan>& chords,
              int low, int high, int velocity, int gap = 12);

// Chord tones struck on the steps where `rhythm` has an 'x' (one step = `unit`), each held
// `hold` units, for a group of voices, repeated across each chord.
void add_comping(Score& s, const std::vector<int>& voices, int start, int unit, const std::vector<ChordSpan>& chords,
                 const std::string& rhythm, int hold, int low, int high, int velocity);

// A drum on the steps of `pattern` ('x' loud, 'o' soft, '.' none), one step = `unit`, repeated
// `bars` times from `start`; each hit lasts `hold` ticks.
void add_drum(Score& s, int voice, int key, int start, int unit, const std::string& pattern, int bars, int hold,
              int loud = 110, int soft = 70);

// Chords voiced for a group of voices (low to high): the third first, then the seventh where the
// chord has one, then the fifth and the root, placed within [low, high] as near as they can be
// to where the voices were. Each is struck on the steps of `rhythm` marked 'x' (or 'X', 16
// louder), held through the '-' after it, '.' a rest; one step = `unit`, the rhythm repeated
// across each chord. Notes sound for their length less `gap` ticks.
void add_chords(Score& s, const std::vector<int>& voices, int start, int unit, const std::vector<ChordSpan>& chords,
                const std::string& rhythm, int low, int high, int velocity, int gap = 12);

// Every velocity of the score times `factor` (at most 127): the level of a whole tune.
void scale_velocities(Score& s, double factor);

// Total units of a chord sequence.
int span_units(const std::vector<ChordSpan>& chords);

}  // namespace vx::assetgen
