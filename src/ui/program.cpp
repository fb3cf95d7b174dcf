#include "ui/program.h"

#include <cstdio>
#include <ctime>

#include "core/new_game.h"
#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/sound.h"
#include "save/savegame.h"
#include "ui/main_screen.h"
#include "ui/options.h"
#include "kit/shell.h"

namespace vx {

namespace {

uint32_t seconds_of_the_day()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

}  // namespace

int game_main(Shell& s)
{
    Ed& ed = s.ed;
    World& w = s.w;
    ed.mouse_on = 1;
    ed.display_mouse = 1;
    s.exit_to_dos = 0;
    init_screen(ed);
    init_mouse_from_c(s);
    ed.palette_src = &black_palette;
    set_vga_palette(ed);
    cls(ed);
    toggle(ed);
    cls(ed);
    w.rng.seed(s.seed ? *s.seed : seconds_of_the_day());
    try {
        load_resident_sheets(*s.gfx);
        // Started with a saved game: no title, and that game instead of the first new one.
        bool from_file = !s.load_file.empty();
        if (from_file)
            setup_system_without_title(s);
        else
            setup_system(s);
        while (s.exit_to_dos == 0) {
            s.restart_vx = 0;
            setup_game(w);
            s.notices.clear();  // the log is of this game alone
            s.paused = false;
            if (from_file) {
                from_file = false;
                const DiskResult loaded = loadgame(w, s.load_file);
                if (!loaded.ok()) std::fprintf(stderr, "velantrix: --load: %s\n", loaded.reason.c_str());
            }
            w.game_finished = 0;
            mainscreen(s);
        }
    } catch (const QuitRequest&) {
        // The window was closed: every dialog has unwound, the program ends as after "Exit Game".
    }
    // The sound stops before anything else is taken down.
    if (ed.sound_type == 1) {
        end_tune(*s.music);
        close_adlibcard(*s.music);
    }
    cls(ed);
    toggle(ed);
    init_screentext(ed);
    return 0;
}

}  // namespace vx
