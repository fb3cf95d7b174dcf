#include "screens/graphs.h"

#include <algorithm>

#include "gfx/assets.h"
#include "gfx/lines.h"
#include "kit/input_wait.h"
#include "kit/picture_screen.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr int32_t kFirstScale = 10;
constexpr int32_t kPlotRows = 150;
constexpr int32_t kBarRows = 140;
constexpr int32_t kQuarterScale = 4;
constexpr int kLastYear = 1986;  // the year that ends the game

constexpr int16_t kLabelRow = 184;
// The scale label ("$:" or "Max:" and the maximum): two rows below the title bar's shadow, clear
// of it, and over the top grid line.
constexpr int16_t kScaleRow = 21;
constexpr const char* kLegend = "=VX     =TGI     =INT     =GT";

// The line colour of airline index i: 13, 10, 7 and 4.
constexpr HelpLine kMonthChartHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kMonthChartHelp{"Monthly income chart", kMonthChartHelpLines};
constexpr HelpLine kYearChartHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kYearChartHelp{"Yearly chart", kYearChartHelpLines};
constexpr HelpLine kFleetChartHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kFleetChartHelp{"Fleet size chart", kFleetChartHelpLines};

// The line colour of airline index i: 13, 10, 7 and 4.
int16_t airline_colour(int i) { return static_cast<int16_t>(13 - 3 * i); }

// Rows far outside the screen only come from damaged figures; they are held
// where a line to them still leaves the screen at the edge it would have.
int16_t screen_row(int row) { return static_cast<int16_t>(std::clamp(row, -2000, 2000)); }

void chart_frame(Shell& s, const char* title)
{
    load_graph(*s.gfx);
    draw_grass_picture(s);
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, title, 5, 7, 0);
}

void legend_text_and_label(Shell& s, const char* vertical_label)
{
    text_printer(s, kLegend, 68, 191, 1);
    // A slash in the text starts a new line, so the label reads downwards beside the chart.
    text_printer(s, vertical_label, 23, 79, 1);
}

void legend_lines(Shell& s)
{
    // Three lines one above the other make a colour sample 54 pixels from the last; the third
    // airline's runs from x 140 to 158.
    for (int i = 0; i < kAirlines; ++i)
        for (int16_t row = 188; row <= 190; ++row)
            draw_line(*s.gfx, static_cast<int16_t>(32 + 54 * i), row, static_cast<int16_t>(50 + 54 * i), row,
                      airline_colour(i));
}

void wait_and_forget_key(Shell& s)
{
    s.timeout = 0;
    toggle_getkey(s, 0);
    s.ed.last_key = 0;
}

// A two-pixel line between two points of a chart.
void thick_segment(Shell& s, int x0, int y0, int x1, int y1, int16_t colour)
{
    for (int lower = 0; lower < 2; ++lower)
        draw_line(*s.gfx, static_cast<int16_t>(x0), screen_row(y0 + lower), static_cast<int16_t>(x1),
                  screen_row(y1 + lower), colour);
}

enum class YearChart { turnover, worth };

void draw_year_chart(Shell& s, YearChart which)
{
    HelpScope help(s, kYearChartHelp);
    World& w = s.w;
    const bool turnover = which == YearChart::turnover;
    PerAirline<std::span<const int32_t>> data;
    for (int a = 0; a < kAirlines; ++a) data[a] = turnover ? w.graph_year[a] : w.graph_yearw[a];

    chart_frame(s, turnover ? " YEARLY FARES INCOME BY AIRLINE" : " ANNUAL COMPANY VALUATION BY AIRLINE");
    const LineScale scale = line_chart_scale(data);
    // Only the closed years are joined: 1946 up to the year before this one. The
    // year end that brings 1986 ends the game before it closes the books of 1985,
    // so the closing charts stop at 1984 rather than fall to an empty last slot.
    const int closed = w.year >= kLastYear ? kLastYear - 1948 : w.year - 1947;
    for (int a = 0; a < kAirlines; ++a)
        for (int p = 0; p + 1 < kGraphYears && p < closed; ++p)
            thick_segment(s, 31 + 6 * p, plot_row(data[a][p], scale), 37 + 6 * p, plot_row(data[a][p + 1], scale),
                          airline_colour(a));
    for (int k = 0; k < 9; ++k)
        num_printer2(s, static_cast<int16_t>(46 + 5 * k), static_cast<int16_t>(32 + 30 * k), kLabelRow);
    text_printer(s, "$:", 22, kScaleRow, 1);
    num_printerl2(s, scale.max, 34, kScaleRow);
    legend_text_and_label(s, turnover ? "I/N/C/O/M/E" : "W/O/R/T/H");
    legend_lines(s);
    wait_and_forget_key(s);
}

}  // namespace

LineScale line_chart_scale(const PerAirline<std::span<const int32_t>>& data)
{
    // Starting from 10 gives a usable scale when the figures are all zero or negative.
    int32_t largest = kFirstScale;
    for (const auto& values : data)
        for (int32_t v : values)
            if (v > largest) largest = v;
    LineScale s;
    s.max = largest;
    // The divisor is at least 1 because plot_row divides by it. A largest value of 40000 gives
    // 266, and 40000 / 266 is 150 rows, so its point lies on row 24.
    s.scale = std::max<int32_t>(1, largest / kPlotRows);
    return s;
}

int plot_row(int32_t value, const LineScale& scale)
{
    // The wide type keeps the subtraction from overflowing on extreme values. Losses come out
    // below the zero row.
    return static_cast<int>(kGraphZeroRow - static_cast<i64>(value) / scale.scale);
}

FleetScale fleet_scale(const World& w)
{
    FleetScale f;
    // Aircraft without a valid owner are left out, which also keeps the index in range.
    for (const plane_struc& p : w.plane)
        if (p.owner >= 1 && p.owner <= kAirlines) ++f.fleet[airline_index(p.owner)];
    // At least 1, since the stretch factor below divides by it.
    int32_t largest = 1;
    for (int32_t n : f.fleet)
        if (n > largest) largest = n;
    f.max = largest;
    // A largest fleet of 20 is stretched by 140 / 20 = 7 and fills all 140 rows. One of 100 gets
    // factor 1 and stands 100 rows high, while one of 200 is quartered to 50 rows.
    if (f.max > kBarRows) {
        f.scale = kQuarterScale;
        f.scale2 = 1;
    } else {
        f.scale2 = kBarRows / f.max;
        f.scale = 1;
    }
    return f;
}

int bar_top(int32_t count, const FleetScale& f)
{
    // A stretch of 1 covers both the plain and the quartered case, and scale tells them apart.
    if (f.scale2 == 1) return kGraphZeroRow - count / f.scale;
    return kGraphZeroRow - count * f.scale2;
}

void draw_graphmonth(Shell& s)
{
    HelpScope help(s, kMonthChartHelp);
    World& w = s.w;
    PerAirline<std::span<const int32_t>> data;
    for (int a = 0; a < kAirlines; ++a) data[a] = w.graph_month[a];

    chart_frame(s, " MONTHLY FARES INCOME BY AIRLINE");
    const LineScale scale = line_chart_scale(data);
    for (int a = 0; a < kAirlines; ++a)
        for (int p = 0; p < 11; ++p)
            thick_segment(s, 31 + 20 * p, plot_row(data[a][p], scale), 51 + 20 * p, plot_row(data[a][p + 1], scale),
                          airline_colour(a));
    // From the right: the month the newest entry holds, then each month before it.
    int16_t m = static_cast<int16_t>(w.month - 1);
    for (int16_t x = 258; x >= 38; x = static_cast<int16_t>(x - 20)) {
        if (m <= 0) m = 12;
        num_printer2(s, m, x, kLabelRow);
        --m;
    }
    text_printer(s, "$:", 22, kScaleRow, 1);
    num_printerl2(s, scale.max, 34, kScaleRow);
    legend_text_and_label(s, "I/N/C/O/M/E");
    legend_lines(s);
    wait_and_forget_key(s);
}

void draw_graphyear(Shell& s) { draw_year_chart(s, YearChart::turnover); }

void draw_graphyearworth(Shell& s) { draw_year_chart(s, YearChart::worth); }

void draw_barfleet(Shell& s)
{
    HelpScope help(s, kFleetChartHelp);
    chart_frame(s, " FLEET SIZE BY AIRLINE");
    const FleetScale f = fleet_scale(s.w);
    for (int i = 0; i < kAirlines; ++i) {
        const int16_t top = screen_row(bar_top(f.fleet[i], f));
        for (int x = 51 + 50 * i; x <= 61 + 50 * i; ++x)
            draw_line(*s.gfx, static_cast<int16_t>(x), top, static_cast<int16_t>(x), kGraphZeroRow,
                      x >= 60 + 50 * i ? int16_t{12} : airline_colour(i));
    }
    text_printer(s, "Max:", 16, kScaleRow, 1);
    num_printerl2(s, f.max, 40, kScaleRow);
    const int16_t count_x[kAirlines] = {56, 110, 158, 210};
    for (int i = 0; i < kAirlines; ++i) num_printerl2(s, f.fleet[i], count_x[i], kLabelRow);
    legend_text_and_label(s, "P/L/A/N/E/S");
    legend_lines(s);
    wait_and_forget_key(s);
}

}  // namespace vx
