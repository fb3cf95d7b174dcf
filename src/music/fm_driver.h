#pragma once
// The FM driver: eleven voices on a YM3812 (OPL2), driven by register writes. Voices 0-8 are the
// chip's nine two-operator channels in melodic mode; in percussive mode voices 0-5 stay melodic,
// voice 6 is the bass drum (channel 6, both operators) and voices 7-10 are the single-operator
// snare, tom-tom, cymbal and hi-hat that share channels 7 and 8.
//
// A timbre is 28 values: for operator 0 key scaling, multiple, feedback, attack, sustain level,
// sustaining, decay, release, output level, tremolo, vibrato, envelope scaling, connection; the
// same 13 for operator 1; then the wave selects of operators 0 and 1. A value wider than its
// register field is masked to the field. Connection 1 means frequency modulation (operator 0
// modulates operator 1), 0 the two operators added. Single-operator percussion voices use the
// operator-0 values of their timbre.
#include <array>
#include <cstdint>

class Copl;

namespace vx::music {

constexpr int kVoices = 11;
constexpr int kTimbreValues = 28;
constexpr uint16_t kAdlibPort = 0x388;
constexpr int kOplRate = 49716;  // the chip's own sample rate (its 14.318 MHz clock / 288)
constexpr int kMelodicMode = 0;
constexpr int kPercussiveMode = 1;
constexpr int kPitchCentre = 8192;
constexpr int kVoiceBassDrum = 6;
constexpr int kVoiceSnare = 7;
constexpr int kVoiceTom = 8;
constexpr int kVoiceCymbal = 9;
constexpr int kVoiceHiHat = 10;

using Timbre = std::array<uint8_t, kTimbreValues>;

class FmDriver {
public:
    // `card_present`: whether there is a chip at the port (a sound device to hear it through).
    FmDriver(Copl& chip, bool card_present);

    // Resets the chip, gives every voice the default timbre and melodic mode; nonzero when a card
    // answers at `port`.
    int SoundColdInit(uint16_t port);
    // `mode` from the file: 0 melodic, anything else percussive.
    void SetMode(int mode);
    void SetVoiceTimbre(int voice, const uint8_t* values);
    // 0-127; 0 silences the voice.
    void SetVoiceVolume(int voice, int volume);
    // `key`: MIDI key number (60 middle C).
    void NoteOn(int voice, int key);
    void NoteOff(int voice);
    // 0-16383, 8192 the note's own pitch; the bend reaches the pitch range at either end.
    void SetVoicePitch(int voice, int pitch);
    // Semitones of a full bend, 1-12.
    void SetPitchRange(int range);

    int mode() const { return mode_; }
    int pitch_range() const { return pitch_range_; }
    const Timbre& timbre(int voice) const { return voices_[static_cast<std::size_t>(voice)].timbre; }
    bool note_sounding(int voice) const { return voices_[static_cast<std::size_t>(voice)].on; }
    // Register writes made so far (the render loop skips the chip while nothing changes in silence).
    uint32_t writes() const { return writes_; }

private:
    struct Voice {
        Timbre timbre{};
        int volume = 0;
        int key = 60;
        int pitch = kPitchCentre;
        bool on = false;
    };

    void out(int reg, int value);
    bool voice_exists(int voice) const;
    bool single_operator(int voice) const { return mode_ == kPercussiveMode && voice > kVoiceBassDrum; }
    // The chip channel whose frequency the voice's note sets (-1: none of its own).
    int pitch_channel(int voice) const;
    void write_operator(int slot, const uint8_t* op, uint8_t wave);
    void write_timbre(int voice);
    void write_volume(int voice);
    void write_frequency(int channel, int key, int pitch, bool key_on);
    void write_rhythm();

    Copl& chip_;
    bool card_present_;
    std::array<Voice, kVoices> voices_{};
    int mode_ = kMelodicMode;
    int pitch_range_ = 1;
    uint8_t rhythm_ = 0;  // the percussion key bits of register 0xBD
    uint32_t writes_ = 0;
};

// The timbre every voice has after SoundColdInit: a soft electric-piano sound.
extern const Timbre kDefaultTimbre;

}  // namespace vx::music
