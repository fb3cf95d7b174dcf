// A loaded sheet of any bytes drawn at any position, frame and height, and a line through it: no
// access outside the sheet or the page, and nothing changes outside the frame's clipped rectangle.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "gfx/gfx.h"
#include "gfx/lines.h"

namespace {

int16_t take16(const uint8_t*& data, size_t& size)
{
    uint16_t v = 0;
    if (size >= 2) {
        v = static_cast<uint16_t>(data[0] | data[1] << 8);
        data += 2;
        size -= 2;
    }
    return static_cast<int16_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static std::unique_ptr<vx::Gfx> g = [] {
        auto gfx = vx::make_gfx(nullptr);
        vx::init_screen(gfx->ed);
        return gfx;
    }();
    vx::Ed& ed = g->ed;
    const int16_t x = take16(data, size);
    const int16_t y = take16(data, size);
    const int16_t frame = take16(data, size);
    const int16_t line[5] = {take16(data, size), take16(data, size), take16(data, size), take16(data, size),
                             take16(data, size)};
    const int heights[7] = {1, 2, 8, 16, 22, 24, 32};
    const int h = heights[(size ? data[0] : 0) % 7];

    // The sheet is the rest of the input, as a resident buffer of the panel sheet would hold it.
    vx::Assets& a = g->assets;
    a.vlxpanel_ega.size = size < a.vlxpanel_ega.data.size() ? size : a.vlxpanel_ega.data.size();
    if (a.vlxpanel_ega.size) std::memcpy(a.vlxpanel_ega.data.data(), data, a.vlxpanel_ega.size);

    for (auto& plane : ed.vram) std::memset(plane.data(), 0x5A, plane.size());
    ed.spr_var = frame;
    ed.spr_var_x = x;
    ed.spr_var_y = y;
    ed.spr_var_sheet = a.vlxpanel_ega.loaded();
    switch (h) {
    case 1: vx::prt_1sprite(ed); break;
    case 2: vx::prt_2sprite(ed); break;
    case 8: vx::prt_8sprite(ed); break;
    case 16: vx::prt_16sprite(ed); break;
    case 22: vx::prt_22sprite(ed); break;
    case 24: vx::prt_24sprite(ed); break;
    default: vx::prt_32sprite(ed); break;
    }
    // Only pixels of the logical page inside the frame's rectangle may have changed; other memory none.
    static std::array<uint8_t, 65536> untouched = [] {
        std::array<uint8_t, 65536> a{};
        a.fill(0x5A);
        return a;
    }();
    const int left = x - 8, top = y - h / 2;
    constexpr size_t kChunk = 256;
    for (int p = 0; p < 4; ++p) {
        const auto& plane = ed.vram[static_cast<size_t>(p)];
        for (size_t c = 0; c < plane.size(); c += kChunk) {
            if (std::memcmp(plane.data() + c, untouched.data() + c, kChunk) == 0) continue;
            for (size_t i = c; i < c + kChunk; ++i) {
                const uint8_t was = 0x5A, now = plane[i];
                if (now == was) continue;
                if (i >= static_cast<size_t>(vx::kPlaneBytes)) __builtin_trap();
                const int row = static_cast<int>(i) / 40, col = static_cast<int>(i) % 40;
                for (int bit = 0; bit < 8; ++bit) {
                    if (((now ^ was) >> (7 - bit) & 1) == 0) continue;
                    const int px = col * 8 + bit;
                    if (px < left || px >= left + 16 || row < top || row >= top + h) __builtin_trap();
                }
            }
        }
    }

    // Lines stay on the page whatever their end points.
    std::memcpy(a.line_ega.data.data(), a.vlxpanel_ega.data.data(),
                a.vlxpanel_ega.size < a.line_ega.data.size() ? a.vlxpanel_ega.size : a.line_ega.data.size());
    a.line_ega.size = a.vlxpanel_ega.size < a.line_ega.data.size() ? a.vlxpanel_ega.size : a.line_ega.data.size();
    // Keep lines short enough that a run stays fast; their ends may lie anywhere.
    vx::draw_line(*g, line[0], line[1], static_cast<int16_t>(line[0] + (line[2] % 400)),
                  static_cast<int16_t>(line[1] + (line[3] % 400)), line[4]);
    return 0;
}
