// The 32-row panel sheet: the desk and the framed desk that dialogs sit on,
// the large airline badges, the refit screen's three rocker buttons and the
// tractor-feed computer paper of the reports. Desk and paper use only the
// colours all palettes share, so they look the same behind every dialog.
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

// Desk surface: a calm, even dark slate blotter, so that text printed on it
// reads cleanly; the tiles join without seams.
int desk_surface(int, int) { return kDark; }

Canvas desk_tile(int kind)
{
    // kind 0 surface, 1 right edge, 2 bottom, 3 bottom-right corner
    Canvas t(16, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) t.set(x, y, desk_surface(x, y));
    if (kind == 1 || kind == 3) {
        // only the left half shows at the screen's right edge
        t.vline(4, 0, 31, kLight);
        t.rect(5, 0, 11, 32, kShade);
        t.vline(7, 0, 31, kBlack);
    }
    if (kind == 2 || kind == 3) {
        // the desk's front edge, of which rows 0-23 show at the bottom
        t.hline(0, 15, 14, kLight);
        t.rect(0, 15, 16, 17, kShade);
        t.hline(0, 15, 16, kBlack);
        for (int x = 0; x < 16; x += 4) t.set(x + 1, 20, kDark);
        if (kind == 3) {
            t.rect(5, 15, 11, 17, kBlack);
            t.vline(4, 14, 31, kLight);
        }
    }
    return t;
}

// The framed desk: a raised slate frame along the top and the two sides.
Canvas framed_desk(int piece)
{
    // piece: 0 top-left, 1 top, 2 top-right, 3 beyond the right edge,
    // 4 left, 5 middle, 6 right, 7 beyond the right edge
    Canvas t(16, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 16; ++x) t.set(x, y, desk_surface(x, y));
    const bool top = piece <= 3;
    const bool left = piece == 0 || piece == 4;
    const bool right = piece == 2 || piece == 6;
    if (piece == 3 || piece == 7) {
        t.fill(kBlack);
        return t;
    }
    if (top) {
        t.rect(0, 0, 16, 8, kLight);
        t.hline(0, 15, 0, kWhite);
        t.hline(0, 15, 7, kShade);
        t.hline(0, 15, 8, kBlack);
    }
    if (left) {
        t.rect(0, top ? 1 : 0, 8, top ? 7 : 32, kLight);
        t.vline(0, 0, 31, kWhite);
        t.vline(7, top ? 8 : 0, 31, kShade);
        t.vline(8, top ? 8 : 0, 31, kBlack);
        if (top) t.set(7, 7, kLight);
    }
    if (right) {
        t.rect(8, top ? 1 : 0, 8, top ? 7 : 32, kLight);
        t.vline(8, top ? 8 : 0, 31, kWhite);
        t.vline(7, top ? 8 : 0, 31, kBlack);
        t.vline(15, 0, 31, kShade);
        if (top) t.set(8, 7, kLight);
    }
    return t;
}

// A rocker button: up arrow on the upper half, down arrow on the lower half.
Canvas rocker(int colour)
{
    Canvas t(16, 32, kLight);
    t.frame(0, 0, 16, 32, kBlack);
    t.hline(1, 14, 1, kWhite);
    t.vline(1, 1, 30, kWhite);
    t.hline(1, 14, 30, kDark);
    t.vline(14, 1, 30, kDark);
    t.hline(1, 14, 15, kDark);
    t.hline(1, 14, 16, kWhite);
    t.polygon({{8, 3.5}, {13, 12}, {3, 12}}, kBlack);
    t.polygon({{8, 5.5}, {11.5, 11}, {4.5, 11}}, colour);
    t.polygon({{8, 28.5}, {13, 20}, {3, 20}}, kBlack);
    t.polygon({{8, 26.5}, {11.5, 21}, {4.5, 21}}, colour);
    return t;
}

Canvas paper_tile(bool margin)
{
    Canvas t(16, 32, kWhite);
    // The paper itself is plain: the reports shade its bands under their own printed rows.
    if (!margin) return t;
    for (int y = 0; y < 32; y += 2) {
        t.set(1, y, kLight);
        t.set(14, y, kLight);
    }
    for (int cy : {8, 24}) {
        t.disc(8, cy, 2.6, kDark);
        t.set(7, cy - 2, kShade);
        t.set(8, cy - 2, kShade);
    }
    return t;
}

}  // namespace

Sheet panel32()
{
    Sheet s(32, 84);
    for (int k = 0; k < 4; ++k) s.frame(1 + k) = desk_tile(k);
    for (int k = 0; k < 8; ++k) s.frame(5 + k) = framed_desk(k);
    for (int airline = 1; airline <= 4; ++airline) {
        s.put_strip(13 + 8 * (airline - 1), large_logo(airline, false));
        s.put_strip(45 + 8 * (airline - 1), large_logo(airline, true));
    }
    // first class, economy and cargo, in the colours of their cabin bays
    s.frame(77) = rocker(4);
    s.frame(78) = rocker(1);
    s.frame(79) = rocker(7);
    s.frame(80) = paper_tile(true);
    s.frame(81) = paper_tile(false);
    return s;
}

}  // namespace vx::assetgen
