#pragma once
// Inside the game-facing music calls: the tune buffers, the request the game thread leaves for
// the audio side, and the card the audio side plays on.
//
// The game thread is the only writer of `request` and `clock_wanted`; the audio callback reads
// them before it renders and carries out what changed, in the order the game makes its calls
// (the timer installed, then the newest tune request, then the timer removed). A request made
// while an older one is still waiting replaces it: every tune request starts by stopping what
// plays, so only the newest matters.
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>

#include "music/card.h"
#include "music/music.h"

namespace vx {

constexpr std::size_t kTuneCapacity = 65535;  // larger files play their first 64 KB
constexpr int kTunes = 6;

struct TuneBuffer {
    std::array<uint8_t, kTuneCapacity> data{};
    std::size_t size = 0;
    std::span<const uint8_t> bytes() const { return {data.data(), size}; }
};

// The requests: 0 nothing yet, 1-6 play that tune, kRequestEnd stop.
constexpr uint32_t kRequestEnd = 7;

struct Music::State {
    Platform* platform = nullptr;
    std::array<TuneBuffer, kTunes> tunes{};
    bool audio_open = false;

    // ---- written by the game thread ----
    std::atomic<uint32_t> request{0};  // serial << 8 | what
    std::atomic<bool> clock_wanted{false};
    uint32_t serial = 0;

    // ---- the card (published once to the audio side) ----
    std::unique_ptr<music::Card> card_owner;
    std::atomic<music::Card*> card{nullptr};

    // ---- written by the audio side ----
    uint32_t applied = 0;
    std::atomic<bool> playing{false};

    void post(uint32_t what);
    // Audio side: carries out what the game asked for since the last call.
    void apply_requests(music::Card& c);
    void run_play_tune(music::Card& c, int tune);
    void run_end_tune(music::Card& c);
};

// The audio callback handed to the platform (`user` is the Music::State).
void music_audio_callback(void* user, int16_t* samples, int frames);

}  // namespace vx
