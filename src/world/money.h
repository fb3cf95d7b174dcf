#pragma once
#include <cstdint>

namespace vx {

// Formulas run in 64 bits and are wrapped only where a result is stored, as a
// 32-bit field would wrap it. Storing an int64_t into an int32_t field does the
// same (C++20 defines the conversion as modular); these helpers make it explicit.
using i64 = int64_t;

constexpr int32_t wrap32(i64 v) { return static_cast<int32_t>(static_cast<uint64_t>(v)); }
constexpr int16_t wrap16(i64 v) { return static_cast<int16_t>(static_cast<uint64_t>(v)); }
constexpr int8_t wrap8(i64 v) { return static_cast<int8_t>(static_cast<uint64_t>(v)); }

// Adds to a 32-bit money field with wrap-around instead of undefined overflow.
inline void add_money(int32_t& field, i64 amount) { field = wrap32(static_cast<i64>(field) + amount); }
inline void sub_money(int32_t& field, i64 amount) { field = wrap32(static_cast<i64>(field) - amount); }

}  // namespace vx
