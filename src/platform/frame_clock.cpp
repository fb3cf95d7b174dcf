#include "platform/frame_clock.h"

namespace vx {

namespace {

// The frame rate as a fraction, 70086 frames in 1000 s.
constexpr uint64_t kFramesPer1000s = 70086;

// So far behind the schedule that the clock starts afresh.
constexpr uint64_t kMaxLagFrames = 3;

}  // namespace

FrameClock::FrameClock(uint64_t counts_per_second) : counts_per_second_(counts_per_second ? counts_per_second : 1) {}

uint64_t FrameClock::next_deadline(uint64_t now)
{
    auto deadline_of = [this](uint64_t index) {
        unsigned __int128 counts = static_cast<unsigned __int128>(index) * counts_per_second_ * 1000u;
        return origin_ + static_cast<uint64_t>(counts / kFramesPer1000s);
    };
    if (!started_) {
        started_ = true;
        origin_ = now;
        index_ = 0;
    }
    ++frames_;
    ++index_;
    uint64_t deadline = deadline_of(index_);
    if (now > deadline && now - deadline > deadline_of(kMaxLagFrames) - origin_) {
        origin_ = now;
        index_ = 1;
        deadline = deadline_of(1);
    }
    return deadline;
}

}  // namespace vx
