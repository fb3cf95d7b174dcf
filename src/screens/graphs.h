#pragma once
// The four charts: monthly fares, yearly fares, yearly valuation and fleet size.
#include <array>
#include <cstdint>
#include <span>

#include "world/world.h"

namespace vx {

struct Shell;

// Each draws its chart over "graph.squ" in the palette already set, waits for a
// key or click and clears last_key; the caller redraws its own screen.
void draw_graphmonth(Shell& s);
void draw_graphyear(Shell& s);
void draw_graphyearworth(Shell& s);
void draw_barfleet(Shell& s);

// ---- the arithmetic of the charts ----
constexpr int kGraphZeroRow = 174;

// A line chart's scale: `max` the largest value of all four airlines (at least 10),
// `scale` the divisor that puts it about 150 rows above the zero line.
struct LineScale {
    int32_t max = 0;
    int32_t scale = 1;
};
LineScale line_chart_scale(const PerAirline<std::span<const int32_t>>& data);
// The row of a value on a line chart.
int plot_row(int32_t value, const LineScale& scale);

// The fleet chart: the four counts, the largest (at least 1), and either a whole
// stretch factor (`scale2` > 1, or 1 with `scale` 1) or the quarter scale past 140.
struct FleetScale {
    std::array<int32_t, kAirlines> fleet{};
    int32_t max = 1;
    int32_t scale = 1;
    int32_t scale2 = 1;
};
FleetScale fleet_scale(const World& w);
// The top row of an airline's bar.
int bar_top(int32_t count, const FleetScale& f);

}  // namespace vx
