// The MIDI player's rules: tempo, event order, the same-tick rule, skipped channels, the end.
#include <gtest/gtest.h>

#include "music_fixture.h"

namespace vx::music::test {
namespace {

TEST(Player, HalfASecondAQuarterAtDivision96GivesDivisor6218)
{
    EXPECT_EQ(MidiPlayer::tempo_divisor(96, 500000), 6218);  // about 192 interrupts a second
    EXPECT_EQ(MidiPlayer::tempo_divisor(0, 500000), 0);      // division 0: the standard rate
    EXPECT_EQ(MidiPlayer::tempo_divisor(384, 535000), 1663);  // milliseconds are whole before the product
}

TEST(Player, ATempoEventAtDeltaZeroSetsTheRateBeforeTheFirstTick)
{
    Rig r(smf(96, {cat({{0x00}, tempo(500000), {0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00}, kEndOfTrack})}));
    EXPECT_EQ(r.timer.divisor(), 6218);
    // The note at tick 0 sounded when the tune started, before any interrupt.
    ASSERT_EQ(r.chip.key_ons().size(), 1u);
    EXPECT_EQ(r.chip.key_ons()[0], (std::pair<uint64_t, int>{0, 0}));
    EXPECT_EQ(r.timer.countdown(), 0x60);
}

TEST(Player, WithoutATempoEventTheTimerKeepsTheStandardRate)
{
    Rig r(smf(96, {cat({{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00}, kEndOfTrack})}));
    EXPECT_EQ(r.timer.divisor(), 0);  // 65536: 1,193,182 / 65536 = 18.2 interrupts a second
}

TEST(Player, EventsOfOneTickPlayInTrackOrderAndLaterOnesOneInterruptLate)
{
    struct Case {
        int channel_of_track0, channel_of_track1;
    };
    for (Case c : {Case{0, 1}, Case{1, 0}}) {
        // Track 0: tempo, then a note at tick 10; track 1: a note at tick 10.
        Rig r(smf(96, {cat({{0x00}, tempo(500000), {10, static_cast<uint8_t>(0x90 | c.channel_of_track0), 60, 100},
                            {0x20}, kEndOfTrack}),
                       cat({{10, static_cast<uint8_t>(0x90 | c.channel_of_track1), 64, 100}, {0x20}, kEndOfTrack})}));
        EXPECT_TRUE(r.chip.key_ons().empty());
        r.ticks(12);
        const auto ons = r.chip.key_ons();
        ASSERT_EQ(ons.size(), 2u);
        // The lower track first, at its tick; the first note found voices 0-3 silent, so the
        // second event of that tick comes one interrupt later.
        EXPECT_EQ(ons[0], (std::pair<uint64_t, int>{10, c.channel_of_track0}));
        EXPECT_EQ(ons[1], (std::pair<uint64_t, int>{11, c.channel_of_track1}));
        EXPECT_EQ(r.player.end_of_data, 1);
    }
}

TEST(Player, EventsBeforeTheFirstNotePlayTogether)
{
    // Tick 0 holds a tempo and a text event in track 0 and a name event in track 1; the first
    // note comes at tick 3 (track 0), the next at tick 5 (track 1).
    Rig r(smf(96, {cat({{0x00}, tempo(500000), {0x00, 0xFF, 0x01, 0x02, 'h', 'i'}, {0x03, 0x90, 60, 100},
                        {0x10}, kEndOfTrack}),
                   cat({{0x00, 0xFF, 0x03, 0x00}, {0x05, 0x91, 62, 100}, {0x10}, kEndOfTrack})}));
    EXPECT_TRUE(r.chip.key_ons().empty());
    EXPECT_EQ(r.timer.countdown(), 3);  // every event of tick 0 is behind us
    EXPECT_EQ(r.player.end_of_data, 0);
    r.ticks(5);
    const auto ons = r.chip.key_ons();
    ASSERT_EQ(ons.size(), 2u);
    EXPECT_EQ(ons[0], (std::pair<uint64_t, int>{3, 0}));
    EXPECT_EQ(ons[1], (std::pair<uint64_t, int>{5, 1}));
}

TEST(Player, ANoteOnWithVelocityZeroReleasesTheNote)
{
    Rig r(smf(96, {cat({{0x00, 0x90, 60, 100}, {0x08, 0x90, 60, 0}, {0x08}, kEndOfTrack})}));
    EXPECT_TRUE(r.fm.note_sounding(0));
    EXPECT_EQ(r.player.current_vol[0], 100);
    r.ticks(8);
    EXPECT_FALSE(r.fm.note_sounding(0));
    EXPECT_EQ(r.player.current_vol[0], 0);
    // The release reached the chip: the channel's key-on bit went off at interrupt 8.
    bool released = false;
    for (const auto& w : r.chip.writes)
        if (w.when == 8 && w.reg == 0xB0 && !(w.val & 0x20)) released = true;
    EXPECT_TRUE(released);
}

TEST(Player, EventsOnChannel12AreReadAndSkipped)
{
    // Channel 12: a note on, a pitch bend and a running-status note, then a note on channel 0.
    Rig r(smf(96, {cat({{0x00, 0x9C, 60, 100}, {0x02, 0xEC, 0x00, 0x50}, {0x02, 0x9C, 64, 100},
                        {0x02, 62, 100}, {0x04, 0x90, 67, 90}, {0x04}, kEndOfTrack})}));
    r.chip.writes.clear();  // what preparing the file wrote
    r.ticks(6);
    EXPECT_TRUE(r.chip.writes.empty());  // nothing reached the chip while channel 12 played
    r.ticks(4);
    ASSERT_EQ(r.chip.key_ons().size(), 1u);
    EXPECT_EQ(r.chip.key_ons()[0], (std::pair<uint64_t, int>{10, 0}));
    EXPECT_EQ(r.player.current_vol[0], 90);
}

TEST(Player, StopsAfterTheLastTrackEndsAndLaterInterruptsDoNothing)
{
    Rig r(smf(96, {cat({{0x00}, tempo(500000), {0x00, 0x90, 60, 100}, {20, 0x80, 60, 0}, {0x01}, kEndOfTrack}),
                   cat({{30}, kEndOfTrack})}));
    r.ticks(29);
    EXPECT_EQ(r.player.musRunning, 1);
    EXPECT_EQ(r.timer.divisor(), 6218);
    r.tick();
    EXPECT_EQ(r.player.musRunning, 0);
    EXPECT_EQ(r.player.end_of_data, 1);
    EXPECT_EQ(r.timer.divisor(), 0);  // the standard rate again
    const std::size_t writes = r.chip.writes.size();
    r.ticks(200);
    EXPECT_EQ(r.chip.writes.size(), writes);
    EXPECT_EQ(r.player.TimeOut(), 1);
}

TEST(Player, AMetaEventBecomesTheRunningStatus)
{
    // After an empty text event, the bytes 51 03 07 A1 20 carry no status: the running status is
    // the meta event's 0xFF, so they are read as a tempo event.
    Rig r(smf(96, {cat({{0x00, 0xFF, 0x01, 0x00}, {0x00, 0x51, 0x03, 0x07, 0xA1, 0x20},
                        {0x00, 0x90, 60, 100}, {0x10}, kEndOfTrack})}));
    EXPECT_EQ(r.timer.divisor(), 6218);
    EXPECT_EQ(r.chip.key_ons().size(), 1u);
}

TEST(Player, TimbreModeAndPitchRangeComeFromSequencerEvents)
{
    std::vector<uint8_t> timbre = {0xFF, 0x7F, 34, 0x00, 0x00, 0x3F, 0x00, 0x01, 0x04};
    for (int i = 0; i < 28; ++i) timbre.push_back(static_cast<uint8_t>(i == 2 ? 0xFF : i));  // feedback 255
    Rig r(smf(96, {cat({{0x00}, timbre, {0x00, 0xFF, 0x7F, 0x06, 0x00, 0x00, 0x3F, 0x00, 0x02, 0x01},
                        {0x00, 0xFF, 0x7F, 0x06, 0x00, 0x00, 0x3F, 0x00, 0x03, 0x05},
                        {0x00, 0xFF, 0x7F, 0x06, 0x01, 0x00, 0x3F, 0x00, 0x03, 0x09},  // another maker: ignored
                        {0x00, 0x94, 60, 100}, {0x10}, kEndOfTrack})}));
    EXPECT_EQ(r.fm.timbre(4)[1], 1);
    EXPECT_EQ(r.fm.timbre(4)[2], 7);  // masked to the 3-bit feedback field
    EXPECT_EQ(r.fm.timbre(4)[8], 8);
    EXPECT_EQ(r.fm.mode(), kPercussiveMode);
    EXPECT_EQ(r.fm.pitch_range(), 5);
}

TEST(Player, ADamagedFileEndsQuietlyInsideItsBuffer)
{
    const std::vector<std::vector<uint8_t>> files = {
        {},                                                   // nothing at all
        {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 3, 0, 96},  // three tracks announced, none there
        smf(96, {{0x00, 0x90, 60}}),                          // a note cut short
        smf(96, {{0x00, 0xF0, 0x8F, 0xFF, 0xFF, 0x7F}}),      // a sysex longer than the file
        smf(96, {{0x00, 0xF3, 0x01, 0x00, 0x90, 60, 100}}),   // a status the player has no rule for
        smf(96, {{0x00, 60, 100}}),                           // data with no status
    };
    for (const auto& f : files) {
        Rig r(f);
        r.ticks(100);
        EXPECT_EQ(r.player.musRunning, 0);
        EXPECT_EQ(r.timer.divisor(), 0);
    }
    // A tempo faster than one interrupt a chip sample runs at the fastest rate the card keeps up with.
    Rig fast(smf(960, {cat({{0x00}, tempo(5000), {0x00, 0x90, 60, 100}, {0x05}, kEndOfTrack})}));
    EXPECT_EQ(MidiPlayer::tempo_divisor(960, 5000), 6);
    EXPECT_EQ(fast.timer.divisor(), kMinDivisor);
}

}  // namespace
}  // namespace vx::music::test
