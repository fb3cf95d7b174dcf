// The audio thread's cost while a tune plays: one second of sound at the device rate (the
// emulated chip at 49,716 Hz, the timer, the player and the resampling), and the same second with
// every voice silent after the tune (the emulator rests). A second of sound taking 30 ms of one
// core is 3 % of it.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "music/card.h"
#include "music/tune_timbres.h"

namespace {

std::vector<uint8_t> tune_file(const char* name)
{
    std::ifstream f(std::string(VELANTRIX_ASSETS) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void render_tune(benchmark::State& state, const char* name, int tune)
{
    const std::vector<uint8_t> bytes = tune_file(name);
    constexpr int kRate = 44100;
    std::vector<int16_t> out(2 * 1024);
    for (auto _ : state) {
        state.PauseTiming();
        vx::music::Card card(kRate);
        card.fm().SoundColdInit(vx::music::kAdlibPort);
        card.player().Midi_Init();
        for (const auto& vt : vx::music::tune_timbres(tune)) card.fm().SetVoiceTimbre(vt.voice, vt.timbre->data());
        card.player().midi_play(bytes);
        state.ResumeTiming();
        // One second in device buffers of 1024 frames, as the sound device asks for them.
        for (int done = 0; done < kRate; done += 1024) card.render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_TitleTuneSecond(benchmark::State& state) { render_tune(state, "vlx1.mdi", 1); }
void BM_TradeTuneSecond(benchmark::State& state) { render_tune(state, "vlx2.mid", 2); }

void BM_SilentSecond(benchmark::State& state)
{
    vx::music::Card card(44100);
    card.fm().SoundColdInit(vx::music::kAdlibPort);
    card.player().Midi_Init();
    std::vector<int16_t> out(2 * 1024);
    for (int i = 0; i < 10; ++i) card.render(out.data(), 1024);  // the chip settles into silence
    for (auto _ : state) {
        for (int done = 0; done < 44100; done += 1024) card.render(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}

}  // namespace

BENCHMARK(BM_TitleTuneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TradeTuneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SilentSecond)->Unit(benchmark::kMillisecond);
