#pragma once
// The one door to the machine. The game draws a 320 x 200 frame of colour
// indices, waits for display frames at the 70 Hz of the 320 x 200 16-colour video mode,
// reads a key queue and the mouse, and hands an audio callback to the sound
// device. Two implementations: a real window (platform/sdl) and a scripted,
// windowless one for tests and reproductions (platform/headless).
#include <array>
#include <cstdint>
#include <exception>

namespace vx {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

// The display's refresh rate in the 320 x 200 16-colour mode.
constexpr double kFrameRate = 70.086;

// 16 colours of red, green and blue levels 0-63, 48 bytes.
using Palette = std::array<uint8_t, 48>;

// One finished frame: a colour index (0-15) per pixel, row by row, and the palette to show it with.
struct Frame {
    std::array<uint8_t, kScreenPixels> pixels{};
    Palette palette{};
};

// One key press as the keyboard BIOS reports it: the character (0 for keys without one) and the PC scan code.
struct KeyPress {
    uint8_t character = 0;
    uint8_t scancode = 0;
};

// The mouse as its driver sees it. `events` counts movements and button changes, so a reader can tell
// whether the driver has reported anything since it last looked.
struct MouseState {
    int x = 0;             // screen pixel 0-319
    int y = 0;             // screen pixel 0-199
    uint16_t buttons = 0;  // bit 0 left, bit 1 right
    uint32_t events = 0;
};

// The player closed the window. Raised by the input side only; it unwinds every nested dialog to main.
// This is the only exception the program uses.
class QuitRequest : public std::exception {
public:
    const char* what() const noexcept override { return "window closed"; }
};

// Fills `frames` stereo frames (2 x frames interleaved samples) on the audio thread.
using AudioCallback = void (*)(void* user, int16_t* samples, int frames);

class Platform {
public:
    virtual ~Platform() = default;

    // Shows `frame` (the newest presented frame is always the one on view).
    virtual void present(const Frame& frame) = 0;
    // Sleeps until the next tick of the 70.086 Hz frame clock.
    virtual void wait_frame() = 0;
    // Frame-clock ticks waited for so far.
    virtual uint64_t frame_count() const = 0;

    // Takes the oldest key press off the queue; false when none is waiting. This is the program asking for input.
    virtual bool poll_key(KeyPress& key) = 0;
    virtual bool num_lock() const = 0;
    virtual bool caps_lock() const = 0;
    // Switches Caps Lock off for the characters delivered from now on.
    virtual void turn_caps_off() = 0;

    // Whether a mouse can be used at all.
    virtual bool mouse_present() const = 0;
    // The mouse for the next look: every press and release reaches the game in order, each in a look
    // of its own, however short the click; then the latest pointer position and buttons.
    virtual MouseState poll_mouse() = 0;

    // True once the player asked to close the window.
    virtual bool quit_requested() const = 0;

    // Starts pulling samples through `callback`; returns the sample rate, or 0 when there is no sound device.
    virtual int open_audio(AudioCallback callback, void* user) = 0;
    virtual void close_audio() = 0;
    // Held while the game thread changes what the audio callback reads.
    virtual void lock_audio() {}
    virtual void unlock_audio() {}
};

// Throws QuitRequest once the player asked to close the window.
inline void throw_if_quit(const Platform& p)
{
    if (p.quit_requested()) throw QuitRequest{};
}

}  // namespace vx
