#include "music/music_timer.h"

#include "music/midi_player.h"

namespace vx::music {

void MusicTimer::SetClkRate(uint16_t divisor)
{
    divisor_ = divisor;
    remaining_ = period();
}

void MusicTimer::Clk_install()
{
    SetClkRate(0);
    installed_ = true;
}

void MusicTimer::Clk_uninstall()
{
    SetClkRate(0);
    installed_ = false;
}

int64_t MusicTimer::samples_to_interrupt() const
{
    if (remaining_ <= 0) return 1;
    return (remaining_ + kPitClock - 1) / kPitClock;
}

void MusicTimer::interrupt(MidiPlayer& player)
{
    remaining_ += period();
    ++interrupts_;
    // The 16-bit countdown: it fires when it steps onto 0 (a delay above 32767 runs the full way
    // round, as the 16-bit register did).
    countdown_ = static_cast<uint16_t>(countdown_ - 1);
    if (countdown_ != 0 || busy_) return;
    busy_ = true;
    for (;;) {
        const uint16_t delay = player.TimeOut();
        // Interrupts that arrived while the events were processed have run the countdown below 0.
        // Here processing takes no sample time, so the overshoot is always 0; the rule is kept so
        // that a late event is caught up at once rather than postponed.
        const int overshoot = -static_cast<int16_t>(countdown_);
        if (delay > overshoot) {
            countdown_ = static_cast<uint16_t>(delay - overshoot);
            break;
        }
        countdown_ = 0;
    }
    busy_ = false;
}

}  // namespace vx::music
