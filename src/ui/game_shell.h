#pragma once
// The shell of the game program: the screens' state with the frontend that
// shows what the rules report. Tests build one with make_shell and look at it
// after the program has run.
#include <memory>

#include "kit/shell.h"
#include "world/rules_cache.h"
#include "ui/screen_frontend.h"

namespace vx {

struct GameShell : Shell {
    explicit GameShell(Platform* platform);
    ~GameShell() override;

    ScreenFrontend frontend;
    RulesCache cache;
};

// A shell drawing to and reading from `platform` (null: no display, no input).
std::unique_ptr<GameShell> make_shell(Platform* platform);

}  // namespace vx
