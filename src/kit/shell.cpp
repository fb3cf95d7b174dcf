#include "kit/shell.h"

#include "core/new_game.h"
#include "kit/input_wait.h"
#include "kit/toolkit.h"

namespace vx {

Shell::Shell(Platform* platform)
    : gfx(make_gfx(platform)), ed(gfx->ed), assets(gfx->assets), music(std::make_unique<Music>(platform))
{
    init_world(w);
    // A missing file: its message on the black screen, until a key or click.
    assets.file_not_found = [this](Gfx&, const std::string&) {
        text_printer(*this, kFileNotFoundText, kFileNotFoundX, kFileNotFoundY, 0);
        toggle_getkey(*this, 0);
    };
}

Shell::~Shell() { assets.file_not_found = nullptr; }

}  // namespace vx
