#pragma once
// A display context on the headless platform, and sprite sheets drawn from pixel functions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "gfx/gfx.h"
#include "platform/headless/headless_platform.h"

namespace vx::test {

// Colour of frame pixel (x, y), or -1 for a transparent pixel.
using PixelFn = std::function<int(int x, int y)>;

// Appends one frame of height `h`: mask plane, then colour planes 0-3, two bytes a row.
inline void add_frame(std::vector<uint8_t>& sheet, int h, const PixelFn& pixel)
{
    std::vector<uint8_t> planes(static_cast<std::size_t>(10 * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 16; ++x) {
            const int c = pixel(x, y);
            const std::size_t byte = static_cast<std::size_t>(y * 2 + x / 8);
            const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
            if (c < 0) {
                planes[byte] |= bit;
                continue;
            }
            for (int p = 0; p < 4; ++p)
                if ((c >> p) & 1) planes[static_cast<std::size_t>((p + 1) * 2 * h) + byte] |= bit;
        }
    sheet.insert(sheet.end(), planes.begin(), planes.end());
}

struct GfxTest : ::testing::Test {
    HeadlessPlatform platform;
    std::unique_ptr<Gfx> g = make_gfx(&platform);
    Ed& ed = g->ed;

    void SetUp() override { init_screen(ed); }

    // Every pixel of the page at `page` set to `colour`.
    void fill_page(uint16_t page, uint8_t colour)
    {
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < kPlaneBytes; ++i)
                ed.vram[static_cast<std::size_t>(p)][static_cast<std::size_t>(page + i)] = (colour >> p) & 1 ? 0xFF : 0x00;
    }
};

}  // namespace vx::test
