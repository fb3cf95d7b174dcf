/*
 * Packs 16-pixel-wide frames into planar bytes and unpacks them again. Strips are cut into frames,
 * then each frame is written as five equal planes, a transparency mask followed by colour bits 0
 * to 3, two bytes per row. Encoder and decoder share this layout, so a change to one must be
 * matched in the other.
 */
#include "sheet.h"

#include <stdexcept>

namespace vx::assetgen {

Sheet::Sheet(int frame_height, int frame_count) : h_(frame_height)
{
    frames_.assign(static_cast<size_t>(frame_count), Canvas(kFrameWidth, frame_height));
}

void Sheet::put_strip(int first, const Canvas& strip)
{
    // Checked before any pixel is copied, so a rejected strip leaves the sheet unchanged.
    if (strip.height() != h_ || strip.width() % kFrameWidth != 0)
        throw std::invalid_argument("strip does not match the sheet's frames");
    for (int k = 0; k < strip.width() / kFrameWidth; ++k) {
        Canvas& f = frame(first + k);
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < kFrameWidth; ++x) f.set(x, y, strip.at(k * kFrameWidth + x, y));
    }
}

std::vector<uint8_t> Sheet::encode() const
{
    std::vector<uint8_t> out;
    out.reserve(frames_.size() * static_cast<size_t>(frame_bytes(h_)));
    for (const Canvas& f : frames_) {
        // plane -1 is the mask
        for (int plane = -1; plane < 4; ++plane)
            for (int y = 0; y < h_; ++y)
                for (int half = 0; half < 2; ++half) {
                    uint8_t b = 0;
                    for (int bit = 0; bit < 8; ++bit) {
                        int c = f.at(half * 8 + bit, y);
                        // A clear pixel sets only its mask bit; colour 10 (binary 1010) at x = 10
                        // sets 0x20 in the second byte of planes 1 and 3.
                        bool on = plane < 0 ? c == kClear : (c != kClear && ((c >> plane) & 1));
                        if (on) b = static_cast<uint8_t>(b | (0x80 >> bit));
                    }
                    out.push_back(b);
                }
    }
    return out;
}

std::vector<Canvas> decode_sheet(const std::vector<uint8_t>& bytes, int frame_height)
{
    const size_t fb = static_cast<size_t>(frame_bytes(frame_height));
    const size_t plane = fb / 5;
    std::vector<Canvas> frames;
    // Trailing bytes too few for a whole frame are ignored.
    for (size_t start = 0; start + fb <= bytes.size(); start += fb) {
        Canvas f(kFrameWidth, frame_height);
        for (int y = 0; y < frame_height; ++y)
            for (int x = 0; x < kFrameWidth; ++x) {
                size_t off = static_cast<size_t>(y * 2 + x / 8);
                uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
                // A set mask bit leaves the pixel as the new canvas had it, whatever the colour
                // planes hold.
                if (bytes[start + off] & bit) continue;
                int c = 0;
                for (int p = 0; p < 4; ++p)
                    if (bytes[start + plane * static_cast<size_t>(p + 1) + off] & bit) c |= 1 << p;
                f.set(x, y, c);
            }
        frames.push_back(std::move(f));
    }
    return frames;
}

}  // namespace vx::assetgen
