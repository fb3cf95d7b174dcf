#pragma once
// Standard MIDI Files for the game's player, written from a score of notes.
//
// The player groups the events of one tick only until the tune's first note; after that every
// further event on the same tick as the one before it is played one timer interrupt late, and
// everything after it moves late too. So that the tunes keep their time, the writer gives every
// event after the first note a tick of its own: the notes that end at a beat are let go on the
// ticks just before it, the notes that begin there start on the beat and the ticks just after
// (a spread of a few milliseconds, like a strummed chord). Tempo, mode, pitch-bend range and
// timbres stand at tick 0 in track 0, before any note; each voice has a track of its own, and no
// voice plays two notes at once.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vx::assetgen {

using SmfTimbre = std::array<uint8_t, 28>;

struct ScoreNote {
    int voice = 0;     // MIDI channel = driver voice, 0-10
    int start = 0;     // ticks
    int length = 0;    // ticks
    int key = 60;
    int velocity = 100;
};

struct Score {
    int division = 192;             // ticks per quarter note
    uint32_t tempo_us = 500000;     // per quarter note
    int mode = 0;                   // 0 melodic, 1 percussive (voices 6-10 drums)
    int pitch_range = 2;
    std::vector<std::pair<int, SmfTimbre>> timbres;  // voice, timbre: only for tunes that carry their own
    std::vector<ScoreNote> notes;
};

// The file's bytes. Throws std::logic_error when the score breaks the rules above (overlapping
// notes on one voice, events too close together to get ticks of their own).
std::vector<uint8_t> write_smf(const Score& score);

// ---- writing notes by hand ----
// A line of one voice: tokens separated by spaces, each a pitch or "r" (rest) with an optional
// "/n" duration in units (the previous duration when left out); "vNN" sets the velocity of the
// notes that follow. Pitches: letter a-g, optional "#" or "b", octave (c4 = 60).
// Notes sound for their duration less `gap` ticks. Returns the time after the last token.
int add_line(Score& score, int voice, int start, int unit, const std::string& line, int velocity = 100,
             int gap = 8);

// A key number from a pitch name ("f#3"); throws on a bad name.
int key_of(const std::string& name);

}  // namespace vx::assetgen
