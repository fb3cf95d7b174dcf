#pragma once
// The MIDI file player. It walks the tracks of a Standard MIDI File held in a buffer and turns
// their events into calls of the FM driver, one timer interrupt per MIDI tick. Its rules are the
// game's own, odd ones included:
// - the header's length, track count and division are read, chunk tags and format are not;
// - a meta or system-exclusive event becomes the track's running status like a channel event;
// - events sharing a tick are played together only until the first note starts while voices 0-3
//   are silent (always true for a tune's first note); from then on every further event on the
//   same tick as the one before is played one interrupt later;
// - channel n plays voice n; channels 11-15 are read and skipped; controllers and program changes
//   are ignored;
// - sequencer-specific events of the maker 00 00 3F carry timbres (code 1), the driver mode
//   (code 2) and the pitch-bend range (code 3).
// Every byte is untrusted: a read past the end of the buffer ends that track, a status the player
// has no rule for (0xF1-0xFE other than 0xF7, or no status at all) ends that track, more than 16
// tracks play as 16, and a tempo whose divisor leaves 16 bits runs at the standard rate. A damaged
// file therefore ends early or plays wrong notes, never reads outside its buffer and never hangs.
#include <array>
#include <cstdint>
#include <span>

namespace vx::music {

class FmDriver;
class MusicTimer;

constexpr int kMaxTracks = 16;
constexpr int32_t kTrackFinishedTime = 0x7FFFFFFF;
constexpr uint8_t kTrackFinished = 0x2F;  // the end-of-track meta type, kept as the track's status

class MidiPlayer {
public:
    MidiPlayer(FmDriver& fm, MusicTimer& timer) : fm_(fm), timer_(timer) {}

    // ---- game-facing ----
    // Installs the music timer, once.
    void Midi_Init();
    // Removes it, once.
    void Midi_End();
    // Prepares and starts the file, if the timer is installed.
    void midi_play(std::span<const uint8_t> dataPtr);

    // ---- the steps ----
    void SetUp_Data(std::span<const uint8_t> dataPtr);
    void Start_Melo();
    void Stop_Melo();
    void Set_Tempo(uint16_t ticks_per_quarter, uint32_t us_per_quarter);
    // Plays the events due now; returns the interrupts to the next one (0 once the tune ended,
    // 1 when nothing plays).
    uint16_t TimeOut();

    // The divisor the tempo rule gives (before it is taken as 16 bits).
    static int32_t tempo_divisor(uint16_t ticks_per_quarter, uint32_t us_per_quarter);

    // ---- state (the names the rules use) ----
    int16_t tracks = 0;
    uint16_t tickQnote = 0;
    std::array<uint32_t, kMaxTracks> trkPtrs{};  // offsets into the buffer
    std::array<int32_t, kMaxTracks> abs_time{};
    std::array<uint8_t, kMaxTracks> trkStats{};
    int32_t tickCount = 0;
    int16_t ctrk = 0;
    uint8_t musRunning = 0;
    uint8_t end_of_data = 0;
    std::array<int16_t, 11> current_vol{};
    int16_t volume_flag = 1;
    uint8_t clock_in = 0;
    static constexpr std::array<uint8_t, 7> data_bytes = {2, 2, 2, 2, 1, 1, 2};

private:
    // Finds the next event; false when every track has ended (the player is then stopped).
    bool Get_Next_Delay(uint16_t& delay);
    void play_event();
    void meta_event();
    void sequencer_event(uint32_t start, uint32_t length);
    void channel_event(uint8_t status);
    void finish_track(int track);

    // Bounded reads at the current track's position; running off the buffer ends the track.
    bool in_data(uint32_t at) const { return at < data_.size(); }
    uint8_t byte_at(uint32_t at) const { return in_data(at) ? data_[at] : 0; }
    uint8_t next_byte();
    uint32_t next_vlq();
    void skip(uint32_t n);

    FmDriver& fm_;
    MusicTimer& timer_;
    std::span<const uint8_t> data_;
    bool overrun_ = false;  // the current read ran off the buffer
};

}  // namespace vx::music
