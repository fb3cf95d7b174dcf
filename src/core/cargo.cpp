#include "core/cargo.h"

namespace vx {

namespace {

// Waiting cargo stops growing at ten volumes.
constexpr int kCapVolumes = 10;

bool served(const site_struc& s)
{
    for (int8_t r : s.rights)
        if (r == 1) return true;
    return false;
}

}  // namespace

// Every site at which some airline holds landing rights gains one volume of
// cargo jobs, up to its cap; sites nobody serves keep what they have.
void generate_cargo(World& w)
{
    for (site_struc& s : w.site) {
        if (!served(s)) continue;
        const int32_t volume = cargo_volume(w, s.rating);
        if (s.cargo_units < kCapVolumes * static_cast<i64>(volume))
            s.cargo_units = wrap16(static_cast<i64>(s.cargo_units) + volume);
    }
}

}  // namespace vx
