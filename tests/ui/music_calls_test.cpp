// The tunes at the program's start and end, and the rules' tune calls through the screens.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "harness.h"
#include "kit/sound.h"
#include "music/music_state.h"
#include "ui/options.h"
#include "world/frontend.h"

namespace vx::test {
namespace {

double rms(const std::vector<int16_t>& s)
{
    double e = 0;
    for (int16_t v : s) e += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(e / static_cast<double>(s.size()));
}

TEST(MusicCalls, AdLibOnTheTitleBringsTheCardUpAndTheEndTakesItDown)
{
    Harness h;
    h.play("key 3\nkey space\nwait 5\n");
    const Music::State& m = h.s.music->state();
    ASSERT_NE(m.card.load(), nullptr);  // the files loaded and the card brought up after the title
    EXPECT_GT(m.tunes[0].size, 0u);
    EXPECT_EQ(h.s.music_on, 1);
    // Shut down: the tune stopped and the timer removed before the program returned.
    EXPECT_FALSE(tune_playing(*h.s.music));
    EXPECT_EQ(m.card.load()->player().clock_in, 0);
}

TEST(MusicCalls, NoneOnTheTitleLeavesTheSoundAlone)
{
    Harness h;
    h.play("key 1\nkey 3\nkey space\n");
    EXPECT_EQ(h.ed.sound_type, 0);
    EXPECT_EQ(h.s.music->state().card.load(), nullptr);
    EXPECT_EQ(h.s.music->state().tunes[0].size, 0u);
}

TEST(MusicCalls, TheRulesTunesPlayOnlyWithTheCardChosenAndMusicOn)
{
    Harness h;
    h.prepare();
    h.ed.sound_type = 1;
    load_music(h.s);
    ASSERT_EQ(init_adlibcard(*h.s.music), 0);
    std::vector<int16_t> out;
    // The Sound switch of the game menu answered "n": the fuel-price tune stays silent.
    ASSERT_TRUE(h.run("key n\n", [&] { toggle_sound(h.s); }));
    EXPECT_EQ(h.s.music_on, 0);
    frontend_of(h.w).play_tune(h.w, 2);
    h.platform.render_audio(22050, out);
    EXPECT_FALSE(tune_playing(*h.s.music));
    EXPECT_LT(rms(out), 1.0);
    // Switched on again: it plays, and the end of the notice stops it.
    ASSERT_TRUE(h.run("key y\n", [&] { toggle_sound(h.s); }));
    EXPECT_EQ(h.s.music_on, 1);
    frontend_of(h.w).play_tune(h.w, 2);
    h.platform.render_audio(22050, out);
    EXPECT_TRUE(tune_playing(*h.s.music));
    EXPECT_GT(rms(out), 300.0);
    frontend_of(h.w).end_tune(h.w);
    h.platform.render_audio(4410, out);
    EXPECT_FALSE(tune_playing(*h.s.music));
    // Without the card chosen nothing starts, whatever music_on says.
    h.ed.sound_type = 0;
    music_starts(h.s, 3);
    h.platform.render_audio(4410, out);
    EXPECT_FALSE(tune_playing(*h.s.music));
}

}  // namespace
}  // namespace vx::test
