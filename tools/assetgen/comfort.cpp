// "comfort.ega": the pictures of the eight in-flight services for the comfort
// screen, 32 x 32 pixels each and cut into two 16-pixel frames (service k in
// frames 2k - 2 and 2k - 1), in the comfort palette, outlined in black and lit
// from the left. The sheet holds 20 frames to fill the landmark buffer; the
// last four are not used and stay transparent.
#include <cmath>

#include "money_pictures.h"
#include "tone.h"

namespace vx::assetgen {
namespace {

// comfort palette
constexpr int kOutline = 0;
constexpr int kTan = 1;
constexpr int kOrange = 2;
constexpr int kBrown = 3;
constexpr int kRed = 4;
constexpr int kOlive = 5;
constexpr int kBlue = 7;
constexpr int kDarkBrown = 8;
constexpr int kPink = 9;
constexpr int kGrey = 10;
constexpr int kNavy = 11;
constexpr int kSilver = 12;
constexpr int kWhite = 15;

using Shape = std::vector<std::pair<double, double>>;

// Fills a polygon and draws its black outline.
void solid(Canvas& c, const Shape& s, int fill)
{
    c.polygon(s, fill);
    for (size_t i = 0; i < s.size(); ++i) {
        const auto& a = s[i];
        const auto& b = s[(i + 1) % s.size()];
        c.line(static_cast<int>(a.first), static_cast<int>(a.second), static_cast<int>(b.first),
               static_cast<int>(b.second), kOutline);
    }
}

void box(Canvas& c, int x, int y, int w, int h, int fill, int shade)
{
    c.rect(x, y, w, h, kOutline);
    c.rect(x + 1, y + 1, w - 2, h - 2, fill);
    tone_over(c, x + w / 2, y + 1, w / 2 - 1, h - 2, fill, shade, 8);
}

void ball(Canvas& c, double cx, double cy, double r, int fill, int shade)
{
    c.disc(cx, cy, r + 1, kOutline);
    c.disc(cx, cy, r, fill);
    const int x0 = static_cast<int>(cx), y0 = static_cast<int>(cy - r), n = static_cast<int>(2 * r + 2);
    tone_over(c, x0, y0, n, n, fill, shade, 8);
}

Canvas quality_staff()
{
    Canvas c(32, 32);
    // shoulders of the navy jacket, a white collar and a red scarf
    solid(c, {{3, 31}, {6, 20}, {12, 17}, {20, 17}, {26, 20}, {29, 31}}, kNavy);
    c.polygon({{12, 18}, {20, 18}, {16, 24}}, kWhite);
    c.polygon({{13, 18}, {19, 18}, {16, 21}}, kRed);
    c.set(16, 25, kRed);
    c.set(16, 26, kRed);
    for (int y : {26, 29}) c.set(13, y, kOrange);  // buttons
    // head, hair and cap
    c.rect(14, 14, 4, 4, kPink);
    ball(c, 16, 9, 6, kPink, kPink);
    c.vline(21, 7, 11, kOrange);  // the cheek away from the light
    solid(c, {{9, 8}, {11, 3}, {16, 1}, {21, 3}, {23, 8}, {21, 6}, {11, 6}}, kDarkBrown);
    solid(c, {{10, 4}, {22, 4}, {21, 1}, {11, 1}}, kNavy);
    c.set(16, 2, kOrange);
    c.set(14, 9, kOutline);
    c.set(18, 9, kOutline);
    c.hline(14, 18, 12, kRed);
    c.set(13, 11, kRed);
    c.set(19, 11, kRed);
    return c;
}

Canvas meals()
{
    Canvas c(32, 32);
    // the tray, seen from above at a slant, its near rim in shade
    solid(c, {{2, 12}, {29, 12}, {31, 27}, {0, 27}}, kTan);
    c.hline(1, 30, 26, kBrown);
    c.hline(1, 30, 25, kBrown);
    // the plate and its meal: a roast and green peas
    c.disc(12, 19, 7.5, kOutline);
    c.disc(12, 19, 6.5, kWhite);
    c.ring(12, 19, 4.5, 5.2, kSilver);
    ball(c, 11, 18, 2.5, kOrange, kBrown);
    for (auto [x, y] : {std::pair{14, 21}, {15, 19}, {13, 22}, {15, 21}}) c.set(x, y, kOlive);
    // the cup of coffee on its saucer
    c.disc(24, 21, 4.5, kOutline);
    c.disc(24, 21, 3.5, kWhite);
    c.disc(24, 20, 2.2, kOutline);
    c.disc(24, 20, 1.6, kDarkBrown);
    c.set(28, 19, kOutline);
    c.set(29, 20, kOutline);
    // knife and fork beside the plate
    c.vline(3, 15, 23, kSilver);
    c.vline(21, 14, 16, kSilver);
    // steam over the cup
    for (int k = 0; k < 3; ++k) c.set(23 + (k & 1), 14 - 2 * k, kSilver);
    return c;
}

Canvas radio()
{
    Canvas c(32, 32);
    // a wooden cabinet radio with a rounded top
    c.disc(16, 13, 13, kOutline);
    c.disc(16, 13, 12, kBrown);
    c.rect(3, 13, 26, 17, kOutline);
    c.rect(4, 13, 24, 16, kBrown);
    tone_over(c, 17, 1, 12, 28, kBrown, kDarkBrown, 8);
    // the speaker cloth with its slats
    c.disc(16, 13, 9, kTan);
    c.rect(7, 13, 18, 6, kTan);
    for (int x = 9; x <= 23; x += 3) c.vline(x, 6, 18, kDarkBrown);
    // dial and knobs
    c.rect(7, 21, 18, 4, kOutline);
    c.rect(8, 22, 16, 2, kWhite);
    c.vline(15, 22, 23, kRed);
    ball(c, 8, 27, 1.2, kGrey, kOutline);
    ball(c, 24, 27, 1.2, kGrey, kOutline);
    // a note floating out of it
    c.vline(29, 0, 4, kOutline);
    c.rect(27, 4, 2, 2, kOutline);
    c.set(30, 0, kOutline);
    c.set(31, 1, kOutline);
    return c;
}

Canvas extra_luggage()
{
    Canvas c(32, 32);
    // the big suitcase, its straps and handle
    box(c, 1, 8, 22, 20, kBrown, kDarkBrown);
    c.rect(8, 4, 8, 2, kOutline);
    c.vline(8, 4, 8, kOutline);
    c.vline(15, 4, 8, kOutline);
    for (int x : {6, 17}) c.rect(x, 9, 2, 18, kTan);
    c.rect(1, 27, 3, 2, kOutline);
    c.rect(20, 27, 3, 2, kOutline);
    // the second, blue case in front of it, with a luggage label
    box(c, 15, 16, 16, 14, kBlue, kNavy);
    c.rect(20, 13, 6, 2, kOutline);
    c.rect(17, 19, 6, 4, kWhite);
    c.hline(18, 21, 21, kRed);
    c.line(23, 19, 25, 16, kOutline);
    return c;
}

Canvas wider_seats()
{
    Canvas c(32, 32);
    // a broad seat seen from the front: back, headrest cover, cushion, armrests
    solid(c, {{7, 1}, {25, 1}, {26, 18}, {6, 18}}, kBlue);
    tone_over(c, 17, 2, 9, 16, kBlue, kNavy, 8);
    c.rect(10, 3, 12, 4, kWhite);
    solid(c, {{5, 17}, {27, 17}, {28, 23}, {4, 23}}, kBlue);
    tone_over(c, 17, 18, 11, 5, kBlue, kNavy, 8);
    box(c, 1, 13, 5, 11, kGrey, kOutline);
    box(c, 26, 13, 5, 11, kGrey, kOutline);
    c.rect(8, 23, 2, 4, kOutline);
    c.rect(22, 23, 2, 4, kOutline);
    // arrows showing the extra room
    c.hline(3, 28, 29, kRed);
    c.vline(4, 27, 31, kRed);
    c.vline(27, 27, 31, kRed);
    c.vline(3, 28, 30, kRed);
    c.vline(28, 28, 30, kRed);
    return c;
}

Canvas films()
{
    Canvas c(32, 32);
    // a film reel with its window holes
    ball(c, 12, 12, 11, kGrey, kOutline);
    c.disc(12, 12, 9, kSilver);
    c.disc(12, 12, 8, kGrey);
    for (int k = 0; k < 6; ++k) {
        const double a = k * 3.14159265 / 3;
        c.disc(12 + 5 * std::cos(a), 12 + 5 * std::sin(a), 2, kOutline);
    }
    c.disc(12, 12, 2, kWhite);
    // the strip running off it, frames and sprocket holes
    solid(c, {{20, 18}, {31, 23}, {27, 31}, {16, 26}}, kOutline);
    for (int k = 0; k < 3; ++k) {
        const double bx = 19.5 + k * 3.6, by = 21.5 + k * 1.6;
        c.polygon({{bx, by}, {bx + 2.6, by + 1.2}, {bx + 1.4, by + 4}, {bx - 1.2, by + 2.8}}, kOrange);
    }
    for (int k = 0; k < 5; ++k) c.set(20 + k * 2, 19 + k, kWhite);
    return c;
}

Canvas toilet_bag()
{
    Canvas c(32, 32);
    // a soft zipped bag: pink with a red band
    solid(c, {{2, 14}, {28, 12}, {30, 28}, {3, 30}}, kPink);
    tone_over(c, 17, 12, 14, 19, kPink, kRed, 6);
    c.line(3, 20, 29, 18, kRed);
    c.line(3, 21, 29, 19, kRed);
    for (int x = 4; x < 28; x += 2) c.set(x, 14 - (x - 2) / 13, kWhite);  // the zip
    // a toothbrush and a small bottle standing out of it
    c.stroke(20, 12, 27, 1, 2, kBlue);
    c.rect(25, 0, 4, 3, kWhite);
    box(c, 8, 4, 6, 10, kOlive, kOutline);
    c.rect(9, 2, 4, 2, kRed);
    return c;
}

Canvas lounge_area()
{
    Canvas c(32, 32);
    // a floor lamp behind a red sofa, and a potted palm
    c.vline(5, 6, 27, kOutline);
    solid(c, {{1, 7}, {9, 7}, {7, 1}, {3, 1}}, kOrange);
    c.hline(3, 7, 27, kOutline);
    solid(c, {{6, 14}, {30, 14}, {30, 22}, {6, 22}}, kRed);       // back
    solid(c, {{4, 20}, {31, 20}, {31, 27}, {4, 27}}, kRed);       // seat
    tone_over(c, 19, 15, 12, 12, kRed, kDarkBrown, 7);
    c.vline(18, 15, 21, kDarkBrown);
    c.rect(5, 27, 2, 3, kOutline);
    c.rect(29, 27, 2, 3, kOutline);
    c.rect(9, 16, 6, 4, kTan);  // a cushion
    // the palm
    solid(c, {{22, 8}, {28, 8}, {27, 13}, {23, 13}}, kBrown);
    for (auto [dx, dy] : {std::pair{-5, -3}, {5, -3}, {-3, -6}, {3, -6}, {0, -7}}) c.line(25, 8, 25 + dx, 8 + dy, kOlive);
    return c;
}

}  // namespace

Sheet comfort_sheet()
{
    Sheet s(32, 20);
    const Canvas pictures[8] = {quality_staff(), meals(), radio(), extra_luggage(),
                                wider_seats(), films(), toilet_bag(), lounge_area()};
    for (int k = 0; k < 8; ++k) s.put_strip(2 * k, pictures[k]);
    return s;
}

}  // namespace vx::assetgen
