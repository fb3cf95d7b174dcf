#include "ui/shell.h"

#include "core/new_game.h"
#include "ui/input_wait.h"
#include "ui/toolkit.h"

namespace vx {

Shell::Shell(Platform* platform)
    : gfx(make_gfx(platform)), ed(gfx->ed), assets(gfx->assets), frontend(*this)
{
    w.frontend = &frontend;
    init_world(w);
    // A missing file: its message on the black screen, until a key or click.
    assets.file_not_found = [this](Gfx&, const std::string&) {
        text_printer(*this, kFileNotFoundText, kFileNotFoundX, kFileNotFoundY, 0);
        toggle_getkey(*this, 0);
    };
}

Shell::~Shell()
{
    w.frontend = nullptr;
    assets.file_not_found = nullptr;
}

std::unique_ptr<Shell> make_shell(Platform* platform) { return std::make_unique<Shell>(platform); }

}  // namespace vx
