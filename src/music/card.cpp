/*
 * Produces the device's stereo samples from the emulated chip. The device side pulls chip frames
 * through a small block and interpolates between neighbours; refilling the block runs the chip in
 * pieces cut at each timer interrupt and at the end of a fade, so the player's register writes
 * fall between two samples. While the chip rests a piece is zero-filled instead, and fade and mute
 * work on finished samples, after silence has been measured.
 */
#include "music/card.h"

#include <adplug/nemuopl.h>

#include <algorithm>

namespace vx::music {

namespace {
// Silent chip samples after which the emulator may rest (about 40 ms).
constexpr int kSilenceBeforeRest = 2048;
// Samples this small (about -66 dB below full scale) count as silence: a voice
// whose release never ends keeps a tone of a few steps after its note is off.
constexpr int kBelowHearing = 16;

bool below_hearing(int16_t v) { return v >= -kBelowHearing && v <= kBelowHearing; }
}  // namespace

// The header declares opl_ before fm_, and that order must stay: fm_ is built from *opl_.
Card::Card(int device_rate)
    : device_rate_(device_rate),
      opl_(std::make_unique<CNemuopl>(kOplRate)),
      fm_(*opl_, device_rate > 0),
      timer_(kOplRate),
      player_(fm_, timer_)
{
    opl_->init();
}

// Defined here because unique_ptr needs the complete Copl to delete it, and the header only
// declares that class.
Card::~Card() = default;

void Card::render_chip(int16_t* out, int n)
{
    int done = 0;
    while (done < n) {
        if (timer_.due()) {
            timer_.interrupt(player_);
            continue;
        }
        // Each limit is at least 1 here, so every piece moves the loop on.
        int64_t k = n - done;
        if (timer_.installed()) k = std::min(k, timer_.samples_to_interrupt());
        if (fade_left_ > 0) k = std::min<int64_t>(k, fade_left_);
        const int count = static_cast<int>(k);
        int16_t* dst = out + 2 * done;
        if (resting()) {
            std::fill(dst, dst + 2 * count, int16_t{0});
        } else {
            opl_->update(dst, count);
            // The chip has one output; the emulator's two channels differ by its mixing order.
            for (int i = 0; i < count; ++i) dst[2 * i + 1] = dst[2 * i];
            // Length of the run of silence that ends this piece.
            int i = count;
            while (i > 0 && below_hearing(dst[2 * i - 2])) --i;
            // A fully quiet piece extends the run, capped so that it cannot overflow; otherwise
            // only the quiet tail counts: 100 samples with the last audible one at index 69 give
            // 30.
            silent_run_ = i == 0 ? std::min(silent_run_ + count, kSilenceBeforeRest) : count - i;
            writes_at_silence_ = fm_.writes();
        }
        if (fade_left_ > 0) {
            for (int i = 0; i < count; ++i) {
                // A fade of 4 over a steady 1000 gives 1000, 750, 500, 250; the zeros after it
                // come from muted_.
                const int64_t gain = fade_left_ - i;  // of fade_total_
                const auto v = static_cast<int16_t>(dst[2 * i] * gain / fade_total_);
                dst[2 * i] = dst[2 * i + 1] = v;
            }
            fade_left_ -= count;
            if (fade_left_ == 0) {
                silence_voices();
                muted_ = true;
            }
        } else if (muted_) {
            std::fill(dst, dst + 2 * count, int16_t{0});
        }
        if (timer_.installed()) timer_.advance(count);
        done += count;
        chip_samples_ += static_cast<uint64_t>(count);
    }
}

bool Card::any_voice_keyed() const
{
    for (int v = 0; v < kVoices; ++v)
        if (fm_.note_sounding(v)) return true;
    return false;
}

bool Card::resting() const
{
    return silent_run_ >= kSilenceBeforeRest && fm_.writes() == writes_at_silence_ && !any_voice_keyed();
}

void Card::silence_voices()
{
    for (int v = 0; v < kVoices; ++v) {
        // Letting go of the key alone would leave the release sounding.
        fm_.SetVoiceVolume(v, 0);
        fm_.NoteOff(v);
    }
}

void Card::fade_out(int samples)
{
    if (fade_left_ > 0 || muted_) return;
    if (samples <= 0) {
        silence_voices();
        muted_ = true;
        return;
    }
    fade_left_ = fade_total_ = samples;
}

void Card::end_fade()
{
    if (fade_left_ > 0) silence_voices();
    fade_left_ = 0;
    muted_ = false;
}

void Card::next_chip_frame(int16_t& left, int16_t& right)
{
    if (block_read_ >= block_fill_) {
        render_chip(block_.data(), kBlock);
        block_fill_ = kBlock;
        block_read_ = 0;
    }
    left = block_[static_cast<std::size_t>(2 * block_read_)];
    right = block_[static_cast<std::size_t>(2 * block_read_ + 1)];
    ++block_read_;
}

void Card::render(int16_t* out, int frames)
{
    if (device_rate_ <= 0) {
        std::fill(out, out + 2 * std::max(frames, 0), int16_t{0});
        return;
    }
    for (int f = 0; f < frames; ++f) {
        // The weights sum to device_rate_. At 48000 Hz the second frame has phase_ 1716, so it
        // mixes 46284 parts of the previous chip frame with 1716 of the current.
        const int64_t a = device_rate_ - phase_;
        out[2 * f] = static_cast<int16_t>((prev_l_ * a + cur_l_ * phase_) / device_rate_);
        out[2 * f + 1] = static_cast<int16_t>((prev_r_ * a + cur_r_ * phase_) / device_rate_);
        phase_ += kOplRate;
        while (phase_ >= device_rate_) {
            phase_ -= device_rate_;
            prev_l_ = cur_l_;
            prev_r_ = cur_r_;
            next_chip_frame(cur_l_, cur_r_);
        }
    }
}

}  // namespace vx::music
