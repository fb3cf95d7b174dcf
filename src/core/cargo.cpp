#include "core/cargo.h"

namespace vx {

namespace {

// A site's cargo volume per year since 1945, by rating; anything but Large and
// Medium counts as Small.
int cargo_factor(int rating) { return rating == 1 ? 4 : rating == 2 ? 2 : 1; }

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
        const i64 volume = static_cast<i64>(cargo_factor(s.rating)) * (w.year - 1945);
        if (s.cargo_units < kCapVolumes * volume) s.cargo_units = wrap16(s.cargo_units + volume);
    }
}

}  // namespace vx
