// The 22 aircraft pictures of the purchase dialog: each type drawn from its
// solid model (airframe.cpp) from the front left and slightly above, standing on
// an apron in front of a distant terminal under the sky, its shadow on the
// concrete. The apron's lower right stays one flat dark tone for the data sheet.
#include "aircraft.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "airframe.h"
#include "dither.h"

namespace vx::assetgen {

const Palette plane_palette = {{{0, 0, 0},    {56, 56, 56}, {0, 40, 56},  {56, 0, 0},
                                {0, 24, 63},  {0, 16, 40},  {16, 24, 24}, {0, 40, 56},
                                {0, 40, 56},  {0, 32, 56},  {0, 24, 0},   {8, 40, 0},
                                {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

namespace {

// Colours of the plane palette by what they show here.
constexpr int kBlack = 0, kWhite = 1, kSkyLow = 2, kRed = 3, kBlue = 4, kNavy = 5, kAsphalt = 6, kSkyMid = 9,
              kPine = 10, kGrass = 11, kGrey = 12, kSteel = 13;

// The file of each type and the colour of the airline that flies it here.
struct Picture {
    const char* file;
    int livery;  // kBlue or kRed
};

constexpr std::array<Picture, kAircraftPictures> kShapes = {{
    {"dc3.squ", kBlue},     {"dc4.squ", kRed},      {"dc6&7.squ", kBlue},    {"viscount.squ", kRed},
    {"707.squ", kBlue},     {"electra.squ", kBlue}, {"dc8.squ", kRed},       {"720.squ", kRed},
    {"727.squ", kBlue},     {"trident.squ", kRed},  {"ba1el.squ", kRed},     {"dc9.squ", kBlue},
    {"hercules.squ", kBlue}, {"737.squ", kRed},     {"747.squ", kBlue},      {"dc10.squ", kRed},
    {"tristar.squ", kBlue}, {"concorde.squ", kBlue}, {"md80.squ", kRed},     {"767.squ", kRed},
    {"757.squ", kBlue},     {"ba146.squ", kRed},
}};

using Pts = std::vector<std::pair<double, double>>;

constexpr int kHorizon = 92;  // where the distant buildings stand on the grass
constexpr int kStand = 121;   // where the wheels touch the apron
constexpr int kSheetX = 180;  // the data sheet's calm corner
constexpr int kSheetY = 143;
constexpr int kFlatApron = 146;  // below this the apron is one tone


// One part of the aircraft: its pixels are collected first, then shaded and
// given a one-pixel outline wherever they meet something else.
class Part {
public:
    Part() : mask_(kScreenWidth, kScreenHeight) {}
    Part& poly(const Pts& p)
    {
        mask_.polygon(p, 1);
        return *this;
    }
    Part& ellipse(double cx, double cy, double rx, double ry)
    {
        for (int y = static_cast<int>(cy - ry - 1); y <= static_cast<int>(cy + ry + 1); ++y)
            for (int x = static_cast<int>(cx - rx - 1); x <= static_cast<int>(cx + rx + 1); ++x) {
                const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) mask_.set(x, y, 1);
            }
        return *this;
    }
    Part& column(int x, int y0, int y1)
    {
        for (int y = y0; y <= y1; ++y) mask_.set(x, y, 1);
        return *this;
    }
    bool has(int x, int y) const { return mask_.at(x, y) == 1; }

    // shade(x, y) gives each inner pixel its colour; the rim is drawn in `outline`.
    template <typename F>
    void paint(Canvas& pic, F shade, int outline = kBlack) const
    {
        for (int y = 0; y < kScreenHeight; ++y)
            for (int x = 0; x < kScreenWidth; ++x) {
                if (!has(x, y)) continue;
                const bool rim = !has(x - 1, y) || !has(x + 1, y) || !has(x, y - 1) || !has(x, y + 1);
                pic.set(x, y, rim ? outline : shade(x, y));
            }
    }

private:
    Canvas mask_;
};

// The scene behind every aircraft: sky with two clouds, the distant terminal,
// tower and hangar, a strip of grass and the concrete apron.
void draw_scene(Canvas& pic, int variant)
{
    const Ramp sky{kNavy, kBlue, kSkyMid, kSkyLow};
    for (int y = 0; y < kHorizon; ++y)
        for (int x = 0; x < kScreenWidth; ++x) pic.set(x, y, sky.at(x, y, static_cast<double>(y) / (kHorizon - 6)));
    // clouds: white heaps with grey undersides, their place varies by type
    auto cloud = [&](double cx, double cy, double w) {
        Part c;
        c.ellipse(cx, cy, w * 0.5, w * 0.12).ellipse(cx - w * 0.18, cy - w * 0.08, w * 0.2, w * 0.12);
        c.ellipse(cx + w * 0.12, cy - w * 0.1, w * 0.24, w * 0.15).ellipse(cx + w * 0.32, cy - w * 0.02, w * 0.14, w * 0.09);
        c.paint(pic, [&](int x, int y) {
            const double v = (y - (cy - w * 0.25)) / (w * 0.37);
            return Ramp{kWhite, kWhite, kGrey}.at(x, y, v);
        }, kGrey);
    };
    cloud(60 + (variant * 37) % 90, 30 + (variant * 11) % 14, 70);
    cloud(220 + (variant * 23) % 60, 22 + (variant * 7) % 12, 54);

    // the distant airport: terminal with a glass front, control tower, hangar, trees
    for (int x = 0; x < kScreenWidth; ++x) {
        const int tree = kHorizon - 3 - static_cast<int>(2.0 + 1.5 * std::sin(x * 0.35) + std::sin(x * 0.13 + variant));
        for (int y = tree; y < kHorizon; ++y) pic.set(x, y, dither2(x, y, 0.5, kPine, kGrass));
    }
    pic.rect(14, kHorizon - 11, 92, 11, kGrey);
    pic.rect(14, kHorizon - 11, 92, 2, kWhite);
    for (int x = 16; x < 104; x += 3) pic.rect(x, kHorizon - 7, 2, 3, kNavy);
    pic.rect(118, kHorizon - 26, 5, 26, kGrey);
    pic.rect(122, kHorizon - 26, 1, 26, kSteel);
    pic.rect(114, kHorizon - 32, 13, 6, kSkyLow);
    pic.frame(114, kHorizon - 32, 13, 6, kSteel);
    pic.rect(113, kHorizon - 34, 15, 2, kSteel);
    Part hangar;
    hangar.poly({{236, kHorizon}, {236, kHorizon - 10}, {252, kHorizon - 15}, {288, kHorizon - 15}, {304, kHorizon - 10},
                 {304, kHorizon}});
    hangar.paint(pic, [](int x, int y) { return dither2(x, y, x < 270 ? 0.25 : 0.6, kGrey, kSteel); }, kSteel);
    for (int x = 244; x < 298; x += 6) pic.vline(x, kHorizon - 7, kHorizon - 1, kSteel);

    // grass, then concrete darkening towards the viewer, with joints running to the horizon
    for (int y = kHorizon; y < kHorizon + 4; ++y)
        for (int x = 0; x < kScreenWidth; ++x) pic.set(x, y, dither2(x, y, 0.3, kGrass, kPine));
    const Ramp apron{kGrey, kSteel, kAsphalt};
    for (int y = kHorizon + 4; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const double v = static_cast<double>(y - kHorizon - 4) / (kFlatApron - kHorizon - 4);
            pic.set(x, y, y >= kFlatApron ? kAsphalt : apron.at(x, y, v));
        }
    for (int k = -6; k <= 6; ++k) {
        const double x0 = 160 + k * 30, x1 = 160 + k * 110;
        for (int y = kHorizon + 5; y < kFlatApron - 2; ++y) {
            const double s = static_cast<double>(y - kHorizon - 5) / (kFlatApron - kHorizon - 5);
            pic.set(static_cast<int>(x0 + (x1 - x0) * s), y, y < kHorizon + 30 ? kSteel : kAsphalt);
        }
    }
    for (int y : {kHorizon + 10, kHorizon + 25, kHorizon + 44}) pic.hline(0, kScreenWidth - 1, y, y < kHorizon + 30 ? kSteel : kAsphalt);
    // the stand's lead-in line, white, ending well left of the data sheet
    for (int x = 0; x < 150; ++x)
        if ((x / 6) % 2 == 0) pic.set(x, 150 - x / 10, kWhite);
}

// The plane palette's colours for each surface; `livery` is the airline's colour.
Look plane_look(int livery)
{
    Look l;
    l.body = {kSteel, kGrey, kWhite, kWhite};
    l.metal = {kAsphalt, kSteel, kGrey, kWhite};
    l.engine = {kAsphalt, kSteel, kGrey, kWhite};
    l.livery = livery == kBlue ? std::vector<int>{kNavy, kBlue, kBlue} : std::vector<int>{kBlack, kRed, kRed, kRed};
    l.stripe2 = livery == kBlue ? kNavy : -1;
    l.band = kWhite;
    l.outline = kBlack;
    l.seam = kAsphalt;
    l.window = kNavy;
    l.glass = kBlack;
    l.glint = kSkyLow;
    l.tyre = kBlack;
    l.strut = kSteel;
    l.intake = kBlack;
    l.blade = kAsphalt;
    l.haze = [](int c) {
        switch (c) {
        case kWhite: return kGrey;
        case kGrey: return kWhite;
        case kSteel: return kGrey;
        case kAsphalt: return kGrey;
        case kBlack: return kSteel;
        case kNavy: return kBlue;
        case kBlue: return kSkyMid;
        case kPine: return kGrass;
        case kGrass: return kGrey;
        default: return kWhite;
        }
    };
    l.shadow = [](int c) { return c == kGrey ? kSteel : c == kWhite ? kGrey : kAsphalt; };
    l.shadow_top = kHorizon + 4;
    return l;
}

View picture_view(const Airframe& a)
{
    View v;
    v.scale = 1;
    const auto unit_box = airframe_bounds(a, v);
    // small types drawn large, the big ones still whole with a margin (measured in the usual view)
    v.scale = std::min(130.0 + 2.4 * a.length, 300.0) / (unit_box[2] - unit_box[0]);
    // the long-winged small twin seen from higher up and nearer abeam: its far
    // wing shows whole behind the cabin, and its nacelles beside the propeller discs
    if (a.half_span * 2 > a.length * 1.4 && !a.high_wing) {
        v.elevation = 20;
        v.yaw = 13;
    }
    const auto box = airframe_bounds(a, v);
    v.nose_x = std::round((kScreenWidth - (box[2] - box[0])) / 2.0);
    v.stand_y = kStand;
    // a near wing tip that would reach into the data sheet's corner: the aircraft stands further back
    Look probe = plane_look(kBlue);
    probe.shadow = nullptr;
    probe.haze = [](int) { return kWhite; };
    for (int k = 0; k < 16; ++k) {
        Canvas c(kScreenWidth, kScreenHeight);
        draw_airframe(c, a, v, probe);
        bool hit = false;
        for (int y = kSheetY - 1; y < kScreenHeight && !hit; ++y)
            for (int x = kSheetX - 1; x < kScreenWidth && !hit; ++x) hit = c.at(x, y) != kClear;
        if (!hit) break;
        v.stand_y -= 2;
    }
    return v;
}

}  // namespace

const char* aircraft_file(int type)
{
    return kShapes[static_cast<size_t>(std::clamp(type, 0, kAircraftPictures - 1))].file;
}

Canvas aircraft_picture(int type)
{
    const int t = std::clamp(type, 0, kAircraftPictures - 1);
    const Airframe& a = airframe(t);
    Canvas pic(kScreenWidth, kScreenHeight, kAsphalt);
    draw_scene(pic, t);
    draw_airframe(pic, a, picture_view(a), plane_look(kShapes[static_cast<size_t>(t)].livery));
    // the data sheet's corner is flat whatever the drawing above left there
    for (int y = kSheetY; y < kScreenHeight; ++y)
        for (int x = kSheetX; x < kScreenWidth; ++x) pic.set(x, y, kAsphalt);
    return pic;
}

Canvas aircraft_silhouette(int type)
{
    const Airframe& a = airframe(std::clamp(type, 0, kAircraftPictures - 1));
    Canvas c(kScreenWidth, kScreenHeight);
    Look l = plane_look(kBlue);
    l.shadow = nullptr;
    l.haze = [](int) { return kWhite; };
    draw_airframe(c, a, picture_view(a), l);
    return c;
}

}  // namespace vx::assetgen
