// The 16-row panel sheet: the pointer, the two box styles, the bars, the site
// cursor, the airline badges, the cabin bays of the refit screen, the month
// clock and the busy pointer. Everything that frames text uses only the colours
// that all palettes share (0, 6 and 12-15), so boxes look alike on every picture.
#include <cmath>
#include <numbers>

#include "assets.h"
#include "logos.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 14;
constexpr int kWhite = 15;
constexpr int kLight = 12;
constexpr int kDark = 13;
constexpr int kShade = 6;

// The arrow pointer; its tip is the frame's top-left pixel, which is where the
// game takes a pointed-at site to be.
constexpr std::string_view kPointer = R"(
#...............
##..............
#w#.............
#ww#............
#www#...........
#wwww#..........
#wwwww#.........
#wwwwww#........
#wwwwwww#.......
#wwwww####......
#ww#ww#.........
#w#.#ww#........
##..#ww#........
.....#ww#.......
.....#ww#.......
......##........
)";

// The busy pointer: an hourglass where the arrow would be.
constexpr std::string_view kHourglass = R"(
##########......
#wwwwwwww#......
.#wwwwww#.......
.#wsssss#.......
..#wsss#........
...#ws#.........
....##..........
...#ws#.........
..#wwss#........
.#wwswss#.......
.#wssssw#.......
#wssssssw#......
##########......
)";

// A 3 x 3 box of 16-pixel tiles drawn as one 48 x 48 picture. Its face is the darkest shared
// grey, so that the white text of questions and notices stands out clearly.
Canvas message_box()
{
    Canvas b(48, 48, kShade);
    b.frame(0, 0, 48, 48, kBlack);
    b.hline(1, 46, 1, kLight);
    b.vline(1, 1, 46, kLight);
    b.hline(1, 46, 46, kBlack);
    b.vline(46, 2, 46, kBlack);
    // an engraved rule inside the rim
    b.hline(3, 44, 3, kBlack);
    b.vline(3, 3, 44, kBlack);
    b.hline(4, 44, 44, kDark);
    b.vline(44, 4, 44, kDark);
    for (int x : {0, 47})
        for (int y : {0, 47}) b.set(x, y, kClear);
    return b;
}

Canvas menu_box()
{
    Canvas b(48, 48, kClear);
    // drop shadow two pixels to the lower right
    b.rect(2, 2, 46, 46, kBlack);
    b.rect(0, 0, 46, 46, kLight);
    b.frame(0, 0, 46, 46, kBlack);
    b.hline(1, 44, 1, kWhite);
    b.vline(1, 1, 44, kWhite);
    b.hline(1, 44, 44, kDark);
    b.vline(44, 2, 44, kDark);
    return b;
}

// A bar 48 pixels long cut into its left end, middle and right end.
Canvas bar(int face, int highlight, int shadow)
{
    Canvas b(48, 16, face);
    b.hline(0, 47, 0, highlight);
    b.hline(0, 47, 12, shadow);
    b.hline(0, 47, 13, kBlack);
    b.hline(0, 47, 14, kBlack);
    b.hline(0, 47, 15, kBlack);
    b.vline(0, 0, 15, kBlack);
    b.vline(47, 0, 15, kBlack);
    b.vline(1, 1, 11, highlight);
    b.vline(46, 1, 12, shadow);
    b.set(0, 0, kClear);
    b.set(47, 0, kClear);
    return b;
}

// The cursor that marks the site in view: drawn 5 pixels right of and below
// the site, so its tip (frame pixel 3, 3) touches the marker.
constexpr std::string_view kCursor = R"(
................
................
................
...#............
...##...........
...#y#..........
...#yy#.........
...#yyy#........
...#yyyy#.......
...#yyyyy#......
...#yy###.......
...#y#..........
...##...........
................
................
................
)";

// Cabin bays of the refit screen, seen from above with the aisle across the
// middle: two frames, top and bottom half of a 16 x 32 bay.
Canvas bay(int kind)
{
    Canvas b(16, 32, kLight);
    b.hline(0, 15, 0, kBlack);
    b.hline(0, 15, 31, kBlack);
    b.rect(0, 14, 16, 4, kDark);  // aisle
    if (kind == 2) {
        // cargo: two containers on each side, with straps
        for (int top : {2, 18})
            for (int left : {1, 9}) {
                b.rect(left, top, 6, 11, 7);
                b.frame(left, top, 6, 11, kBlack);
                b.vline(left + 3, top + 1, top + 9, 8);
                b.hline(left + 1, left + 4, top + 5, 8);
            }
        return b;
    }
    // seats: a cushion with a backrest on its left (facing the nose on the left)
    const int seat = kind == 0 ? 4 : 1;
    const int n = kind == 0 ? 2 : 3;        // seats across on each side of the aisle
    const int cols = kind == 0 ? 2 : 3;     // rows of seats in the bay
    const int sw = 16 / cols, sh = 13 / n;  // seat pitch
    for (int side = 0; side < 2; ++side)
        for (int r = 0; r < n; ++r)
            for (int k = 0; k < cols; ++k) {
                int x = k * sw + 1, y = (side ? 18 : 1) + r * sh;
                b.rect(x, y, sw - 2, sh - 1, seat);
                b.vline(x, y, y + sh - 2, kBlack);
                b.set(x + sw - 3, y, kDark);
                b.set(x + sw - 3, y + sh - 2, kDark);
            }
    return b;
}

// The small square shown next to each cabin class in the refit legend; drawn on
// the top rows of its frame, level with the capitals of the legend text.
Canvas legend_mark(int kind)
{
    Canvas f(16, 16);
    const int fill = kind == 0 ? 4 : kind == 1 ? 1 : 7;
    f.rect(8, 0, 6, 6, fill);
    f.frame(8, 0, 6, 6, kBlack);
    return f;
}

// The month clock: a dial whose red sector grows by an eighth each frame.
Canvas month_clock(int eighths)
{
    Canvas f(16, 16);
    const double cx = 8, cy = 8, r = 7;
    f.disc(cx, cy, r, kBlack);
    f.disc(cx, cy, r - 1, kWhite);
    const double sweep = eighths * std::numbers::pi / 4;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            double d = std::hypot(dx, dy);
            if (d >= r - 1.5) continue;
            double a = std::atan2(dx, -dy);
            if (a < 0) a += 2 * std::numbers::pi;
            if (a < sweep) f.set(x, y, 4);
        }
    // hour ticks and the hand at the current eighth
    for (int k = 0; k < 4; ++k) {
        double a = k * std::numbers::pi / 2;
        f.set(static_cast<int>(cx + (r - 1.5) * std::sin(a)), static_cast<int>(cy - (r - 1.5) * std::cos(a)), kBlack);
    }
    f.stroke(cx, cy, cx + 4.5 * std::sin(sweep), cy - 4.5 * std::cos(sweep), 1.3, kBlack);
    f.set(8, 8, kBlack);
    return f;
}

void put(Sheet& s, int frame, const Canvas& c, int sx = 0, int sy = 0)
{
    for (int y = 0; y < s.frame_height(); ++y)
        for (int x = 0; x < 16; ++x) s.frame(frame).set(x, y, c.at(sx + x, sy + y));
}

}  // namespace

Sheet usapane2()
{
    Sheet s(16, 88);
    s.frame(0).art(0, 0, kPointer, "#=14 w=15");
    const Canvas mbox = message_box(), menu = menu_box();
    for (int k = 0; k < 9; ++k) {
        put(s, 1 + k, mbox, (k % 3) * 16, (k / 3) * 16);
        put(s, 10 + k, menu, (k % 3) * 16, (k / 3) * 16);
    }
    const Canvas shortbar = bar(kLight, kWhite, kDark), longbar = bar(kDark, kLight, kShade);
    for (int k = 0; k < 3; ++k) {
        put(s, 31 + k, shortbar, k * 16, 0);
        put(s, 34 + k, longbar, k * 16, 0);
    }
    s.frame(37).art(0, 0, kCursor, "#=14 y=5");
    for (int airline = 1; airline <= 4; ++airline) {
        s.put_strip(38 + 4 * (airline - 1), small_logo(airline, false));
        s.put_strip(71 + 4 * (airline - 1), small_logo(airline, true));
    }
    // bays: 54/55 cargo, 56/57 economy, 58/59 first class (top, bottom)
    for (int kind = 0; kind < 3; ++kind) {
        const Canvas b = bay(kind);
        const int first = kind == 0 ? 58 : kind == 1 ? 56 : 54;
        put(s, first, b, 0, 0);
        put(s, first + 1, b, 0, 16);
    }
    s.frame(60) = legend_mark(2);
    s.frame(61) = legend_mark(1);
    s.frame(62) = legend_mark(0);
    for (int k = 0; k < 8; ++k) s.frame(63 + k) = month_clock(k);
    s.frame(87).art(0, 0, kHourglass, "#=14 w=15 s=5");
    return s;
}

}  // namespace vx::assetgen
