#pragma once
// Every file the generator writes, in the game's own formats.
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "sheet.h"

namespace vx::assetgen {

struct AssetFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct Options {
    std::string earth_image;  // equirectangular colour image of the Earth
};

// The sheets, each as the game loads it.
Sheet usapane2();  // 88 frames of 16 rows: pointer, boxes, bars, logos, icons
Sheet panel32();   // 84 frames of 32 rows: desk, paper, large logos, refit buttons
Sheet landusa();   // 40 frames of 16 rows: map symbols
Sheet dots();      // 6 frames of 2 rows: site markers
Sheet line_dots(); // 14 frames of 1 row: route-line dots

// The world map as 320 x 200 colour indices of the game palette.
Canvas world_map(const Options& options);

// All files, in a fixed order; throws std::runtime_error when a source is missing.
std::vector<AssetFile> build_all(const Options& options);

}  // namespace vx::assetgen
