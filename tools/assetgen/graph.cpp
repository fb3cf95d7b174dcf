// "graph.squ": the chart screens' backdrop, in the main game palette. A pale
// chart sheet in a slate frame: axes along the left and the bottom, a dotted
// grid of ten rows of fifteen pixels above the zero line at row 174 and a
// column every twenty pixels from x = 31, the plotting area and the margins
// where the scale, the time labels and the legend are printed left plain.
#include "money_pictures.h"

namespace vx::assetgen {
namespace {

// game palette; the airlines' lines are drawn in 13, 10, 7 and 4, which the picture never uses,
// so that every line stands out from the frame and the grid
constexpr int kPaper = 15;
constexpr int kSlate = 12;
constexpr int kSlateDark = 6;
constexpr int kInk = 14;
constexpr int kSkyBlue = 2;
constexpr int kGrid = 3;  // pale cyan dots, unlike any airline's colour

constexpr int kZeroRow = 174;
constexpr int kLeftAxis = 22;  // between the vertical label and the first year label, a pixel from each
constexpr int kRight = 304;
constexpr int kTop = 24;

}  // namespace

Canvas graph_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kPaper);
    // the frame of the sheet, its top edge under the title bar: light on the
    // left, shaded on the right and at the bottom
    c.rect(0, 8, 320, 192, kSlate);
    c.vline(0, 8, 199, kPaper);
    c.hline(1, 319, 199, kSlateDark);
    c.vline(319, 8, 199, kSlateDark);
    c.rect(4, 8, 312, 189, kPaper);
    c.vline(4, 8, 196, kSlateDark);

    // the plotting area's drop shadow and its grid
    c.rect(kLeftAxis + 3, kZeroRow + 4, kRight - kLeftAxis - 1, 2, kSlate);
    c.rect(kRight + 1, kTop + 3, 2, kZeroRow - kTop + 3, kSlate);
    for (int k = 1; k <= 10; ++k) {
        const int y = kZeroRow - 15 * k;
        for (int x = kLeftAxis + 3; x < kRight; x += 2) c.set(x, y, k == 10 ? kSkyBlue : kGrid);
    }
    for (int p = 0; p < 12; ++p) {
        const int x = 31 + 20 * p;
        for (int y = kTop + 1; y < kZeroRow; y += 2) c.set(x, y, kGrid);
    }
    // the axes, and ticks inside them at the fifteen-row steps
    c.vline(kLeftAxis, kTop, kZeroRow + 3, kInk);
    c.rect(kLeftAxis, kZeroRow + 2, kRight - kLeftAxis + 1, 2, kInk);
    for (int k = 0; k <= 10; ++k) c.hline(kLeftAxis + 1, kLeftAxis + 3, kZeroRow - 15 * k, kInk);
    for (int p = 0; p < 12; ++p) c.vline(31 + 20 * p, kZeroRow + 4, kZeroRow + 5, kInk);
    return c;
}

}  // namespace vx::assetgen
