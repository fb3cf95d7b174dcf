#pragma once
// Cargo that builds up at the sites.
#include "world/world.h"

namespace vx {

// Every 512 ticks: each served site gains one volume of cargo jobs, up to ten volumes.
void generate_cargo(World& w);

// The cargo volume of a site of the given rating this year: 4, 2 or 1 units
// (Large, Medium, anything else) per year since 1945.
inline int32_t cargo_volume(const World& w, int rating)
{
    const int factor = rating == 1 ? 4 : rating == 2 ? 2 : 1;
    return wrap32(static_cast<i64>(factor) * (w.year - 1945));
}

}  // namespace vx
