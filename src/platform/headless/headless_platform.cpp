/*
 * Stands in for display, input and sound by counting instead of waiting. Presents and frame waits
 * raise an activity counter, and key polls use it to decide when the next script line may run.
 * That line then fills the key queue or changes the mouse state, which the program reads through
 * the ordinary polls. Each frame wait also pulls one frame's worth of samples from the audio
 * callback, so sound advances with the frame count.
 */
#include "platform/headless/headless_platform.h"

#include <cmath>
#include <utility>

namespace vx {

void HeadlessPlatform::set_script(std::vector<ScriptLine> lines, std::string shot_dir)
{
    // Even an empty script counts as one: the first key poll that finds nothing pending then
    // closes the window.
    script_ = std::move(lines);
    shot_dir_ = std::move(shot_dir);
    scripted_ = true;
    next_line_ = 0;
    line_ran_ = false;
}

void HeadlessPlatform::present(const Frame& frame)
{
    last_ = frame;
    ++presents_;
    ++activity_;
    if (history_limit_ > 0) {
        history_.push_back(frame);
        while (history_.size() > history_limit_) history_.pop_front();
    }
}

void HeadlessPlatform::wait_frame()
{
    ++frames_;
    ++script_clock_;
    ++activity_;
    if ((audio_callback_ || recording_.is_open()) && audio_rate_ > 0) {
        // The samples the device would have played during this frame.
        audio_carry_ += audio_rate_ / kFrameRate;
        // Only whole samples can be rendered, so the fraction is carried over. At 629.25 samples a
        // frame, three frames would give 629 and the fourth 630, and the total does not drift.
        int n = static_cast<int>(std::floor(audio_carry_));
        audio_carry_ -= n;
        if (n > 0) {
            // The buffer starts as zeros, so a recording gets silence while no callback is set.
            audio_scratch_.assign(static_cast<std::size_t>(2 * n), 0);
            if (audio_callback_) audio_callback_(audio_user_, audio_scratch_.data(), n);
            recording_.append(audio_scratch_.data(), n);
        }
    }
}

bool HeadlessPlatform::ready_for_next_line() const
{
    return keys_.empty() && !click_held_ && script_clock_ >= wait_until_ &&
           (!line_ran_ || activity_ > activity_at_line_);
}

void HeadlessPlatform::run_script()
{
    while (!quit_) {
        // Tested on each pass, so when the script ends in a shot, the picture is written and the
        // window closes in the same poll.
        if (next_line_ >= script_.size()) {
            quit_ = true;  // the end of the script closes the window
            return;
        }
        const ScriptLine& line = script_[next_line_++];
        if (line.op == ScriptLine::Op::shot) {
            std::string path = shot_dir_.empty() ? line.name + ".png" : shot_dir_ + "/" + line.name + ".png";
            // A failed shot does not stop the script, and only the first failure is kept.
            if (!write_frame_png(last_, path) && error_.empty())
                error_ = "line " + std::to_string(line.line) + ": cannot write " + path;
            continue;
        }
        // Shots never get here, so they do not make the next line wait for new activity.
        line_ran_ = true;
        activity_at_line_ = activity_;
        switch (line.op) {
        case ScriptLine::Op::key:
            keys_.push_back(line.key);
            break;
        case ScriptLine::Op::click:
        case ScriptLine::Op::rclick:
            mouse_.x = line.x;
            mouse_.y = line.y;
            mouse_.buttons = line.op == ScriptLine::Op::click ? 1 : 2;
            ++mouse_.events;
            click_held_ = true;
            click_seen_ = false;
            break;
        case ScriptLine::Op::move:
            mouse_.x = line.x;
            mouse_.y = line.y;
            ++mouse_.events;
            break;
        case ScriptLine::Op::wait:
            // A wait of 3 begun at clock 10 holds the script until the clock reads 13.
            wait_until_ = script_clock_ + static_cast<uint64_t>(line.frames);
            break;
        case ScriptLine::Op::quit:
            quit_ = true;
            break;
        case ScriptLine::Op::shot:
            break;
        }
        return;
    }
}

bool HeadlessPlatform::poll_key(KeyPress& key)
{
    if (scripted_ && !quit_) {
        // A program that polls without waiting for the display still spends time.
        if (script_clock_ < wait_until_ && frames_ == frames_at_last_poll_) {
            // Both counters move, so a loop that only polls keys can still get past a wait.
            ++script_clock_;
            ++activity_;
        }
        frames_at_last_poll_ = frames_;
        // The script runs before the queue is read, so a key line is delivered by this same poll.
        if (ready_for_next_line()) run_script();
    }
    if (quit_ || keys_.empty()) return false;
    key = keys_.front();
    keys_.pop_front();
    return true;
}

void HeadlessPlatform::set_mouse(int x, int y, uint16_t buttons)
{
    mouse_.x = x;
    mouse_.y = y;
    mouse_.buttons = buttons;
    ++mouse_.events;
}

MouseState HeadlessPlatform::poll_mouse()
{
    // The first poll returns the button down and the second returns it up. Until that second poll
    // the script stands still, so a program that never reads the mouse stays on the click.
    if (click_held_) {
        if (click_seen_) {
            mouse_.buttons = 0;
            ++mouse_.events;
            click_held_ = false;
        } else {
            click_seen_ = true;
        }
    }
    return mouse_;
}

int HeadlessPlatform::open_audio(AudioCallback callback, void* user)
{
    // Returning 0 tells the caller there is no device, and a callback set earlier stays in place.
    if (audio_rate_ <= 0 || !callback) return 0;
    audio_callback_ = callback;
    audio_user_ = user;
    audio_carry_ = 0;
    return audio_rate_;
}

void HeadlessPlatform::close_audio()
{
    audio_callback_ = nullptr;
    audio_user_ = nullptr;
}

void HeadlessPlatform::render_audio(int frames, std::vector<int16_t>& out)
{
    out.assign(static_cast<std::size_t>(2 * (frames > 0 ? frames : 0)), 0);
    if (audio_callback_ && frames > 0) audio_callback_(audio_user_, out.data(), frames);
    // These samples join the same recording that `wait_frame` feeds, in call order.
    if (frames > 0) recording_.append(out.data(), frames);
}

bool HeadlessPlatform::record_audio(const std::string& path)
{
    return audio_rate_ > 0 && recording_.open(path, audio_rate_);
}

}  // namespace vx
