#include "gfx/scenes.h"

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/gfx.h"
#include "gfx/scene_layout.h"

namespace vx {

namespace {

using namespace scene;

// The first frame of each of the cargo clerk's twelve poses.
constexpr int16_t kCargoPoses[12] = {0, 4, 16, 20, 32, 36, 48, 52, 64, 68, 80, 84};

struct Painter {
    Gfx& g;
    // Frame `frame` of the scene sheet centred at (x, y).
    void frame(int frame, int x, int y)
    {
        Ed& ed = g.ed;
        ed.spr_var = static_cast<int16_t>(frame);
        ed.spr_var_x = static_cast<int16_t>(x);
        ed.spr_var_y = static_cast<int16_t>(y);
        ed.spr_var_sheet = grass_sheet(g.assets);
        prt_32sprite(ed);
    }
    // `count` frames from `first` in a row from (x, y), 16 pixels apart.
    void row(int first, int count, int x, int y)
    {
        for (int k = 0; k < count; ++k) frame(first + k, x + 16 * k, y);
    }
    // Two rows of four: p ... p + 3 at (x, y) and p + 8 ... p + 11 at (x, y + 32).
    void pose(int p, int x, int y)
    {
        row(p, 4, x, y);
        row(p + 8, 4, x, y + 32);
    }
};

int16_t next_pose(int16_t pose, int16_t step, int16_t last) { return pose + step > last ? 0 : pose + step; }

}  // namespace

int scene_frames(int16_t animation)
{
    // The last frame of each scene's drawing below, plus one.
    switch (animation) {
    case kTitle: return kTitleFrames;
    case kPage1: return 4 * kBirdsRow;                    // two arrangements of two rows
    case kPage2: return 16 + 4;                           // four frames from pose 16
    case kPage3: return 3 + 1;                            // the second propeller
    case kPage4: return kLinerCols * kLinerRows;
    case kPage5: return 2 * 2 + 8 + 2;                    // the lower pair of pose 2
    case kPage6: return 18 + 3;                           // the right pillar
    case kNewPlane: return kMechanicLastPose + 2;
    case kJungle: return 16 + 4;                          // the aircraft
    case kRunway: return kFencePostFrame + 1;
    case kPassengers: return 16 + 4;                      // the travellers' last base
    case kCargo: return kCargoPoses[11] + 8 + 4;
    case kFuel: return 4 + 8 + 4;
    case kBank: return 20 + 8 + 4;
    default: return 0;
    }
}

void run_animation(Gfx& g, int16_t animation, SceneState& st)
{
    int16_t& timer = st.animation_timer;
    if (timer == 0 || animation < 1 || animation > 14) return;
    Painter paint{g};
    const int16_t t = timer;  // the step is decided on the timer as it stands

    // 1. the timer and the scene's state
    switch (animation) {
    case kTitle:
        if (t == 600) {
            st.ufo_x = kTitleX;
            st.ufo_y = kTitleStartY;
            st.ufo_ydir = kTitleStep;
        }
        --timer;
        break;
    case kPage1:
        timer = t - 1 < 390 ? 400 : t - 1;
        break;
    case kPage2:
        if (t == 400) st.ufo = 8;
        if (t == 380 || t == 377 || t == 374) st.ufo = st.ufo >= 16 ? 8 : st.ufo + 4;
        timer = t - 1 < 365 ? 400 : t - 1;
        break;
    case kPage3:
        timer = t - 1 < 20 ? 400 : t - 1;
        break;
    case kPage4:
        if (t % 4 == 0) st.ufo = st.ufo == 0 ? 1 : 0;
        timer = t - 1 < 20 ? 400 : t - 1;
        break;
    case kPage5:
        if (t % 2 == 0) st.ufo = next_pose(st.ufo, 1, 2);
        timer = t - 1 < 20 ? 400 : t - 1;
        break;
    case kPage6:
        timer = 390;  // runs until the page ends
        break;
    case kNewPlane:
        if (t == 400) {
            st.ufo = 0;
            timer = 399;
        } else {
            st.ufo = next_pose(st.ufo, 2, kMechanicLastPose);
        }
        break;
    case kJungle:
        if (t == 180) {
            st.ufo_x = kJunglePlaneStartX;
            timer = 179;
        } else if (st.ufo_x < kJunglePlaneEndX) {
            st.ufo_x += 2;
        }
        break;
    case kRunway:
        if (t == 180) {
            st.ufo_x = kRunwayLeftStartX;
            st.ufo_y = kRunwayRightStartX;
            timer = 179;
        } else {
            if (st.ufo_x < kRunwayLeftStopX) st.ufo_x += 2;
            if (st.ufo_y > kRunwayRightStopX) st.ufo_y -= 2;
        }
        break;
    case kPassengers:
        if (t == 180) {
            st.ufo_x = 0;
            st.ufo_y = 12;
        }
        if (t % 16 == 0) st.ufo_x = next_pose(st.ufo_x, 4, 8);
        if (t % 8 == 0) st.ufo_y = st.ufo_y == 12 ? 16 : 12;
        if (t == 40) {
            st.ufo_x = 0;
            st.ufo_y = 12;
        }
        --timer;
        break;
    case kCargo:
        if (t == 23) st.ufo = 0;
        --timer;
        break;
    case kFuel:
        timer = t - 1 <= 10 ? 100 : t - 1;
        break;
    case kBank:
        timer = t - 1 <= 1 ? 26 : t - 1;
        break;
    default: break;
    }

    // 2. the clean picture, 3. the scene's frames
    copy_page3_to_log(g.ed);
    switch (animation) {
    case kTitle:
        paint.row(0, kTitleFrames, st.ufo_x, st.ufo_y);
        // the strip stops where it has risen to, and stays
        if (st.ufo_y <= kTitleEndY) timer = 0;
        else st.ufo_y = static_cast<int16_t>(st.ufo_y + st.ufo_ydir);
        break;
    case kPage1:
        if (t == 391 || t == 390) {
            const int base = t == 391 ? 0 : 2 * kBirdsRow;
            paint.row(base, kBirdsRow, kBirdsX, kBirdsY);
            paint.row(base + kBirdsRow, kBirdsRow, kBirdsX, kBirdsY + 32);
        }
        break;
    case kPage2:
        if (t <= 390) paint.row(st.ufo, 4, kFlameX, kFlameY);
        break;
    case kPage3:
        if (t % 2 != 0) {
            paint.frame(1, kPropAX, kPropY);
            paint.frame(3, kPropBX, kPropY);
        }
        break;
    case kPage4:
        if (st.ufo == 0)
            for (int r = 0; r < kLinerRows; ++r) paint.row(kLinerCols * r, kLinerCols, kLinerX, kLinerY + 32 * r);
        break;
    case kPage5:
        paint.row(2 * st.ufo, 2, kPlumeX, kPlumeY);
        paint.row(2 * st.ufo + 8, 2, kPlumeX, kPlumeY + 32);
        break;
    case kPage6:
        paint.row(0, 4, st.ufo_x + kJumboNoseDx, kJumboY);
        paint.row(4, 4, st.ufo_x + kJumboCabinDx, kJumboY);
        paint.row(8, 3, st.ufo_x + kJumboEngineDx, kJumboY + kJumboEngineDy);
        paint.row(12, 3, st.ufo_x + kJumboFinDx, kJumboY + kJumboFinDy);
        for (int k = 0; k < 3; ++k) {
            paint.frame(15 + k, kPillarLeftX, kPillarTopY + 32 * k);
            paint.frame(18 + k, kPillarRightX, kPillarTopY + 32 * k);
        }
        // it flies on to the left, and comes round again from behind the right pillar
        st.ufo_x = static_cast<int16_t>(st.ufo_x - 2 <= kJumboWrapAt ? kJumboReenterX : st.ufo_x - 2);
        break;
    case kNewPlane:
        paint.row(st.ufo, 2, kMechanicX, kMechanicY);
        break;
    case kJungle:
        paint.row(16, 4, st.ufo_x, kJunglePlaneY);
        paint.row(0, 4, kPalmAX, kPalmTopY);
        paint.row(4, 4, kPalmAX, kPalmTopY + 32);
        paint.row(8, 4, kPalmBX, kPalmTopY);
        paint.row(12, 4, kPalmBX, kPalmTopY + 32);
        break;
    case kRunway:
        paint.row(8, 4, st.ufo_x, kRunwayLeftY);
        paint.row(0, 4, st.ufo_y, kRunwayRightY);
        paint.frame(kFencePostFrame, kFenceLeftX, kRunwayLeftY);
        paint.frame(kFencePostFrame, kFenceRightX, kRunwayRightY);
        break;
    case kPassengers:
        paint.row(st.ufo_x, 4, kBoardX, kBoardY);
        paint.row(st.ufo_y, 4, kTravellersX, kTravellersY);
        break;
    case kCargo: {
        if (st.ufo < 0 || st.ufo > 11) st.ufo = 0;
        paint.pose(kCargoPoses[st.ufo], kClerkX, kClerkY);
        st.ufo = static_cast<int16_t>((st.ufo + 1) % 12);
        break;
    }
    case kFuel:
        paint.pose(t % 2 == 0 ? 4 : 0, kFlareX, kFlareY);
        break;
    case kBank: {
        int p = 0;
        if (t == 18 || t == 7 || t == 4) p = 16;
        else if (t == 16 || t == 3) p = 20;
        else if (t == 12 || t == 9) p = 4;
        paint.pose(p, kManagerX, kManagerY);
        break;
    }
    default: break;
    }
    // 4. the step shown, with the pointer (when it is up) drawn into it where it stood,
    // so that it stays in view while the scene plays
    pointer_to_log(g.ed);
    toggle(g.ed);
}

}  // namespace vx
