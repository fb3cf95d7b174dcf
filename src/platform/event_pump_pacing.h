#pragma once
// How often the window asks the window system for its events outside the frame wait. The game
// reads the keyboard and the mouse after every tick, several times a frame at the faster speeds,
// and one look at the window system costs far more than a tick of the rules; a look at most once a
// millisecond still hands every key and click to the game well within the frame it arrives in.
#include <cstdint>

namespace vx {

class EventPumpPacing {
public:
    // `counts_per_second`: frequency of the counter the caller reads `now` from.
    explicit EventPumpPacing(uint64_t counts_per_second);

    // Whether a poll at counter value `now` must look at the window system again.
    bool due(uint64_t now) const;

    // The events were taken in at `now` (the frame wait does it whatever the pacing says).
    void pumped(uint64_t now);

private:
    uint64_t interval_;
    uint64_t last_ = 0;
    bool ever_ = false;
};

}  // namespace vx
