// The recorder against a live platform: keys that come between frames, clicks held for a
// while, the pointer moving all the time. A small program with the input loop of the game
// runs once on the live platform with the recorder in between, and once on the headless
// platform playing what was recorded; each key and click must reach it at the same pass of
// its loop, the clicks at the same place.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "platform/keys.h"
#include "platform/recording_platform.h"

namespace vx::test {
namespace {

// A platform played by the test: at given key polls a key is waiting, at given mouse polls the
// pointer moves or a button goes down, for a number of mouse polls.
class LivePlatform : public Platform {
public:
    std::map<uint64_t, KeyPress> keys;              // key poll number -> key
    std::map<uint64_t, std::pair<int, int>> moves;  // mouse poll number -> position
    struct Press {
        int x, y, polls;
    };
    std::map<uint64_t, Press> presses;  // mouse poll number -> press held for `polls` mouse polls
    uint64_t quit_at = 0;               // key poll at which the window closes

    void present(const Frame&) override {}
    void wait_frame() override { ++frames_; }
    uint64_t frame_count() const override { return frames_; }
    bool poll_key(KeyPress& key) override
    {
        ++key_polls_;
        if (key_polls_ >= quit_at) quit_ = true;
        const auto it = keys.find(key_polls_);
        if (it == keys.end() || quit_) return false;
        key = it->second;
        return true;
    }
    bool num_lock() const override { return false; }
    bool caps_lock() const override { return false; }
    void turn_caps_off() override {}
    bool mouse_present() const override { return true; }
    MouseState poll_mouse() override
    {
        ++mouse_polls_;
        if (const auto it = moves.find(mouse_polls_); it != moves.end()) {
            mouse_.x = it->second.first;
            mouse_.y = it->second.second;
            ++mouse_.events;
        }
        if (const auto it = presses.find(mouse_polls_); it != presses.end()) {
            mouse_.x = it->second.x;
            mouse_.y = it->second.y;
            mouse_.buttons = 1;
            held_ = it->second.polls;
            ++mouse_.events;
        } else if (held_ > 0 && --held_ == 0) {
            mouse_.buttons = 0;
            ++mouse_.events;
        }
        return mouse_;
    }
    bool quit_requested() const override { return quit_; }
    int open_audio(AudioCallback, void*) override { return 0; }
    void close_audio() override {}

private:
    uint64_t frames_ = 0, key_polls_ = 0, mouse_polls_ = 0;
    MouseState mouse_;
    int held_ = 0;
    bool quit_ = false;
};

// What reached the program, and at which pass of its loop.
struct Event {
    uint64_t pass;
    std::string what;
    bool operator==(const Event&) const = default;
};

void PrintTo(const Event& e, std::ostream* os) { *os << e.pass << ": " << e.what; }

// The input loop of the game in small: a pass polls the keys and the mouse; one pass in four
// waits for a frame (the clock at its fastest), a key or a pointer move redraws the screen, a
// click waits with the display until the button is let go.
std::vector<Event> program(Platform& p, uint64_t passes)
{
    std::vector<Event> seen;
    Frame frame;
    uint16_t buttons = 0;
    int x = 0, y = 0;
    for (uint64_t pass = 1; pass <= passes; ++pass) {
        if (pass % 4 == 0) p.wait_frame();
        KeyPress key;
        const bool got = p.poll_key(key);
        if (p.quit_requested()) {
            seen.push_back({pass, "quit"});
            break;
        }
        MouseState m = p.poll_mouse();
        if (got) {
            seen.push_back({pass, "key " + std::to_string(key.character) + " " + std::to_string(key.scancode)});
            p.present(frame);
        }
        if ((m.buttons & 1) && !(buttons & 1)) {
            seen.push_back({pass, "click " + std::to_string(m.x) + " " + std::to_string(m.y)});
            while (m.buttons & 1) {
                p.wait_frame();
                m = p.poll_mouse();
            }
            p.present(frame);
        } else if (m.x != x || m.y != y) {
            p.present(frame);  // the pointer is drawn where it went
        }
        buttons = m.buttons;
        x = m.x;
        y = m.y;
    }
    return seen;
}

TEST(Recording, PlaybackDeliversEveryKeyAndClickAtTheSamePass)
{
    LivePlatform live;
    // Keys at polls with and without a frame before them, two keys close together, a key
    // right after the pointer moved, clicks held for one poll and for many.
    live.keys = {{5, key_for_char('r')}, {9, key_for_char('n')}, {10, key_for_char('p')}, {41, *named_key("enter")},
                 {42, KeyPress{0x10, 0x19}}, {77, key_for_char('a')}, {130, *named_key("pause")}};
    for (uint64_t poll = 20; poll < 120; poll += 3) live.moves[poll] = {static_cast<int>(poll), static_cast<int>(poll / 2)};
    live.moves[76] = {200, 100};  // the poll before the key at 77
    live.presses = {{30, {10, 12, 1}}, {60, {50, 60, 25}}, {100, {300, 190, 7}}};
    live.quit_at = 200;

    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::vector<Event> original;
    {
        RecordingPlatform recorder(live, file, "# test\n");
        original = program(recorder, 10000);
        EXPECT_TRUE(recorder.ok());
    }
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);

    ScriptParse parsed = parse_script(text);
    ASSERT_TRUE(parsed.ok()) << parsed.error << "\n" << text;
    HeadlessPlatform playback;
    playback.set_script(std::move(parsed.lines), ::testing::TempDir());
    const std::vector<Event> replayed = program(playback, 10000);

    ASSERT_EQ(original.size(), 11u) << text;  // seven keys, three clicks and the closing
    EXPECT_EQ(original, replayed) << text;
}

}  // namespace
}  // namespace vx::test
