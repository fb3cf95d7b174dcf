#pragma once
// Full-screen pictures: 320 x 200 colour indices, kept as four bit planes of
// 8000 bytes (plane 0 first, 40 bytes a row, leftmost pixel in bit 7), and the
// run-length packing of the ".squ" files.
#include <array>
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace vx::assetgen {

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 200;
constexpr int kPlaneBytes = 8000;
constexpr int kRawBytes = 4 * kPlaneBytes;

// The compressed file is read so that it ends here in the 36,000-byte scratch
// buffer and is unpacked in place from the buffer's start.
constexpr int kSquEnd = 35950;

// Transparent or out-of-range pixels are written as colour 0.
std::vector<uint8_t> to_planar(const Canvas& picture);
Canvas from_planar(const std::vector<uint8_t>& raw);

std::vector<uint8_t> squ_encode(const std::vector<uint8_t>& raw);

// Unpacks like the game: packets until at least 32,000 bytes came out; a stream
// that ends early leaves the rest 0. Always returns exactly 32,000 bytes.
std::vector<uint8_t> squ_decode(const std::vector<uint8_t>& squ);

// True when unpacking the file in place (it ending at kSquEnd, output from 0)
// never writes over a byte that has not been read yet.
bool squ_safe_in_place(const std::vector<uint8_t>& squ);

using Palette = std::array<std::array<uint8_t, 3>, 16>;  // 6-bit levels

extern const Palette game_palette;
extern const Palette paper_palette;
extern const Palette skyline_palette;
extern const Palette ad_palette;
extern const Palette wages_palette;
extern const Palette comfort_palette;

}  // namespace vx::assetgen
