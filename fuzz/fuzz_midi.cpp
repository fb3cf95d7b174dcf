// Any byte string as a tune file: the player must stay inside the file's buffer, and every timer
// interrupt must come back (a file cannot hang the audio thread), with the card still rendering. The chip here only counts writes; a short render on the real emulator follows.
#include <adplug/opl.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "music/card.h"
#include "music/fm_driver.h"
#include "music/midi_player.h"
#include "music/music_timer.h"
#include "music/tune_file.h"

namespace {

class NullOpl : public Copl {
public:
    void write(int reg, int) override
    {
        if (reg < 0 || reg > 0xFF) __builtin_trap();  // only OPL2 registers
    }
    void init() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact-size copy, so that the sanitizer sees any read past its end.
    const std::vector<uint8_t> file(data, data + size);
    // The check of a loaded tune reads only inside the file, whatever it holds.
    (void)vx::music::tune_file_problem(file);

    NullOpl chip;
    vx::music::FmDriver fm(chip, true);
    vx::music::MusicTimer timer(vx::music::kOplRate);
    vx::music::MidiPlayer player(fm, timer);
    fm.SoundColdInit(vx::music::kAdlibPort);
    player.Midi_Init();
    player.midi_play(file);
    // Each interrupt's event processing ends (every event reads at least one byte of a track or
    // ends it); a long file may still be playing after this many interrupts, which is no fault.
    for (int i = 0; i < 200000 && player.musRunning; ++i) timer.interrupt(player);

    static vx::music::Card card(44100);
    static bool ready = card.fm().SoundColdInit(vx::music::kAdlibPort) && (card.player().Midi_Init(), true);
    (void)ready;
    card.player().midi_play(file);
    int16_t out[2 * 256];
    card.render(out, 256);
    return 0;
}
