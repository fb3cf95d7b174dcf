/*
 * Works out window geometry and key codes from plain numbers, using SDL only for its scancode
 * constants. For each drawn frame the SDL platform asks fit_view for a rectangle, and for pointer
 * events it passes the same rectangle to window_to_screen, so drawing and clicks agree. For key
 * presses, is_command_key decides whether a key is queued at once or waits for its text event, and
 * pc_scan_code supplies the code that goes with it. Nothing here keeps state between calls.
 */
#include "platform/sdl/sdl_mapping.h"

#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>

#include "platform/keys.h"
#include "platform/platform.h"

namespace vx {

ViewRect fit_view(int out_w, int out_h, int logical_height)
{
    ViewRect v;
    // Returns the all-zero rectangle, which window_to_screen recognises as having nothing to map.
    if (out_w <= 0 || out_h <= 0 || logical_height <= 0) return v;
    // The tighter direction decides: 1000 x 700 with 240 rows gives min(3, 2) = 2, so a 640 x 480
    // view at (180, 110).
    const int k = std::min(out_w / kScreenWidth, out_h / logical_height);
    if (k >= 1) {
        v.w = kScreenWidth * k;
        v.h = logical_height * k;
    } else {
        // Smaller than one multiple: keep the shape, give up whole pixels.
        const double s = std::min(static_cast<double>(out_w) / kScreenWidth, static_cast<double>(out_h) / logical_height);
        // A 300 x 200 output with 200 rows has s = 0.9375 and gives 300 x 188. The minimum of 1
        // keeps a tiny output from rounding to an empty view.
        v.w = std::max(1, static_cast<int>(std::lround(kScreenWidth * s)));
        v.h = std::max(1, static_cast<int>(std::lround(logical_height * s)));
    }
    v.x = (out_w - v.w) / 2;
    v.y = (out_h - v.h) / 2;
    return v;
}

void window_to_screen(double wx, double wy, double scale, const ViewRect& view, int& sx, int& sy)
{
    // Set before the check, so an empty view yields the top left pixel and never reaches the
    // divisions below.
    sx = 0;
    sy = 0;
    if (view.w <= 0 || view.h <= 0) return;
    // Window units become output pixels before the view's margin comes off. With scale 2, view.x
    // 20 and view.w 960, wx 250 gives px 480 and column 160.
    const double px = wx * scale - view.x;
    const double py = wy * scale - view.y;
    sx = std::clamp(static_cast<int>(std::floor(px * kScreenWidth / view.w)), 0, kScreenWidth - 1);
    // Divides by the view's own height, so a 4:3 view of 480 rows still maps onto 200: py 479
    // gives 199. Positions in the black margins clamp to the nearest edge.
    sy = std::clamp(static_cast<int>(std::floor(py * kScreenHeight / view.h)), 0, kScreenHeight - 1);
}

int opening_scale(int desk_w, int desk_h, int logical_height, int wanted)
{
    // On a 1280 x 800 desktop with 240 rows, a wanted 5 drops to 4 (too tall at 960) and then to
    // 3. The loop stops at 1 even if that does not fit.
    int k = wanted > 0 ? wanted : 3;
    while (k > 1 && (kScreenWidth * k > desk_w || logical_height * k > desk_h)) --k;
    return k;
}

namespace {

struct ScanPair {
    int sdl;
    uint8_t pc;
};

// Keys may share a PC code, as left and right Ctrl do, so the table cannot be inverted. An SDL
// code should appear once, because the lookup takes the first match.
constexpr ScanPair kScanTable[] = {
    {SDL_SCANCODE_A, 0x1E}, {SDL_SCANCODE_B, 0x30}, {SDL_SCANCODE_C, 0x2E}, {SDL_SCANCODE_D, 0x20},
    {SDL_SCANCODE_E, 0x12}, {SDL_SCANCODE_F, 0x21}, {SDL_SCANCODE_G, 0x22}, {SDL_SCANCODE_H, 0x23},
    {SDL_SCANCODE_I, 0x17}, {SDL_SCANCODE_J, 0x24}, {SDL_SCANCODE_K, 0x25}, {SDL_SCANCODE_L, 0x26},
    {SDL_SCANCODE_M, 0x32}, {SDL_SCANCODE_N, 0x31}, {SDL_SCANCODE_O, 0x18}, {SDL_SCANCODE_P, 0x19},
    {SDL_SCANCODE_Q, 0x10}, {SDL_SCANCODE_R, 0x13}, {SDL_SCANCODE_S, 0x1F}, {SDL_SCANCODE_T, 0x14},
    {SDL_SCANCODE_U, 0x16}, {SDL_SCANCODE_V, 0x2F}, {SDL_SCANCODE_W, 0x11}, {SDL_SCANCODE_X, 0x2D},
    {SDL_SCANCODE_Y, 0x15}, {SDL_SCANCODE_Z, 0x2C},
    {SDL_SCANCODE_1, 0x02}, {SDL_SCANCODE_2, 0x03}, {SDL_SCANCODE_3, 0x04}, {SDL_SCANCODE_4, 0x05},
    {SDL_SCANCODE_5, 0x06}, {SDL_SCANCODE_6, 0x07}, {SDL_SCANCODE_7, 0x08}, {SDL_SCANCODE_8, 0x09},
    {SDL_SCANCODE_9, 0x0A}, {SDL_SCANCODE_0, 0x0B},
    {SDL_SCANCODE_RETURN, scan::enter}, {SDL_SCANCODE_ESCAPE, scan::escape},
    {SDL_SCANCODE_BACKSPACE, scan::backspace}, {SDL_SCANCODE_TAB, scan::tab}, {SDL_SCANCODE_SPACE, scan::space},
    {SDL_SCANCODE_MINUS, 0x0C}, {SDL_SCANCODE_EQUALS, 0x0D}, {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_BACKSLASH, 0x2B}, {SDL_SCANCODE_NONUSHASH, 0x2B},
    {SDL_SCANCODE_SEMICOLON, 0x27}, {SDL_SCANCODE_APOSTROPHE, 0x28}, {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_COMMA, 0x33}, {SDL_SCANCODE_PERIOD, 0x34}, {SDL_SCANCODE_SLASH, 0x35},
    {SDL_SCANCODE_NONUSBACKSLASH, 0x56}, {SDL_SCANCODE_CAPSLOCK, 0x3A},
    {SDL_SCANCODE_F1, 0x3B}, {SDL_SCANCODE_F2, 0x3C}, {SDL_SCANCODE_F3, 0x3D}, {SDL_SCANCODE_F4, 0x3E},
    {SDL_SCANCODE_F5, 0x3F}, {SDL_SCANCODE_F6, 0x40}, {SDL_SCANCODE_F7, 0x41}, {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43}, {SDL_SCANCODE_F10, 0x44}, {SDL_SCANCODE_F11, 0x57}, {SDL_SCANCODE_F12, 0x58},
    {SDL_SCANCODE_SCROLLLOCK, 0x46}, {SDL_SCANCODE_NUMLOCKCLEAR, 0x45}, {SDL_SCANCODE_PAUSE, scan::pause},
    {SDL_SCANCODE_INSERT, scan::insert}, {SDL_SCANCODE_HOME, scan::home}, {SDL_SCANCODE_PAGEUP, scan::page_up},
    {SDL_SCANCODE_DELETE, scan::del}, {SDL_SCANCODE_END, scan::end}, {SDL_SCANCODE_PAGEDOWN, scan::page_down},
    {SDL_SCANCODE_RIGHT, scan::right}, {SDL_SCANCODE_LEFT, scan::left}, {SDL_SCANCODE_DOWN, scan::down},
    {SDL_SCANCODE_UP, scan::up},
    {SDL_SCANCODE_KP_DIVIDE, 0x35}, {SDL_SCANCODE_KP_MULTIPLY, 0x37}, {SDL_SCANCODE_KP_MINUS, 0x4A},
    {SDL_SCANCODE_KP_PLUS, 0x4E}, {SDL_SCANCODE_KP_ENTER, scan::enter},
    {SDL_SCANCODE_KP_1, 0x4F}, {SDL_SCANCODE_KP_2, 0x50}, {SDL_SCANCODE_KP_3, 0x51}, {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C}, {SDL_SCANCODE_KP_6, 0x4D}, {SDL_SCANCODE_KP_7, 0x47}, {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49}, {SDL_SCANCODE_KP_0, 0x52}, {SDL_SCANCODE_KP_PERIOD, 0x53},
    {SDL_SCANCODE_LCTRL, 0x1D}, {SDL_SCANCODE_RCTRL, 0x1D}, {SDL_SCANCODE_LSHIFT, 0x2A},
    {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_LALT, 0x38}, {SDL_SCANCODE_RALT, 0x38},
};

bool is_keypad_cursor_block(int sc)
{
    // SDL numbers the keypad digits 1 to 9 and then 0, so this range covers all ten.
    return (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_0) || sc == SDL_SCANCODE_KP_PERIOD;
}

}  // namespace

uint8_t pc_scan_code(int sdl_scancode)
{
    for (const ScanPair& p : kScanTable)
        if (p.sdl == sdl_scancode) return p.pc;
    return 0;
}

bool is_command_key(int sc, bool num_lock, uint8_t& character)
{
    // Cleared first, so the caller gets 0 for keys without a character and also when the answer is
    // false.
    character = 0;
    switch (sc) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        character = 13;
        return true;
    case SDL_SCANCODE_BACKSPACE:
        character = 8;
        return true;
    case SDL_SCANCODE_ESCAPE:
        character = 27;
        return true;
    case SDL_SCANCODE_TAB:
        character = 9;
        return true;
    case SDL_SCANCODE_UP:
    case SDL_SCANCODE_DOWN:
    case SDL_SCANCODE_LEFT:
    case SDL_SCANCODE_RIGHT:
    case SDL_SCANCODE_HOME:
    case SDL_SCANCODE_END:
    case SDL_SCANCODE_PAGEUP:
    case SDL_SCANCODE_PAGEDOWN:
    case SDL_SCANCODE_INSERT:
    case SDL_SCANCODE_DELETE:
    case SDL_SCANCODE_F12:
    case SDL_SCANCODE_PAUSE:
        return true;
    default:
        break;
    }
    // F11 is left out, and F12 is named above, because the platform takes F11 for fullscreen
    // before asking here.
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return true;
    // Without Num Lock the keypad is a second set of cursor keys; with it, it types digits.
    if (is_keypad_cursor_block(sc)) return !num_lock;
    // The platform then tries Ctrl with a letter, and otherwise holds the scan code until the text
    // event brings the character.
    return false;
}

}  // namespace vx
