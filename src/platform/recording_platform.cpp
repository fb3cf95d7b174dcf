#include "platform/recording_platform.h"

#include "platform/keys.h"

namespace vx {

RecordingPlatform::RecordingPlatform(Platform& inner, std::FILE* out, const std::string& header)
    : inner_(inner), out_(out)
{
    if (!out_ || std::fputs(header.c_str(), out_) < 0) ok_ = false;
}

std::string RecordingPlatform::key_line(const KeyPress& key)
{
    if (key.character == ' ') return "key space";
    for (const char* name : {"enter", "up", "down", "left", "right", "backspace", "delete", "escape", "f1", "pause"}) {
        const std::optional<KeyPress> k = named_key(name);
        if (k && k->character == key.character && k->scancode == key.scancode) return name;
    }
    if (key.character > ' ' && key.character < 127 && key_for_char(static_cast<char>(key.character)).scancode == key.scancode)
        return std::string("key ") + static_cast<char>(key.character);
    return "press " + std::to_string(key.character) + " " + std::to_string(key.scancode);
}

void RecordingPlatform::write(const std::string& line)
{
    if (!out_) return;
    if (std::fputs(line.c_str(), out_) < 0 || std::fputc('\n', out_) == EOF) ok_ = false;
}

void RecordingPlatform::write_wait(uint64_t frames) { write("wait " + std::to_string(frames)); }

bool RecordingPlatform::ready() const { return !click_held_ && (!any_line_ || activity_ > activity_at_line_); }

void RecordingPlatform::line_ran()
{
    waiting_ = false;
    any_line_ = true;
    activity_at_line_ = activity_at_poll_;
    ready_at_poll_ = false;
}

void RecordingPlatform::present(const Frame& frame)
{
    inner_.present(frame);
    if (!real_held_) ++activity_;
}

void RecordingPlatform::wait_frame()
{
    inner_.wait_frame();
    // While the real button is held past playback's release, playback has already moved on.
    if (real_held_) return;
    ++frames_;
    ++clock_;
    ++activity_;
}

bool RecordingPlatform::poll_key(KeyPress& key)
{
    ++polls_;
    // A poll without a frame since the one before counts as a frame of a running wait.
    if (waiting_ && frames_ == frames_at_last_poll_) {
        ++clock_;
        if (move_pending_ && !move_ready_) ++move_deficit_;
    }
    frames_at_last_poll_ = frames_;
    const bool got = inner_.poll_key(key);
    clock_at_poll_ = clock_;
    activity_at_poll_ = activity_;
    if (move_pending_ && !move_ready_ && !click_held_ && activity_ > move_activity_) {
        move_ready_ = true;
        move_ready_poll_ = polls_;
        move_ready_clock_ = clock_;
    }
    if (got) {
        input(key_line(key));
        return true;
    }
    ready_at_poll_ = waiting_ || ready();
    if (!waiting_ && ready()) {
        waiting_ = true;
        wait_start_ = clock_;
        wait_start_poll_ = polls_;
    }
    return false;
}

void RecordingPlatform::commit_move()
{
    if (move_pre_wait_) write_wait(move_pre_frames_);
    write("move " + std::to_string(move_x_) + " " + std::to_string(move_y_));
    x_ = move_x_;
    y_ = move_y_;
    // Playback carried the move out at its poll and began the next wait at the first poll ready after it.
    clock_ -= move_deficit_;
    clock_at_poll_ -= move_deficit_;
    waiting_ = true;
    wait_start_ = move_ready_clock_ - move_deficit_;
    wait_start_poll_ = move_ready_poll_;
    any_line_ = true;
    activity_at_line_ = move_activity_;
    move_pending_ = false;
}

void RecordingPlatform::input(const std::string& line)
{
    if (move_pending_) {
        if (move_ready_)
            commit_move();
        else
            move_pending_ = false;  // too soon after the move: playback would deliver this input late
    }
    if (waiting_ && wait_start_poll_ != polls_) write_wait(clock_at_poll_ - wait_start_);
    write(line);
    line_ran();
}

void RecordingPlatform::move(int x, int y)
{
    if (!ready_at_poll_) return;
    if (move_pending_) {
        if (move_ready_)
            commit_move();
        else
            move_pending_ = false;  // replaced by this one
    }
    move_pending_ = true;
    move_x_ = x;
    move_y_ = y;
    move_activity_ = activity_at_poll_;
    move_pre_wait_ = waiting_ && wait_start_poll_ != polls_;
    move_pre_frames_ = clock_at_poll_ - wait_start_;
    move_ready_ = false;
    move_deficit_ = 0;
}

MouseState RecordingPlatform::poll_mouse()
{
    const MouseState m = inner_.poll_mouse();
    const uint16_t b = m.buttons & 3;
    // Playback lets its button go at the mouse poll after the one that saw it pressed.
    if (click_held_) {
        if (click_seen_) {
            click_held_ = false;
            if (b != 0) real_held_ = true;
        } else {
            click_seen_ = true;
        }
    }
    if (real_held_ && b == 0) real_held_ = false;
    if (b != 0 && buttons_ == 0 && !click_held_ && !real_held_) {
        input(std::string(b & 1 ? "click " : "rclick ") + std::to_string(m.x) + " " + std::to_string(m.y));
        x_ = m.x;
        y_ = m.y;
        click_held_ = true;
        click_seen_ = true;
    } else if (b == 0 && !click_held_ && !real_held_ && (m.x != seen_x_ || m.y != seen_y_) &&
               (m.x != x_ || m.y != y_)) {
        // Only where the program sees the pointer move: a move it saw earlier, at a poll playback
        // could not take a line, is left out, so that both runs redraw the pointer alike.
        move(m.x, m.y);
    }
    buttons_ = b;
    seen_x_ = m.x;
    seen_y_ = m.y;
    return m;
}

bool RecordingPlatform::quit_requested() const
{
    const bool quit = inner_.quit_requested();
    if (quit && !quit_written_) {
        // The window closed at the last key poll; playback closes it there too.
        auto* self = const_cast<RecordingPlatform*>(this);
        self->quit_written_ = true;
        self->input("quit");
        if (out_ && std::fflush(out_) != 0) self->ok_ = false;
    }
    return quit;
}

}  // namespace vx
