/*
 * Builds the shell so that its world points at its own frontend and cache, and clears both
 * pointers on destruction.
 */
#include "ui/game_shell.h"

namespace vx {

GameShell::GameShell(Platform* platform) : Shell(platform), frontend(*this)
{
    w.frontend = &frontend;
    if (!no_caches_requested()) attach_cache(w, cache);
}

GameShell::~GameShell()
{
    w.frontend = nullptr;
    w.cache = nullptr;
}

std::unique_ptr<GameShell> make_shell(Platform* platform) { return std::make_unique<GameShell>(platform); }

}  // namespace vx
