// Any byte string as a compressed picture: decoding must stay inside its buffers and always give a
// full picture (the part the stream does not reach is black). The check of a loaded picture counts
// exactly the bytes the decoder writes from the stream.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "gfx/gfx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::unique_ptr<vx::Gfx> g = vx::make_gfx(nullptr);
    vx::Assets& a = g->assets;
    const size_t n = size < vx::kSquEnd ? size : vx::kSquEnd;
    a.squ_start = static_cast<uint16_t>(vx::kSquEnd - n);
    if (n) std::memcpy(a.squ_data.data() + a.squ_start, data, n);
    a.grass_raw.fill(0xA5);
    vx::unsquash(a);
    // Bytes past the picture are never written.
    for (size_t i = vx::kRawPictureBytes; i < a.grass_raw.size(); ++i)
        if (a.grass_raw[i] != 0xA5) __builtin_trap();
    // What the check counts is what the stream gave; the rest is black.
    const size_t decoded = vx::squ_decoded_size({a.squ_data.data() + a.squ_start, n});
    if (decoded > static_cast<size_t>(vx::kRawPictureBytes)) __builtin_trap();
    for (size_t i = decoded; i < static_cast<size_t>(vx::kRawPictureBytes); ++i)
        if (a.grass_raw[i] != 0) __builtin_trap();
    if (vx::picture_problem({a.squ_data.data() + a.squ_start, n}).empty() != (decoded == static_cast<size_t>(vx::kRawPictureBytes) && n > 0))
        __builtin_trap();
    // Decoding twice gives the same picture.
    static std::array<uint8_t, vx::kRawPictureBytes> first;
    std::memcpy(first.data(), a.grass_raw.data(), first.size());
    vx::unsquash(a);
    if (std::memcmp(first.data(), a.grass_raw.data(), first.size()) != 0) __builtin_trap();
    return 0;
}
