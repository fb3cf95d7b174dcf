// The FM driver's register writes: timbres, volume, notes and pitch, melodic and percussive.
#include <gtest/gtest.h>

#include <map>

#include "music/tune_timbres.h"
#include "music_fixture.h"

namespace vx::music::test {
namespace {

struct Chip {
    RecordingOpl opl;
    FmDriver fm{opl, true};
    std::map<int, int> regs;  // last value written to each register
    Chip()
    {
        EXPECT_EQ(fm.SoundColdInit(kAdlibPort), 1);
        sync();
    }
    void sync()
    {
        for (const auto& w : opl.writes) regs[w.reg] = w.val;
        opl.writes.clear();
    }
    int reg(int r)
    {
        sync();
        return regs.count(r) ? regs[r] : -1;
    }
};

TEST(Driver, NoCardAnswersWithoutADeviceOrAtAnotherPort)
{
    RecordingOpl opl;
    EXPECT_EQ(FmDriver(opl, false).SoundColdInit(kAdlibPort), 0);
    EXPECT_EQ(FmDriver(opl, true).SoundColdInit(0x220), 0);
    EXPECT_TRUE(opl.writes.empty());
}

TEST(Driver, ATimbreReachesBothOperatorsWithWideValuesMasked)
{
    Chip c;
    const Timbre& t1 = kGameTimbres[0];  // T1: operator 1's feedback is 246
    c.fm.SetVoiceTimbre(4, t1.data());
    c.fm.SetVoiceVolume(4, 127);
    // Voice 4 is channel 4: modulator slot 0x09, carrier slot 0x0C.
    EXPECT_EQ(c.reg(0x29), 1 << 6 | 1);       // vibrato, multiple 1
    EXPECT_EQ(c.reg(0x69), 15 << 4 | 2);      // attack 15, decay 2
    EXPECT_EQ(c.reg(0x89), 5 << 4 | 1);       // sustain level 5, release 1
    EXPECT_EQ(c.reg(0x49), 2 << 6 | 29);      // key scaling 2, level 29 (the modulator is not scaled)
    EXPECT_EQ(c.reg(0x2C), 1 << 4 | 3);       // envelope scaling, multiple 3
    EXPECT_EQ(c.reg(0x8C), 15 << 4 | 1);
    EXPECT_EQ(c.reg(0x4C), 0);                // the carrier at full volume
    EXPECT_EQ(c.reg(0xC4), 3 << 1);           // feedback 3, frequency modulation
    EXPECT_EQ(c.fm.timbre(4)[15], 246 & 7);
}

TEST(Driver, VolumeScalesTheCarrierAndZeroSilencesIt)
{
    Chip c;
    c.fm.SetVoiceTimbre(0, kGameTimbres[1].data());  // T2: carrier level 4
    c.fm.SetVoiceVolume(0, 127);
    EXPECT_EQ(c.reg(0x43) & 63, 4);
    c.fm.SetVoiceVolume(0, 64);
    EXPECT_EQ(c.reg(0x43) & 63, 4 + 16);  // about 12 dB softer at half the velocity
    c.fm.SetVoiceVolume(0, 0);
    EXPECT_EQ(c.reg(0x43) & 63, 63);  // the chip's full attenuation
    EXPECT_EQ(c.reg(0x40) & 63, 15);  // the modulator keeps its timbre's level
}

TEST(Driver, NotesSetFrequencyBlockAndKey)
{
    Chip c;
    c.fm.NoteOn(2, 69);  // A4, 440 Hz: block 4, frequency number 580
    EXPECT_EQ(c.reg(0xA2), 580 & 0xFF);
    EXPECT_EQ(c.reg(0xB2), 0x20 | 4 << 2 | 580 >> 8);
    c.fm.SetPitchRange(12);
    c.fm.SetVoicePitch(2, 0);  // a full bend down: an octave, A3
    EXPECT_EQ(c.reg(0xA2), 580 & 0xFF);
    EXPECT_EQ(c.reg(0xB2), 0x20 | 3 << 2 | 580 >> 8);
    c.fm.NoteOff(2);
    EXPECT_EQ(c.reg(0xB2) & 0x20, 0);
    EXPECT_FALSE(c.fm.note_sounding(2));
}

TEST(Driver, PercussiveModeGivesElevenVoices)
{
    Chip c;
    c.fm.NoteOn(9, 60);  // melodic mode has nine voices: nothing is written for voice 9
    EXPECT_TRUE(c.opl.writes.empty());
    c.fm.SetMode(1);
    EXPECT_EQ(c.reg(0xBD), 0x20);
    struct Drum {
        int voice;
        int bit;
        int slot;  // the operator that carries the voice's timbre
    };
    for (Drum d : {Drum{6, 0x10, 0x13}, Drum{7, 0x08, 0x14}, Drum{8, 0x04, 0x12}, Drum{9, 0x02, 0x15},
                   Drum{10, 0x01, 0x11}}) {
        Timbre t = kDefaultTimbre;
        t[7] = static_cast<uint8_t>(d.voice);  // release rates to recognise the voice's operator by
        t[20] = static_cast<uint8_t>(d.voice);
        c.fm.SetVoiceTimbre(d.voice, t.data());
        EXPECT_EQ(c.reg(0x80 + d.slot) & 15, d.voice) << d.voice;
        c.fm.NoteOn(d.voice, 50);
        EXPECT_EQ(c.reg(0xBD), 0x20 | d.bit) << d.voice;
        c.fm.NoteOff(d.voice);
        EXPECT_EQ(c.reg(0xBD), 0x20) << d.voice;
    }
    c.fm.SetMode(0);
    EXPECT_EQ(c.reg(0xBD), 0);
}

}  // namespace
}  // namespace vx::music::test
