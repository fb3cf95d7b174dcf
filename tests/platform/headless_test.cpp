// The windowless platform: when script lines are carried out, frames, captured PNGs, audio.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "platform/headless/headless_platform.h"

namespace vx {
namespace {

// The pixels hold only the index and the palette entry gives it full red, so solid(2) writes
// palette[6]. Tests tell frames apart by pixels[0].
Frame solid(uint8_t colour)
{
    Frame f;
    f.pixels.fill(colour);
    f.palette[colour * 3] = 63;
    return f;
}

// EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that returns a
// value. A parse error is recorded and the test goes on with whatever lines came back.
std::vector<ScriptLine> script(const char* text)
{
    ScriptParse p = parse_script(text);
    EXPECT_TRUE(p.ok()) << p.error;
    return p.lines;
}

TEST(Headless, ALineRunsOnlyAfterTheProgramHasShownSomething)
{
    HeadlessPlatform hp;
    hp.set_script(script("key a\nkey b\n"), "");
    KeyPress k;
    ASSERT_TRUE(hp.poll_key(k));
    EXPECT_EQ(k.character, 'a');
    // Draining the queue right away (as after a wait) does not eat the next line.
    EXPECT_FALSE(hp.poll_key(k));
    EXPECT_FALSE(hp.poll_key(k));
    hp.present(solid(1));
    ASSERT_TRUE(hp.poll_key(k));
    EXPECT_EQ(k.character, 'b');
    // The last line has been carried out, but the script counts as ended only after a frame and
    // one more poll.
    EXPECT_FALSE(hp.quit_requested());
    hp.wait_frame();
    EXPECT_FALSE(hp.poll_key(k));
    EXPECT_TRUE(hp.quit_requested());  // the end of the script closes the window
}

TEST(Headless, ClickIsHeldForOneMousePollThenLetGo)
{
    HeadlessPlatform hp;
    hp.set_script(script("click 100 50\nrclick 3 4\n"), "");
    KeyPress k;
    // A click puts no key in the queue, so this poll carries the line out and still comes back
    // empty.
    EXPECT_FALSE(hp.poll_key(k));
    MouseState m = hp.poll_mouse();
    EXPECT_EQ(m.x, 100);
    EXPECT_EQ(m.y, 50);
    EXPECT_EQ(m.buttons, 1);
    // The release must raise the event count too, or a program that watches only the count would
    // miss it.
    const uint32_t events = m.events;
    m = hp.poll_mouse();
    EXPECT_EQ(m.buttons, 0);
    EXPECT_GT(m.events, events);
    // While a click is held no other line runs.
    hp.present(solid(1));
    EXPECT_FALSE(hp.poll_key(k));
    EXPECT_EQ(hp.poll_mouse().buttons, 2);
    EXPECT_EQ(hp.poll_mouse().buttons, 0);
}

TEST(Headless, WaitLetsFramesPass)
{
    HeadlessPlatform hp;
    hp.set_script(script("wait 3\nkey z\n"), "");
    KeyPress k;
    // Three wait_frame calls must follow this poll before the next line runs. The poll after two
    // of them is still empty.
    EXPECT_FALSE(hp.poll_key(k));  // starts the wait
    hp.wait_frame();
    hp.wait_frame();
    EXPECT_FALSE(hp.poll_key(k));
    hp.wait_frame();
    ASSERT_TRUE(hp.poll_key(k));
    EXPECT_EQ(k.character, 'z');
    EXPECT_EQ(hp.frame_count(), 3u);
}

TEST(Headless, AProgramPollingWithoutWaitingStillSeesAWaitEnd)
{
    HeadlessPlatform hp;
    hp.set_script(script("wait 5\nkey z\n"), "");
    KeyPress k;
    // Counts the empty polls only, since the one that returns the key leaves the loop first. The
    // limit of 20 turns a wait that never ends into a failure instead of a hang.
    int polls = 0;
    while (!hp.poll_key(k)) ASSERT_LT(++polls, 20);
    EXPECT_EQ(k.character, 'z');
    // The poll that starts the wait and four idle ones come back empty; the fifth idle one ends it.
    EXPECT_EQ(polls, 5);
    // Idle polls use up the wait without counting as frames.
    EXPECT_EQ(hp.frame_count(), 0u);
}

TEST(Headless, ShotWritesTheFrameLastPresented)
{
    // The process id in the name keeps test runs at the same time out of each other's directory.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("vx_shots_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    HeadlessPlatform hp;
    hp.set_script(script("key a\nshot after-a\nquit\n"), dir.string());
    KeyPress k;
    ASSERT_TRUE(hp.poll_key(k));
    // Colour 0 is red everywhere. Only pixel 0 is then given colour 3, with three different levels
    // so that swapped channels would show.
    Frame f = solid(0);
    f.pixels[0] = 3;
    f.palette[3 * 3 + 0] = 63;
    f.palette[3 * 3 + 1] = 32;
    f.palette[3 * 3 + 2] = 1;
    hp.present(f);
    // One poll carries out both the shot and the quit, as neither gives the program a key to
    // handle.
    EXPECT_FALSE(hp.poll_key(k));
    EXPECT_TRUE(hp.quit_requested());
    EXPECT_TRUE(hp.error().empty());

    int w = 0, h = 0, n = 0;
    // Asking for 3 channels fixes the layout whatever the file holds: bytes 0 to 2 are pixel 0,
    // bytes 3 to 5 are pixel 1.
    unsigned char* png = stbi_load((dir / "after-a.png").string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 200);
    // 6-bit levels to 8 bits: 63 -> 255, 32 -> 130, 1 -> 4; pixel 1 shows colour 0 (63/0/0 from solid(0)).
    EXPECT_EQ(png[0], 255);
    // 32 * 255 / 63 is 129.5, so a conversion that cuts off the fraction would give 129 and fail
    // here.
    EXPECT_EQ(png[1], 130);
    EXPECT_EQ(png[2], 4);
    EXPECT_EQ(png[3], 255);
    EXPECT_EQ(png[4], 0);
    stbi_image_free(png);
    std::filesystem::remove_all(dir);
}

TEST(Headless, UnwritableShotIsReported)
{
    HeadlessPlatform hp;
    hp.set_script(script("shot x\n"), "/nonexistent/dir");
    KeyPress k;
    hp.poll_key(k);
    // rfind with position 0 matches only at the start, so the message has to begin with the
    // script's line number.
    EXPECT_EQ(hp.error().rfind("line 1: ", 0), 0u) << hp.error();
}

TEST(Headless, WithoutAScriptNothingEnds)
{
    HeadlessPlatform hp;
    KeyPress k;
    EXPECT_FALSE(hp.poll_key(k));
    // Having no script differs from having reached the end of one: an empty poll does not close
    // the window.
    EXPECT_FALSE(hp.quit_requested());
    hp.push_key({'q', 0x10});
    ASSERT_TRUE(hp.poll_key(k));
    EXPECT_EQ(k.scancode, 0x10);
}

TEST(Headless, HistoryKeepsTheNewestFrames)
{
    HeadlessPlatform hp;
    hp.set_history_limit(2);
    hp.present(solid(1));
    hp.present(solid(2));
    hp.present(solid(3));
    ASSERT_EQ(hp.history().size(), 2u);
    // The oldest frame is dropped first, so index 0 is now the second one presented. presents()
    // still counts the dropped frame.
    EXPECT_EQ(hp.history()[0].pixels[0], 2);
    EXPECT_EQ(hp.last_frame().pixels[0], 3);
    EXPECT_EQ(hp.presents(), 3u);
}

struct Tone {
    int calls = 0;
    long frames = 0;
};

// Each frame is two samples, left and right, hence the 2 * frames writes.
void tone(void* user, int16_t* samples, int frames)
{
    auto* t = static_cast<Tone*>(user);
    ++t->calls;
    t->frames += frames;
    for (int i = 0; i < 2 * frames; ++i) samples[i] = 100;
}

TEST(Headless, AudioIsPulledAsFramesPass)
{
    HeadlessPlatform hp;
    Tone t;
    EXPECT_EQ(hp.open_audio(tone, &t), 44100);
    for (int i = 0; i < 70; ++i) hp.wait_frame();
    // 70 frames at 70.086 Hz are 44045.9 samples at 44100 Hz: 44045 whole ones so far.
    EXPECT_EQ(t.frames, 44045);
    std::vector<int16_t> out;
    hp.render_audio(10, out);
    ASSERT_EQ(out.size(), 20u);
    EXPECT_EQ(out[19], 100);
    hp.close_audio();
    hp.wait_frame();
    // 44045 from the frames plus 10 from render_audio. The frame after close_audio adds nothing.
    EXPECT_EQ(t.frames, 44055);

    HeadlessPlatform silent;
    silent.set_audio_rate(0);
    // A rate of 0 stands for a machine without sound: opening reports 0 instead of a sample rate.
    EXPECT_EQ(silent.open_audio(tone, &t), 0);
}

}  // namespace
}  // namespace vx
