// The calls the game makes: loading, bringing the card up, starting and ending tunes, shutting
// down, and a machine without a sound device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "music/music.h"
#include "music/music_state.h"
#include "music/tune_timbres.h"
#include "platform/headless/headless_platform.h"

namespace vx::test {
namespace {

std::size_t load_from_assets(std::string_view name, std::span<uint8_t> dest)
{
    std::ifstream f(std::string(VELANTRIX_ASSETS) + "/" + std::string(name), std::ios::binary);
    if (!f) return 0;
    f.read(reinterpret_cast<char*>(dest.data()), static_cast<std::streamsize>(dest.size()));
    return static_cast<std::size_t>(f.gcount());
}

double rms(const std::vector<int16_t>& s)
{
    double e = 0;
    for (int16_t v : s) e += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(e / static_cast<double>(s.size()));
}

struct Rig {
    HeadlessPlatform platform;
    Music music{&platform};
    std::vector<int16_t> out;
    void seconds(double s) { platform.render_audio(static_cast<int>(s * 44100), out); }
};

TEST(MusicCalls, LoadMusicTakesEachFileAsLongAsItIs)
{
    Rig r;
    std::vector<std::string> asked;
    load_music(r.music, [&](std::string_view name, std::span<uint8_t> dest) {
        asked.emplace_back(name);
        return name == "vlx4.mid" ? 0 : load_from_assets(name, dest);
    });
    EXPECT_EQ(asked, (std::vector<std::string>{"vlx1.mdi", "vlx2.mid", "vlx3.mid", "vlx4.mid", "vlx5.mdi", "vlx6.mid"}));
    const auto& tunes = r.music.state().tunes;
    EXPECT_EQ(tunes[0].size, std::filesystem::file_size(std::string(VELANTRIX_ASSETS) + "/vlx1.mdi"));
    EXPECT_EQ(tunes[3].size, 0u);  // missing: that tune stays silent
    ASSERT_EQ(init_adlibcard(r.music), 0);
    play_tune4(r.music);
    r.seconds(0.5);
    EXPECT_FALSE(tune_playing(r.music));
    EXPECT_LT(rms(r.out), 1.0);
}

TEST(MusicCalls, EndTuneWithNothingPlayingIsHarmless)
{
    Rig r;
    load_music(r.music, load_from_assets);
    end_tune(r.music);    // before the card is there
    play_tune2(r.music);  // the same: never heard, not even once the card is up
    ASSERT_EQ(init_adlibcard(r.music), 0);
    r.seconds(0.5);
    EXPECT_FALSE(tune_playing(r.music));
    end_tune(r.music);
    end_tune(r.music);
    r.seconds(1);
    EXPECT_FALSE(tune_playing(r.music));
    EXPECT_LT(rms(r.out), 1.0);
    close_adlibcard(r.music);
}

TEST(MusicCalls, WithoutASoundDeviceEverythingIsSilentAndHarmless)
{
    Rig r;
    r.platform.set_audio_rate(0);
    load_music(r.music, load_from_assets);
    EXPECT_EQ(init_adlibcard(r.music), -1);
    play_tune1(r.music);
    r.platform.wait_frame();
    end_tune(r.music);
    close_adlibcard(r.music);
    EXPECT_FALSE(tune_playing(r.music));
}

TEST(MusicCalls, ATuneGetsTheGameTimbresPlaysAndStopsBeforeItsVoicesFallSilent)
{
    Rig r;
    load_music(r.music, load_from_assets);
    ASSERT_EQ(init_adlibcard(r.music), 0);
    play_tune3(r.music);
    EXPECT_FALSE(tune_playing(r.music));  // nothing has happened yet: the audio side carries it out
    r.seconds(2);
    EXPECT_TRUE(tune_playing(r.music));
    const double playing = rms(r.out);
    EXPECT_GT(playing, 300.0);
    music::Card& card = *r.music.state().card.load();
    // Bell, brass, brass, bass: rows T1, T5, T5, T7, each value masked to its field.
    const int rows[] = {1, 5, 5, 7};
    for (int v = 0; v < 4; ++v) {
        const music::Timbre& given = music::kGameTimbres[static_cast<std::size_t>(rows[v] - 1)];
        EXPECT_EQ(card.fm().timbre(v)[0], given[0]);
        EXPECT_EQ(card.fm().timbre(v)[15], given[15] & 7) << v;  // operator 1's feedback
    }
    end_tune(r.music);
    r.seconds(0.05);
    EXPECT_FALSE(tune_playing(r.music));
    EXPECT_EQ(card.player().musRunning, 0);
    // The voices die away over the fade, then fall silent.
    r.seconds(0.45);
    for (int v = 0; v < 11; ++v) EXPECT_FALSE(card.fm().note_sounding(v)) << v;
    r.seconds(3);
    EXPECT_LT(rms(r.out), playing / 100);
}

// A tune stopped while it plays fades out over at least 0.3 s instead of breaking off, and the
// next tune starts at once and at full strength.
TEST(MusicCalls, AStoppedTuneFadesOutAndTheNextStartsAtOnce)
{
    for (void (*play)(Music&) : {play_tune1, play_tune2, play_tune3, play_tune4, play_tune5, play_tune6}) {
        Rig r;
        load_music(r.music, load_from_assets);
        ASSERT_EQ(init_adlibcard(r.music), 0);
        play(r.music);
        r.seconds(2.5);
        const std::vector<int16_t> last(r.out.end() - 44100, r.out.end());  // its last half second
        const double before = rms(last);
        ASSERT_GT(before, 300.0);
        end_tune(r.music);
        r.seconds(1);
        auto piece = [&](double from, double to) {
            return rms(std::vector<int16_t>(r.out.begin() + 2 * static_cast<long>(from * 44100),
                                            r.out.begin() + 2 * static_cast<long>(to * 44100)));
        };
        EXPECT_GT(piece(0, 0.05), before * 0.3);    // no sudden stop
        EXPECT_GT(piece(0.25, 0.3), before * 0.05);  // still dying away
        EXPECT_EQ(piece(0.45, 1.0), 0.0);            // then silence
        play_tune3(r.music);
        r.seconds(0.5);
        EXPECT_GT(rms(r.out), 300.0);
    }
}

// The fuel price tune leaves a voice whose release never ends: after the
// tune it keeps a tone far below hearing. The card must still come to rest
// (give silence without running the emulator), or the emulator would run for
// the rest of the game.
TEST(MusicCalls, AfterATuneTheCardRestsThoughAVoiceKeepsAToneBelowHearing)
{
    for (void (*play)(Music&) : {play_tune1, play_tune2, play_tune3, play_tune4, play_tune5, play_tune6}) {
        Rig r;
        load_music(r.music, load_from_assets);
        ASSERT_EQ(init_adlibcard(r.music), 0);
        play(r.music);
        r.seconds(1);
        end_tune(r.music);
        r.seconds(1);
        music::Card& card = *r.music.state().card.load();
        EXPECT_TRUE(card.resting());
        r.seconds(0.5);
        EXPECT_EQ(rms(r.out), 0.0);
        // A tune after the rest plays as ever.
        play_tune3(r.music);
        r.seconds(1);
        EXPECT_FALSE(card.resting());
        EXPECT_GT(rms(r.out), 300.0);
    }
}

TEST(MusicCalls, TheMaintenanceTuneUsesTheTimerTheOthersInstalled)
{
    Rig r;
    load_music(r.music, load_from_assets);
    ASSERT_EQ(init_adlibcard(r.music), 0);
    play_tune5(r.music);
    r.seconds(0.5);
    EXPECT_TRUE(tune_playing(r.music));
    end_tune(r.music);
    close_adlibcard(r.music);  // the timer goes
    EXPECT_FALSE(tune_playing(r.music));
    play_tune5(r.music);  // without a timer the tune cannot start
    r.seconds(0.5);
    EXPECT_FALSE(tune_playing(r.music));
    play_tune6(r.music);  // the others install it again
    r.seconds(0.5);
    EXPECT_TRUE(tune_playing(r.music));
}

TEST(MusicCalls, ShutDownStopsTheTuneAtOnce)
{
    Rig r;
    load_music(r.music, load_from_assets);
    ASSERT_EQ(init_adlibcard(r.music), 0);
    play_tune1(r.music);
    r.seconds(0.5);
    ASSERT_TRUE(tune_playing(r.music));
    end_tune(r.music);
    close_adlibcard(r.music);
    // Carried out before close_adlibcard returned, without waiting for the next samples.
    EXPECT_FALSE(tune_playing(r.music));
    EXPECT_EQ(r.music.state().card.load()->player().clock_in, 0);
}

TEST(MusicCalls, TheHeadlessPlatformWritesWhatPlaysAsAWavFile)
{
    const std::string path = (std::filesystem::temp_directory_path() / ("velantrix-music-test-" + std::to_string(getpid()) + ".wav")).string();
    {
        Rig r;
        load_music(r.music, load_from_assets);
        ASSERT_EQ(init_adlibcard(r.music), 0);
        ASSERT_TRUE(r.platform.record_audio(path));
        play_tune2(r.music);
        for (int f = 0; f < 140; ++f) r.platform.wait_frame();  // two seconds of display frames
        ASSERT_TRUE(r.platform.stop_recording());
    }
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> wav{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    const uint32_t data = wav[40] | wav[41] << 8 | wav[42] << 16 | static_cast<uint32_t>(wav[43]) << 24;
    EXPECT_EQ(data + 44, wav.size());
    EXPECT_NEAR(data / 4.0, 2 * 44100, 44100 / 70.0 + 1);  // 140 frames of 1/70.086 s
    std::vector<int16_t> samples(data / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(wav[44 + 2 * i] | wav[45 + 2 * i] << 8);
    EXPECT_GT(rms(samples), 300.0);
}

}  // namespace
}  // namespace vx::test
