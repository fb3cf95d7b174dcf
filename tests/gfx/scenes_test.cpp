// The scene animations, stepped directly: what each step draws and where, how
// the timers run and loop, and what a scene leaves for the next.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gfx/assets.h"
#include "gfx/scene_layout.h"
#include "gfx/scenes.h"
#include "gfx_fixture.h"

namespace vx::test {
namespace {

// Frame f of the test sheet: one opaque pixel at its centre, so a drawn frame
// marks the point it was drawn at, in colour 1 + f % 15.
int dot_colour(int f) { return 1 + f % 15; }

struct Scenes : GfxTest {
    SceneState st;

    void SetUp() override
    {
        GfxTest::SetUp();
        std::vector<uint8_t> sheet;
        for (int f = 0; f < 96; ++f) add_frame(sheet, 32, [f](int x, int y) { return x == 8 && y == 16 ? dot_colour(f) : -1; });
        std::memcpy(g->assets.grass_raw.data(), sheet.data(), sheet.size());
        g->assets.grass_sheet_size = sheet.size();
        fill_page(kPage3Offset, 0);  // the clean picture: all colour 0
    }
    // One step; true when it showed a page (every drawing step ends with a toggle).
    bool step(int16_t scene)
    {
        const uint16_t before = ed.display_start;
        const uint64_t frames = platform.frame_count();
        run_animation(*g, scene, st);
        return ed.display_start != before || platform.frame_count() != frames;
    }
    int shown(int x, int y) const { return get_pixel(ed, ed.display_start, x, y); }
};

TEST_F(Scenes, AStoppedTimerDrawsNothing)
{
    for (int16_t scene = 1; scene <= 14; ++scene) {
        fill_page(ed.CurrentPageOffset, 5);
        st = SceneState{};
        EXPECT_FALSE(step(scene)) << scene;
        EXPECT_EQ(get_pixel(ed, ed.CurrentPageOffset, 100, 100), 5) << scene;
        EXPECT_EQ(st.animation_timer, 0);
    }
    // and scene numbers outside 1-14 draw nothing either
    st.animation_timer = 100;
    EXPECT_FALSE(step(0));
    EXPECT_FALSE(step(15));
}

TEST_F(Scenes, TitleStripRisesIn71StepsAndStaysAtY70)
{
    st.animation_timer = 600;
    int steps = 0;
    while (step(scene::kTitle)) {
        ++steps;
        ASSERT_LT(steps, 1000);
        if (steps == 62) {
            // y 350 - 4 x 61 = 106: the whole strip in one row from x 24
            for (int k = 0; k < 18; ++k) EXPECT_EQ(shown(24 + 16 * k, 106), dot_colour(k)) << k;
        }
    }
    EXPECT_EQ(steps, 71);
    EXPECT_EQ(st.animation_timer, 0);
    EXPECT_EQ(st.ufo_y, 70);
    EXPECT_EQ(st.ufo_x, 24);
    for (int k = 0; k < 18; ++k) EXPECT_EQ(shown(24 + 16 * k, 70), dot_colour(k)) << k;
    // nothing more is drawn: the strip is left where it stopped
    EXPECT_FALSE(step(scene::kTitle));
    EXPECT_EQ(shown(24, 70), dot_colour(0));
}

TEST_F(Scenes, TheJumboStartsWhereTheTitleLeftItsX)
{
    st.animation_timer = 600;
    while (step(scene::kTitle)) {}
    // the introduction's scenes in between leave ufo_x alone
    st.animation_timer = 250;
    ASSERT_TRUE(step(scene::kPage6));
    EXPECT_EQ(shown(24, scene::kJumboY), dot_colour(0));                           // nose
    EXPECT_EQ(shown(24 + 64, scene::kJumboY), dot_colour(4));                      // cabin
    EXPECT_EQ(shown(24 + 32, scene::kJumboY + 32), dot_colour(8));                 // engines
    EXPECT_EQ(shown(24 + 80, scene::kJumboY - 32), dot_colour(12));                // fin
    EXPECT_EQ(shown(scene::kPillarLeftX, scene::kPillarTopY), dot_colour(15));     // the pillars
    EXPECT_EQ(shown(scene::kPillarRightX, scene::kPillarTopY + 64), dot_colour(20));
    EXPECT_EQ(st.animation_timer, 390);
    ASSERT_TRUE(step(scene::kPage6));
    EXPECT_EQ(shown(22, scene::kJumboY), dot_colour(0));
    // on reaching -200 it comes round again from the right
    st.ufo_x = -198;
    step(scene::kPage6);
    EXPECT_EQ(st.ufo_x, 330);
    EXPECT_EQ(st.animation_timer, 390);
}

TEST_F(Scenes, CargoClerkPlays23StepsThroughTheTwelvePoses)
{
    const int poses[12] = {0, 4, 16, 20, 32, 36, 48, 52, 64, 68, 80, 84};
    st.animation_timer = 23;
    st.ufo = 7;  // whatever the last scene left: the clerk starts at his first pose
    int steps = 0;
    while (step(scene::kCargo)) {
        const int p = poses[steps % 12];
        ASSERT_EQ(shown(scene::kClerkX, scene::kClerkY), dot_colour(p)) << steps;
        ASSERT_EQ(shown(scene::kClerkX + 48, scene::kClerkY + 32), dot_colour(p + 11)) << steps;
        ++steps;
        ASSERT_LT(steps, 100);
    }
    EXPECT_EQ(steps, 23);
}

TEST_F(Scenes, RepeatingScenesLoopTheirTimers)
{
    // (scene, start timer, the timer after one step from there)
    const struct {
        int16_t scene, from, to;
    } cases[] = {
        {scene::kPage1, 400, 399}, {scene::kPage1, 390, 400}, {scene::kPage2, 365, 400}, {scene::kPage3, 20, 400},
        {scene::kPage4, 20, 400},  {scene::kPage5, 20, 400},  {scene::kFuel, 11, 100},   {scene::kFuel, 100, 99},
        {scene::kBank, 2, 26},     {scene::kBank, 40, 39},    {scene::kPassengers, 1, 0}, {scene::kNewPlane, 400, 399},
        {scene::kNewPlane, 399, 399}, {scene::kJungle, 180, 179}, {scene::kJungle, 179, 179}, {scene::kRunway, 180, 179},
    };
    for (const auto& c : cases) {
        st = SceneState{};
        st.animation_timer = c.from;
        step(c.scene);
        EXPECT_EQ(st.animation_timer, c.to) << "scene " << c.scene << " from " << c.from;
    }
}

TEST_F(Scenes, BankManagerPosesByTimer)
{
    // pose 16 at 18, 7 and 4; 20 at 16 and 3; 4 at 12 and 9; 0 otherwise
    const struct {
        int16_t timer;
        int pose;
    } cases[] = {{18, 16}, {7, 16}, {4, 16}, {16, 20}, {3, 20}, {12, 4}, {9, 4}, {40, 0}, {17, 0}, {2, 0}};
    for (const auto& c : cases) {
        st.animation_timer = c.timer;
        ASSERT_TRUE(step(scene::kBank));
        EXPECT_EQ(shown(scene::kManagerX, scene::kManagerY), dot_colour(c.pose)) << c.timer;
        EXPECT_EQ(shown(scene::kManagerX + 16, scene::kManagerY + 32), dot_colour(c.pose + 9)) << c.timer;
    }
}

TEST_F(Scenes, FlameFlickersBetweenTwoPosesAndBirdsFlapOnlyAt391And390)
{
    st.animation_timer = 400;
    step(scene::kFuel);
    EXPECT_EQ(shown(scene::kFlareX, scene::kFlareY), dot_colour(4));  // 400 is even
    step(scene::kFuel);
    EXPECT_EQ(shown(scene::kFlareX, scene::kFlareY), dot_colour(0));

    st.animation_timer = 392;
    step(scene::kPage1);
    EXPECT_EQ(shown(scene::kBirdsX, scene::kBirdsY), 0);
    step(scene::kPage1);  // 391: the first flock
    EXPECT_EQ(shown(scene::kBirdsX, scene::kBirdsY), dot_colour(0));
    EXPECT_EQ(shown(scene::kBirdsX + 160, scene::kBirdsY + 32), dot_colour(21));
    step(scene::kPage1);  // 390: the second
    EXPECT_EQ(shown(scene::kBirdsX, scene::kBirdsY), dot_colour(22));
    step(scene::kPage1);  // back to 400: the picture alone
    EXPECT_EQ(shown(scene::kBirdsX, scene::kBirdsY), 0);
}

TEST_F(Scenes, RunwayAircraftTaxiInFromBothSidesAndStop)
{
    st.animation_timer = 180;
    for (int k = 0; k < 200; ++k) step(scene::kRunway);
    EXPECT_EQ(st.ufo_x, scene::kRunwayLeftStopX);
    EXPECT_EQ(st.ufo_y, scene::kRunwayRightStopX);
    EXPECT_EQ(shown(scene::kRunwayLeftStopX, scene::kRunwayLeftY), dot_colour(8));
    EXPECT_EQ(shown(scene::kRunwayRightStopX, scene::kRunwayRightY), dot_colour(0));
    EXPECT_EQ(shown(scene::kFenceLeftX, scene::kRunwayLeftY), dot_colour(17));
    EXPECT_EQ(shown(scene::kFenceRightX, scene::kRunwayRightY), dot_colour(17));
}

}  // namespace
}  // namespace vx::test
