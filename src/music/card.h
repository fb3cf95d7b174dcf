#pragma once
// The emulated AdLib card as the audio thread sees it: the OPL2 emulator at its own 49,716 Hz,
// the FM driver writing its registers, the music timer counted in those samples, the MIDI
// player, and the resampling to the sound device's rate. Everything here runs on one thread
// (the audio callback), so nothing in it locks.
#include <array>
#include <cstdint>
#include <memory>

#include "music/fm_driver.h"
#include "music/midi_player.h"
#include "music/music_timer.h"

class Copl;

namespace vx::music {

class Card {
public:
    // `device_rate`: sample rate of the output; 0 makes a card that is not there (SoundColdInit fails).
    explicit Card(int device_rate);
    ~Card();
    Card(const Card&) = delete;
    Card& operator=(const Card&) = delete;

    FmDriver& fm() { return fm_; }
    MidiPlayer& player() { return player_; }
    MusicTimer& timer() { return timer_; }
    int device_rate() const { return device_rate_; }

    // Fills `frames` stereo frames at the device rate, running the timer and the player between
    // the chip's samples. The chip is mono: both channels of a frame are the same sample.
    void render(int16_t* out, int frames);
    // Chip samples rendered so far (the music's own clock).
    uint64_t chip_samples() const { return chip_samples_; }
    // Renders `n` chip samples (stereo frames, left equal to right) at 49,716 Hz without
    // resampling (tests, analysis).
    void render_chip(int16_t* out, int n);
    // Whether the emulator is resting: no voice keyed, the output below hearing and no register
    // written since.
    bool resting() const;

    // Fades the output to silence over `samples` chip samples, then silences every voice and
    // stays silent until `end_fade` (a tune that is stopped by its screen dies away instead of
    // breaking off). The player should be stopped first, so that no note starts during the fade.
    void fade_out(int samples);
    // Ends a fade at once (voices silenced) and lets the output through again.
    void end_fade();
    // Whether a fade is under way.
    bool fading() const { return fade_left_ > 0; }
    // Whether the output is held silent after a fade.
    bool muted() const { return muted_; }

private:
    void next_chip_frame(int16_t& left, int16_t& right);
    void silence_voices();
    bool any_voice_keyed() const;

    int device_rate_;
    std::unique_ptr<Copl> opl_;
    FmDriver fm_;
    MusicTimer timer_;
    MidiPlayer player_;

    // Chip frames rendered ahead and not yet consumed by the resampler.
    static constexpr int kBlock = 256;
    std::array<int16_t, 2 * kBlock> block_{};
    int block_fill_ = 0;
    int block_read_ = 0;
    uint64_t chip_samples_ = 0;

    // Once every voice is let go and has faded the chip's output stays below hearing (exactly 0,
    // or a faint tone of a voice whose release never ends); while no register is written the
    // emulator is then skipped and the card gives silence. A keyed voice keeps it running: a slow
    // attack starts below hearing and grows.
    int silent_run_ = 0;
    uint32_t writes_at_silence_ = 0;

    // The fade: chip samples left and its whole length; after it the output stays at 0.
    int fade_left_ = 0;
    int fade_total_ = 0;
    bool muted_ = false;

    // Linear interpolation between two chip frames; `phase_` counts in 1 / device_rate of a chip sample.
    int16_t prev_l_ = 0, prev_r_ = 0, cur_l_ = 0, cur_r_ = 0;
    int64_t phase_ = 0;
};

}  // namespace vx::music
