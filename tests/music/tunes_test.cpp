// The six tune files the build wrote: what the player needs of them, how long they last when
// played, and that they sound.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "music/card.h"
#include "music/tune_timbres.h"

namespace vx::music::test {
namespace {

// Reads each tune file with a small MIDI parser and checks it in two ways: event by event against
// rules, then by playing it on the emulated card. parse() flattens the tracks into one list of
// events with absolute ticks, track after track, and both tests take their cases from kTunes. The
// first sorts that list into playing order; the second works out the sample at which playback must
// end and renders up to it. The second applies one tempo to the whole tune, which holds because
// the first allows tempo events at tick 0 only.
struct ParsedEvent {
    int64_t tick;
    int track;
    uint8_t status;
    std::vector<uint8_t> data;
};

struct Parsed {
    int division = 0;
    int tracks = 0;
    std::vector<ParsedEvent> events;
};

// A file that cannot be opened gives an empty vector, which the size check in the first test
// reports.
std::vector<uint8_t> read_file(const std::string& name)
{
    std::ifstream f(std::string(VELANTRIX_ASSETS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A plain reading of a Standard MIDI File (running status after channel events only).
Parsed parse(const std::vector<uint8_t>& f)
{
    Parsed p;
    // Big-endian number of n bytes. at() throws when the file is too short, so a cut header fails
    // the test.
    auto be = [&](std::size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | f.at(at + static_cast<std::size_t>(i));
        return v;
    };
    EXPECT_EQ(be(0, 4), 0x4D546864u);  // "MThd"
    p.tracks = static_cast<int>(be(10, 2));
    p.division = static_cast<int>(be(12, 2));
    // The header's own length field leads to the first track: a length of 6 puts it at byte 14.
    std::size_t chunk = 8 + be(4, 4);
    for (int t = 0; t < p.tracks; ++t) {
        EXPECT_EQ(be(chunk, 4), 0x4D54726Bu);  // "MTrk"
        const std::size_t end = chunk + 8 + be(chunk + 4, 4);
        std::size_t at = chunk + 8;
        int64_t tick = 0;
        uint8_t running = 0;
        // Seven bits a byte, high bit set on all but the last: 0x81 0x48 gives 1 * 128 + 72 = 200.
        auto vlq = [&]() {
            uint32_t v = 0;
            uint8_t b;
            do {
                b = f.at(at++);
                v = v << 7 | (b & 0x7F);
            } while (b & 0x80);
            return v;
        };
        while (at < end) {
            tick += vlq();
            uint8_t status = f.at(at);
            // A byte below 0x80 is already data, so it is left unread and the last channel status
            // applies.
            if (status & 0x80) ++at; else status = running;
            ParsedEvent e{tick, t, status, {}};
            if (status == 0xFF) {
                // data[0] is the meta type and the payload starts at data[1]; the length n does
                // not count the type byte.
                e.data.push_back(f.at(at++));
                const uint32_t n = vlq();
                e.data.insert(e.data.end(), f.begin() + static_cast<long>(at), f.begin() + static_cast<long>(at + n));
                at += n;
            } else {
                running = status;
                // Program change and channel pressure carry one data byte, the other channel
                // messages two.
                const int n = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
                for (int i = 0; i < n; ++i) e.data.push_back(f.at(at++));
            }
            p.events.push_back(e);
        }
        chunk = end;
    }
    return p;
}

struct TuneCase {
    int tune;
    const char* file;
    std::vector<int> channels;  // the voices the game gives timbres (empty: the file carries its own)
    double shortest_s;          // what its screens need at least
};

// At 70.086 frames a second the notice's 240 frames take 3.42 s, so 3.5 s outlasts it.
const TuneCase kTunes[] = {
    {1, "vlx1.mdi", {}, 62.0},               // the unattended introduction lasts about 64.6 s
    {2, "vlx2.mid", {0, 1, 2, 3, 4, 5}, 10.0},
    {3, "vlx3.mid", {0, 1, 2, 3}, 10.0},
    {4, "vlx4.mid", {0, 1, 2, 3}, 3.5},      // the new-site notice waits 240 frames
    {5, "vlx5.mdi", {}, 10.0},
    {6, "vlx6.mid", {0, 1, 2, 3, 4, 5}, 3.5},
};

TEST(Tunes, FilesKeepTheRulesThePlayerNeeds)
{
    for (const TuneCase& c : kTunes) {
        SCOPED_TRACE(c.file);
        const auto bytes = read_file(c.file);
        ASSERT_GT(bytes.size(), 100u);
        ASSERT_LT(bytes.size(), 65535u);
        const Parsed p = parse(bytes);
        ASSERT_LE(p.tracks, 16);
        ASSERT_FALSE(p.events.empty());
        // The tempo first, at tick 0.
        EXPECT_EQ(p.events[0].tick, 0);
        EXPECT_EQ(p.events[0].status, 0xFF);
        EXPECT_EQ(p.events[0].data[0], 0x51);
        std::map<int, bool> timbred;
        std::map<int, bool> sounding;
        std::vector<ParsedEvent> all = p.events;
        // Stable, so events on the same tick keep their file order and a timbre written before a
        // note at tick 0 is still seen first.
        std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.tick < b.tick; });
        int64_t first_note = -1;
        std::map<int64_t, int> per_tick;
        for (const ParsedEvent& e : all) {
            if (e.status == 0xFF && e.data[0] == 0x51) {
                EXPECT_EQ(e.tick, 0) << "a tempo change";
            }
            // The size test keeps data[6], the channel being given a timbre, in range. A tune with
            // an empty channel list needs this entry before the channel's first note.
            if (e.status == 0xFF && e.data[0] == 0x7F && e.data.size() >= 7 && e.data[5] == 1) {
                EXPECT_EQ(e.tick, 0);
                timbred[e.data[6]] = true;
            }
            if (e.status == 0xFF && e.data[0] == 0x7F) {
                EXPECT_EQ(e.tick, 0);
            }
            if (e.status < 0xF0) {
                EXPECT_NE(e.status & 0xF0, 0xB0);  // no controllers
            }
            const int ch = e.status & 0x0F;
            // A note-on with velocity 0 ends a note, so it falls through to the branch below with
            // the note-offs.
            if ((e.status & 0xF0) == 0x90 && e.data[1] > 0) {
                if (first_note < 0) first_note = e.tick;
                EXPECT_FALSE(sounding[ch]) << "two notes at once on channel " << ch << " at tick " << e.tick;
                sounding[ch] = true;
                if (c.channels.empty()) {
                    EXPECT_TRUE(timbred[ch]) << "channel " << ch << " plays without its timbre";
                } else {
                    EXPECT_NE(std::find(c.channels.begin(), c.channels.end(), ch), c.channels.end()) << ch;
                }
            } else if ((e.status & 0xF0) == 0x80 || (e.status & 0xF0) == 0x90) {
                sounding[ch] = false;
            }
            // Counting begins at the first note-on itself, so setup events at tick 0 may share
            // their tick. From then on every event counts, meta events such as a track's end
            // included.
            if (first_note >= 0 && e.tick >= first_note) ++per_tick[e.tick];
        }
        // After the first note no two events share a tick, so none is played late.
        for (const auto& [tick, n] : per_tick) EXPECT_EQ(n, 1) << "tick " << tick;
    }
}

TEST(Tunes, EachPlaysAsLongAsItsEventsSayAndIsHeard)
{
    for (const TuneCase& c : kTunes) {
        SCOPED_TRACE(c.file);
        const auto bytes = read_file(c.file);
        const Parsed p = parse(bytes);
        int64_t end_tick = 0;
        uint32_t us = 0;
        for (const ParsedEvent& e : p.events) {
            end_tick = std::max(end_tick, e.tick);
            // The tempo is 24 bits, high byte first: 07 A1 20 is 500000 microseconds a quarter
            // note.
            if (e.status == 0xFF && e.data[0] == 0x51) us = uint32_t{e.data[1]} << 16 | e.data[2] << 8 | e.data[3];
        }
        // Timer counts per tick, with both divisions cutting off as integers: 500000 us and a
        // division of 96 give 597000 / 96 = 6218. The cut must stay, since the end is compared to
        // the sample. The sample position below is rounded up instead, to the first sample not
        // before the interrupt.
        const int64_t divisor = 1194 * (us / 1000) / p.division;
        // The player stops at the interrupt of the last event's tick.
        const int64_t expected = (end_tick * divisor * kOplRate + kPitClock - 1) / kPitClock;
        const double seconds = static_cast<double>(expected) / kOplRate;
        EXPECT_GE(seconds, c.shortest_s);
        EXPECT_LE(seconds, 90.0);

        Card card(44100);
        ASSERT_EQ(card.fm().SoundColdInit(kAdlibPort), 1);
        card.player().Midi_Init();
        // The timbres go in after Midi_Init and before midi_play, so they are in place when the
        // first note sounds.
        for (const VoiceTimbre& vt : tune_timbres(c.tune)) card.fm().SetVoiceTimbre(vt.voice, vt.timbre->data());
        card.player().midi_play(bytes);

        // Loudness of each second while it plays.
        std::vector<int16_t> block(2 * 512);
        std::vector<double> second_energy;
        double energy = 0;
        int64_t in_second = 0;
        // Whole blocks stop at least 17 and at most 528 samples short of the expected end, so the
        // music must still be running after the loop and the 1200 single steps below are enough to
        // reach the stop.
        while (static_cast<int64_t>(card.chip_samples()) + 512 < expected - 16) {
            card.render_chip(block.data(), 512);
            // Only the first sample of each stereo pair is measured.
            for (int i = 0; i < 512; ++i) energy += static_cast<double>(block[static_cast<std::size_t>(2 * i)]) * block[static_cast<std::size_t>(2 * i)];
            in_second += 512;
            // A window closes at the first multiple of 512 samples that reaches a second. Its
            // value is a root mean square, so short rests pass, and an unfinished last window is
            // dropped.
            if (in_second >= kOplRate) {
                second_energy.push_back(std::sqrt(energy / static_cast<double>(in_second)));
                energy = 0;
                in_second = 0;
            }
        }
        ASSERT_TRUE(card.player().musRunning);
        int16_t frame[2];
        int64_t stopped = -1;
        // One sample at a time, keeping the position before each step, gives the exact sample of
        // the stop; -1 means it never came.
        for (int i = 0; i < 1200 && stopped < 0; ++i) {
            const int64_t before = static_cast<int64_t>(card.chip_samples());
            card.render_chip(frame, 1);
            if (!card.player().musRunning) stopped = before;
        }
        EXPECT_EQ(stopped, expected) << "to the sample";
        ASSERT_FALSE(second_energy.empty());
        for (std::size_t s = 0; s < second_energy.size(); ++s)
            EXPECT_GT(second_energy[s], 300.0) << "second " << s << " is nearly silent";
    }
}

}  // namespace
}  // namespace vx::music::test
