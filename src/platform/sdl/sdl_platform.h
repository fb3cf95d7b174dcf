#pragma once
// The platform on a real window (SDL2). The window opens at three times the game's 320 x 200, or at
// the largest whole multiple that fits the desktop, is resizable and high-DPI aware, scales by whole
// multiples with nearest-neighbour pixels, and can show the picture in the 4:3 shape of a
// CRT monitor (320 x 240). Alt+Enter and F11 switch fullscreen. The system cursor is hidden over the window;
// the game draws its own pointer. This header does not include SDL.
#include <memory>
#include <string>

#include "platform/platform.h"

namespace vx {

struct SdlOptions {
    std::string title = "Velantrix";
    bool aspect_4_3 = false;  // stretch 200 rows to the 240 of a 4:3 screen
    bool fullscreen = false;
    int scale = 0;            // window size as a multiple of the screen; 0 picks 3 or what fits
};

class SdlPlatform : public Platform {
public:
    // Opens the window; null with `error` set when no display can be opened.
    static std::unique_ptr<SdlPlatform> create(const SdlOptions& options, std::string& error);
    ~SdlPlatform() override;

    void present(const Frame& frame) override;
    void wait_frame() override;
    uint64_t frame_count() const override;
    bool poll_key(KeyPress& key) override;
    bool num_lock() const override;
    bool caps_lock() const override;
    void turn_caps_off() override;
    bool mouse_present() const override { return true; }
    // The oldest press or release the game has not read yet (with the pointer where it happened),
    // else the latest pointer position and buttons.
    MouseState poll_mouse() override;
    bool quit_requested() const override;
    int open_audio(AudioCallback callback, void* user) override;
    void close_audio() override;
    void lock_audio() override;
    void unlock_audio() override;

    // Processes waiting window, key and mouse events.
    void pump_events();
    void toggle_fullscreen();
    void set_aspect_4_3(bool on);

    struct Impl;

private:
    explicit SdlPlatform(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace vx
