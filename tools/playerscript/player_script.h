#pragma once
// Input scripts for the headless game in which human airlines play at random:
// a game is started (sometimes with other player types, difficulties, random
// city sizes, a new plane each year or a moved home base), then for some game
// years the airline in view negotiates sites, buys, sells and refits aircraft,
// lays, changes, assigns and deletes routes, sets fares, trades sites, takes
// loans and shares, sets wages, advertising, comfort and maintenance, changes
// the speed, the player types and the difficulty, and saves and loads, all
// through the game's own keys and clicks, with the clock running between
// actions. The script ends by saving to the third slot and taking a shot.
//
// The same choices give the same script: the choices come from a seeded
// generator (the player sweep) or from fuzzer bytes.
#include <cstdint>
#include <string>

namespace vx {

// Where the script's choices come from.
class ScriptChoices {
public:
    virtual ~ScriptChoices() = default;
    // A number below n (n >= 1).
    virtual uint32_t below(uint32_t n) = 0;
    // Whether the source has nothing more to say: the script then ends.
    virtual bool exhausted() const { return false; }
};

// Choices drawn from a seed (splitmix64).
class SeededChoices : public ScriptChoices {
public:
    explicit SeededChoices(uint64_t seed) : state_(seed) {}
    uint32_t below(uint32_t n) override;

private:
    uint64_t state_;
};

// Choices read from bytes, two a choice; when they run out every choice is 0
// and the script ends.
class ByteChoices : public ScriptChoices {
public:
    ByteChoices(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    uint32_t below(uint32_t n) override;
    bool exhausted() const override { return at_ >= size_; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

struct PlayerScriptOptions {
    // Game months the clock is to run for (at the speed set when it runs).
    int months = 48;
    // At most this many frames of waiting in all: the months at a slower speed cost more.
    int64_t max_wait_frames = 80000;
    // Shots taken along the way (besides the final one), named "step1" ...
    int shots = 2;
    // Whether the script ends with the shot "final" after the last save.
    bool final_shot = true;
};

// The script, one command a line.
std::string player_script(ScriptChoices& choices, const PlayerScriptOptions& options);

}  // namespace vx
