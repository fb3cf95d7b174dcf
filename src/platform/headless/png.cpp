#include <array>
#include <string>

#include "platform/headless/headless_platform.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace vx {

bool write_frame_png(const Frame& frame, const std::string& path)
{
    std::array<uint8_t, kScreenPixels * 3> rgb;
    for (int i = 0; i < kScreenPixels; ++i) {
        int c = frame.pixels[static_cast<std::size_t>(i)] & 15;
        for (int k = 0; k < 3; ++k)
            rgb[static_cast<std::size_t>(i * 3 + k)] = level_to_8bit(frame.palette[static_cast<std::size_t>(c * 3 + k)]);
    }
    return stbi_write_png(path.c_str(), kScreenWidth, kScreenHeight, 3, rgb.data(), kScreenWidth * 3) != 0;
}

}  // namespace vx
