// The refit screen: an airliner in a hangar, its side cut open so that the
// cabin shows as one long bay from the cockpit bulkhead to the rear galley.
// The game draws the seats into that bay, two 16 x 16 frames a bay, ten bays
// from x 76 to 235 between y 89 and 120; the button panel hangs on the wall at
// the right, and the bottom of the picture and a strip under the menu bar are
// left calm for the texts.
#include <algorithm>
#include <cmath>

#include "aircraft.h"
#include "dither.h"

namespace vx::assetgen {
namespace {

// Colours of the game palette by what they show here.
constexpr int kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kYellow = 5, kSlate = 6, kWood = 7, kGrey = 12, kSteel = 13,
              kWhite = 15;

constexpr int kBayLeft = 76, kBayRight = 236, kBayTop = 89, kBayBottom = 121;  // exclusive right and bottom
constexpr int kSkinTop = 64, kSkinBottom = 142;
constexpr int kNose = 10, kTailEnd = 254;
constexpr int kCalmTop = 19, kCalmBottom = 32, kFloor = 146;

// The fuselage's outer line: a rounded nose, a straight cabin, the tail cone
// rising to the fin.
void skin_bounds(int x, double& top, double& bot)
{
    top = kSkinTop;
    bot = kSkinBottom;
    if (x < kNose + 60) {
        const double a = std::clamp((x - kNose) / 60.0, 0.0, 1.0), f = std::sqrt(1 - (1 - a) * (1 - a));
        const double mid = (kSkinTop + kSkinBottom) / 2.0 + 10;
        top = mid - (mid - kSkinTop) * (0.15 + 0.85 * f);
        bot = mid + (kSkinBottom - mid) * (0.1 + 0.9 * std::sqrt(f));
    }
    if (x > 226) {
        const double u = std::clamp((x - 226) / static_cast<double>(kTailEnd - 226), 0.0, 1.0);
        top = kSkinTop - 2 * u;
        bot = kSkinBottom - (kSkinBottom - kSkinTop - 20) * std::pow(u, 0.9);
    }
}

}  // namespace

Canvas refit_picture()
{
    Canvas pic(kScreenWidth, kScreenHeight, kSlate);
    // hangar: wall panels with ribs, roof girders above, a strip left plain for the cabin figures
    for (int y = 0; y < kFloor; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (y >= kCalmTop && y < kCalmBottom) continue;
            int c = dither2(x, y, 0.35 + 0.3 * (static_cast<double>(y) / kFloor), kSteel, kSlate);
            if (x % 40 == 0 || x % 40 == 1) c = kSlate;
            if (y == kCalmBottom || y == kCalmTop - 1) c = kBlack;
            pic.set(x, y, c);
        }
    for (int x = 0; x < kScreenWidth; x += 40) {  // girders of the roof, above the strip
        pic.line(x, kCalmTop - 2, x + 20, 2, kGrey);
        pic.line(x + 20, 2, x + 40, kCalmTop - 2, kGrey);
    }
    pic.hline(0, kScreenWidth - 1, 1, kGrey);
    for (int x = 0; x < kScreenWidth; ++x) pic.set(x, kFloor - 1, (x / 8) % 2 ? kYellow : kBlack);  // the floor's edge

    // the fin, then the fuselage over it
    Canvas part(kScreenWidth, kScreenHeight);
    part.polygon({{196, kSkinTop + 2}, {226, 36}, {250, 36}, {256, kSkinTop}}, 1);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            if (part.at(x, y) != 1) continue;
            const bool rim = part.at(x - 1, y) != 1 || part.at(x + 1, y) != 1 || part.at(x, y - 1) != 1;
            pic.set(x, y, rim ? kBlack : (y > 46 && y < 51 ? kWhite : dither2(x, y, (x - 196) / 80.0, kBlue, kSteel)));
        }

    for (int x = kNose; x <= kTailEnd; ++x) {
        double top, bot;
        skin_bounds(x, top, bot);
        for (int y = static_cast<int>(top); y <= static_cast<int>(bot); ++y) {
            const double v = (y - top) / std::max(bot - top, 1.0);
            int c = v < 0.45 ? kWhite : dither2(x, y, (v - 0.45) * 1.8, kWhite, kGrey);
            if (v > 0.85) c = dither2(x, y, (v - 0.85) * 6, kGrey, kSteel);
            if (y >= 131 && y <= 133) c = kBlue;  // cheat line under the cabin floor
            if (y == 134) c = kCyan;
            if (y == static_cast<int>(top) || y == static_cast<int>(bot)) c = kBlack;
            pic.set(x, y, c);
        }
        pic.set(x, static_cast<int>(top), kBlack);
    }
    for (int y = kSkinTop; y <= kSkinBottom; ++y) {  // close the outline at nose and tail
        double top, bot;
        for (int x = kNose; x <= kTailEnd; ++x) {
            skin_bounds(x, top, bot);
            if (y >= top && y <= bot) {
                pic.set(x, y, kBlack);
                break;
            }
        }
    }
    // cockpit windows and a glint of the hangar lights
    pic.polygon({{22, 90}, {30, 83}, {50, 81}, {50, 88}, {24, 92}}, kBlue);
    pic.line(22, 90, 30, 83, kBlack);
    pic.line(30, 83, 50, 81, kBlack);
    pic.line(24, 92, 50, 88, kBlack);
    pic.vline(50, 81, 88, kBlack);
    pic.vline(38, 82, 90, kBlack);
    pic.line(31, 86, 34, 84, kCyan);
    // the cut: a dark rim of frames and stringers around the open cabin
    pic.rect(kBayLeft - 6, kBayTop - 14, kBayRight - kBayLeft + 12, kBayBottom - kBayTop + 24, kSteel);
    pic.frame(kBayLeft - 6, kBayTop - 14, kBayRight - kBayLeft + 12, kBayBottom - kBayTop + 24, kBlack);
    for (int x = kBayLeft - 2; x < kBayRight + 4; x += 8) {  // fuselage frames showing in the cut above and below
        pic.vline(x, kBayTop - 13, kBayTop - 9, kSlate);
        pic.vline(x, kBayBottom + 6, kBayBottom + 8, kSlate);
    }
    // overhead bins under the roof
    for (int x = kBayLeft; x < kBayRight; x += 20) {
        pic.rect(x, kBayTop - 8, 19, 6, kGrey);
        pic.frame(x, kBayTop - 8, 19, 6, kBlack);
        pic.hline(x + 7, x + 11, kBayTop - 5, kSlate);
    }
    // the cabin itself: a dark bay the seats are drawn into
    pic.rect(kBayLeft, kBayTop, kBayRight - kBayLeft, kBayBottom - kBayTop, kSlate);
    pic.frame(kBayLeft - 1, kBayTop - 1, kBayRight - kBayLeft + 2, kBayBottom - kBayTop + 2, kBlack);
    // the cabin floor beam and the cargo hold with its door beneath
    pic.rect(kBayLeft - 5, kBayBottom + 1, kBayRight - kBayLeft + 10, 3, kWood);
    pic.hline(kBayLeft - 5, kBayRight + 4, kBayBottom + 4, kBlack);
    pic.frame(150, kBayBottom + 12, 28, 12, kSteel);
    pic.hline(151, 176, kBayBottom + 13, kGrey);
    // doors fore and aft of the cut, and a few passenger windows on the tail cone
    for (int dx : {58, 244 - 6})
        if (dx < 240) {
            pic.frame(dx, 86, 9, 30, kSteel);
            pic.set(dx + 7, 101, kBlack);
        }
    for (int x = 244; x < 250; x += 4) pic.rect(x, 92, 2, 3, kBlue);
    // the registration under the tail, in the skin's lower grey
    pic.hline(200, 228, 128, kSteel);

    // the panel that carries the refit buttons, bolted to the wall
    pic.rect(254, 80, 56, 46, kGrey);
    pic.frame(254, 80, 56, 46, kBlack);
    pic.hline(255, 308, 81, kWhite);
    pic.vline(255, 81, 124, kWhite);
    pic.hline(255, 308, 124, kSteel);
    pic.vline(308, 81, 124, kSteel);
    for (int x : {257, 306})
        for (int y : {83, 121}) pic.set(x, y, kBlack);
    // a red warning lamp and a cable down to the floor
    pic.disc(282, 76, 3, kRed);
    pic.set(281, 75, kWhite);
    pic.vline(300, 126, kFloor - 2, kBlack);

    // the floor: flat, for the legend and the data sheet
    pic.rect(0, kFloor, kScreenWidth, kScreenHeight - kFloor, kSlate);
    return pic;
}

}  // namespace vx::assetgen
