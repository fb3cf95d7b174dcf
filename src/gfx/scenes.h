#pragma once
// The scene animations: small looping or one-shot animations played over a
// picture while a notice or an introduction page waits. The screen draws its
// picture, keeps it in page 3, loads the scene's sheet of 32-row frames into
// the picture buffer and sets the scene number and its timer; the input wait
// then calls run_animation once per idle pass, and each call draws one step:
// the clean picture back from page 3, the scene's frames over it, and the page
// shown with the pointer on it.
#include <cstdint>

namespace vx {

struct Gfx;

struct SceneState {
    int16_t animation_timer = 0;  // the scene's step counter; 0 stops it (nothing is drawn)
    int16_t ufo = 0;              // the scene's pose or phase
    int16_t ufo_x = 0;            // position of its moving object
    int16_t ufo_y = 0;
    int16_t ufo_ydir = 0;         // vertical speed of the title strip
};

// Scene numbers 1-14.
namespace scene {
constexpr int16_t kTitle = 1, kPage1 = 2, kPage2 = 3, kPage3 = 4, kPage4 = 5, kPage5 = 6, kPage6 = 7;
constexpr int16_t kNewPlane = 8, kJungle = 9, kRunway = 10, kPassengers = 11, kCargo = 12, kFuel = 13, kBank = 14;
}  // namespace scene

// The frames scene `animation` draws from its sheet (the highest frame number it draws, plus one);
// 0 for a number that is no scene. A sheet with fewer leaves the scene drawing what is not there.
int scene_frames(int16_t animation);

// One step of scene `animation` (1-14; any other number draws nothing). The state
// lives on between scenes: what one scene leaves, the next may start from.
void run_animation(Gfx& g, int16_t animation, SceneState& st);

}  // namespace vx
