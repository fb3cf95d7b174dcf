#include "music/music.h"

#include <algorithm>

#include "music/music_state.h"
#include "music/tune_timbres.h"
#include "platform/platform.h"

namespace vx {

namespace {

constexpr std::array<const char*, kTunes> kTuneFiles = {"vlx1.mdi", "vlx2.mid", "vlx3.mid",
                                                        "vlx4.mid", "vlx5.mdi", "vlx6.mid"};
// The maintenance tune relies on the timer that the others install.
constexpr int kTuneWithoutTimerInstall = 5;
// A tune stopped by its screen dies away over this many chip samples (0.4 s).
constexpr int kFadeSamples = music::kOplRate * 2 / 5;

}  // namespace

Music::Music(Platform* platform) : state_(std::make_unique<State>())
{
    state_->platform = platform;
}

Music::~Music()
{
    State& s = *state_;
    // The callback's user pointer is this State, so the device is closed while the State, its
    // buffers and its card still exist.
    if (s.audio_open && s.platform) s.platform->close_audio();
}

// ---------------------------------------------------------------- the audio side

void Music::State::post(uint32_t what)
{
    // The serial makes two requests for the same tune differ, so the second restarts it. It is
    // held to 24 bits so that the shift by 8 loses nothing: a first request for tune 3 is stored
    // as 0x103.
    serial = (serial + 1) & 0xFFFFFF;
    if (serial == 0) serial = 1;
    request.store(serial << 8 | what, std::memory_order_release);
}

void Music::State::run_end_tune(music::Card& c)
{
    c.player().Stop_Melo();  // the player first, so that no event sounds a voice again
    // What still sounds fades out; then the card silences every voice.
    c.fade_out(kFadeSamples);
}

void Music::State::run_play_tune(music::Card& c, int tune)
{
    c.player().Stop_Melo();
    c.end_fade();  // a tune fading out is cut short by the next one
    if (tune != kTuneWithoutTimerInstall) c.player().Midi_Init();
    for (const music::VoiceTimbre& vt : music::tune_timbres(tune)) c.fm().SetVoiceTimbre(vt.voice, vt.timbre->data());
    c.player().midi_play(tunes[static_cast<std::size_t>(tune - 1)].bytes());
}

void Music::State::apply_requests(music::Card& c)
{
    const bool want_clock = clock_wanted.load(std::memory_order_acquire);
    if (want_clock) c.player().Midi_Init();
    const uint32_t r = request.load(std::memory_order_acquire);
    if (r != applied) {
        applied = r;
        const uint32_t what = r & 0xFF;
        if (what == kRequestEnd)
            run_end_tune(c);
        else if (what >= 1 && what <= kTunes)
            run_play_tune(c, static_cast<int>(what));
    }
    // Removal comes last, so an end request posted just before the shutdown is still carried out
    // in this pass.
    if (!want_clock) c.player().Midi_End();
}

void music_audio_callback(void* user, int16_t* samples, int frames)
{
    auto* s = static_cast<Music::State*>(user);
    music::Card* c = s->card.load(std::memory_order_acquire);
    if (!c) {
        // The device opens before the card is built, so the callback can run without one. It then
        // fills both stereo channels with zeros.
        std::fill(samples, samples + 2 * std::max(frames, 0), int16_t{0});
        return;
    }
    s->apply_requests(*c);
    c->render(samples, frames);
    s->playing.store(c->player().musRunning != 0, std::memory_order_relaxed);
}

// ---------------------------------------------------------------- the game side

void load_music(Music& music, const TuneFileLoader& loadfile)
{
    Music::State& s = music.state();
    if (!loadfile) return;
    // The audio side reads these buffers; it is held off while they change.
    if (s.audio_open && s.platform) s.platform->lock_audio();
    for (int t = 0; t < kTunes; ++t) {
        TuneBuffer& b = s.tunes[static_cast<std::size_t>(t)];
        // The loader's count is capped at the buffer size, because `bytes()` later builds its span
        // from it unchecked.
        b.size = std::min(loadfile(kTuneFiles[static_cast<std::size_t>(t)], b.data), b.data.size());
    }
    if (s.audio_open && s.platform) s.platform->unlock_audio();
}

std::span<const char* const> tune_files() { return kTuneFiles; }
const std::size_t kTuneFileBytes = kTuneCapacity;

int16_t init_adlibcard(Music& music)
{
    Music::State& s = music.state();
    // The card is built only once. A later call just asks for the timer again, and the next
    // callback installs it.
    if (s.card.load(std::memory_order_acquire)) {
        s.clock_wanted.store(true, std::memory_order_release);
        return 0;
    }
    // The device comes first because the card needs its sample rate.
    const int rate = s.platform ? s.platform->open_audio(&music_audio_callback, &s) : 0;
    if (rate <= 0) return -1;
    s.audio_open = true;
    auto card = std::make_unique<music::Card>(rate);
    if (!card->fm().SoundColdInit(music::kAdlibPort)) {
        s.platform->close_audio();
        s.audio_open = false;
        return -1;
    }
    card->player().Midi_Init();
    s.clock_wanted.store(true, std::memory_order_release);
    // Requests made while there was no card are not carried out later.
    s.applied = s.request.load(std::memory_order_relaxed);
    // This store publishes the card, so the timer and `applied` must be set before it. Moving the
    // owner afterwards does not change the card's address.
    s.card.store(card.get(), std::memory_order_release);
    s.card_owner = std::move(card);
    return 0;
}

void close_adlibcard(Music& music)
{
    Music::State& s = music.state();
    s.clock_wanted.store(false, std::memory_order_release);
    music::Card* c = s.card.load(std::memory_order_acquire);
    if (!c || !s.platform) return;
    // Shutting down may wait for the device: what was asked for last is carried out now, so
    // the sound has stopped before the program goes on to close the device.
    s.platform->lock_audio();
    s.apply_requests(*c);
    c->end_fade();  // no fade at shut-down: silent at once
    s.playing.store(c->player().musRunning != 0, std::memory_order_relaxed);
    s.platform->unlock_audio();
}

void play_tune1(Music& music) { music.state().clock_wanted.store(true); music.state().post(1); }
void play_tune2(Music& music) { music.state().clock_wanted.store(true); music.state().post(2); }
void play_tune3(Music& music) { music.state().clock_wanted.store(true); music.state().post(3); }
void play_tune4(Music& music) { music.state().clock_wanted.store(true); music.state().post(4); }
// Leaves `clock_wanted` alone, so unlike the other tunes it does not bring the timer back after a
// shutdown.
void play_tune5(Music& music) { music.state().post(5); }
void play_tune6(Music& music) { music.state().clock_wanted.store(true); music.state().post(6); }

void end_tune(Music& music) { music.state().post(kRequestEnd); }

bool tune_playing(const Music& music) { return music.state().playing.load(std::memory_order_relaxed); }

}  // namespace vx
