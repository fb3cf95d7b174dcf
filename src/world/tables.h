#pragma once
// The built-in tables of a new game: the 22 aircraft types, the 128 sites and
// the yearly inflation rates.
#include <array>
#include <cstddef>
#include <cstdint>

#include "world/world.h"

namespace vx {

struct PlaneTypeEntry {
    const char* name;
    int8_t built;
    int16_t startyear;
    int32_t price;
    int16_t range;
    int16_t passengers;
    int16_t act_speed;
    int8_t speed;
};

struct SiteEntry {
    const char* name;
    int16_t xpos;
    int16_t ypos;
    int8_t rating;
};

extern const std::array<PlaneTypeEntry, kPlaneTypes> kPlaneTypeTable;
extern const std::array<SiteEntry, kSites> kSiteTable;

// Yearly rate in percent, indexed by year - 1946, for 1946 ... 1986.
constexpr int kInflationYears = 41;
extern const std::array<int8_t, kInflationYears> inflation_table;

// The rate of a year, with years outside the table clamped to its ends.
int inflation_rate(int year);

// The abbreviations of the four airlines by number - 1, as the screens show them.
constexpr const char* kAirlineCodes[kAirlines] = {"VX", "TGI", "INT", "GT"};

// The "Large", "Medium", "Small" wording of a site rating.
const char* rating_name(int rating);

}  // namespace vx
