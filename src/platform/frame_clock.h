#pragma once
// The 70.086 Hz frame clock, kept in ticks of a performance counter. Deadlines follow each other at
// exact multiples of the frame period, so the pace does not drift; after a long stall (a dragged
// window, a debugger) the clock restarts from now instead of racing to catch up.
#include <cstdint>

namespace vx {

class FrameClock {
public:
    // `counts_per_second`: frequency of the counter the caller reads `now` from.
    explicit FrameClock(uint64_t counts_per_second);

    // The counter value to sleep until for the next frame, given the counter now. Each call consumes one frame.
    uint64_t next_deadline(uint64_t now);

    uint64_t frames() const { return frames_; }

private:
    uint64_t counts_per_second_;
    uint64_t origin_ = 0;   // counter value of frame 0 of the current run
    uint64_t index_ = 0;    // frames since origin_
    uint64_t frames_ = 0;   // all frames handed out
    bool started_ = false;
};

}  // namespace vx
