// The bank hall for the loan and the empty account: marble columns, the
// panelled counter with its brass grille, and the sheet of its scene: the
// bank manager behind the grille, who blinks and shakes his head (poses 0, 4,
// 16 and 20, each two rows of four tiles).
#include <cmath>

#include "art.h"
#include "gfx/scene_layout.h"
#include "paint.h"

namespace vx::assetgen {
namespace {

constexpr int kBlack = 0, kBrass = 1, kDeepGreen = 2, kNavy0 = 3, kNavy1 = 4, kBlue = 5, kDarkBrown = 6, kSkin = 7;
constexpr int kWood = 8, kWoodDark = 9, kSkinLight = 10, kMaroon = 11, kMarble = 12, kSlateDark = 13, kWhite = 15;

constexpr int kManX = scene::kManagerX, kManY = scene::kManagerY;  // top row of his tiles; the second row is 32 lower

void column(Canvas& c, int x, int w, int top, int bottom)
{
    for (int y = top; y < bottom; ++y)
        for (int xx = x; xx < x + w; ++xx) {
            double u = (xx - x + 0.5) / w;  // round column lit from the left
            double level = 0.9 - 0.9 * std::fabs(u - 0.3) * 1.6;
            int col = ramp_at(xx, y, {kSlateDark, kMarble, kWhite}, level);
            if ((xx - x) % 5 == 2 && u > 0.1 && u < 0.9) col = kSlateDark;  // flutes
            c.set(xx, y, col);
        }
    c.rect(x - 3, top - 6, w + 6, 6, kMarble);
    c.hline(x - 3, x + w + 2, top - 6, kWhite);
    c.frame(x - 3, top - 6, w + 6, 6, kBlack);
    c.rect(x - 3, bottom, w + 6, 5, kMarble);
    c.frame(x - 3, bottom, w + 6, 5, kBlack);
    c.vline(x - 1, top, bottom - 1, kBlack);
    c.vline(x + w, top, bottom - 1, kBlack);
}

Canvas hall()
{
    Canvas c(320, 200, kNavy1);
    // the back wall: deep blue panels under a cornice
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, ramp_at(x, y, {kNavy0, kNavy1, kBlue}, 0.2 + y / 200.0));
    c.rect(0, 0, 320, 6, kMarble);
    c.hline(0, 319, 6, kBlack);
    // the teller's window behind the grille, lit warm
    for (int y = 8; y < 74; ++y)
        for (int x = 104; x < 216; ++x) c.set(x, y, ramp_at(x, y, {kWoodDark, kWood, kBrass}, 0.25 + (y - 8) / 200.0));
    c.frame(103, 7, 114, 68, kBlack);
    // a safe door on the back wall of the window
    ellipse(c, 186, 40, 16, 16, kMarble);
    ellipse(c, 186, 40, 13, 13, kSlateDark);
    for (int k = 0; k < 6; ++k)
        c.line(186, 40, 186 + static_cast<int>(11 * std::cos(k)), 40 + static_cast<int>(11 * std::sin(k)), kMarble);
    // columns either side
    column(c, 20, 22, 12, 124);
    column(c, 70, 22, 12, 124);
    column(c, 228, 22, 12, 124);
    column(c, 278, 22, 12, 124);
    // the counter: panelled wood with a brass rail
    c.rect(0, 74, 320, 6, kWood);
    c.hline(0, 319, 74, kBrass);
    c.hline(0, 319, 80, kBlack);
    for (int y = 81; y < 130; ++y)
        for (int x = 0; x < 320; ++x) c.set(x, y, dither(x, y, kWood, kWoodDark, (y - 81) / 60.0));
    for (int x = 6; x < 320; x += 52) {
        c.frame(x, 86, 44, 36, kDarkBrown);
        c.hline(x + 1, x + 42, 87, kBrass);
    }
    // the floor: a chequer of marble in perspective
    for (int y = 130; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            double t = (y - 130) / 70.0;
            double u = (x - 160) / (0.6 + t);
            bool dark = (static_cast<int>(std::floor(u / 30)) + static_cast<int>(std::floor(std::sqrt(t) * 6))) & 1;
            c.set(x, y, dark ? dither(x, y, kNavy0, kNavy1, 0.5) : dither(x, y, kMarble, kWhite, 0.3));
        }
    // a sign over the window
    c.rect(132, 0, 56, 8, kBrass);
    c.frame(132, 0, 56, 8, kBlack);
    for (int x = 138; x < 184; x += 4) c.vline(x, 2, 5, kDarkBrown);
    return c;
}

void grille(Canvas& c)
{
    for (int x = 106; x < 216; x += 6) c.vline(x, 8, 73, kBrass);
    c.hline(104, 215, 40, kBrass);
    for (int x = 106; x < 216; x += 6) c.set(x, 40, kSkinLight);
}

// The manager; `pose` 0 looking ahead, 4 blinking, 16 head turned to his
// right, 20 to his left.
void manager(Canvas& c, int pose)
{
    const int left = kManX - 8, top = kManY - 16;
    Canvas m(320, 200);
    // dark suit, white shirt and tie
    for (int y = top + 36; y < top + 66; ++y)
        for (int x = left + 12; x < left + 52; ++x) {
            double edge = std::fabs(x - (left + 32)) - (y - (top + 36)) * 0.5;
            if (edge < 13) m.set(x, y, x < left + 20 ? kNavy1 : kNavy0);
        }
    m.polygon({{left + 27.0, top + 36.0}, {left + 37.0, top + 36.0}, {left + 32.0, top + 50.0}}, kWhite);
    m.vline(left + 32, top + 39, top + 52, kMaroon);
    const double turn = pose == 16 ? -3 : (pose == 20 ? 3 : 0);
    const double hx = left + 32 + turn, hy = top + 24;
    ellipse(m, left + 32, top + 34, 4, 3, kSkin);  // neck
    ellipse(m, hx, hy, 8, 10, kSkin);
    ellipse(m, hx - 2, hy - 2, 5, 6, kSkinLight);
    // hair: grey at the sides, bald on top
    m.rect(static_cast<int>(hx) - 8, static_cast<int>(hy) - 5, 3, 7, kMarble);
    m.rect(static_cast<int>(hx) + 6, static_cast<int>(hy) - 5, 3, 7, kMarble);
    // eyes, spectacles and a stern mouth
    const int ey = static_cast<int>(hy) - 1;
    const int ex0 = static_cast<int>(hx) - 4 + static_cast<int>(turn / 2), ex1 = static_cast<int>(hx) + 3 + static_cast<int>(turn / 2);
    if (pose == 4) {
        m.hline(ex0 - 1, ex0 + 1, ey, kBlack);
        m.hline(ex1 - 1, ex1 + 1, ey, kBlack);
    } else {
        m.set(ex0, ey, kBlack);
        m.set(ex1, ey, kBlack);
    }
    m.frame(ex0 - 2, ey - 2, 5, 4, kBlack);
    m.frame(ex1 - 2, ey - 2, 5, 4, kBlack);
    m.hline(ex0 + 3, ex1 - 3, ey - 1, kBlack);
    m.hline(static_cast<int>(hx) - 3, static_cast<int>(hx) + 3, static_cast<int>(hy) + 5, kMaroon);
    m.hline(static_cast<int>(hx) - 3, static_cast<int>(hx) + 3, static_cast<int>(hy) + 4, kDarkBrown);
    outline(m, kBlack);
    c.blit(m, 0, 0);
    grille(c);
}

}  // namespace

void add_bank_art(ArtSet& set)
{
    Canvas bg = hall();
    Sheet sheet(32, 32);
    for (int pose : {0, 4, 16, 20}) {
        Canvas p = bg;
        manager(p, pose);
        cut_row_at(sheet, pose, p, kManX, kManY, 4);
        cut_row_at(sheet, pose + 8, p, kManX, kManY + 32, 4);
    }
    manager(bg, 0);
    set.picture("bank.squ", bg, pal_bank());
    set.sheet("bank.ega", sheet, pal_bank());
}

}  // namespace vx::assetgen
