#pragma once
// The 64-bit FNV-1a hash: the fingerprint of a saved-game image that the
// headless simulator prints, so a seeded run can be pinned by one number.
#include <cstdint>
#include <span>

namespace vx {

constexpr uint64_t fnv1a64(std::span<const uint8_t> bytes)
{
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes) {
        hash ^= b;
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace vx
