/*
 * Turns voice-level calls into OPL2 register writes. voices_ keeps the timbre, volume, key and
 * bend of all eleven voices, even of those the current mode lacks, so that SetMode can write
 * stored settings back when channels 6-8 change hands. Notes take one of two paths: melodic voices
 * are keyed by a bit in their channel's 0xB0 register, drums by their bit in 0xBD, whose state is
 * held in rhythm_. SoundColdInit has to run first, since it enables wave selection and sets the
 * starting volumes.
 */
#include "music/fm_driver.h"

#include <adplug/opl.h>

#include <algorithm>
#include <cmath>

namespace vx::music {

const Timbre kDefaultTimbre = {1, 1, 5, 15, 5, 0, 3, 5, 28, 0, 0, 0, 1,
                               0, 1, 0, 15, 6, 0, 2, 6, 0, 0, 0, 0, 1,
                               0, 0};

namespace {

// Positions of the 13 values of one operator inside a timbre.
enum OpValue { kKsl, kMult, kFeedback, kAttack, kSustainLevel, kSustaining, kDecay, kRelease,
               kLevel, kTremolo, kVibrato, kKsr, kConnection, kOpValues };
constexpr int kWave0 = 26;
constexpr int kWave1 = 27;

constexpr std::array<uint8_t, kOpValues> kOpMask = {3, 15, 7, 15, 15, 1, 15, 15, 63, 1, 1, 1, 1};

// First (modulator) operator slot of each chip channel; the carrier is 3 further on.
constexpr std::array<int, 9> kModulatorSlot = {0x00, 0x01, 0x02, 0x08, 0x09, 0x0A, 0x10, 0x11, 0x12};

// The slot of each single-operator percussion voice, and its bit in register 0xBD.
constexpr std::array<int, kVoices> kPercussionSlot = {0, 0, 0, 0, 0, 0, 0, 0x14, 0x12, 0x15, 0x11};
// Zero marks a melodic voice: NoteOn, NoteOff and SetVoicePitch choose the drum path by this bit.
// The bass drum has one although it uses both operators of its channel.
constexpr std::array<uint8_t, kVoices> kRhythmBit = {0, 0, 0, 0, 0, 0, 0x10, 0x08, 0x04, 0x02, 0x01};
constexpr int kRhythmOn = 0x20;

// Extra attenuation (steps of 0.75 dB) for a volume 0-127: the amplitude follows the square of the
// volume, as a MIDI velocity is heard; volume 0 is the chip's full attenuation.
struct VolumeTable {
    std::array<uint8_t, 128> steps{};
    VolumeTable()
    {
        steps[0] = 63;
        for (int v = 1; v < 128; ++v) {
            const double db = 40.0 * std::log10(127.0 / v);
            // Volume 64 gives 40 * log10(127 / 64) = 11.9 dB, or 16 steps; volume 1 would need 112
            // steps and is held at 63, the largest value the 6-bit level field takes.
            steps[static_cast<std::size_t>(v)] = static_cast<uint8_t>(std::min(63.0, std::round(db / 0.75)));
        }
    }
};
const VolumeTable kVolume;

}  // namespace

FmDriver::FmDriver(Copl& chip, bool card_present) : chip_(chip), card_present_(card_present) {}

void FmDriver::out(int reg, int value)
{
    ++writes_;
    chip_.write(reg, value & 0xFF);
}

bool FmDriver::voice_exists(int voice) const
{
    return voice >= 0 && voice < (mode_ == kPercussiveMode ? kVoices : 9);
}

int FmDriver::pitch_channel(int voice) const
{
    if (mode_ != kPercussiveMode || voice < kVoiceBassDrum) return voice;
    switch (voice) {
    case kVoiceBassDrum: return 6;
    case kVoiceSnare: return 7;
    case kVoiceTom: return 8;
    default: return -1;  // cymbal and hi-hat sound at the tom-tom's and snare's channel pitch
    }
}

int FmDriver::SoundColdInit(uint16_t port)
{
    if (!card_present_ || port != kAdlibPort) return 0;
    chip_.init();
    for (int reg = 0x20; reg <= 0xF5; ++reg) out(reg, 0);
    out(0x01, 0x20);  // let the operators choose their wave
    out(0x08, 0x00);
    out(0xBD, 0x00);
    mode_ = kMelodicMode;
    rhythm_ = 0;
    pitch_range_ = 1;
    for (int v = 0; v < kVoices; ++v) {
        Voice& voice = voices_[static_cast<std::size_t>(v)];
        voice = Voice{};
        // Set before the timbre, because write_timbre ends by writing the volume, and a fresh
        // Voice has volume 0, which is full attenuation.
        voice.volume = 127;
        SetVoiceTimbre(v, kDefaultTimbre.data());
    }
    return 1;
}

// The NoteOff loop must run before mode_ changes, as the old mode decides whether a voice is
// released through its channel or through 0xBD. Voices from 6 up are then written again, because
// the two modes load the operators of channels 6-8 from different timbres.
void FmDriver::SetMode(int mode)
{
    const int wanted = mode == 0 ? kMelodicMode : kPercussiveMode;
    // Whatever sounds on the channels that change hands is released first.
    for (int v = kVoiceBassDrum; v < kVoices; ++v) NoteOff(v);
    mode_ = wanted;
    rhythm_ = 0;
    write_rhythm();
    for (int v = kVoiceBassDrum; v < kVoices; ++v)
        if (voice_exists(v)) write_timbre(v);
}

// Stores the values even for a voice the current mode lacks; a null pointer or a voice outside
// 0-10 changes nothing. `values` must hold 28 bytes.
void FmDriver::SetVoiceTimbre(int voice, const uint8_t* values)
{
    if (voice < 0 || voice >= kVoices || !values) return;
    Timbre& t = voices_[static_cast<std::size_t>(voice)].timbre;
    for (int op = 0; op < 2; ++op)
        for (int i = 0; i < kOpValues; ++i) {
            const std::size_t at = static_cast<std::size_t>(op * kOpValues + i);
            t[at] = values[at] & kOpMask[static_cast<std::size_t>(i)];
        }
    t[kWave0] = values[kWave0] & 3;
    t[kWave1] = values[kWave1] & 3;
    if (voice_exists(voice)) write_timbre(voice);
}

void FmDriver::write_operator(int slot, const uint8_t* op, uint8_t wave)
{
    out(0x20 + slot, op[kTremolo] << 7 | op[kVibrato] << 6 | op[kSustaining] << 5 | op[kKsr] << 4 | op[kMult]);
    out(0x60 + slot, op[kAttack] << 4 | op[kDecay]);
    out(0x80 + slot, op[kSustainLevel] << 4 | op[kRelease]);
    out(0xE0 + slot, wave);
}

void FmDriver::write_timbre(int voice)
{
    const Timbre& t = voices_[static_cast<std::size_t>(voice)].timbre;
    if (single_operator(voice)) {
        write_operator(kPercussionSlot[static_cast<std::size_t>(voice)], &t[0], t[kWave0]);
    } else {
        const int ch = voice;
        const int slot = kModulatorSlot[static_cast<std::size_t>(ch)];
        write_operator(slot, &t[0], t[kWave0]);
        write_operator(slot + 3, &t[kOpValues], t[kWave1]);
        // The connection bit is inverted: the chip takes 0 for frequency modulation and 1 for
        // addition, the reverse of the timbre.
        out(0xC0 + ch, t[kFeedback] << 1 | (t[kConnection] ? 0 : 1));
    }
    write_volume(voice);
}

void FmDriver::SetVoiceVolume(int voice, int volume)
{
    if (voice < 0 || voice >= kVoices) return;
    voices_[static_cast<std::size_t>(voice)].volume = std::clamp(volume, 0, 127);
    if (voice_exists(voice)) write_volume(voice);
}

void FmDriver::write_volume(int voice)
{
    const Voice& v = voices_[static_cast<std::size_t>(voice)];
    const Timbre& t = v.timbre;
    const int extra = kVolume.steps[static_cast<std::size_t>(v.volume)];
    auto level = [&](const uint8_t* op, bool scaled) {
        // Capped so that a large sum cannot spill into the key scaling bits above it: level 28 at
        // volume 64 gives 28 + 16 = 44.
        const int tl = scaled ? std::min(63, op[kLevel] + extra) : op[kLevel];
        return op[kKsl] << 6 | tl;
    };
    if (single_operator(voice)) {
        out(0x40 + kPercussionSlot[static_cast<std::size_t>(voice)], level(&t[0], true));
        return;
    }
    const int slot = kModulatorSlot[static_cast<std::size_t>(voice)];
    // Under frequency modulation operator 0 only shapes the tone, so scaling it would change the
    // sound's colour rather than its loudness; it is scaled only when both operators are heard.
    const bool additive = t[kConnection] == 0;
    out(0x40 + slot, level(&t[0], additive));
    out(0x40 + slot + 3, level(&t[kOpValues], true));
}

void FmDriver::write_frequency(int channel, int key, int pitch, bool key_on)
{
    const double semitones = key + (pitch - kPitchCentre) * static_cast<double>(pitch_range_) / kPitchCentre;
    const double hz = 440.0 * std::exp2((semitones - 69.0) / 12.0);
    int block = 0;
    long fnum = 0;
    // Takes the lowest block whose F-number fits 10 bits, which keeps the pitch steps finest. Key
    // 69 unbent is 440 Hz: block 3 gives 1160, block 4 gives 580 (0x244), so with the key on 0xA0
    // gets 0x44 and 0xB0 gets 0x32. Unbent keys from 115 up fit no block and are held at block 7,
    // F-number 1023.
    for (; block < 8; ++block) {
        fnum = std::lround(hz * static_cast<double>(1L << (20 - block)) / kOplRate);
        if (fnum < 1024) break;
    }
    if (block > 7) block = 7;
    fnum = std::clamp(fnum, 0L, 1023L);
    out(0xA0 + channel, static_cast<int>(fnum & 0xFF));
    out(0xB0 + channel, (key_on ? 0x20 : 0) | block << 2 | static_cast<int>(fnum >> 8));
}

void FmDriver::write_rhythm()
{
    out(0xBD, mode_ == kPercussiveMode ? kRhythmOn | rhythm_ : 0);
}

void FmDriver::NoteOn(int voice, int key)
{
    if (voice < 0 || voice >= kVoices) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    v.key = std::clamp(key, 0, 127);
    if (!voice_exists(voice)) return;
    const uint8_t bit = mode_ == kPercussiveMode ? kRhythmBit[static_cast<std::size_t>(voice)] : 0;
    if (bit) {
        const int ch = pitch_channel(voice);
        if (ch >= 0) write_frequency(ch, v.key, v.pitch, false);
        if (rhythm_ & bit) {  // struck again: the drum is let go first
            rhythm_ = static_cast<uint8_t>(rhythm_ & ~bit);
            write_rhythm();
        }
        rhythm_ |= bit;
        write_rhythm();
    } else {
        // A held note is keyed off first, because the envelope restarts only when the key bit goes
        // from 0 to 1.
        if (v.on) out(0xB0 + voice, 0);
        write_frequency(voice, v.key, v.pitch, true);
    }
    v.on = true;
}

void FmDriver::NoteOff(int voice)
{
    if (voice < 0 || voice >= kVoices) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    const bool was_on = v.on;
    v.on = false;
    if (!voice_exists(voice)) return;
    const uint8_t bit = mode_ == kPercussiveMode ? kRhythmBit[static_cast<std::size_t>(voice)] : 0;
    if (bit) {
        rhythm_ = static_cast<uint8_t>(rhythm_ & ~bit);
        write_rhythm();
    } else if (was_on) {
        // Rewrites the same frequency without the key bit, so the release fades at the note's
        // pitch.
        write_frequency(voice, v.key, v.pitch, false);
    }
}

void FmDriver::SetVoicePitch(int voice, int pitch)
{
    if (voice < 0 || voice >= kVoices) return;
    Voice& v = voices_[static_cast<std::size_t>(voice)];
    v.pitch = std::clamp(pitch, 0, 16383);
    if (!voice_exists(voice) || !v.on) return;
    const bool percussion = mode_ == kPercussiveMode && kRhythmBit[static_cast<std::size_t>(voice)] != 0;
    const int ch = pitch_channel(voice);
    // The key bit has to stay set for a held melodic note, or bending would release it; drums keep
    // it clear.
    if (ch >= 0) write_frequency(ch, v.key, v.pitch, !percussion);
}

void FmDriver::SetPitchRange(int range)
{
    // Takes effect at the next frequency write; a held note keeps its pitch until then.
    pitch_range_ = std::clamp(range, 1, 12);
}

}  // namespace vx::music
