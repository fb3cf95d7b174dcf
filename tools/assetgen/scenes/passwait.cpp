// The large-site notice: a busy departure hall, its windows onto the apron,
// and the sheet of its scene: the departures board turning over (frames 0-11,
// three boards of four tiles) and travellers walking to the gate (12-19, two
// steps of four tiles).
#include <cmath>

#include "art.h"
#include "gfx/scene_layout.h"
#include "font.h"
#include "logos.h"
#include "paint.h"
#include "airframe.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kOlive = 1, kSky = 2, kPale = 3, kGreyBlue = 4, kDarkBrown = 5, kShadow = 6, kSkin = 7;
constexpr int kOrange = 8, kRed = 9, kDarkRed = 10, kDarkOlive = 11, kSlate = 12, kSlateDark = 13, kInk = 14;
constexpr int kWhite = 15;

constexpr int kBoardX = scene::kBoardX, kBoardY = scene::kBoardY;  // the board's row of tiles
constexpr int kCrowdX = scene::kTravellersX, kCrowdY = scene::kTravellersY;  // the travellers' row

// A standing or walking person, feet at (x, y); `step` spreads the legs.
void person(Canvas& c, int x, int y, int coat, int trousers, int step, bool facing_left, bool bag)
{
    Canvas p(c.width(), c.height());
    const int h = 24;
    // legs
    p.stroke(x - 1, y - 9, x - 1 - step, y - 1, 2.2, trousers);
    p.stroke(x + 1, y - 9, x + 1 + step, y - 1, 2.2, trousers);
    // coat, lit on the left
    for (int yy = y - h + 7; yy <= y - 8; ++yy)
        for (int xx = x - 3; xx <= x + 3; ++xx) p.set(xx, yy, xx < x ? coat : dither(xx, yy, coat, kShadow, 0.3));
    // arms swinging with the step
    const int s = facing_left ? -1 : 1;
    p.stroke(x - 3, y - h + 9, x - 4 - step * s, y - 11, 1.6, coat);
    p.stroke(x + 3, y - h + 9, x + 4 + step * s, y - 11, 1.6, coat);
    // head and hair
    ellipse(p, x, y - h + 3.5, 2.6, 3.2, kSkin);
    p.hline(x - 2, x + 2, y - h + 1, kDarkBrown);
    if (bag) {
        const int bx = facing_left ? x - 9 : x + 5;
        p.rect(bx, y - 10, 5, 6, kDarkBrown);
        p.hline(bx + 1, bx + 3, y - 11, kBlack);
    }
    outline(p, kBlack);
    c.blit(p, 0, 0);
}

Canvas hall()
{
    Canvas c(320, 200, kGreyBlue);
    // the back wall and the ceiling with its lights
    vgradient(c, 0, 0, 320, 12, {kSlateDark, kSlate}, 0.0, 1.0);
    for (int x = 10; x < 320; x += 40) c.rect(x, 3, 20, 2, kWhite);
    // the windows onto the apron: sky, a jet at the stand
    c.rect(0, 12, 320, 64, kSky);
    vgradient(c, 0, 12, 320, 46, {kSky, kPale}, 0.0, 1.0);
    c.rect(0, 58, 320, 18, kSlate);
    for (int x = 0; x < 320; ++x) c.set(x, 58, kSlateDark);
    // a wide-bodied jet at the stand, nose to the left
    Look look;
    look.body = {kSlate, kGreyBlue, kPale, kWhite};
    look.metal = {kShadow, kSlateDark, kSlate, kGreyBlue};
    look.engine = {kShadow, kSlateDark, kSlate, kGreyBlue, kPale};
    look.livery = {kDarkRed, kRed};
    look.band = kWhite;
    look.outline = kShadow;
    look.seam = kSlateDark;
    look.window = kSlateDark;
    look.glass = kBlack;
    look.glint = kSky;
    look.tyre = kBlack;
    look.strut = kSlateDark;
    look.intake = kBlack;
    look.blade = kShadow;
    look.haze = [](int) { return kPale; };
    look.shadow = [](int) { return kSlateDark; };
    look.shadow_top = 59;
    View view;
    const Airframe& a = airframe(15);  // the trijet: two engines under the wings, one in the fin
    view.scale = 180.0 / a.length;
    view.nose_x = 96;
    view.stand_y = 71;
    draw_airframe(c, a, view, look);
    // mullions
    for (int x = 0; x < 320; x += 40) {
        c.rect(x, 12, 4, 64, kSlateDark);
        c.vline(x, 12, 75, kBlack);
    }
    c.rect(0, 74, 320, 4, kSlateDark);
    c.hline(0, 319, 78, kBlack);
    // the floor: polished tiles in perspective
    for (int y = 79; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = (y - 79) / 121.0;
            double u = (x - 160) / (0.5 + t * 1.5);
            bool tile = ((static_cast<int>(std::floor(u / 24)) + static_cast<int>(std::floor(std::pow(t, 0.6) * 9))) & 1);
            c.set(x, y, ramp_at(x, y, {kSlateDark, kSlate, kGreyBlue, kPale}, (tile ? 0.45 : 0.75) - 0.25 * (1 - t)));
        }
    // rows of seats along the left, travellers waiting on them
    for (int row = 0; row < 2; ++row) {
        const int y = 120 + row * 28;
        for (int k = 0; k < 8; ++k) {
            const int x = 8 + k * 18 + row * 6;
            c.rect(x, y - 12, 14, 9, kRed);
            c.rect(x, y - 4, 14, 4, kDarkRed);
            c.frame(x, y - 12, 14, 12, kBlack);
            c.vline(x + 3, y, y + 5, kBlack);
            c.vline(x + 11, y, y + 5, kBlack);
        }
        for (int k : {1, 3, 4, 6}) {
            const int x = 15 + k * 18 + row * 6;
            const int coat = (k + row) % 3 == 0 ? kOrange : ((k + row) % 3 == 1 ? kSky : kDarkOlive);
            ellipse(c, x, y - 19, 2.6, 3.2, kSkin);
            c.hline(x - 2, x + 2, y - 22, kDarkBrown);
            c.rect(x - 3, y - 16, 7, 10, coat);
            c.frame(x - 4, y - 17, 9, 12, kBlack);
        }
    }
    // the gate desk on the right
    c.rect(262, 92, 52, 22, kDarkBrown);
    c.rect(262, 92, 52, 4, kOrange);
    c.frame(262, 92, 52, 22, kBlack);
    c.rect(270, 60, 36, 10, kInk);
    stamp_text(c, small_font(15), 32, "GATE 7", 273, 61, 1, kOrange);
    c.frame(270, 60, 36, 10, kBlack);
    return c;
}

const char* const kBoards[3][3] = {{"OSLO  0915", "PARIS 0945", "ROME  1010"},
                                   {"PARIS 0945", "ROME  1010", "CAIRO 1035"},
                                   {"ROME  1010", "CAIRO 1035", "TOKYO 1100"}};

void board(Canvas& c, int pose, const Sheet& font)
{
    const int left = kBoardX - 8, top = kBoardY - 16;
    c.rect(left, top, 64, 32, kInk);
    c.frame(left, top, 64, 32, kSlate);
    c.hline(left + 1, left + 62, top + 1, kShadow);
    for (int line = 0; line < 3; ++line) {
        const int y = top + 3 + line * 9;
        stamp_text(c, font, 32, kBoards[pose][line], left + 3, y, 1, line == 0 ? kOrange : kWhite);
    }
}

void travellers(Canvas& c, int step)
{
    const int left = kCrowdX - 8, floor = kCrowdY + 15;
    person(c, left + 10, floor - 1, kSky, kShadow, step ? 3 : 0, false, true);
    person(c, left + 28, floor, kOrange, kDarkBrown, step ? 0 : 3, false, false);
    person(c, left + 46, floor - 2, kDarkOlive, kBlack, step ? 2 : 1, false, true);
}

}  // namespace

void add_passwait_art(ArtSet& set)
{
    const Sheet font = small_font(15);
    Canvas bg = hall();
    Sheet sheet(32, 20);
    for (int pose = 0; pose < 3; ++pose) {
        Canvas p = bg;
        board(p, pose, font);
        cut_row_at(sheet, 4 * pose, p, kBoardX, kBoardY, 4);
    }
    for (int step = 0; step < 2; ++step) {
        Canvas p = bg;
        travellers(p, step);
        cut_row_at(sheet, 12 + 4 * step, p, kCrowdX, kCrowdY, 4);
    }
    // the picture shows the first board and the travellers mid-stride
    board(bg, 0, font);
    travellers(bg, 0);
    set.picture("passwait.squ", bg, pal_passwait());
    set.sheet("passwait.ega", sheet, pal_passwait());
}

}  // namespace vx::assetgen
