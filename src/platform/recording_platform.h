#pragma once
// A platform that passes everything through to another one and writes down what
// the player did as an input script for the headless platform: keys, clicks,
// pointer moves and the waits between them, so that `--headless --script FILE`
// plays the same game to the same screens.
//
// A script line is carried out when the program asks for a key and the headless
// platform is ready for it (see headless_platform.h); the recorder keeps the same
// account of readiness and of the script clock (frames waited, and key polls
// without a frame while a wait runs), so that each recorded input reaches the
// program at the same key poll on playback. A "wait N" goes before an input
// whenever the program asked for input before it came. Clicks are taken from the
// mouse polls that see a button go down: on playback the button is let go at the
// second mouse poll, so frames that pass while the real button is still held do
// not count. A pointer move is a line of its own, which playback must be ready to
// follow with the next input: a move is kept back until then, and left out when
// the next input comes too soon after it (the next click says where the pointer is).
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/platform.h"

namespace vx {

class RecordingPlatform : public Platform {
public:
    // Writes to `out` (kept open by the caller until this object is gone), `header`
    // (whole comment lines) first.
    RecordingPlatform(Platform& inner, std::FILE* out, const std::string& header);

    // False once a write failed.
    bool ok() const { return ok_; }

    void present(const Frame& frame) override;
    void wait_frame() override;
    uint64_t frame_count() const override { return inner_.frame_count(); }
    bool poll_key(KeyPress& key) override;
    bool num_lock() const override { return inner_.num_lock(); }
    bool caps_lock() const override { return inner_.caps_lock(); }
    void turn_caps_off() override { inner_.turn_caps_off(); }
    bool mouse_present() const override { return inner_.mouse_present(); }
    MouseState poll_mouse() override;
    bool quit_requested() const override;
    int open_audio(AudioCallback callback, void* user) override { return inner_.open_audio(callback, user); }
    void close_audio() override { inner_.close_audio(); }
    void lock_audio() override { inner_.lock_audio(); }
    void unlock_audio() override { inner_.unlock_audio(); }

    // The script line of a key press: "key C", a named key, or "press CHAR SCAN".
    static std::string key_line(const KeyPress& key);

private:
    // An input (key, click or quit) that playback delivers at the last key poll.
    void input(const std::string& line);
    // A pointer move seen after the last key poll.
    void move(int x, int y);
    // Writes the pending move with its waits, as playback will carry it out.
    void commit_move();
    void write(const std::string& line);
    void write_wait(uint64_t frames);
    void line_ran();
    bool ready() const;

    Platform& inner_;
    std::FILE* out_;
    bool ok_ = true;
    bool quit_written_ = false;

    // ---- the account playback keeps ----
    uint64_t frames_ = 0;             // frames that playback waits too
    uint64_t activity_ = 0;           // presents and frames
    uint64_t activity_at_line_ = 0;
    bool any_line_ = false;
    uint64_t clock_ = 0;              // the script clock, a wait running since wait_start_
    uint64_t frames_at_last_poll_ = 0;
    bool waiting_ = false;            // a "wait" runs, to end at the next input
    uint64_t wait_start_ = 0;
    uint64_t wait_start_poll_ = 0;
    uint64_t polls_ = 0;              // key polls so far
    uint64_t clock_at_poll_ = 0;      // the clock at the last key poll
    uint64_t activity_at_poll_ = 0;
    bool ready_at_poll_ = false;      // playback could take a line at the last key poll
    bool click_held_ = false;         // playback's scripted button is still down
    bool click_seen_ = false;
    bool real_held_ = false;          // the real button is down after playback let its own go
    uint16_t buttons_ = 0;            // the buttons the program last saw
    int x_ = 0, y_ = 0;               // the pointer as playback has it
    int seen_x_ = 0, seen_y_ = 0;     // the pointer at the last mouse poll

    // ---- a move kept back ----
    bool move_pending_ = false;
    int move_x_ = 0, move_y_ = 0;
    uint64_t move_activity_ = 0;
    bool move_pre_wait_ = false;      // a wait runs up to the move
    uint64_t move_pre_frames_ = 0;
    bool move_ready_ = false;         // playback is ready again after the move
    uint64_t move_ready_poll_ = 0;
    uint64_t move_ready_clock_ = 0;
    uint64_t move_deficit_ = 0;       // clock steps the wait took that playback, busy with the move, does not
};

}  // namespace vx
