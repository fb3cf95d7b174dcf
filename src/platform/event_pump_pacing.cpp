#include "platform/event_pump_pacing.h"

namespace vx {

namespace {
constexpr uint64_t kPumpsPerSecond = 1000;
}  // namespace

EventPumpPacing::EventPumpPacing(uint64_t counts_per_second)
    : interval_(counts_per_second / kPumpsPerSecond > 0 ? counts_per_second / kPumpsPerSecond : 1)
{
}

bool EventPumpPacing::due(uint64_t now) const
{
    // A counter that stepped back (it should not) counts as time passed.
    return !ever_ || now < last_ || now - last_ >= interval_;
}

void EventPumpPacing::pumped(uint64_t now)
{
    last_ = now;
    ever_ = true;
}

}  // namespace vx
