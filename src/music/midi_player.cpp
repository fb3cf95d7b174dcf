/*
 * Plays a standard MIDI file by answering a timer: TimeOut plays the due event of track ctrk, and
 * Get_Next_Delay then reads that track's next delta, makes the track with the earliest absolute
 * time the new ctrk and gives the wait until it. Midi_Init has to come before midi_play, which
 * reads the headers in SetUp_Data and starts the timer in Start_Melo. The reading helpers work on
 * trkPtrs[ctrk]; running past the data raises overrun_, and TimeOut then ends only that track.
 */
#include "music/midi_player.h"

#include <algorithm>

#include "music/fm_driver.h"
#include "music/music_timer.h"

namespace vx::music {

namespace {

constexpr uint32_t kStandardTempo = 500000;  // µs per quarter note when the file sets none
constexpr int kMelodyVoicesChecked = 4;      // voices 0-3 decide when same-tick events stop being grouped
constexpr int kLastVoice = 10;               // channels above play nothing

}  // namespace

// ---------------------------------------------------------------- reading

uint8_t MidiPlayer::next_byte()
{
    uint32_t& at = trkPtrs[static_cast<std::size_t>(ctrk)];
    // A missing byte reads as 0, which is also a valid value, so callers tell the two apart by
    // overrun_.
    if (!in_data(at)) {
        overrun_ = true;
        return 0;
    }
    return data_[at++];
}

// A variable-length number: 7 bits a byte, most significant first, while bit 7 is set.
uint32_t MidiPlayer::next_vlq()
{
    // For example 0x81 0x48 gives 1 << 7 | 0x48 = 200.
    uint32_t value = 0;
    for (;;) {
        const uint8_t b = next_byte();
        if (overrun_) return 0;
        value = value << 7 | (b & 0x7Fu);
        if (!(b & 0x80)) return value;
    }
}

void MidiPlayer::skip(uint32_t n)
{
    uint32_t& at = trkPtrs[static_cast<std::size_t>(ctrk)];
    const uint64_t to = uint64_t{at} + n;
    if (to > data_.size()) {
        at = static_cast<uint32_t>(data_.size());
        overrun_ = true;
        return;
    }
    at = static_cast<uint32_t>(to);
}

void MidiPlayer::finish_track(int track)
{
    trkStats[static_cast<std::size_t>(track)] = kTrackFinished;
}

// ---------------------------------------------------------------- game-facing

void MidiPlayer::Midi_Init()
{
    if (clock_in) return;
    timer_.Clk_install();
    clock_in = 1;
}

void MidiPlayer::Midi_End()
{
    if (!clock_in) return;
    timer_.Clk_uninstall();
    clock_in = 0;
}

void MidiPlayer::midi_play(std::span<const uint8_t> dataPtr)
{
    if (!clock_in) return;
    SetUp_Data(dataPtr);
    Start_Melo();
}

// ---------------------------------------------------------------- preparing and starting

void MidiPlayer::SetUp_Data(std::span<const uint8_t> dataPtr)
{
    // Silences what the last song left and makes current_vol agree with the driver's volume of 0,
    // so that a first note of any velocity sends its volume.
    for (int v = 0; v <= kLastVoice; ++v) {
        current_vol[static_cast<std::size_t>(v)] = 0;
        fm_.SetVoiceVolume(v, 0);
        fm_.NoteOff(v);
    }
    tickCount = 0;
    ctrk = 0;
    // The offsets in trkPtrs are 32-bit, so longer data is cut. Only the span is kept, so the
    // caller's bytes have to stay alive while the song plays.
    data_ = dataPtr.size() > 0xFFFFFFFFu ? dataPtr.first(0xFFFFFFFFu) : dataPtr;

    auto be16 = [&](uint64_t at) {
        return static_cast<uint16_t>(byte_at(static_cast<uint32_t>(std::min<uint64_t>(at, 0xFFFFFFFFu))) << 8 |
                                     byte_at(static_cast<uint32_t>(std::min<uint64_t>(at + 1, 0xFFFFFFFFu))));
    };
    auto be32 = [&](uint64_t at) { return uint32_t{be16(at)} << 16 | be16(at + 2); };

    const uint32_t header_length = be32(4);
    tracks = static_cast<int16_t>(std::min<uint16_t>(be16(10), kMaxTracks));
    tickQnote = be16(12);

    for (int t = 0; t < kMaxTracks; ++t) {
        trkPtrs[static_cast<std::size_t>(t)] = static_cast<uint32_t>(data_.size());
        abs_time[static_cast<std::size_t>(t)] = kTrackFinishedTime;
        trkStats[static_cast<std::size_t>(t)] = kTrackFinished;
    }
    // With the usual header length of 6 the first track chunk is at 14 and its events start at 22.
    uint64_t chunk = uint64_t{header_length} + 8;
    for (int t = 0; t < tracks; ++t) {
        const std::size_t i = static_cast<std::size_t>(t);
        const uint64_t start = chunk + 8;
        if (start > data_.size()) break;  // the file ends before this track: it and the rest stay finished
        const uint32_t length = be32(chunk + 4);
        // Moved on before the track is read, so a track that cannot be used does not stop the ones
        // after it.
        chunk = start + length;
        trkPtrs[i] = static_cast<uint32_t>(start);
        ctrk = static_cast<int16_t>(t);
        overrun_ = false;
        const uint32_t first_delta = next_vlq();
        if (overrun_ || !in_data(trkPtrs[i])) continue;
        abs_time[i] = static_cast<int32_t>(first_delta);
        // Only looked at, not consumed: play_event reads this byte again as the first status.
        trkStats[i] = data_[trkPtrs[i]];
    }
    ctrk = 0;
    overrun_ = false;
}

void MidiPlayer::Start_Melo()
{
    ctrk = 0;
    end_of_data = 0;
    musRunning = 1;
    // Set before TimeOut runs, because the first event played there may set a tempo of its own.
    Set_Tempo(0, kStandardTempo);  // division 0: the standard rate
    timer_.StartTimeOut(TimeOut());
}

void MidiPlayer::Stop_Melo()
{
    musRunning = 0;
    timer_.SetClkRate(0);  // Set_Original_Clock
}

// Timer counts per MIDI tick: 500000 µs with 96 ticks per quarter gives 1194 * 500 / 96 = 6218.
// Division 0 gives 0, which SetClkRate takes as the standard rate.
int32_t MidiPlayer::tempo_divisor(uint16_t ticks_per_quarter, uint32_t us_per_quarter)
{
    if (ticks_per_quarter == 0) return 0;
    // 1194: the timer's 1,193,182 Hz per millisecond, rounded up.
    return static_cast<int32_t>(1194 * static_cast<int64_t>(us_per_quarter / 1000) / ticks_per_quarter);
}

void MidiPlayer::Set_Tempo(uint16_t ticks_per_quarter, uint32_t us_per_quarter)
{
    int32_t divisor = tempo_divisor(ticks_per_quarter, us_per_quarter);
    // Tempos the timer cannot be set to: too slow runs at the standard rate, too fast at the
    // fastest rate the render loop keeps up with.
    if (divisor > 0xFFFF || divisor < 0) divisor = 0;
    if (divisor > 0 && divisor < kMinDivisor) divisor = kMinDivisor;
    timer_.SetClkRate(static_cast<uint16_t>(divisor));
}

// ---------------------------------------------------------------- events

uint16_t MidiPlayer::TimeOut()
{
    if (!musRunning) return 1;
    // Returns the ticks to wait for the next event, or 0 once the song is over. While end_of_data
    // is 0, events of the same tick are played in one call; after that a wait of 0 is returned as
    // 1, so they come one tick apart.
    for (;;) {
        overrun_ = false;
        if (trkStats[static_cast<std::size_t>(ctrk)] != kTrackFinished) play_event();
        if (overrun_) finish_track(ctrk);
        overrun_ = false;
        uint16_t delay = 0;
        if (!Get_Next_Delay(delay)) return 0;
        if (delay == 0 && end_of_data == 0) continue;  // same tick: play it now
        return delay == 0 ? 1 : delay;
    }
}

void MidiPlayer::play_event()
{
    const std::size_t t = static_cast<std::size_t>(ctrk);
    const uint8_t b = byte_at(trkPtrs[t]);
    if (!in_data(trkPtrs[t])) {
        overrun_ = true;
        return;
    }
    if (b & 0x80) {  // a new status; otherwise the running status applies
        trkStats[t] = b;
        ++trkPtrs[t];
    }
    const uint8_t status = trkStats[t];
    if (status == 0xF0 || status == 0xF7) {
        skip(next_vlq());
    } else if (status == 0xFF) {
        meta_event();
    } else if (status >= 0x80 && status < 0xF0) {
        channel_event(status);
    } else {
        finish_track(ctrk);  // no rule for this status: the rest of the track cannot be read
    }
}

void MidiPlayer::meta_event()
{
    const uint8_t type = next_byte();
    if (overrun_) return;
    switch (type) {
    case 0x2F:
        finish_track(ctrk);
        break;
    case 0x51: {
        next_byte();  // the length, always 3
        // Three bytes, high first: 07 A1 20 is 500000 µs per quarter note.
        uint32_t us = next_byte();
        us = us << 8 | next_byte();
        us = us << 8 | next_byte();
        if (!overrun_) Set_Tempo(tickQnote, us);
        break;
    }
    case 0x7F: {
        const uint32_t length = next_vlq();
        if (overrun_) return;
        // Reads the values in place without moving the track pointer; the skip then passes the
        // whole event, also when its contents were not understood.
        sequencer_event(trkPtrs[static_cast<std::size_t>(ctrk)], length);
        skip(length);
        break;
    }
    default:
        skip(next_vlq());
        break;
    }
}

void MidiPlayer::sequencer_event(uint32_t start, uint32_t length)
{
    constexpr uint32_t kIdBytes = 5;  // maker 00 00 3F, then the 16-bit code
    if (length < kIdBytes || uint64_t{start} + length > data_.size()) return;
    const uint8_t* d = data_.data() + start;
    if (d[0] != 0x00 || d[1] != 0x00 || d[2] != 0x3F) return;
    const int code = d[3] << 8 | d[4];
    const uint8_t* values = d + kIdBytes;
    const uint32_t n = length - kIdBytes;
    switch (code) {
    case 1:  // a timbre: the voice, then 28 values
        if (n >= 1 + kTimbreValues && values[0] <= kLastVoice) fm_.SetVoiceTimbre(values[0], values + 1);
        break;
    case 2:
        if (n >= 1) fm_.SetMode(values[0]);
        break;
    case 3:
        if (n >= 1) fm_.SetPitchRange(values[0]);
        break;
    default:
        break;
    }
}

void MidiPlayer::channel_event(uint8_t status)
{
    const int kind = (status >> 4) - 8;  // 0 note off ... 6 pitch bend
    const int voice = status & 0x0F;
    // The data bytes are read before the voice is checked, so that an event on an ignored channel
    // is still stepped over.
    const uint8_t a = next_byte();
    const uint8_t b = data_bytes[static_cast<std::size_t>(kind)] == 2 ? next_byte() : 0;
    if (overrun_ || voice > kLastVoice) return;
    int16_t& vol = current_vol[static_cast<std::size_t>(voice)];
    switch (kind) {
    case 0:
        fm_.NoteOff(voice);
        break;
    case 1:
        if (b == 0) {
            fm_.NoteOff(voice);
            vol = 0;
            break;
        }
        // Looks at the volumes before this note changes its own, so a note on that finds voices
        // 0-3 at 0 ends the grouping in TimeOut for the rest of the song.
        if (std::all_of(current_vol.begin(), current_vol.begin() + kMelodyVoicesChecked,
                        [](int16_t v) { return v == 0; }))
            end_of_data = 1;
        if (b != vol) {
            // Sent before the note starts, so it starts at its own loudness; an unchanged volume
            // costs no register write.
            fm_.SetVoiceVolume(voice, b);
            vol = b;
        }
        fm_.NoteOn(voice, a);
        break;
    case 2:  // key pressure: key a, value b
    case 5:  // channel pressure: value a
    {
        const uint8_t value = kind == 2 ? b : a;
        if (value != vol && volume_flag == 1) fm_.SetVoiceVolume(voice, value);
        vol = value;
        break;
    }
    case 6:
        // Low seven bits first: 0 and 64 give 8192, no bend.
        fm_.SetVoicePitch(voice, b * 128 + a);
        break;
    default:  // controllers and program changes
        break;
    }
}

bool MidiPlayer::Get_Next_Delay(uint16_t& delay)
{
    const std::size_t c = static_cast<std::size_t>(ctrk);
    if (trkStats[c] != kTrackFinished) {
        overrun_ = false;
        const uint32_t delta = next_vlq();
        if (overrun_)
            finish_track(ctrk);
        else
            abs_time[c] = static_cast<int32_t>(static_cast<uint32_t>(abs_time[c]) + delta);
        overrun_ = false;
    }
    if (trkStats[c] == kTrackFinished) abs_time[c] = kTrackFinishedTime;

    std::size_t next = 0;
    // The strict comparison gives a tie to the lower track. With times 480 and 240 and tickCount
    // at 192, track 1 is next and the delay is 48.
    for (std::size_t t = 1; t < static_cast<std::size_t>(std::max<int16_t>(tracks, 0)); ++t)
        if (abs_time[t] < abs_time[next]) next = t;
    // The earliest track being finished is taken to mean that none is left.
    if (trkStats[next] == kTrackFinished) {
        end_of_data = 1;
        Stop_Melo();
        return false;
    }
    delay = static_cast<uint16_t>(static_cast<uint32_t>(abs_time[next]) - static_cast<uint32_t>(tickCount));
    tickCount = abs_time[next];
    ctrk = static_cast<int16_t>(next);
    return true;
}

}  // namespace vx::music
