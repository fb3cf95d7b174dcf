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
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    }

    // "A random draw modulo n".
    int mod(int n) { return draw() % n; }
};

}  // namespace vx
