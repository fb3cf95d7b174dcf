#include "icon.h"

#include <stb/stb_image_write.h>

#include "logos.h"
#include "picture.h"

namespace vx::assetgen {

namespace {
constexpr int kIconRim = 15;  // white in the game palette
}  // namespace

Canvas app_icon(int size)
{
    Canvas c(size, size);
    // A white rim around the black ring keeps the badge's edge visible on a dark desktop too.
    const double rim = size / 32.0 < 1.0 ? 1.0 : size / 32.0;
    c.disc(size / 2.0, size / 2.0, size / 2.0 - 0.25, kIconRim);
    draw_emblem(c, 1, true, rim, rim, size - 2 * rim);
    return c;
}

bool write_icon_png(const std::string& path, int size)
{
    const Canvas c = app_icon(size);
    std::vector<uint8_t> rgba(static_cast<size_t>(size * size * 4), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int colour = c.at(x, y);
            if (colour < 0 || colour > 15) continue;
            uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            for (int k = 0; k < 3; ++k)
                p[k] = static_cast<uint8_t>(game_palette[static_cast<size_t>(colour)][static_cast<size_t>(k)] * 255 / 63);
            p[3] = 255;
        }
    return stbi_write_png(path.c_str(), size, size, 4, rgba.data(), size * 4) != 0;
}

}  // namespace vx::assetgen
