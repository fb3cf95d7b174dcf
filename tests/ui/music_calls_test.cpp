// The tunes at the program's start and end, and the rules' tune calls through the screens.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <algorithm>
#include <vector>

#include "fleet_fixture.h"
#include "harness.h"
#include "kit/menus.h"
#include "kit/sound.h"
#include "music/music_state.h"
#include "music/tune_analysis.h"
#include "ui/options.h"
#include "world/frontend.h"

namespace vx::test {
namespace {

// From the title's START through the introduction (the first key jumps to its last page) to the map.
const std::string kStartPastIntro = "key 3\nenter\nenter\nenter\n";

double rms(const std::vector<int16_t>& s)
{
    double e = 0;
    for (int16_t v : s) e += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(e / static_cast<double>(s.size()));
}

TEST(MusicCalls, AdLibOnTheTitleBringsTheCardUpAndTheEndTakesItDown)
{
    Harness h;
    h.play(kStartPastIntro + "key space\nwait 5\n");
    const Music::State& m = h.s.music->state();
    ASSERT_NE(m.card.load(), nullptr);  // the files loaded and the card brought up after the title
    EXPECT_GT(m.tunes[0].size, 0u);
    EXPECT_EQ(h.s.music_on, 1);
    // Shut down: the tune stopped and the timer removed before the program returned.
    EXPECT_FALSE(tune_playing(*h.s.music));
    EXPECT_EQ(m.card.load()->player().clock_in, 0);
}

TEST(MusicCalls, WithoutASoundDeviceTheGameRunsSilently)
{
    Harness h;
    h.platform.set_audio_rate(0);
    h.play(kStartPastIntro + "wait 5\n");
    EXPECT_EQ(h.s.screenmode, kModeGame);  // the game began with its menu open: no message in the way
    EXPECT_EQ(h.ed.sound_type, 1);
    EXPECT_EQ(h.s.music->state().card.load(), nullptr);
    EXPECT_FALSE(tune_playing(*h.s.music));
}

TEST(MusicCalls, NoneOnTheTitleLeavesTheSoundAlone)
{
    Harness h;
    h.play("key 1\n" + kStartPastIntro + "key space\n");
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


// The run's sound, as the headless platform recorded it: the loudness of each half second.
std::vector<double> loudness_of_run(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    const std::vector<uint8_t> wav{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    std::vector<double> out;
    if (wav.size() < 44) return out;
    const std::size_t half = 22050;
    std::vector<int16_t> piece;
    for (std::size_t i = 44; i + 3 < wav.size(); i += 4) {
        piece.push_back(static_cast<int16_t>(wav[i] | wav[i + 1] << 8));
        if (piece.size() == half) {
            out.push_back(rms(piece));
            piece.clear();
        }
    }
    return out;
}

TEST(MusicCalls, AdLibOnTheTitlePlaysTuneOneThroughTheIntroduction)
{
    Harness h;
    const std::string path = (std::filesystem::temp_directory_path() / ("velantrix-intro-" + std::to_string(getpid()) + ".wav")).string();
    ASSERT_TRUE(h.platform.record_audio(path));
    // No key after START: every page of the introduction runs to its time-out (about a minute),
    // then the map with the game menu open.
    h.play("key 3\nwait 4700\n");
    ASSERT_TRUE(h.platform.stop_recording());
    const std::vector<double> level = loudness_of_run(path);
    ASSERT_GE(level.size(), 120u);
    int heard = 0;
    for (double l : level) heard += l > 300.0;
    EXPECT_GE(heard, 100);  // fifty seconds and more of the introduction with the tune
    EXPECT_GT(level[4], 300.0);
    EXPECT_LT(level.back(), 10.0);  // stopped when the introduction ended
}

// The introduction's own length, unattended: with a tune 1 that holds one steady tone for far
// longer, the tone starts with the title's START and fades out when the introduction ends. Tune 1
// itself must reach its final chord two seconds before that, and the tone must die away over the
// fade instead of breaking off.
TEST(MusicCalls, TuneOnesFinalChordStartsBeforeTheUnattendedIntroductionEndsAndIsFadedOut)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("velantrix-intro-tone-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        // Division 96 at 500,000 µs a quarter; an organ that holds its tone; one A for 200 quarters.
        std::vector<uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,
                                      0x00, 0xFF, 0x7F, 34, 0x00, 0x00, 0x3F, 0x00, 0x01, 0x00};
        const uint8_t organ[28] = {0, 1, 0, 15, 0, 1, 0, 15, 63, 0, 0, 0, 1,  0, 1, 0, 15, 0, 1, 0, 15, 0, 0, 0, 0, 1,  0, 0};
        track.insert(track.end(), organ, organ + 28);
        const uint32_t hold = 96 * 200;
        track.insert(track.end(), {0x00, 0x90, 69, 100, static_cast<uint8_t>(0x80 | (hold >> 14)),
                                   static_cast<uint8_t>(0x80 | ((hold >> 7) & 0x7F)), static_cast<uint8_t>(hold & 0x7F),
                                   0x80, 69, 0, 0x00, 0xFF, 0x2F, 0x00});
        std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, 'M', 'T', 'r', 'k', 0, 0,
                                  static_cast<uint8_t>(track.size() >> 8), static_cast<uint8_t>(track.size())};
        f.insert(f.end(), track.begin(), track.end());
        std::ofstream(dir / "vlx1.mdi", std::ios::binary).write(reinterpret_cast<const char*>(f.data()),
                                                                 static_cast<std::streamsize>(f.size()));
    }
    Harness h;
    h.s.assets.search_dirs = {dir.string(), VELANTRIX_ASSETS};
    const std::string path = (dir / "run.wav").string();
    ASSERT_TRUE(h.platform.record_audio(path));
    h.play("key 3\nwait 4700\n");
    ASSERT_TRUE(h.platform.stop_recording());
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> wav{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fs::remove_all(dir);
    std::vector<int16_t> left;
    for (std::size_t i = 44; i + 3 < wav.size(); i += 4) left.push_back(static_cast<int16_t>(wav[i] | wav[i + 1] << 8));
    const auto first = std::find_if(left.begin(), left.end(), [](int16_t v) { return v != 0; });
    const auto last = std::find_if(left.rbegin(), left.rend(), [](int16_t v) { return v != 0; });
    ASSERT_NE(first, left.end());
    const double rate = 44100.0;
    const double start_s = static_cast<double>(first - left.begin()) / rate;
    const double silent_s = static_cast<double>(left.rend() - last) / rate;  // where the silence after it starts
    auto peak = [&](double from, double to) {
        int p = 0;
        for (auto i = static_cast<std::size_t>(from * rate); i < static_cast<std::size_t>(to * rate) && i < left.size(); ++i)
            p = std::max(p, std::abs(int{left[i]}));
        return p;
    };
    // The tone held at one level until the fade, then falling away over it (0.4 s).
    const int held = peak(silent_s - 1.0, silent_s - 0.5);
    ASSERT_GT(held, 1000);
    EXPECT_GT(peak(silent_s - 0.4, silent_s - 0.35), held * 0.85);
    EXPECT_LT(peak(silent_s - 0.1, silent_s - 0.05), held * 0.3);
    EXPECT_GT(peak(silent_s - 0.1, silent_s - 0.05), held * 0.1);
    const double intro_s = silent_s - 0.4 - start_s;
    EXPECT_GT(intro_s, 30.0);

    std::ifstream tune(std::string(VELANTRIX_ASSETS) + "/vlx1.mdi", std::ios::binary);
    const music::analysis::Song song =
        music::analysis::read_song({std::istreambuf_iterator<char>(tune), std::istreambuf_iterator<char>()});
    const double final_chord_s =
        static_cast<double>(music::analysis::sample_of_tick(song, music::analysis::final_chord_tick(song))) / music::kOplRate;
    std::printf("the introduction lasts %.2f s unattended; tune 1's final chord starts at %.2f s\n", intro_s,
                final_chord_s);
    EXPECT_LE(final_chord_s, intro_s - 2.0);
}

TEST(MusicCalls, EachSiteSizeAnnouncesItsRightsWithItsOwnTune)
{
    // Small sites tune 6, medium 4, large 2. Only the tune the notice should play is
    // left loaded (the others empty, so that they would be silent): the notice is heard,
    // and is quiet once it has closed. Then the same with only that tune emptied: silence.
    struct Case {
        int8_t rating;
        int tune;
    };
    for (Case c : {Case{3, 6}, Case{2, 4}, Case{1, 2}})
        for (bool only_this : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "rating " << int{c.rating} << (only_this ? ", its tune alone" : ", all but its tune"));
            Harness h;
            h.prepare();
            h.ed.sound_type = 1;
            load_music(h.s);
            ASSERT_EQ(init_adlibcard(*h.s.music), 0);
            h.s.music_on = 1;
            Music::State& m = h.s.music->state();
            for (int t = 1; t <= 6; ++t) {
                ASSERT_GT(m.tunes[static_cast<size_t>(t - 1)].size, 0u);
                if ((t == c.tune) != only_this) m.tunes[static_cast<size_t>(t - 1)].size = 0;
            }
            site_struc& site = h.w.site[20];
            site.rating = c.rating;
            site.rights = {1, 0, 0, 0};
            const std::string path = (std::filesystem::temp_directory_path() / ("velantrix-site-tune-" + std::to_string(getpid()) + ".wav")).string();
            ASSERT_TRUE(h.platform.record_audio(path));
            frontend_of(h.w).show_new_site(h.w, 20);  // 240 passes of the wait, about twelve seconds
            h.script("wait 120\n");
            try {
                for (;;) toggle_getkey(h.s, 0);
            } catch (const QuitRequest&) {
            }
            ASSERT_TRUE(h.platform.stop_recording());
            const std::vector<double> level = loudness_of_run(path);
            ASSERT_GE(level.size(), 10u);
            const double loudest = *std::max_element(level.begin(), level.end());
            if (only_this) {
                EXPECT_GT(loudest, 300.0);
                EXPECT_LT(level.back(), 10.0);  // stopped with the notice
            } else {
                EXPECT_LT(loudest, 1.0);
            }
        }
}

TEST(MusicCalls, MaintenanceAndTheBankPlayTheirTunesWhileTheirDialogsAreOpen)
{
    struct Case {
        const char* picture;
        const char* open;   // the menu and its entry
        const char* close;  // the key that leaves the dialog
    };
    // Planes -> Maintain (tune 5), Bank -> Loan and Bank -> Stocks (tune 3).
    for (Case c : {Case{"repair.squ", "key p\nkey m\n", "key x\n"}, Case{"bank.squ", "key b\nkey l\n", "key o\n"},
                   Case{"stockbw.squ", "key b\nkey s\n", "key e\n"}})
        for (bool adlib : {true, false}) {
            SCOPED_TRACE(std::string(c.open) + (adlib ? " with the card" : " without"));
            Harness h;
            blank_picture_if_missing(h, c.picture);
            const std::string path = (std::filesystem::temp_directory_path() / ("velantrix-dialog-tune-" + std::to_string(getpid()) + ".wav")).string();
            ASSERT_TRUE(h.platform.record_audio(path));
            // Start (with or without the card), close the game menu, two seconds in the dialog, leave.
            h.play(std::string(adlib ? "" : "key 1\n") + kStartPastIntro + "key space\nwait 2\n" + c.open + "wait 140\n" +
                   c.close + "wait 210\n");
            ASSERT_TRUE(h.platform.stop_recording());
            const std::vector<double> level = loudness_of_run(path);
            ASSERT_GE(level.size(), 8u);
            const double loudest = *std::max_element(level.begin(), level.end());
            if (adlib) {
                EXPECT_GT(loudest, 300.0);
                EXPECT_LT(level.back(), loudest / 50);  // ended with the dialog
            } else {
                EXPECT_LT(loudest, 1.0);
            }
        }
}

}  // namespace
}  // namespace vx::test
