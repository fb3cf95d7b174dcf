#pragma once
#include <cstdint>

namespace vx {

// The game's one pseudo-random generator: a linear congruential generator whose
// draws are 0-32767. Fixed for the whole project so that a seeded run replays
// identically on every build and machine.
struct Random {
    uint32_t state = 1;

    void seed(uint32_t s) { state = s; }

    int draw()
    {
        state = state * kMultiplier + kIncrement;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }

    // "A random draw modulo n".
    int mod(int n) { return draw() % n; }

    // Moves the generator on by `n` draws without working them out.
    void skip(int n)
    {
        for (; n > 0; --n) state = state * kMultiplier + kIncrement;
    }

    static constexpr uint32_t kMultiplier = 1103515245u;
    static constexpr uint32_t kIncrement = 12345u;
};

}  // namespace vx
