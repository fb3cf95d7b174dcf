#pragma once
// A prepared headless game for the fleet desk and report tests: a new game in
// which airline 1 is human and the others are switched off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/new_game.h"
#include "harness.h"

namespace vx::test {

// A picture another part of the game draws may not be in the build's assets yet:
// a blank one (all colour 0) from a folder of its own is found after them.
inline void blank_picture_if_missing(Harness& h, const std::string& name, size_t ega_bytes = 0)
{
    if (!find_asset(h.s.assets, name).empty()) return;
    const auto dir = std::filesystem::temp_directory_path() / ("vx_fleet_blank_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<char> bytes;
    if (ega_bytes > 0) {
        bytes.assign(ega_bytes, 0);
    } else {
        for (int k = 0; k < 250; ++k) {  // 250 runs of 128 zero bytes: one black picture
            bytes.push_back(static_cast<char>(0xFF));
            bytes.push_back(0);
        }
    }
    std::ofstream(dir / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    h.s.assets.search_dirs.push_back(dir.string());
}

struct FleetGame : ::testing::Test {
    Harness h;
    World& w = h.w;
    void SetUp() override
    {
        h.prepare();
        setup_game(w);
        w.player_type = {kHuman, 0, 0, 0};
        w.player = 1;
        w.plane_in_view = 0;
        for (int slot = 1; slot < kPlaneSlots; ++slot) w.plane[slot].owner = 0;
    }
    // Gives airline 1 another aircraft of type `type` in `slot`, bought in `year_made`.
    void own(int slot, int type = 0, int year_made = 1946, int32_t worth = 10000)
    {
        plane_struc& p = w.plane[slot];
        p = w.plane[0];
        p.owner = 1;
        p.type = static_cast<int8_t>(type);
        p.year_made = static_cast<int16_t>(year_made);
        p.worth = worth;
    }
};

// Whether `frame` holds glyph `c` of the small font (`black` or white) centred at (x, y).
inline ::testing::AssertionResult glyph_in(const Frame& frame, const Assets& assets, char c, int x, int y, bool black)
{
    const auto sheet = black ? assets.fontb8_ega.bytes() : assets.fontw8_ega.bytes();
    int opaque = 0;
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 16; ++col) {
            const auto px = sheet_pixel(sheet, 8, c - 32, col, row);
            if (!px) continue;
            ++opaque;
            const int sx = x - 8 + col, sy = y - 4 + row;
            if (sx < 0 || sx >= 320 || sy < 0 || sy >= 200 || frame.pixels[static_cast<size_t>(sy * 320 + sx)] != *px)
                return ::testing::AssertionFailure() << "'" << c << "' not at " << x << "," << y;
        }
    if (opaque == 0) return ::testing::AssertionFailure() << "the font has no '" << c << "'";
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult text_in(const Frame& frame, const Assets& assets, const std::string& text, int x, int y,
                                          bool black)
{
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != ' ')
            if (auto r = glyph_in(frame, assets, text[i], x + 6 * static_cast<int>(i), y, black); !r)
                return r << " in \"" << text << "\"";
    return ::testing::AssertionSuccess();
}

// The same on the screen the harness shows.
inline ::testing::AssertionResult glyph_at(const Harness& h, char c, int x, int y, bool black)
{
    return glyph_in(h.before_end ? *h.before_end : h.platform.last_frame(), h.s.assets, c, x, y, black);
}

inline ::testing::AssertionResult text_at(const Harness& h, const std::string& text, int x, int y, bool black)
{
    return text_in(h.before_end ? *h.before_end : h.platform.last_frame(), h.s.assets, text, x, y, black);
}

}  // namespace vx::test
