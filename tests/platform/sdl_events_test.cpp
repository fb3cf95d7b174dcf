// The windowed platform's input on SDL's windowless "dummy" video driver: events are pushed into
// SDL's queue as the window system would deliver them, then read through the platform interface.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"

namespace vx {
namespace {

class SdlEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        SdlOptions options;
        options.scale = 3;
        std::string error;
        platform = SdlPlatform::create(options, error);
        ASSERT_TRUE(platform) << error;
        platform->pump_events();  // the window's own opening events
        last_seen = platform->poll_mouse().events;
    }

    // Pushes a button event at window position (wx, wy): 3 window pixels per screen pixel.
    static void push_button(bool down, int wx, int wy, uint8_t button = SDL_BUTTON_LEFT)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = wx;
        e.button.y = wy;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    static void push_motion(int wx, int wy)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = wx;
        e.motion.y = wy;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // What the game's mouse reader keeps: a state only when the driver reported something new.
    std::vector<MouseState> looks(int count)
    {
        std::vector<MouseState> seen;
        for (int i = 0; i < count; ++i) {
            const MouseState m = platform->poll_mouse();
            if (m.events != last_seen) seen.push_back(m);
            last_seen = m.events;
        }
        return seen;
    }

    std::unique_ptr<SdlPlatform> platform;
    uint32_t last_seen = 0;
};

TEST_F(SdlEvents, AClickBetweenTwoLooksIsAPressThenARelease)
{
    push_button(true, 30, 60);
    push_button(false, 30, 60);
    platform->pump_events();  // both arrive in one look at the window's events
    const std::vector<MouseState> seen = looks(4);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].buttons, 1);
    EXPECT_EQ(seen[0].x, 10);
    EXPECT_EQ(seen[0].y, 20);
    EXPECT_EQ(seen[1].buttons, 0);
}

TEST_F(SdlEvents, TwoQuickClicksAreTwoClicksWhereTheyHappened)
{
    push_button(true, 30, 30);
    push_button(false, 30, 30);
    push_motion(300, 150);
    push_button(true, 300, 150);
    push_button(false, 300, 150);
    platform->pump_events();
    const std::vector<MouseState> seen = looks(8);
    ASSERT_EQ(seen.size(), 4u);  // press, release, press, release; the move is in the second press
    const int buttons[] = {1, 0, 1, 0};
    const int xs[] = {10, 10, 100, 100};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].buttons, buttons[i]) << i;
        EXPECT_EQ(seen[i].x, xs[i]) << i;
    }
    EXPECT_EQ(seen.back().y, 50);
}

TEST_F(SdlEvents, BothButtonsAreSeenInTheOrderPressed)
{
    push_button(true, 30, 30, SDL_BUTTON_RIGHT);
    push_button(true, 30, 30, SDL_BUTTON_LEFT);
    push_button(false, 30, 30, SDL_BUTTON_RIGHT);
    push_button(false, 30, 30, SDL_BUTTON_LEFT);
    platform->pump_events();
    std::vector<int> buttons;
    for (const MouseState& m : looks(6)) buttons.push_back(m.buttons);
    EXPECT_EQ(buttons, (std::vector<int>{2, 3, 1, 0}));
}

TEST_F(SdlEvents, AButtonHeldAcrossLooksStaysPressedUntilReleased)
{
    push_button(true, 30, 30);
    platform->pump_events();
    EXPECT_EQ(platform->poll_mouse().buttons, 1);
    EXPECT_EQ(platform->poll_mouse().buttons, 1);
    push_button(false, 30, 30);
    platform->pump_events();
    EXPECT_EQ(platform->poll_mouse().buttons, 0);
}

TEST_F(SdlEvents, KeysArriveInTheOrderTyped)
{
    for (SDL_Scancode sc : {SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_UP}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.scancode = sc;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    platform->pump_events();
    std::vector<int> codes;
    KeyPress k;
    while (platform->poll_key(k)) codes.push_back(k.scancode);
    EXPECT_EQ(codes, (std::vector<int>{0x1C, 0x01, 0x48}));
}

}  // namespace
}  // namespace vx
