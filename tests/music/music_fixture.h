#pragma once
// Small MIDI files written byte by byte, and a player wired to a chip that only records what it is told.
#include <adplug/opl.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "music/fm_driver.h"
#include "music/midi_player.h"
#include "music/music_timer.h"

namespace vx::music::test {

// A file with the given division and tracks (each the bytes of one track chunk's data).
inline std::vector<uint8_t> smf(int division, std::initializer_list<std::vector<uint8_t>> tracks)
{
    std::vector<uint8_t> f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, static_cast<uint8_t>(tracks.size()),
                              static_cast<uint8_t>(division >> 8), static_cast<uint8_t>(division)};
    for (const auto& t : tracks) {
        const uint32_t n = static_cast<uint32_t>(t.size());
        f.insert(f.end(), {'M', 'T', 'r', 'k', static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
                           static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)});
        f.insert(f.end(), t.begin(), t.end());
    }
    return f;
}

// Tempo meta event bytes (after its delta) for `us` microseconds per quarter note.
inline std::vector<uint8_t> tempo(uint32_t us)
{
    return {0xFF, 0x51, 0x03, static_cast<uint8_t>(us >> 16), static_cast<uint8_t>(us >> 8), static_cast<uint8_t>(us)};
}

inline std::vector<uint8_t> cat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

const std::vector<uint8_t> kEndOfTrack = {0xFF, 0x2F, 0x00};

// Records register writes, stamped with the interrupt count the test sets.
class RecordingOpl : public Copl {
public:
    struct Write {
        uint64_t when;
        int reg;
        int val;
    };
    void write(int reg, int val) override { writes.push_back({now, reg, val}); }
    void init() override {}
    // Key-on writes: (interrupt, channel).
    std::vector<std::pair<uint64_t, int>> key_ons() const
    {
        std::vector<std::pair<uint64_t, int>> out;
        for (const Write& w : writes)
            if (w.reg >= 0xB0 && w.reg <= 0xB8 && (w.val & 0x20)) out.push_back({w.when, w.reg - 0xB0});
        return out;
    }
    uint64_t now = 0;
    std::vector<Write> writes;
};

// The player, its timer and the driver on a recording chip; `tick()` is one timer interrupt.
struct Rig {
    RecordingOpl chip;
    FmDriver fm{chip, true};
    MusicTimer timer{kOplRate};
    MidiPlayer player{fm, timer};
    std::vector<uint8_t> file;

    explicit Rig(std::vector<uint8_t> bytes) : file(std::move(bytes))
    {
        fm.SoundColdInit(kAdlibPort);
        chip.writes.clear();
        player.Midi_Init();
        player.midi_play(file);
    }
    void tick()
    {
        ++chip.now;
        timer.interrupt(player);
    }
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) tick();
    }
};

}  // namespace vx::music::test
