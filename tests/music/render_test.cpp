// The card in sample time: when the timer fires, how long a tune lasts, which pitch a note has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "music/card.h"
#include "music_fixture.h"

namespace vx::music::test {
namespace {

// Chip samples before the interrupt number `n`, with the timer at `divisor` since sample 0.
int64_t samples_before_interrupt(int64_t n, int64_t divisor)
{
    const int64_t units = n * divisor * kOplRate;
    return (units + kPitClock - 1) / kPitClock;
}

// Renders chip samples one at a time until the player stops; the samples rendered before the
// interrupt that stopped it (or -1 after `limit`).
int64_t samples_until_stop(Card& card, int64_t limit)
{
    int16_t frame[2];
    for (int64_t i = 0; i < limit; ++i) {
        const uint64_t before = card.chip_samples();
        card.render_chip(frame, 1);
        if (!card.player().musRunning) return static_cast<int64_t>(before);
    }
    return -1;
}

void start(Card& card, const std::vector<uint8_t>& file)
{
    ASSERT_EQ(card.fm().SoundColdInit(kAdlibPort), 1);
    card.player().Midi_Init();
    card.player().midi_play(file);
}

TEST(Render, ATuneLastsToTheSampleAsItsTicksSay)
{
    // 500,000 µs a quarter at division 96: divisor 6218; the last track ends at tick 192.
    const auto file = smf(96, {cat({{0x00}, tempo(500000), {0x00, 0x90, 60, 100}, {0x60, 0x80, 60, 0}, {0x60},
                                    kEndOfTrack}),
                               cat({{0x30, 0x91, 64, 90}, {0x20, 0x81, 64, 0}, {0x11}, kEndOfTrack})});
    Card card(44100);
    start(card, file);
    EXPECT_EQ(samples_until_stop(card, 200000), samples_before_interrupt(192, 6218));  // 49,779 samples, 1.0013 s
}

TEST(Render, WithoutATempoTheTimerFiresAbout18Point2TimesASecond)
{
    // A note at tick 0 and the end at tick 182: 182 standard interrupts are 9.9969 seconds.
    const auto file = smf(96, {cat({{0x00, 0x90, 60, 100}, {0x81, 0x36}, kEndOfTrack})});
    Card card(44100);
    start(card, file);
    const int64_t stop = samples_until_stop(card, 20 * kOplRate);
    EXPECT_EQ(stop, samples_before_interrupt(182, 65536));
    EXPECT_NEAR(182.0 * kOplRate / static_cast<double>(stop), 18.2, 0.01);
}

// The frequency of the loudest stretch of `x` (one channel), from its zero crossings.
double frequency(const std::vector<int16_t>& stereo, int from, int to)
{
    int crossings = 0, first = -1, last = -1;
    for (int i = from + 1; i < to; ++i) {
        const int a = stereo[static_cast<std::size_t>(2 * (i - 1))], b = stereo[static_cast<std::size_t>(2 * i)];
        if (a < 0 && b >= 0) {
            if (first < 0) first = i;
            last = i;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    return (crossings - 1) * static_cast<double>(kOplRate) / (last - first);
}

TEST(Render, NotesSoundAtTheirPitches)
{
    // A plain sine: the modulator fully attenuated, the carrier sustained at its own frequency.
    std::vector<uint8_t> sine = {0xFF, 0x7F, 34, 0x00, 0x00, 0x3F, 0x00, 0x01, 0x00};
    const uint8_t t[28] = {0, 1, 0, 15, 0, 1, 0, 15, 63, 0, 0, 0, 1,  0, 1, 0, 15, 0, 1, 0, 15, 0, 0, 0, 0, 1,  0, 0};
    sine.insert(sine.end(), t, t + 28);
    // Quarters at 120 a minute: A4, C5, A3, E6, then A4 bent up a whole tone (range 2, bend at its top).
    const auto file = smf(96, {cat({{0x00}, tempo(500000), {0x00}, sine,
                                    {0x00, 0xFF, 0x7F, 0x06, 0x00, 0x00, 0x3F, 0x00, 0x03, 0x02},
                                    {0x00, 0x90, 69, 127}, {0x60, 0x80, 69, 0}, {0x00, 0x90, 72, 127},
                                    {0x60, 0x80, 72, 0}, {0x00, 0x90, 57, 127}, {0x60, 0x80, 57, 0},
                                    {0x00, 0x90, 88, 127}, {0x60, 0x80, 88, 0}, {0x00, 0x90, 69, 127},
                                    {0x00, 0xE0, 0x7F, 0x7F}, {0x60, 0x80, 69, 0}, {0x04}, kEndOfTrack})});
    Card card(44100);
    start(card, file);
    const int quarter = kOplRate / 2;
    std::vector<int16_t> out(static_cast<std::size_t>(2 * quarter * 5));
    card.render_chip(out.data(), quarter * 5);
    const double expected[] = {440.0, 523.25, 220.0, 1318.51, 493.88};
    for (int n = 0; n < 5; ++n) {
        // The middle of each note, clear of its start and of the one-tick shifts of later events.
        const double hz = frequency(out, n * quarter + quarter / 4, n * quarter + 3 * quarter / 4);
        EXPECT_NEAR(hz, expected[n], expected[n] * 0.005) << "note " << n << " " << hz;
    }
}

TEST(Render, TheDeviceRateIsServedFromTheChipRate)
{
    const auto file = smf(96, {cat({{0x00}, tempo(500000), {0x00, 0x90, 69, 127}, {0x83, 0x00, 0x80, 69, 0},
                                    kEndOfTrack})});
    for (int rate : {44100, 48000, 22050}) {
        Card card(rate);
        start(card, file);
        std::vector<int16_t> out(static_cast<std::size_t>(2 * rate));
        card.render(out.data(), rate);
        // One second of output takes one second of chip samples (give or take the read-ahead).
        EXPECT_NEAR(static_cast<double>(card.chip_samples()), kOplRate, 300) << rate;
        double energy = 0;
        for (int16_t v : out) energy += static_cast<double>(v) * v;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(out.size())), 100.0) << rate;
    }
}


// A voice whose attack takes about a second, starting while the card has been silent long enough
// to rest: it must still be heard.
TEST(Render, ASlowAttackStartingInSilenceIsHeard)
{
    const Timbre slow = {0, 1, 0, 3, 0, 1, 0, 5, 63, 0, 0, 0, 1,  0, 1, 0, 3, 0, 1, 0, 5, 0, 0, 0, 0, 1,  0, 0};
    Card card(44100);
    ASSERT_EQ(card.fm().SoundColdInit(kAdlibPort), 1);
    std::vector<int16_t> out(static_cast<std::size_t>(2 * kOplRate));
    card.render_chip(out.data(), kOplRate / 2);
    ASSERT_TRUE(card.resting());
    card.fm().SetVoiceTimbre(0, slow.data());
    card.fm().SetVoiceVolume(0, 127);
    card.fm().NoteOn(0, 60);
    // In the small pieces a sound device asks for.
    int peak = 0;
    std::vector<int16_t> piece(2 * 256);
    for (int i = 0; i < 3 * 44100 / 256; ++i) {
        card.render(piece.data(), 256);
        for (int16_t v : piece) peak = std::max(peak, std::abs(int{v}));
    }
    EXPECT_GT(peak, 3000);
    EXPECT_FALSE(card.resting());
    // Let go, it dies away and the card rests again.
    card.fm().NoteOff(0);
    for (int second = 0; second < 4; ++second) card.render_chip(out.data(), kOplRate);
    EXPECT_TRUE(card.resting());
}

// The chip has one output: both channels carry the same samples, at the chip's rate and at the
// device's.
TEST(Render, LeftEqualsRightSampleForSample)
{
    const auto file = smf(96, {cat({{0x00}, tempo(500000), {0x00, 0x90, 57, 127}, {0x00, 0x91, 64, 100},
                                    {0x00, 0x92, 69, 90}, {0x83, 0x00, 0x80, 57, 0}, {0x00, 0x81, 64, 0},
                                    {0x00, 0x82, 69, 0}, kEndOfTrack})});
    for (bool chip_rate : {true, false}) {
        Card card(44100);
        start(card, file);
        std::vector<int16_t> out(static_cast<std::size_t>(2 * 44100));
        if (chip_rate) card.render_chip(out.data(), 44100);
        else card.render(out.data(), 44100);
        int differ = 0, peak = 0;
        for (std::size_t i = 0; i < out.size(); i += 2) {
            differ += out[i] != out[i + 1];
            peak = std::max(peak, std::abs(int{out[i]}));
        }
        EXPECT_EQ(differ, 0) << (chip_rate ? "chip rate" : "device rate");
        EXPECT_GT(peak, 3000);
    }
}

// A fade lasts exactly the samples it is given, falls away evenly and leaves silence.
TEST(Render, AFadeFallsAwayOverItsSamplesThenSilence)
{
    const Timbre organ = {0, 1, 0, 15, 0, 1, 0, 5, 63, 0, 0, 0, 1,  0, 1, 0, 15, 0, 1, 0, 5, 0, 0, 0, 0, 1,  0, 0};
    Card card(44100);
    ASSERT_EQ(card.fm().SoundColdInit(kAdlibPort), 1);
    card.fm().SetVoiceTimbre(0, organ.data());
    card.fm().SetVoiceVolume(0, 127);
    card.fm().NoteOn(0, 69);
    const int n = kOplRate / 10;  // 0.1 s pieces
    std::vector<int16_t> out(static_cast<std::size_t>(2 * n));
    auto level = [&]() {
        card.render_chip(out.data(), n);
        int peak = 0;
        for (int16_t v : out) peak = std::max(peak, std::abs(int{v}));
        return peak;
    };
    const int held = level();
    ASSERT_GT(held, 3000);
    card.fade_out(4 * n);
    EXPECT_TRUE(card.fading());
    const int quarters[] = {level(), level(), level(), level()};
    // Linear in amplitude: each tenth of a second starts a quarter lower.
    EXPECT_NEAR(quarters[0], held, held * 0.02);
    EXPECT_NEAR(quarters[1], held * 0.75, held * 0.02);
    EXPECT_NEAR(quarters[2], held * 0.5, held * 0.02);
    EXPECT_NEAR(quarters[3], held * 0.25, held * 0.02);
    EXPECT_FALSE(card.fading());
    EXPECT_TRUE(card.muted());
    EXPECT_FALSE(card.fm().note_sounding(0));
    EXPECT_EQ(level(), 0);
    card.end_fade();
    card.fm().SetVoiceVolume(0, 127);
    card.fm().NoteOn(0, 69);
    level();
    EXPECT_GT(level(), 3000);
}

}  // namespace
}  // namespace vx::music::test
