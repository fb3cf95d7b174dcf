// "wages.squ": the staff pay screen. The airline's people lined up in the
// terminal: the captain and first officer in navy with gold braid, two
// stewardesses, a mechanic in overalls and a porter, lit from the window on
// the left, on a polished floor. The wall above their heads stays plain for
// the pay box.
#include <algorithm>
#include <vector>

#include "money_pictures.h"
#include "tone.h"

namespace vx::assetgen {
namespace {

// wages palette
constexpr int kBlack = 0;
constexpr int kOchre = 1;
constexpr int kSkin = 2;
constexpr int kGold = 3;
constexpr int kNavyDark = 4;
constexpr int kNavy = 5;
constexpr int kSlate = 6;
constexpr int kTan = 7;
constexpr int kBrown = 8;
constexpr int kDarkBrown = 9;
constexpr int kUmber = 10;
constexpr int kNearBlack = 11;
constexpr int kWhite = 15;

constexpr int kFloor = 150;

enum class Role { Captain, Officer, Stewardess, Mechanic, Porter };

struct Person {
    int cx;      // centre line
    int height;  // from the soles to the top of the head
    Role role;
    int hair;
};

// One standing figure, drawn from the feet up; the light comes from the left,
// so the right side of every garment is shaded.
void person(Canvas& c, const Person& p, int foot)
{
    const int top = foot - p.height;
    const int head_r = p.height / 14;
    const int head_cy = top + head_r;
    const int neck = head_cy + head_r;
    const int shoulder = neck + 2;
    const int waist = top + p.height * 53 / 100;
    const int hem = top + p.height * 70 / 100;  // skirt or jacket hem
    const int half = p.height / 8;              // half the shoulder width
    const bool skirt = p.role == Role::Stewardess;
    int coat = kNavy, trousers = kNavyDark, trim = kGold;
    if (p.role == Role::Mechanic) coat = trousers = kBrown, trim = kOchre;
    if (p.role == Role::Porter) coat = kDarkBrown, trousers = kUmber, trim = kGold;

    // legs and shoes
    if (skirt) {
        c.rect(p.cx - half / 2 - 1, hem, 3, foot - hem - 2, kSkin);
        c.rect(p.cx + half / 2 - 1, hem, 3, foot - hem - 2, kTan);
    } else {
        c.rect(p.cx - half + 2, waist, half - 2, foot - waist - 2, trousers);
        c.rect(p.cx + 1, waist, half - 2, foot - waist - 2, trousers);
        c.vline(p.cx, hem, foot - 3, kBlack);
    }
    c.rect(p.cx - half + 1, foot - 3, half - 1, 3, kBlack);
    c.rect(p.cx + 1, foot - 3, half - 1, 3, kBlack);

    // body: jacket, dress or overalls
    const int body_bottom = skirt ? hem : (p.role == Role::Mechanic ? waist + 4 : hem - 6);
    c.polygon({{p.cx - half + 0.0, shoulder + 0.0}, {p.cx + half + 1.0, shoulder + 0.0},
               {p.cx + half - 1.0 + (skirt ? 3 : 0), body_bottom + 0.0}, {p.cx - half + 1.0 - (skirt ? 3 : 0), body_bottom + 0.0}},
              coat);
    // arms hanging at the sides, hands showing
    c.rect(p.cx - half - 3, shoulder + 1, 3, waist - shoulder + 2, coat);
    c.rect(p.cx + half + 1, shoulder + 1, 3, waist - shoulder + 2, coat);
    c.rect(p.cx - half - 3, waist + 3, 3, 3, kSkin);
    c.rect(p.cx + half + 1, waist + 3, 3, 3, kTan);
    // shirt front and tie or scarf
    if (p.role == Role::Mechanic) {
        c.rect(p.cx - 2, shoulder, 5, 5, kOchre);
        c.rect(p.cx + 3, shoulder + 8, 4, 4, kDarkBrown);  // pocket with a spanner in it
        c.vline(p.cx + 4, shoulder + 5, shoulder + 8, kSlate);
    } else {
        c.polygon({{p.cx - 3.0, shoulder + 0.0}, {p.cx + 4.0, shoulder + 0.0}, {p.cx + 0.5, shoulder + 8.0}}, kWhite);
        if (skirt) c.polygon({{p.cx - 2.0, shoulder + 0.0}, {p.cx + 3.0, shoulder + 0.0}, {p.cx + 0.5, shoulder + 4.0}}, kGold);
        else c.vline(p.cx, shoulder + 1, shoulder + 7, kNearBlack);
    }
    // rank: gold rings on the cuffs, buttons down the front
    if (p.role == Role::Captain || p.role == Role::Officer) {
        const int rings = p.role == Role::Captain ? 3 : 2;
        for (int k = 0; k < rings; ++k) {
            c.hline(p.cx - half - 3, p.cx - half - 1, waist + 1 - k * 2, trim);
            c.hline(p.cx + half + 1, p.cx + half + 3, waist + 1 - k * 2, trim);
        }
    }
    if (p.role != Role::Mechanic)
        for (int y = shoulder + 10; y < body_bottom - 2; y += 5) c.set(p.cx - 2, y, trim);
    // shade the right-hand side of the figure
    for (int col : {coat, trousers})
        tone_over(c, p.cx + 1, shoulder, half + 4, foot - shoulder, col, col == kNavy ? kNavyDark : kNearBlack, 7);

    // neck and head
    c.rect(p.cx - 1, neck - 1, 3, 3, kSkin);
    c.disc(p.cx + 0.5, head_cy + 0.5, head_r + 0.5, kSkin);
    tone_over(c, p.cx + 1, head_cy - head_r, head_r + 1, 2 * head_r + 1, kSkin, kTan, 8);
    c.set(p.cx - 2, head_cy, kBlack);
    c.set(p.cx + 2, head_cy, kBlack);
    c.hline(p.cx - 1, p.cx + 1, head_cy + head_r / 2 + 1, kTan);
    // hair, and the uniform cap of the flight crew
    for (int x = p.cx - head_r; x <= p.cx + head_r + 1; ++x) c.set(x, head_cy - head_r, p.hair);
    c.hline(p.cx - head_r, p.cx + head_r + 1, head_cy - head_r + 1, p.hair);
    c.vline(p.cx - head_r, head_cy - head_r, head_cy, p.hair);
    if (skirt) c.vline(p.cx + head_r + 1, head_cy - head_r, head_cy + 1, p.hair);
    if (p.role == Role::Captain || p.role == Role::Officer || p.role == Role::Stewardess || p.role == Role::Porter) {
        const int cap = p.role == Role::Porter ? kDarkBrown : kNavy;
        c.rect(p.cx - head_r, head_cy - head_r - 3, 2 * head_r + 2, 3, cap);
        c.hline(p.cx - head_r - 2, p.cx + head_r + 2, head_cy - head_r, kNearBlack);  // peak
        c.set(p.cx, head_cy - head_r - 2, kGold);
        c.set(p.cx + 1, head_cy - head_r - 2, kGold);
    }
}

}  // namespace

Canvas wages_picture()
{
    Canvas c(kScreenWidth, kScreenHeight, kBlack);

    // The terminal wall, light falling in from the left.
    for (int x = 0; x < 320; ++x) {
        const int level = std::clamp(16 - x * 16 / 300, 0, 16);
        for (int y = 0; y < kFloor; ++y) c.set(x, y, tone_on(x, y, level) ? kGold : kOchre);
    }
    // a picture rail and a dado along the wall
    c.hline(0, 319, 92, kBrown);
    c.hline(0, 319, 93, kDarkBrown);
    c.rect(0, kFloor - 16, 320, 16, kBrown);
    c.hline(0, 319, kFloor - 16, kTan);
    tone_rect(c, 160, kFloor - 15, 160, 15, kBrown, kDarkBrown, 8);
    // The floor: polished boards in perspective.
    ramp_rows(c, 0, kFloor, 320, 200 - kFloor, {kTan, kBrown, kDarkBrown});
    for (int k = -12; k <= 12; ++k) c.line(160 + k * 14, kFloor, 160 + k * 40, 199, kDarkBrown);
    c.hline(0, 319, kFloor, kNearBlack);

    const std::vector<Person> staff = {{40, 96, Role::Mechanic, kNearBlack},
                                       {88, 104, Role::Captain, kSlate},
                                       {136, 100, Role::Officer, kDarkBrown},
                                       {184, 92, Role::Stewardess, kGold},
                                       {228, 92, Role::Stewardess, kNearBlack},
                                       {276, 98, Role::Porter, kUmber}};
    const int foot = 190;
    // shadows on the floor to the right of each figure
    for (const auto& p : staff) {
        for (int y = foot - 4; y < foot + 2; ++y)
            for (int x = p.cx - 6; x < p.cx + 26; ++x)
                if (tone_on(x, y, 8) && c.at(x, y) != kBlack) c.set(x, y, kNearBlack);
    }
    for (const auto& p : staff) {
        Canvas figure(320, 200);
        person(figure, p, foot);
        outline_shape(figure, kNearBlack);
        c.blit(figure, 0, 0);
    }
    return c;
}

}  // namespace vx::assetgen
