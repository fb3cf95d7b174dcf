#pragma once
// The display context of the game: the `ed` screen layer and the loaded asset files.
// About 520 KB: create it with make_gfx.
#include <cstdint>
#include <memory>

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "platform/platform.h"

namespace vx {

struct Gfx {
    Ed ed;
    Assets assets;
    int16_t line_frame = 0;  // dot frame of the line being drawn
};

// A fresh context drawing to and reading from `platform` (null: no display, no input).
std::unique_ptr<Gfx> make_gfx(Platform* platform);

}  // namespace vx
