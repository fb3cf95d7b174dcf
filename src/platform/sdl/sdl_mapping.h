#pragma once
// The pure arithmetic of the window: where the screen lies inside the window's pixels, how a
// window position maps back to a screen pixel, the window size that fits a desktop, and the
// scan code of each key. Kept apart from the SDL calls so that it can be tested without a display.
#include <cstdint>

namespace vx {

struct ViewRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The largest whole multiple of 320 x `logical_height` (200, or 240 for 4:3) that fits in an output
// of `out_w` x `out_h` pixels, centred; at least one multiple, scaled down to fit a smaller output.
ViewRect fit_view(int out_w, int out_h, int logical_height);

// The screen pixel (0-319, 0-199) under window position (`wx`, `wy`), given in window units, when
// `scale` output pixels make one window unit (high-DPI) and the screen occupies `view`.
void window_to_screen(double wx, double wy, double scale, const ViewRect& view, int& sx, int& sy);

// The multiple of the screen that the window opens at: `wanted` (or 3) when it fits `desk_w` x
// `desk_h`, otherwise the largest that does (at least 1).
int opening_scale(int desk_w, int desk_h, int logical_height, int wanted);

// The PC scan code of an SDL scancode (an SDL_Scancode value); 0 when it has none.
uint8_t pc_scan_code(int sdl_scancode);

// Keys that type no character but reach the game as a key press; `character` receives what the
// keyboard BIOS would give with the key (13 for Enter, 8 for Backspace, 27 for Escape, 0 for the
// cursor keys). Keypad keys count only with Num Lock off (with it on they type digits).
bool is_command_key(int sdl_scancode, bool num_lock, uint8_t& character);

}  // namespace vx
