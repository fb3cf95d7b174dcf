#pragma once
// The music timer: channel 0 of the programmable interval timer (input clock 1,193,182 Hz) set to
// one interrupt per MIDI tick, and the interrupt handler that counts down to the next event and
// calls the player. There is no real interrupt: the render loop counts the timer in the chip's
// samples and calls `interrupt` between two samples exactly when the timer would have fired, so
// the music's timing is exact and the same on every run.
#include <cstdint>

namespace vx::music {

class MidiPlayer;

constexpr int64_t kPitClock = 1193182;  // Hz
// A divisor below this would fire more than once per chip sample; damaged files are held to it.
constexpr uint16_t kMinDivisor = 25;

class MusicTimer {
public:
    // `rate`: samples per second of the clock that the render loop counts in.
    explicit MusicTimer(int rate) : rate_(rate) {}

    // ---- what the player calls ----
    // Divisor 0 means 65536, the system's standard rate of about 18.2 interrupts a second. The
    // count restarts from the new divisor.
    void SetClkRate(uint16_t divisor);
    // Hooks the timer at the standard rate; interrupts arrive from now on.
    void Clk_install();
    // Standard rate again and no more interrupts for the music.
    void Clk_uninstall();
    // The next event is this many interrupts away.
    void StartTimeOut(uint16_t ticks) { countdown_ = ticks; }

    // ---- what the render loop calls ----
    bool installed() const { return installed_; }
    // Samples until the next interrupt (at least 1), counted from the current sample.
    int64_t samples_to_interrupt() const;
    // `n` samples have been rendered (n <= samples_to_interrupt()).
    void advance(int64_t n) { remaining_ -= n * kPitClock; }
    // True when the timer fires before the next sample.
    bool due() const { return installed_ && remaining_ <= 0; }
    // One interrupt: the countdown, the player's event processing and the catch-up of late events.
    void interrupt(MidiPlayer& player);

    uint16_t divisor() const { return divisor_; }
    uint16_t countdown() const { return countdown_; }
    uint64_t interrupts() const { return interrupts_; }

private:
    int64_t period() const { return int64_t{divisor_ == 0 ? 65536 : divisor_} * rate_; }

    int rate_;
    bool installed_ = false;
    bool busy_ = false;
    uint16_t divisor_ = 0;
    uint16_t countdown_ = 0;
    // Time to the next interrupt in units of 1 / (kPitClock x rate) seconds: a sample is kPitClock
    // units, a timer input cycle `rate` units, so no rounding ever accumulates.
    int64_t remaining_ = 0;
    uint64_t interrupts_ = 0;
};

}  // namespace vx::music
