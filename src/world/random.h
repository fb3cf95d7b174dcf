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
        // n steps of state = a * state + c fold into one: a^n * state + c * (a^(n-1) + ... + 1),
        // built up from the steps of 1, 2, 4 ... draws.
        uint32_t a = kMultiplier, c = kIncrement;
        uint32_t times = 1, plus = 0;
        for (; n > 0; n >>= 1) {
            if (n & 1) {
                times *= a;
                plus = plus * a + c;
            }
            c *= a + 1;
            a *= a;
        }
        state = times * state + plus;
    }

    static constexpr uint32_t kMultiplier = 1103515245u;
    static constexpr uint32_t kIncrement = 12345u;
};

}  // namespace vx
