// The generated files read by the game's own loaders and decoder.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets.h"
#include "gfx/assets.h"
#include "gfx/gfx.h"
#include "picture.h"

namespace vx::assetgen {
namespace {

// The handler adds one to *missing for each file the loaders report as not found, so the caller's
// int must outlive the returned Gfx.
std::unique_ptr<vx::Gfx> game_with_built_files(int* missing)
{
    auto g = vx::make_gfx(nullptr);
    g->assets.search_dirs = {VELANTRIX_ASSETS};
    g->assets.file_not_found = [missing](vx::Gfx&, const std::string&) { ++*missing; };
    return g;
}

TEST(GameLoader, ResidentSheetsLoadWithTheirFrameCounts)
{
    int missing = 0;
    auto g = game_with_built_files(&missing);
    vx::load_resident_sheets(*g);
    EXPECT_EQ(missing, 0);
    const auto& a = g->assets;
    // Glyphs start at character 32, so 91 frames reach 'z' (122) and the 59 of font22 stop at 'Z'
    // (90).
    EXPECT_EQ(a.fontw8_ega.frames(), 91);
    EXPECT_EQ(a.fontb8_ega.frames(), 91);
    EXPECT_EQ(a.font22_ega.frames(), 59);
    EXPECT_EQ(a.fontw12_ega.frames(), 91);
    EXPECT_EQ(a.fontb12_ega.frames(), 91);
    EXPECT_EQ(a.vlxpanel_ega.frames(), 88);
    EXPECT_EQ(a.panel32_ega.frames(), 84);
    EXPECT_EQ(a.landmark_ega.frames(), 40);
    EXPECT_EQ(a.dots_ega.frames(), 6);
    EXPECT_EQ(a.line_ega.frames(), 14);
}

TEST(GameLoader, WorldMapDecodesToThe32000BytesOfThePicture)
{
    int missing = 0;
    auto g = game_with_built_files(&missing);
    // Filled before loading, so that a byte the decoder leaves alone still reads 0xA5 afterwards.
    g->assets.grass_raw.fill(0xA5);
    vx::load_worldmap(*g);
    EXPECT_EQ(missing, 0);
    const auto expected = to_planar(world_map(Options{VELANTRIX_EARTH_IMAGE}));
    // 320 x 200 pixels at one bit in each of four planes: 64000 / 8 x 4 = 32000.
    ASSERT_EQ(expected.size(), 32000u);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), g->assets.grass_raw.begin()));
    // the packing ends exactly where the picture does
    EXPECT_EQ(g->assets.grass_raw[32000], 0xA5);
}

}  // namespace
}  // namespace vx::assetgen
