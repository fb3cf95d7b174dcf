#pragma once
// Sprite sheets: frames 16 pixels wide and H rows high, stored as a mask plane
// (1 = transparent) followed by four colour planes, two bytes a row, leftmost
// pixel in bit 7, frames one after another with no header.
#include <cstdint>
#include <vector>

#include "canvas.h"

namespace vx::assetgen {

constexpr int kFrameWidth = 16;

constexpr int frame_bytes(int height) { return 10 * height; }

class Sheet {
public:
    Sheet(int frame_height, int frame_count);

    int frame_height() const { return h_; }
    int frame_count() const { return static_cast<int>(frames_.size()); }
    Canvas& frame(int n) { return frames_.at(static_cast<size_t>(n)); }
    const Canvas& frame(int n) const { return frames_.at(static_cast<size_t>(n)); }

    // Cuts a picture 16 * k pixels wide and H rows high into frames first ... first + k - 1.
    void put_strip(int first, const Canvas& strip);

    std::vector<uint8_t> encode() const;

private:
    int h_;
    std::vector<Canvas> frames_;
};

// Reads frames back from sheet bytes (for the review sheets and the tests): a
// frame the bytes do not cover completely comes back transparent.
std::vector<Canvas> decode_sheet(const std::vector<uint8_t>& bytes, int frame_height);

}  // namespace vx::assetgen
