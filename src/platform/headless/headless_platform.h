#pragma once
// The platform without a window. Input comes from a script (or from a test pushing keys and mouse
// states), frames are counted instead of waited for, and every presented frame is kept for
// inspection and can be written as a PNG.
//
// Script lines are carried out when the program asks for a key (poll_key) and has nothing pending:
// no key left in the queue, no scripted click still held, no "wait" running, and the program has
// presented or waited a frame since the last input line was carried out (so a "shot" after a key
// shows the screen that key led to, and a loop that drains the key queue does not eat the next
// line). "shot" lines run at once and the next line follows in the same poll. A clicked button is
// released at the first mouse poll after one poll has seen it pressed. While a "wait" runs, a key
// poll that comes without a frame having passed since the previous one counts as one idle frame.
// When a script was given and its end is reached, the window closes (quit is requested).
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/headless/script.h"
#include "platform/headless/wav_file.h"
#include "platform/platform.h"

namespace vx {

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform() = default;

    // Input script and the directory that "shot" lines write into.
    void set_script(std::vector<ScriptLine> lines, std::string shot_dir);

    // ---- Platform ----
    void present(const Frame& frame) override;
    void wait_frame() override;
    uint64_t frame_count() const override { return frames_; }
    bool poll_key(KeyPress& key) override;
    bool num_lock() const override { return num_lock_; }
    bool caps_lock() const override { return caps_lock_; }
    void turn_caps_off() override { caps_lock_ = false; }
    bool mouse_present() const override { return mouse_present_; }
    MouseState poll_mouse() override;
    bool quit_requested() const override { return quit_; }
    int open_audio(AudioCallback callback, void* user) override;
    void close_audio() override;

    // ---- what tests set ----
    void push_key(KeyPress key) { keys_.push_back(key); }
    void set_mouse(int x, int y, uint16_t buttons);
    void set_num_lock(bool on) { num_lock_ = on; }
    void set_caps_lock(bool on) { caps_lock_ = on; }
    void set_mouse_present(bool present) { mouse_present_ = present; }
    void request_quit() { quit_ = true; }
    // How many presented frames to keep (the newest ones); the last frame is always kept.
    void set_history_limit(std::size_t frames) { history_limit_ = frames; }
    // Audio sample rate offered to open_audio; 0 behaves like a machine without a sound device.
    void set_audio_rate(int rate) { audio_rate_ = rate; }
    // Renders `frames` stereo frames through the audio callback into `out` (resized), as the device would.
    void render_audio(int frames, std::vector<int16_t>& out);
    // Writes everything the run plays from now on (silence while no sound is open) into a WAV file at
    // the audio rate; false when it cannot be created. The file is complete once stop_recording runs
    // or the platform is destroyed.
    bool record_audio(const std::string& path);
    bool stop_recording() { return recording_.close(); }

    // ---- what tests read ----
    uint64_t presents() const { return presents_; }
    bool has_frame() const { return presents_ > 0; }
    const Frame& last_frame() const { return last_; }
    const std::deque<Frame>& history() const { return history_; }
    void clear_history() { history_.clear(); }
    std::size_t keys_waiting() const { return keys_.size(); }
    std::size_t script_position() const { return next_line_; }
    // The first failure of a "shot" line, empty when all were written.
    const std::string& error() const { return error_; }

private:
    bool ready_for_next_line() const;
    void run_script();

    std::deque<KeyPress> keys_;
    MouseState mouse_;
    bool mouse_present_ = true;
    bool num_lock_ = false;
    bool caps_lock_ = false;
    bool quit_ = false;

    uint64_t frames_ = 0;
    uint64_t presents_ = 0;
    Frame last_;
    std::deque<Frame> history_;
    std::size_t history_limit_ = 0;

    std::vector<ScriptLine> script_;
    bool scripted_ = false;
    std::size_t next_line_ = 0;
    std::string shot_dir_;
    std::string error_;
    // Activity counters that decide when the next script line may run.
    uint64_t activity_ = 0;          // presents + frames
    uint64_t activity_at_line_ = 0;  // activity when the last input line ran
    bool line_ran_ = false;
    bool click_held_ = false;        // a scripted button is down
    bool click_seen_ = false;        // a mouse poll has seen it
    uint64_t script_clock_ = 0;      // frames plus idle key polls during waits
    uint64_t wait_until_ = 0;
    uint64_t frames_at_last_poll_ = 0;

    AudioCallback audio_callback_ = nullptr;
    void* audio_user_ = nullptr;
    int audio_rate_ = 44100;
    double audio_carry_ = 0;
    std::vector<int16_t> audio_scratch_;
    WavFile recording_;
};

// Writes a frame as a 320 x 200 RGB PNG (levels 0-63 scaled to 0-255). False if the file cannot be written.
bool write_frame_png(const Frame& frame, const std::string& path);

// The 8-bit value of a 6-bit colour level.
inline uint8_t level_to_8bit(uint8_t level)
{
    level &= 0x3F;
    return static_cast<uint8_t>((level << 2) | (level >> 4));
}

}  // namespace vx
